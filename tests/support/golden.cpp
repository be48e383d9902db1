// Golden screen files.
#include "support/golden.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "core/color.h"
#include "core/term.h"

// Turns a terminal into text and compares it with a stored file, reporting all differing lines in
// one test failure. expect_screen passes the image to expect_golden_text, where an environment
// variable chooses between rewriting the file and comparing.
std::string screen_image(test_term &tt)
{
    term *old = Term;
    tt.activate();
    int w, h;
    Term_get_size(&w, &h);
    std::string out;
    for (int y = 0; y < h; y++) {
        std::string text, colours;
        for (int x = 0; x < w; x++) {
            byte a = 0;
            char c = ' ';
            Term_what(x, y, &a, &c);
            // A cell holding character 0 gives the same image as a space.
            if (c == 0) c = ' ';
            const bool blank = c == ' ';
            text += (c >= 32 && c < 127) ? c : '?';
            // A blank's colour is dropped, so changing only that leaves the image as it was. The
            // bound keeps the index within the 16 letters.
            colours += blank ? ' ' : (a < 16 ? color_letters[a] : '?');
        }
        out += "|" + text + "|\n|" + colours + "|\n";
    }
    // Puts back the terminal that was active before; if there was none, tt stays active.
    if (old) Term_activate(old);
    return out;
}

static std::vector<std::string> lines_of(const std::string &s)
{
    std::vector<std::string> lines;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void expect_golden_text(const std::string &name, const std::string &shown)
{
    const std::string path = std::string(CARNVEL_SOURCE_GOLDEN) + name + ".txt";
    if (std::getenv("CARNVEL_GOLDEN_UPDATE")) {
        // Returns without comparing, so a run that updates reports no differences.
        std::ofstream(path, std::ios::binary) << shown;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no golden file " << path << " (set CARNVEL_GOLDEN_UPDATE to write it)\n" << shown;
        return;
    }
    std::stringstream stored;
    stored << in.rdbuf();
    std::string want = stored.str();
    // A checkout may end lines with carriage returns.
    std::erase(want, '\r');
    // Compares the whole texts, so a missing last newline also fails, though the lines listed
    // below then match.
    if (want == shown) return;

    const auto a = lines_of(want), b = lines_of(shown);
    std::ostringstream diff;
    diff << "differs from " << path << "\n";
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); i++) {
        // Extra lines of the longer text are paired with "(none)".
        const std::string &wa = i < a.size() ? a[i] : std::string("(none)");
        const std::string &sb = i < b.size() ? b[i] : std::string("(none)");
        if (wa == sb) continue;
        diff << "line " << i + 1 << "\n  want " << wa << "\n  got  " << sb << "\n";
    }
    ADD_FAILURE() << diff.str();
}

void expect_screen(test_term &tt, const std::string &name)
{
    // Two file lines per screen row: line 2y + 1 is row y's text, the next its colours.
    expect_golden_text(name, screen_image(tt));
}
