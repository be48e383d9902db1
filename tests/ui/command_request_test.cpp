// The command prompt: counts, keymaps in both key sets, prefixes, special events and
// the questions asked for inscriptions on worn items.
#include "ui/command_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory.h"
#include "core/quark.h"
#include "data/option_numbers.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "support/test_term.h"
#include "ui/button.h"
#include "ui/inkey.h"
#include "ui/keymap.h"

namespace {

class CommandRequest : public testing::Test {
protected:
    void SetUp() override
    {
        inventory = equipment;
        quarks_init();
        tt.on_xtra = [this](int request, int) {
            if (request == TERM_XTRA_FRESH) top_rows.push_back(tt.row_text(0));
        };
    }
    void TearDown() override { inventory = nullptr; }

    // Types the keys ('|' is a pause) and reads one command.
    void type(const std::string &keys)
    {
        for (char k : keys) {
            if (k == '|')
                tt.gap();
            else
                tt.key(static_cast<unsigned char>(k));
        }
        request_command();
    }

    static void set_keymap(int mode, char key, const char *action)
    {
        string_free(keymap_act[mode][static_cast<unsigned char>(key)]);
        keymap_act[mode][static_cast<unsigned char>(key)] = string_make(action);
    }

    void wear(int slot, const char *inscription)
    {
        equipment[slot] = object_type{};
        equipment[slot].k_idx = 1;
        equipment[slot].inscription = quark_add(inscription);
    }

    // True when the window showed text at the start of row 0 after some refresh.
    bool shown_on_top_row(const std::string &text) const
    {
        for (const std::string &row : top_rows)
            if (row.compare(0, text.size(), text) == 0) return true;
        return false;
    }

    test_term tt;
    std::vector<std::string> top_rows; // row 0 as shown at each refresh
    object_type equipment[INVEN_TOTAL] = {};
};

TEST_F(CommandRequest, Counts)
{
    op_ptr->opt[OPT_ring_bell] = true;
    struct count_case {
        const char *keys;
        int cmd, arg;
    } cases[] = {
        {"012j", 'j', 12},
        {"0j", 'j', 99},   // no digits: 99
        {"05\rk", 'k', 5}, // Enter asks for the command
        {"05 k", 'k', 5},
        {"012\x08j", 'j', 1},      // backspace drops a digit
        {"012345|6|j", 'j', 9999}, // past 1234 the bell rings (and flushes); the count stays 9999
        {"T", 'T', 99},            // these commands count 99 by themselves
        {"+", '+', 99},
        {"03T", 'T', 3},
        {"j", 'j', 0},
        {"05\r\x1Bj", 'j', 0}, // escaping from the command question drops the count
    };
    for (const count_case &c : cases) {
        SCOPED_TRACE(c.keys);
        type(c.keys);
        EXPECT_EQ(p_ptr->command_cmd, c.cmd) << c.keys;
        EXPECT_EQ(p_ptr->command_arg, c.arg) << c.keys;
        EXPECT_EQ(tt.script_left(), 0u) << c.keys;
    }
    EXPECT_EQ(tt.count("xtra NOISE 0"), 2);

    type("012|j");
    EXPECT_TRUE(shown_on_top_row("Count: 12 "));
}

TEST_F(CommandRequest, KeymapsArrowsAndPrefixes)
{
    set_keymap(KEYMAP_MODE_STANDARD, 'h', "4");
    set_keymap(KEYMAP_MODE_ROGUE, 'h', "4");
    set_keymap(KEYMAP_MODE_ROGUE, '4', "h"); // maps back: the action is not translated again
    set_keymap(KEYMAP_MODE_STANDARD, 'W', "05j");
    set_keymap(KEYMAP_MODE_STANDARD, 'Z', "");
    struct key_case {
        bool rogue;
        const char *keys;
        int cmd, arg;
    } cases[] = {
        {false, "h", '4', 0},    {true, "h", '4', 0},
        {true, "4", 'h', 0},     {false, "\\h", 'h', 0},  // backslash: untranslated
        {false, "^a", 1, 0},                              // caret: a control key
        {false, "^\x1B", 27, 0}, {false, "\x8B", '4', 0}, // arrows are the direction keys
        {false, "\x8D", '8', 0}, {false, "W", 'j', 5},    // an action with a count of its own
        {false, "03W", 'j', 3},                           // the player's count wins
        {false, "Zk", 'k', 0},                            // an empty action swallows the key
    };
    for (const key_case &c : cases) {
        op_ptr->opt[OPT_rogue_like_commands] = c.rogue;
        type(c.keys);
        EXPECT_EQ(p_ptr->command_cmd, c.cmd) << c.keys;
        EXPECT_EQ(p_ptr->command_arg, c.arg) << c.keys;
        EXPECT_EQ(tt.script_left(), 0u) << c.keys;
    }
}

TEST_F(CommandRequest, SpecialEventsAndHighKeys)
{
    // A key from 128 up is kept sign-extended; the event carries the byte.
    type("\xE0");
    EXPECT_EQ(p_ptr->command_cmd, -32);
    EXPECT_EQ(p_ptr->command_cmd_ex.key, 0xE0);

    // A queued command is taken without reading a key.
    p_ptr->command_new = 'x';
    request_command();
    EXPECT_EQ(p_ptr->command_cmd, 'x');

    // A resize becomes the space command, still marked as a resize for the redraw.
    tt.resize(100, 30);
    request_command();
    EXPECT_EQ(p_ptr->command_cmd, ' ');
    EXPECT_EQ(p_ptr->command_cmd_ex.type, static_cast<u32b>(UE_RESIZE));
    EXPECT_EQ(p_ptr->command_cmd_ex.key, ' ');

    // A click on an on-screen button is that button's key.
    button_init(button_add_text, button_kill_text);
    button_add("[Rpt]", 'n');
    button_print(29, 0);
    op_ptr->opt[OPT_mouse_buttons] = true;
    tt.click(2, 29);
    request_command();
    EXPECT_EQ(p_ptr->command_cmd, 'n');
}

TEST_F(CommandRequest, WornInscriptionsAskFirst)
{
    wear(INVEN_WIELD, "^*");
    wear(INVEN_WIELD + 1, "^d");
    struct ask_case {
        const char *keys; // the command, then the answers
        int cmd;
    } cases[] = {
        {"jy", 'j'},  // "^*" asks before every command
        {"jn", '\n'}, // a refusal leads to the menu of actions
        {"dyy", 'd'}, // "^*" and "^d": asked twice before d
        {"dny", '\n'}, {"dyn", '\n'},
        {"*y", '*'}, // regression: "^*" was counted twice before the command '*'
    };
    for (const ask_case &c : cases) {
        type(c.keys);
        EXPECT_EQ(p_ptr->command_cmd, c.cmd) << c.keys;
        EXPECT_EQ(tt.script_left(), 0u) << c.keys;
    }

    // Only worn items count, and "^d" alone asks only before d.
    wear(INVEN_WIELD, "");
    wear(3, "^*");
    equipment[3].k_idx = 1;
    type("j");
    EXPECT_EQ(p_ptr->command_cmd, 'j');
    type("d|y"); // the pause lets the question show
    EXPECT_EQ(p_ptr->command_cmd, 'd');
    EXPECT_EQ(tt.script_left(), 0u);
    EXPECT_TRUE(shown_on_top_row("Are you sure? [y/n] "));
}

} // namespace
