// The directory paths: each one built from the one base, and nothing kept from an
// earlier call.
#include "data/paths.h"

#include <gtest/gtest.h>

#include <string>

#include "core/file.h"
#include "core/formatter.h"
#include "support/alloc_count.h"

// Checks the directory paths that init_file_paths derives from a base string and publishes in the
// CARNVEL_DIR pointers. One test compares each pointer with the expected text, then expects null
// pointers after free_file_paths. The other counts live allocations across two calls, so a set
// that is replaced without being released shows up as extra blocks.
TEST(DirectoryPaths, AllFromOneBase)
{
    const std::string s = PATH_SEP;
    // The base ends in a separator because the subdirectory names are appended to it directly:
    // "second/" gives "second/save".
    const std::string base = "game" + s + "lib" + s;
    init_file_paths(base.c_str());
    struct path_case {
        const char *path;
        std::string want;
    } cases[] = {
        {CARNVEL_DIR, base},
        {CARNVEL_DIR_EDIT, base + "edit"},
        {CARNVEL_DIR_FILE, base + "file"},
        {CARNVEL_DIR_HELP, base + "help"},
        {CARNVEL_DIR_INFO, base + "info"},
        {CARNVEL_DIR_PREF, base + "pref"},
        {CARNVEL_DIR_XTRA, base + "xtra"},
        {CARNVEL_DIR_XTRA_FONT, base + "xtra" + s + "font"},
        {CARNVEL_DIR_XTRA_GRAF, base + "xtra" + s + "graf"},
        {CARNVEL_DIR_XTRA_SOUND, base + "xtra" + s + "sound"},
        {CARNVEL_DIR_XTRA_HELP, base + "xtra" + s + "help"},
        {CARNVEL_DIR_XTRA_ICON, base + "xtra" + s + "icon"},
        {CARNVEL_DIR_USER, base + "user"},
        {CARNVEL_DIR_APEX, base + "apex"},
        {CARNVEL_DIR_BONE, base + "bone"},
        {CARNVEL_DIR_DATA, base + "data"},
        {CARNVEL_DIR_SAVE, base + "save"},
    };
    for (const path_case &c : cases) {
        ASSERT_NE(c.path, nullptr) << c.want;
        EXPECT_EQ(std::string(c.path), c.want);
    }
    free_file_paths();
    EXPECT_EQ(CARNVEL_DIR, nullptr);
    EXPECT_EQ(CARNVEL_DIR_XTRA_ICON, nullptr);
}

TEST(DirectoryPaths, SecondCallReplacesTheFirst)
{
    format("%s", std::string(200, 'x').c_str()); // the formatter's own buffer is made before counting
    install_counting_mem_hooks();
    init_file_paths("first/");
    std::size_t one_set = live_mem_blocks();
    // One block for each path, matching the 17 rows of the table in the test above; a new
    // directory changes both.
    EXPECT_EQ(one_set, 17u);
    init_file_paths("second/");
    EXPECT_EQ(live_mem_blocks(), one_set) << "nothing of the first set is still allocated";
    EXPECT_EQ(std::string(CARNVEL_DIR_SAVE), "second/save");
    free_file_paths();
    EXPECT_EQ(live_mem_blocks(), 0u);
}
