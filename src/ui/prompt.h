// Questions on the top row: yes/no, one key, a quantity, a line of text, a name, a file
// name, and a pause. Each clears the row when answered; Escape always cancels.
#pragma once

#include "core/types.h"
#include "core/ui_event.h"

#include <cstddef>

// A line editor's key handler: edits buf (of size len) for one key, with the cursor at
// *curs and the text's length *textlen; true when editing is over. firsttime is set for
// the first key only.
using askfor_keypress_fn = bool (*)(char *buf, std::size_t len, std::size_t *curs, std::size_t *textlen,
                                    char keypress, bool firsttime);

// Edits buf in place at the terminal's cursor, the field never passing column 80. The
// first key decides the default answer's fate: typing replaces it, an arrow keeps it.
// False when cancelled with Escape. A null handler means askfor_aux_keypress.
bool askfor_aux(char *buf, std::size_t len, askfor_keypress_fn keypress_h);
// The standard keys: Escape, Enter, Left, Right, Backspace and Delete, and printables.
bool askfor_aux_keypress(char *buf, std::size_t len, std::size_t *curs, std::size_t *textlen, char keypress,
                         bool firsttime);

// The prompt at row 0, then the line editor over buf; false when cancelled.
bool get_string(const char *prompt, char *buf, std::size_t len);
// The character's name, starting from the current one; "*" makes a random name. A
// cancel puts the current name back in buf.
bool get_name(char *buf, std::size_t buflen);
bool get_name_keypress(char *buf, std::size_t buflen, std::size_t *curs, std::size_t *len, char keypress,
                       bool firsttime);

// A quantity from 0 to max: the command's count, a replayed answer, or the player's (a
// "*" or a letter means all). Null asks "Quantity (0-max, *=all): ". A cancel gives 0.
s16b get_quantity(const char *prompt, int max);
// A yes/no question, with clickable answers; true only for yes.
bool get_check(const char *prompt);
// One key (or one event) in answer to the prompt; false for Escape.
bool get_com(const char *prompt, char *command);
bool get_com_ex(const char *prompt, ui_event_data *command);

// Asks for a file name in the user directory, offering the suggested one, and whether to
// replace a file that is already there; true with the full path in path.
bool get_file_text(const char *suggested_name, char *path, std::size_t len);
// The same with a prompt of the caller's; buf holds the suggested name and gets the name
// typed.
bool get_user_file(const char *prompt, char *buf, std::size_t buf_len, char *path, std::size_t len);
// How the character sheet and the death screen ask for a dump file; get_file_text.
extern bool (*get_file)(const char *suggested_name, char *path, std::size_t len);

// "[Press any key to continue]" on the row until a key or a click.
void pause_line(int row);

// a, e, i, o or u in either case.
bool is_a_vowel(int ch);
