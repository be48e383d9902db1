// On-screen mouse buttons: short labels on the status line that a click turns into keys.
#pragma once

inline constexpr int MAX_MOUSE_BUTTONS = 20;
inline constexpr int MAX_MOUSE_LABEL = 10; // characters of a label, kept whole

struct mouse_button {
    char label[MAX_MOUSE_LABEL + 1];
    int left, right; // first and last column of the label, counted from button_start
    char key;        // delivered by a click; 0 marks a free record
};

// The buttons in display order, packed from index 0, and a saved set.
extern mouse_button button_mse[MAX_MOUSE_BUTTONS];
extern mouse_button button_backup[MAX_MOUSE_BUTTONS];
extern int button_num;    // buttons in use
extern int button_length; // width of all labels, which sit side by side without gaps
extern int button_start;  // the column where the status line last printed the buttons

using button_add_f = int (*)(const char *label, char key);
using button_kill_f = int (*)(char key);
extern button_add_f button_add_hook;
extern button_kill_f button_kill_hook;

// Empties both sets and installs the hooks that button_add and button_kill call.
void button_init(button_add_f add, button_kill_f kill);

// Through the hooks; 0 without one.
int button_add(const char *label, char key);
int button_kill(char key);
// Adds a button at the end of the row; returns the label's width, or 0 when the label is
// too long (with the bell), the key already has a button, or the row is full.
int button_add_text(const char *label, char key);
// Removes the button of that key and redraws at once; returns its width, 0 for none.
int button_kill_text(char key);
// Removes every button through the kill hook, last first.
void button_kill_all();
// Saves the buttons, unless a saved set is kept already.
void button_backup_all();
// Replaces the buttons by the saved set and empties it.
void button_restore();

// The key of the button under a click on the main terminal's bottom row, else 0.
char button_get_key(int x, int y);
// Writes the labels on row y from column x in slate; returns their total width.
int button_print(int row, int col);
