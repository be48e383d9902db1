// The seventeen directory paths, each made and released here only.
#include "data/paths.h"

#include <iterator>

#include "core/file.h"
#include "core/formatter.h"
#include "core/memory.h"

// Keeps the game's directory paths as heap strings in globals, joined from one base path. A table
// pairs the address of each global below the base with its leaf name, so building and releasing
// run over the same rows. Building releases the old strings, copies the base, then walks the table
// in order, because the rows under xtra are joined to a path made earlier in the same walk.
// Opening a user file depends on that having run.
char *CARNVEL_DIR = nullptr;
char *CARNVEL_DIR_EDIT = nullptr;
char *CARNVEL_DIR_FILE = nullptr;
char *CARNVEL_DIR_HELP = nullptr;
char *CARNVEL_DIR_INFO = nullptr;
char *CARNVEL_DIR_PREF = nullptr;
char *CARNVEL_DIR_XTRA = nullptr;
char *CARNVEL_DIR_XTRA_FONT = nullptr;
char *CARNVEL_DIR_XTRA_GRAF = nullptr;
char *CARNVEL_DIR_XTRA_SOUND = nullptr;
char *CARNVEL_DIR_XTRA_HELP = nullptr;
char *CARNVEL_DIR_XTRA_ICON = nullptr;
char *CARNVEL_DIR_USER = nullptr;
char *CARNVEL_DIR_APEX = nullptr;
char *CARNVEL_DIR_BONE = nullptr;
char *CARNVEL_DIR_DATA = nullptr;
char *CARNVEL_DIR_SAVE = nullptr;

// The directories under the base (or under xtra), in the order they are made.
struct dir_entry {
    char **path;
    bool under_xtra; // joined to the xtra path instead of the base
    const char *leaf;
};

// The xtra row must stay ahead of the rows marked true: init_file_paths reads CARNVEL_DIR_XTRA
// while it walks this table.
static constexpr dir_entry dir_table[] = {
    {&CARNVEL_DIR_EDIT, false, "edit"},       {&CARNVEL_DIR_FILE, false, "file"},
    {&CARNVEL_DIR_HELP, false, "help"},       {&CARNVEL_DIR_INFO, false, "info"},
    {&CARNVEL_DIR_PREF, false, "pref"},       {&CARNVEL_DIR_XTRA, false, "xtra"},
    {&CARNVEL_DIR_XTRA_FONT, true, "font"},   {&CARNVEL_DIR_XTRA_GRAF, true, "graf"},
    {&CARNVEL_DIR_XTRA_SOUND, true, "sound"}, {&CARNVEL_DIR_XTRA_HELP, true, "help"},
    {&CARNVEL_DIR_XTRA_ICON, true, "icon"},   {&CARNVEL_DIR_USER, false, "user"},
    {&CARNVEL_DIR_APEX, false, "apex"},       {&CARNVEL_DIR_BONE, false, "bone"},
    {&CARNVEL_DIR_DATA, false, "data"},       {&CARNVEL_DIR_SAVE, false, "save"},
};
static_assert(std::size(dir_table) == 16, "every directory but the base itself");

void free_file_paths()
{
    CARNVEL_DIR = static_cast<char *>(mem_free(CARNVEL_DIR));
    for (const dir_entry &d : dir_table)
        *d.path = static_cast<char *>(mem_free(*d.path));
}

void init_file_paths(const char *path)
{
    // The old strings go first, so path must not point into one of them.
    free_file_paths();
    // With base "lib/" and separator "/", the loop yields "lib/edit" and "lib/xtra/font".
    CARNVEL_DIR = string_make(path);
    for (const dir_entry &d : dir_table) {
        // The base already ends with a separator; the xtra path does not.
        if (d.under_xtra)
            *d.path = string_make(format("%s%s%s", CARNVEL_DIR_XTRA, PATH_SEP, d.leaf));
        else
            *d.path = string_make(format("%s%s", CARNVEL_DIR, d.leaf));
    }
}

file_handle *user_file_open(const char *leaf, int mode, int kind)
{
    if (!CARNVEL_DIR_USER) return nullptr;
    char path[1024];
    // A result of 1024 or more means the joined path did not fit the buffer.
    if (path_build(path, sizeof path, CARNVEL_DIR_USER, leaf) >= sizeof path) return nullptr;
    return file_open(path, mode, kind);
}
