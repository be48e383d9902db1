// The game's directory tree: one path string per directory under the base directory.
#pragma once

// Every path is a heap string owned here, without a trailing separator; null before
// init_file_paths.
extern char *CARNVEL_DIR;            // the base itself
extern char *CARNVEL_DIR_EDIT;       // text data files and the store stock file
extern char *CARNVEL_DIR_FILE;       // text files shown by the game screens
extern char *CARNVEL_DIR_HELP;       // help files
extern char *CARNVEL_DIR_INFO;       // information files
extern char *CARNVEL_DIR_PREF;       // the standard preference files
extern char *CARNVEL_DIR_XTRA;       // front-end files
extern char *CARNVEL_DIR_XTRA_FONT;  // font files
extern char *CARNVEL_DIR_XTRA_GRAF;  // tile bitmaps
extern char *CARNVEL_DIR_XTRA_SOUND; // sound files and their configuration
extern char *CARNVEL_DIR_XTRA_HELP;  // the front end's help file
extern char *CARNVEL_DIR_XTRA_ICON;  // icons
extern char *CARNVEL_DIR_USER;       // user preference files, dumps, logs, spoilers
extern char *CARNVEL_DIR_APEX;       // the high-score file
extern char *CARNVEL_DIR_BONE;       // nothing is kept here; the front end wants it to exist
extern char *CARNVEL_DIR_DATA;       // the data-file caches
extern char *CARNVEL_DIR_SAVE;       // savefiles

// Sets all seventeen paths from the base directory, which must end with a separator;
// the paths of an earlier call are released first.
void init_file_paths(const char *path);
// Releases all seventeen paths and sets them back to null.
void free_file_paths();

struct file_handle;

// Opens a file of the user directory, as file_open does; null when there is no user
// directory, the path would be cut (it would name another file) or the file will not open.
file_handle *user_file_open(const char *leaf, int mode, int kind);
