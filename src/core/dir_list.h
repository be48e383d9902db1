// Listing the plain files of a directory, the same on every platform.
#pragma once

#include <cstddef>

// An open listing; its contents belong to the platform layer.
struct dir_listing;

// Starts listing the directory's entries; null when it cannot be listed.
dir_listing *my_dopen(const char *dirname);
// The name of the next plain file (sub-directories, "." and ".." are skipped), cut to
// the buffer; false when there are no more.
bool my_dread(dir_listing *dir, char *buf, std::size_t size);
// Ends the listing and releases it (null is ignored).
void my_dclose(dir_listing *dir);
