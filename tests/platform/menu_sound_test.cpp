// The menu's state in each state of the game, and the sound files of each event.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/rand.h"
#include "platform/win/menu_state.h"
#include "platform/win/sound_files.h"

namespace {

// Runs the menu rules on one context and indexes the result by command, so that tests need not
// know the order of the items. A command listed twice would overwrite its first entry and leave
// the map too small, which the size check catches.
std::map<int, menu_item_state> states(const menu_context &c)
{
    menu_item_state items[MENU_ITEMS];
    EXPECT_EQ(menu_states(c, items), MENU_ITEMS);
    std::map<int, menu_item_state> out;
    for (const menu_item_state &i : items)
        out[i.command] = i;
    EXPECT_EQ(out.size(), static_cast<std::size_t>(MENU_ITEMS)) << "each command once";
    return out;
}

// The commands enabled, as a set.
std::set<int> enabled(const menu_context &c, std::initializer_list<int> among)
{
    std::set<int> out;
    const auto s = states(c);
    // Only the commands asked for are looked at. An id the menu does not have makes at() throw, so
    // a lost item fails the test and does not pass as disabled.
    for (int id : among)
        if (s.at(id).enabled) out.insert(id);
    return out;
}

} // namespace

TEST(MenuState, WhatEachStateOffers)
{
    // The screensaver is watched though no case below wants it: that is how the test shows it
    // stays disabled in each of them. The first and last graphics modes stand for the group.
    const std::initializer_list<int> watched = {MENU_NEW,          MENU_OPEN,         MENU_SAVE,    MENU_EXIT,
                                                MENU_GRAPHICS,     MENU_GRAPHICS + 3, MENU_BIGTILE, MENU_MAP,
                                                MENU_LOW_PRIORITY, MENU_SCREENSAVER,  MENU_HELP};
    // Fields a context does not name are false or zero. The map item needs tiles, the command
    // prompt and an initialized game together, so just one case wants it. Exit is refused inside
    // another prompt, where saving is refused too.
    struct state_case {
        const char *what;
        menu_context ctx;
        std::set<int> want;
    } cases[] = {
        {"no character yet",
         {.initialized = true},
         {MENU_NEW, MENU_OPEN, MENU_EXIT, MENU_LOW_PRIORITY, MENU_HELP}},
        {"at the command prompt, text",
         {.character_generated = true, .game_in_progress = true, .inkey_flag = true, .initialized = true},
         {MENU_SAVE, MENU_EXIT, MENU_GRAPHICS, MENU_GRAPHICS + 3, MENU_BIGTILE, MENU_LOW_PRIORITY,
          MENU_HELP}},
        {"at the command prompt, tiles",
         {.character_generated = true,
          .game_in_progress = true,
          .inkey_flag = true,
          .initialized = true,
          .use_graphics = 2},
         {MENU_SAVE, MENU_EXIT, MENU_GRAPHICS, MENU_GRAPHICS + 3, MENU_BIGTILE, MENU_MAP, MENU_LOW_PRIORITY,
          MENU_HELP}},
        {"inside another prompt",
         {.character_generated = true, .game_in_progress = true, .initialized = true, .use_graphics = 2},
         {MENU_LOW_PRIORITY, MENU_HELP}},
        {"the map view (play paused)",
         {.character_generated = true, .game_in_progress = true, .inkey_flag = true, .use_graphics = 2},
         {MENU_SAVE, MENU_EXIT, MENU_LOW_PRIORITY, MENU_HELP}},
    };
    for (const state_case &c : cases)
        EXPECT_EQ(enabled(c.ctx, watched), c.want) << c.what;
}

TEST(MenuState, WindowItemsAndMarks)
{
    // arg_graphics is set and use_graphics is left at zero, so the mark checked below at mode 2
    // must follow the mode asked for, not the one in use.
    menu_context c{.inkey_flag = true,
                   .initialized = true,
                   .arg_graphics = 2,
                   .use_bigtile = true,
                   .low_priority = true};
    // Window 3 is both shown and bizarre, while window 5 is bizarre but hidden. The second shows
    // that a mark and the enabled state are independent: its bizarre item stays checked while
    // disabled.
    c.visible[0] = c.visible[3] = true;
    c.bizarre[3] = c.bizarre[5] = true;
    const auto s = states(c);
    for (int i = 0; i < MENU_WINDOWS; ++i) {
        const bool shown = i == 0 || i == 3;
        // The visibility item is enabled for hidden windows as well, as it is the one that brings
        // them back; the font and size items need a shown window.
        EXPECT_TRUE(s.at(MENU_VISIBLE + i).enabled) << i;
        EXPECT_EQ(s.at(MENU_VISIBLE + i).checked, shown) << i;
        for (int base : {MENU_FONT, MENU_BIZARRE, MENU_WIDER, MENU_NARROWER, MENU_TALLER, MENU_SHORTER})
            EXPECT_EQ(s.at(base + i).enabled, shown) << base + i;
        EXPECT_EQ(s.at(MENU_BIZARRE + i).checked, i == 3 || i == 5) << i;
    }
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(s.at(MENU_GRAPHICS + mode).checked, mode == 2) << mode;
    EXPECT_TRUE(s.at(MENU_BIGTILE).checked);
    EXPECT_TRUE(s.at(MENU_LOW_PRIORITY).checked);
    EXPECT_FALSE(s.at(MENU_SCREENSAVER).enabled);
}

