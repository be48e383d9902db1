// Golden screens: a terminal's text and colours compared with a file kept under
// tests/golden/<name>.txt.
//
//     expect_screen(tt, "sidebar_80x24");
//
// The file holds two lines per row between bars: the row's characters, then one colour
// letter per cell ("dwsorgbuDWvyRGBU" for colours 0 to 15; a blank cell has no colour and
// shows a blank). Rows that differ are printed as a test failure. With the environment
// variable CARNVEL_GOLDEN_UPDATE set the file is rewritten from the screen instead, for
// review with git diff.
#pragma once

#include <string>

#include "support/test_term.h"

void expect_screen(test_term &tt, const std::string &name);

// Any text compared with tests/golden/<name>.txt the same way, line by line.
void expect_golden_text(const std::string &name, const std::string &text);

// The screen in the golden file's form.
std::string screen_image(test_term &tt);
