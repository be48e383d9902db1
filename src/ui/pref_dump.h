// Saving settings into preference files: each save is a titled section between two
// marker lines, and saving the same title again replaces that section and leaves the
// rest of the file (the player's own lines, other sections) as it was, byte for byte.
#pragma once

struct file_handle;

// Writes the lines of one kind of settings.
using pref_writer = void (*)(file_handle *f);

// Section titles the screens save under.
inline constexpr const char *PREF_TITLE_MACROS = "Dump Macros";
inline constexpr const char *PREF_TITLE_KEYMAPS = "Dump Keymaps";
inline constexpr const char *PREF_TITLE_MONSTERS = "Dump Monster attr/chars";
inline constexpr const char *PREF_TITLE_OBJECTS = "Dump Object attr/chars";
inline constexpr const char *PREF_TITLE_FEATURES = "Dump Feature attr/chars";
inline constexpr const char *PREF_TITLE_FLAVORS = "Dump Flavor attr/chars";
inline constexpr const char *PREF_TITLE_COLORS = "Dump Colors";
inline constexpr const char *PREF_TITLE_OPTIONS = "Dump options";

// Replaces the titled section of the file with fresh output of the writer, at the end of
// the file; false when the file cannot be opened for appending.
bool prefs_save(const char *path, pref_writer writer, const char *title);
// Removes every complete titled section from the file. A begin marker without its end
// marker changes nothing. The file is replaced only once the new one has its name.
void remove_old_dump(const char *path, const char *title);
// The marker line and the warning that open and close a section.
void pref_header(file_handle *f, const char *title);
void pref_footer(file_handle *f, const char *title);

// How remove_old_dump renames files; file_move unless a test makes it fail.
extern bool (*pref_file_move)(const char *from, const char *to);

// The writers.
void option_dump(file_handle *f); // with the auto-inscriptions
void autoinsc_dump(file_handle *f);
void squelch_dump(file_handle *f);
void macro_dump(file_handle *f);
void keymap_dump(file_handle *f);
void dump_monsters(file_handle *f);
void dump_objects(file_handle *f);
void dump_features(file_handle *f);
void dump_flavors(file_handle *f);
void dump_colors(file_handle *f);
