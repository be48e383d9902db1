// The calls of the core that need the platform: the directory listing over the Win32 file
// search or the POSIX directory calls, and the file layer's flush to disk and in-place
// replacement. This is the one place in the core that knows which platform it runs on.
#include "core/dir_list.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/file.h"
#include "core/memory.h"
#include "core/strings.h"

// The file layer refuses names of 1024 characters or more, as the other file calls do.
static bool replace_names_fit(const char *new_name, const char *old_name)
{
    return std::strlen(new_name) < 1024 && std::strlen(old_name) < 1024;
}

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <io.h>

struct dir_listing {
    HANDLE search;
    WIN32_FIND_DATAA entry; // the entry the next read starts from
    bool have_entry;        // false once the search has run out
};

dir_listing *my_dopen(const char *dirname)
{
    // An empty name would search the current directory; the POSIX side refuses it.
    if (!dirname[0]) return nullptr;
    char pattern[1024];
    if (path_build(pattern, sizeof pattern, dirname, "*") >= sizeof pattern) return nullptr;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(pattern, &entry);
    if (search == INVALID_HANDLE_VALUE) return nullptr;
    auto *dir = static_cast<dir_listing *>(mem_alloc(sizeof(dir_listing)));
    dir->search = search;
    dir->entry = entry;
    dir->have_entry = true;
    return dir;
}

bool my_dread(dir_listing *dir, char *buf, std::size_t size)
{
    while (dir->have_entry) {
        const WIN32_FIND_DATAA &e = dir->entry;
        bool is_dir = (e.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!is_dir) my_strcpy(buf, e.cFileName, size);
        dir->have_entry = FindNextFileA(dir->search, &dir->entry) != 0;
        if (!is_dir) return true;
    }
    return false;
}

void my_dclose(dir_listing *dir)
{
    if (!dir) return;
    FindClose(dir->search);
    mem_free(dir);
}

bool file_sync(file_handle *f)
{
    if (std::fflush(f->stream) != 0) return false;
    std::intptr_t os_handle = _get_osfhandle(_fileno(f->stream));
    if (os_handle == -1) return false;
    return FlushFileBuffers(reinterpret_cast<HANDLE>(os_handle)) != 0;
}

bool file_replace(const char *new_name, const char *old_name)
{
    if (!replace_names_fit(new_name, old_name)) return false;
    return MoveFileExA(new_name, old_name, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

#else

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

struct dir_listing {
    DIR *dir;
    char *path; // the directory, to find the status of each entry
};

dir_listing *my_dopen(const char *dirname)
{
    DIR *d = opendir(dirname);
    if (!d) return nullptr;
    auto *dir = static_cast<dir_listing *>(mem_alloc(sizeof(dir_listing)));
    dir->dir = d;
    dir->path = string_make(dirname);
    return dir;
}

bool my_dread(dir_listing *dir, char *buf, std::size_t size)
{
    while (const dirent *e = readdir(dir->dir)) {
        char full[1024];
        // An entry whose path does not fit cannot be told from a directory: skip it.
        if (path_build(full, sizeof full, dir->path, e->d_name) >= sizeof full) continue;
        struct stat st;
        if (stat(full, &st) != 0 || S_ISDIR(st.st_mode)) continue;
        my_strcpy(buf, e->d_name, size);
        return true;
    }
    return false;
}

void my_dclose(dir_listing *dir)
{
    if (!dir) return;
    closedir(dir->dir);
    string_free(dir->path);
    mem_free(dir);
}

bool file_sync(file_handle *f)
{
    if (std::fflush(f->stream) != 0) return false;
    return fsync(fileno(f->stream)) == 0;
}

bool file_replace(const char *new_name, const char *old_name)
{
    if (!replace_names_fit(new_name, old_name)) return false;
    // A rename over an existing file is one step on every POSIX file system.
    return std::rename(new_name, old_name) == 0;
}

#endif
