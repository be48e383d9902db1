// The front end's eight windows made for a test under Wine, over the staged tree, with an
// INI file of the test's own and the warnings caught.
#pragma once

#include "platform/win/win_local.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

// Build-tree paths are Unix ones (drive Z: under Wine); the temporary directory is Wine's own.
std::string windows_path(const std::string &unix_path);

// The warnings plog showed since the windows were made.
extern std::vector<std::string> warnings;

class WineWindows : public ::testing::Test {
protected:
    temp_dir dir;

    // Writes the INI file the windows start from; before start.
    void ini(const std::string &text) { dir.write("carnvel.ini", text); }
    // Makes the windows, the main terminal active.
    void start();
    void TearDown() override;

    // Every event the active terminal holds, taken.
    static std::vector<ui_event_data> events();
    // The keys among them.
    static std::string keys();
    static int profile_int(const char *section, const char *key);
};