TEST(SoundFiles, Tokenize)
{
    struct word_case {
        const char *text;
        int max;
        std::vector<std::string> want;
    } cases[] = {
        {"a.wav missing.wav b.wav", 16, {"a.wav", "missing.wav", "b.wav"}},
        {"  \ta.wav\t\tb.wav  ", 16, {"a.wav", "b.wav"}},
        {"", 16, {}},
        {"   ", 16, {}},
        {"a b c d", 2, {"a", "b"}}, // the rest is ignored, the last kept word ended
    };
    for (const word_case &c : cases) {
        char buf[64];
        // The tokenizer gets a writable copy, since it ends words in place. The words point into
        // buf, so they hold only as long as it does.
        std::strcpy(buf, c.text);
        char *words[16];
        const int n = tokenize_whitespace(buf, c.max, words);
        // Only the first n pointers are read; the rest of the array is never set.
        EXPECT_EQ(std::vector<std::string>(words, words + n), c.want) << c.text;
    }
}

namespace {

// A settings file and a sound folder held in memory. The callbacks get the object back through
// their context pointer, so it must outlive the load and must not move meanwhile.
struct fake_sound_dir {
    std::map<std::string, std::string> cfg;
    std::set<std::string> files;

    ini_access access()
    {
        // The lambdas capture nothing, which lets them serve as plain function pointers. Numbers
        // give back their default and writes are dropped; only the string reader has data behind
        // it.
        return {this, [](void *, const char *, const char *, int def) { return def; },
                [](void *ctx, const char *section, const char *key, const char *def, char *out,
                   std::size_t size) {
                    auto *d = static_cast<fake_sound_dir *>(ctx);
                    const auto it = d->cfg.find(key);
                    // A section other than "Sound", or a key not in the map, yields the caller's
                    // default. snprintf cuts a long value to the buffer and still ends it.
                    std::snprintf(out, size, "%s",
                                  std::strcmp(section, "Sound") || it == d->cfg.end() ? def
                                                                                      : it->second.c_str());
                },
                [](void *, const char *, const char *, const char *) {}};
    }
    static bool exists(void *ctx, const char *name)
    {
        return static_cast<fake_sound_dir *>(ctx)->files.count(name) != 0;
    }
};

} // namespace

TEST(SoundFiles, LoadedAndPicked)
{
    // The event numbers are indexes shared by the name table and sound_file: the name gives the
    // key looked up in the settings, the number gives the row its files land in.
    EXPECT_STREQ(carnvel_sound_name[1], "hit");
    EXPECT_STREQ(carnvel_sound_name[7], "death");
    EXPECT_STREQ(carnvel_sound_name[25], "bell");
    EXPECT_STREQ(carnvel_sound_name[125], "cursed");
    EXPECT_STREQ(carnvel_sound_name[149], "multiply");

    fake_sound_dir dir;
    // missing.wav is named here but never added to the folder's files, so b.wav has to close up
    // into slot 1.
    dir.cfg["hit"] = "a.wav missing.wav b.wav";
    std::string many;
    for (int i = 0; i < 17; ++i) {
        const std::string name = "m" + std::to_string(i) + ".wav";
        many += name + " ";
        dir.files.insert(name);
    }
    dir.cfg["miss"] = many;
    dir.files.insert("a.wav");
    dir.files.insert("b.wav");
    // The folder must be filled before this call, because the existence of each file is asked
    // during the load.
    sound_files_load(dir.access(), fake_sound_dir::exists, &dir);

    EXPECT_STREQ(sound_file[1][0], "a.wav");
    EXPECT_STREQ(sound_file[1][1], "b.wav");
    EXPECT_EQ(sound_file[1][2], nullptr);
    EXPECT_STREQ(sound_file[2][15], "m15.wav"); // 17 names keep 16
    EXPECT_EQ(sound_file[3][0], nullptr);

    // Picks leave the game's generator as it was, and choose both files in time.
    Rand_state_init(7);
    // A snapshot of the whole generator state, compared after the picks. A pick that drew from it
    // would shift the game's later random numbers.
    const u32b value = Rand_value;
    const u16b place = Rand_place;
    std::vector<u32b> state(Rand_state, Rand_state + RAND_DEG);
    std::set<std::string> picked;
    // With two equally likely files, the chance that 64 picks miss one of them is 2 in 2^64, so
    // the test is not flaky in practice.
    for (int i = 0; i < 64; ++i)
        picked.insert(sound_file_pick(1));
    EXPECT_EQ(picked, (std::set<std::string>{"a.wav", "b.wav"}));
    EXPECT_EQ(Rand_value, value);
    EXPECT_EQ(Rand_place, place);
    EXPECT_EQ(std::vector<u32b>(Rand_state, Rand_state + RAND_DEG), state);

    // Event 3 has no files configured, and -1 and 1000 show that a number out of range gives null
    // and is not used as an index.
    for (int n : {0, 3, -1, 150, 1000})
        EXPECT_EQ(sound_file_pick(n), nullptr) << n;
    sound_files_free();
    EXPECT_EQ(sound_file[1][0], nullptr);
}
