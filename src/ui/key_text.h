// Key text: raw key codes written with escapes and bracketed trigger names, and back.
#pragma once

#include <cstddef>

// Most modifier keys and triggers the trigger tables hold.
inline constexpr int MAX_MACRO_MOD = 12;
inline constexpr int MAX_MACRO_TRIGGER = 200;

// The trigger tables, filled by the preference reader. A special key reaches the game
// as 31, the template expanded, and 13. In the template '&' stands for the letters of
// the modifiers held (in the order of macro_modifier_chr) and '#' for the key code.
// All texts are heap copies (string_make) owned by the tables.
extern char *macro_template;                     // null when no trigger form is defined
extern char *macro_modifier_chr;                 // one letter per modifier; 'S' is shift
extern char *macro_modifier_name[MAX_MACRO_MOD]; // key-text name of each modifier
extern char *macro_trigger_name[MAX_MACRO_TRIGGER];
extern char *macro_trigger_keycode[2][MAX_MACRO_TRIGGER]; // row 0 unshifted, row 1 shifted
extern int max_macrotrigger;                              // triggers defined

// Releases every trigger table entry and sets the count to 0; nothing when no template
// is defined.
void macro_trigger_free();

// Key text to raw codes: writes at most size - 1 codes and always terminates.
void text_to_ascii(char *buf, std::size_t size, const char *text);
// Raw codes to key text, always terminated. A code is written whole or not at all, so
// the text is cut only between codes.
void ascii_to_text(char *buf, std::size_t size, const char *codes);

// The upper-case hexadecimal digit of n modulo 16.
char hexify(int n);
// The value of a hexadecimal digit; a letter beyond 'f' counts on past 15 and any other
// character gives 0, so callers check for a hexadecimal digit first.
int dehex(char c);
