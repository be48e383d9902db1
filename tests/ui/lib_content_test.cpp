// The shipped preference, help and screen files: their characters and line shapes, the
// key bindings of both key sets and of the Windows special keys, the object class colours
// and spell glyphs, the help menus and option anchors, and the sizes of the pictures.
//
// The preference files go through the real reader, and also through a small checker of
// their line formats here, which follows conditions on the system and tile set names and
// includes, refuses what the reader would pass over in silence (a condition of no known
// form, a second keymap for one key) and hands the key lines to the real key-text decoder
// and keymap tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/front_end.h"
#include "core/memory.h"
#include "core/message_log.h"
#include "data/paths.h"
#include "data/option_numbers.h"
#include "data/options.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/color_names.h"
#include "ui/key_text.h"
#include "ui/keymap.h"
#include "support/content.h"
#include "support/temp_dir.h"
#include "support/test_term.h"
#include "ui/macro.h"
#include "ui/pref_file.h"
#include "ui/target_dir.h"
#include "ui/visuals.h"

#ifndef CARNVEL_SOURCE_LIB
#error "CARNVEL_SOURCE_LIB must name the source tree's lib directory"
#endif

namespace fs = std::filesystem;

namespace {

std::string lib_path(const std::string &relative)
{
    return std::string(CARNVEL_SOURCE_LIB) + relative;
}

// The lines of a shipped file, line ends removed; empty when it cannot be read.
std::vector<std::string> file_lines(const std::string &relative)
{
    std::vector<std::string> lines;
    std::ifstream in(lib_path(relative), std::ios::binary);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

bool file_exists_in(const std::string &dir, const std::string &name)
{
    return fs::is_regular_file(lib_path(dir + "/" + name));
}

// The files of a shipped directory, as "dir/name".
std::vector<std::string> files_of(const std::string &dir)
{
    std::vector<std::string> files;
    for (const fs::directory_entry &e : fs::directory_iterator(lib_path(dir))) {
        std::string name = e.path().filename().string();
        if (e.is_regular_file() && name[0] != '.') files.push_back(dir + "/" + name);
    }
    return files;
}

// Splits at each ':' not escaped by a backslash into at most max fields, the last one
// taking the rest, as the preference reader does.
std::vector<std::string> fields_of(const std::string &text, std::size_t max)
{
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            fields.back() += text[i];
            fields.back() += text[++i];
        } else if (text[i] == ':' && fields.size() < max) {
            fields.emplace_back();
        } else {
            fields.back() += text[i];
        }
    }
    return fields;
}

// A whole number as the reader takes it (decimal, 0x hexadecimal or octal).
bool whole_number(const std::string &text, long *value)
{
    if (text.empty()) return false;
    char *end = nullptr;
    *value = std::strtol(text.c_str(), &end, 0);
    return *end == '\0';
}

std::string decode(const std::string &key_text)
{
    char codes[1024];
    text_to_ascii(codes, sizeof codes, key_text.c_str());
    return codes;
}

// What the checker gathered from the lines a preference file applies.
struct pref_walk {
    std::string sys = "win";
    std::string graf = "old";
    std::vector<std::string> problems;                  // "file:line: why"
    std::map<int, int> class_colour;                    // E: lines
    std::map<int, std::pair<long, long>> misc;          // S: lines
    std::map<int, int> message_colour;                  // M: lines
    std::map<std::string, std::string> macros;          // pattern -> action, as raw codes
    std::map<std::pair<int, int>, std::string> keymaps; // (set, key) -> action
    std::set<std::string> files_read;
    std::string action; // the pending "A:" action

    void problem(const std::string &where, const std::string &why) { problems.push_back(where + ": " + why); }

    // The value of a condition this game's files use: 0, 1, or [EQU $SYS|$GRAF name].
    bool condition(const std::string &where, const std::string &expr)
    {
        if (expr == "0" || expr == "1") return expr == "1";
        const std::string sys_prefix = "[EQU $SYS ";
        const std::string graf_prefix = "[EQU $GRAF ";
        auto names = [&](const std::string &prefix, const std::string &value, bool *on) {
            if (expr.rfind(prefix, 0) != 0 || expr.back() != ']') return false;
            *on = expr.substr(prefix.size(), expr.size() - prefix.size() - 1) == value;
            return true;
        };
        bool on = false;
        if (names(sys_prefix, sys, &on) || names(graf_prefix, graf, &on)) return on;
        problem(where, "a condition the checker does not know: " + expr);
        return true;
    }

    void read(const std::string &name)
    {
        std::vector<std::string> lines = file_lines("pref/" + name);
        if (lines.empty()) {
            problem(name, "missing or empty");
            return;
        }
        files_read.insert(name);
        bool skipping = false;
        for (std::size_t n = 0; n < lines.size(); n++) {
            const std::string &line = lines[n];
            const std::string where = name + ":" + std::to_string(n + 1);
            if (line.empty() || line[0] == ' ' || line[0] == '#') continue;
            if (line.size() < 2 || line[1] != ':') {
                problem(where, "not a command line");
                continue;
            }
            if (line[0] == '?') {
                skipping = !condition(where, line.substr(2));
                continue;
            }
            if (skipping) continue;
            if (line[0] == '%') {
                const std::string include = line.substr(2);
                if (!file_exists_in("pref", include))
                    problem(where, "includes a missing file " + include);
                else
                    read(include);
                continue;
            }
            command(where, line);
        }
    }

    // Checks one command line's fields and keeps what the checks below look at.
    void command(const std::string &where, const std::string &line)
    {
        const std::string text = line.substr(2);
        auto numbers = [&](std::size_t count, std::vector<long> *out) {
            std::vector<std::string> f = fields_of(text, count);
            if (f.size() != count) {
                problem(where, "wants " + std::to_string(count) + " fields");
                return false;
            }
            for (const std::string &s : f) {
                long v;
                if (!whole_number(s, &v)) {
                    problem(where, "'" + s + "' is not a number");
                    return false;
                }
                out->push_back(v);
            }
            return true;
        };
        std::vector<long> v;
        switch (line[0]) {
        case 'A': action = decode(text); break;
        case 'P':
            if (text.empty()) problem(where, "an empty macro pattern");
            macros[decode(text)] = action;
            break;
        case 'C': {
            std::vector<std::string> f = fields_of(text, 2);
            long set;
            if (f.size() != 2 || !whole_number(f[0], &set) || (set != 0 && set != 1)) {
                problem(where, "wants a key set of 0 or 1 and a key");
                break;
            }
            std::string key = decode(f[1]);
            if (key.size() != 1) {
                problem(where, "the key text is not exactly one key");
                break;
            }
            auto slot = std::make_pair(static_cast<int>(set), static_cast<int>(static_cast<byte>(key[0])));
            if (keymaps.count(slot)) problem(where, "a second keymap for the same key");
            keymaps[slot] = action;
            char *&act = keymap_act[set][static_cast<byte>(key[0])];
            mem_free(act);
            act = string_make(action.c_str());
            break;
        }
        case 'T': {
            std::vector<std::string> f = fields_of(text, 14);
            if (f.size() >= 4) {
                if (f[1].size() != f.size() - 2) problem(where, "one name for each modifier letter");
                macro_trigger_free();
                macro_template = string_make(f[0].c_str());
                macro_modifier_chr = string_make(f[1].c_str());
                for (std::size_t i = 2; i < f.size(); i++)
                    macro_modifier_name[i - 2] = string_make(f[i].c_str());
            } else if (f.size() == 2 || f.size() == 3) {
                if (max_macrotrigger >= MAX_MACRO_TRIGGER) {
                    problem(where, "too many triggers");
                    break;
                }
                int n = max_macrotrigger++;
                macro_trigger_name[n] = string_make(f[0].c_str());
                macro_trigger_keycode[0][n] = string_make(f[1].c_str());
                macro_trigger_keycode[1][n] = string_make(f.back().c_str());
            } else {
                problem(where, "a trigger line of no known shape");
            }
            break;
        }
        case 'E':
            if (numbers(2, &v)) {
                if (v[0] < 0 || v[1] <= 0 || v[1] >= COLOR_COUNT)
                    problem(where, "class or colour out of range");
                class_colour[static_cast<int>(v[0] % 128)] = static_cast<int>(v[1]);
            }
            break;
        case 'S':
            if (numbers(3, &v)) {
                if (v[0] < 0 || v[0] > 255) problem(where, "index out of range");
                misc[static_cast<int>(v[0])] = {v[1], v[2]};
            }
            break;
        case 'M': {
            std::vector<std::string> f = fields_of(text, 2);
            long type;
            if (f.size() != 2 || !whole_number(f[0], &type) || f[1].size() != 1 ||
                color_char_to_attr(f[1][0]) < 0)
                problem(where, "wants a message type and a colour letter");
            else
                message_colour[static_cast<int>(type)] = color_char_to_attr(f[1][0]);
            break;
        }
        case 'R':
        case 'F':
        case 'L': numbers(3, &v); break;
        case 'K':
            if (fields_of(text, 4).size() != 4) problem(where, "wants 4 fields");
            break;
        case 'V': numbers(5, &v); break;
        case 'W': numbers(3, &v); break;
        case 'X':
        case 'Y': {
            bool named = false;
            for (int opt = 0; opt < OPT_ADULT; opt++)
                named = named || (option_name(opt) && text == option_name(opt));
            if (!named) problem(where, "no option is named " + text);
            break;
        }
        case 'B':
            if (fields_of(text, 2).size() != 2) problem(where, "wants 2 fields");
            break;
        default: problem(where, "an unknown command");
        }
    }
};

std::string joined(const std::vector<std::string> &problems)
{
    std::string out;
    for (const std::string &p : problems)
        out += p + "\n";
    return out;
}

// The raw codes of a special key as the Windows front end sends it.
std::string special_key(const char *modifiers, const char *scan)
{
    return std::string("\x1f") + modifiers + "x" + scan + "\r";
}

TEST(LibContent, EveryFileIsPrintableAsciiWithinEightyColumns)
{
    for (const char *dir : {"pref", "file", "help"}) {
        for (const std::string &file : files_of(dir)) {
            std::vector<std::string> lines = file_lines(file);
            EXPECT_FALSE(lines.empty()) << file;
            for (std::size_t n = 0; n < lines.size(); n++) {
                const std::string &line = lines[n];
                // The splash's colour markup takes no room; its text is measured below.
                if (file != "file/news.txt") {
                    EXPECT_LE(line.size(), 80u) << file << ":" << n + 1;
                }
                for (unsigned char c : line)
                    EXPECT_TRUE(c >= 32 && c <= 126) << file << ":" << n + 1 << " has byte " << int{c};
            }
        }
    }
}

TEST(LibContent, PreferenceFilesHaveOnlyLinesOfKnownShapes)
{
    for (const std::string &file : files_of("pref")) {
        const std::string name = file.substr(5);
        for (const char *sys : {"win", "xxx"}) {
            for (const char *graf : {"old", "new", "tavro"}) {
                pref_walk walk;
                walk.sys = sys;
                walk.graf = graf;
                walk.read(name);
                EXPECT_EQ(joined(walk.problems), "") << name << " under " << sys << "/" << graf;
                macro_trigger_free();
                macro_free();
            }
        }
    }
}

TEST(LibContent, BothKeySetsWalkRunAndReachEveryCommand)
{
    pref_walk walk;
    walk.read("pref.prf");
    ASSERT_EQ(joined(walk.problems), "");

    // Every digit but 5 walks its own way in both sets, and 5 stands still.
    for (int set : {KEYMAP_MODE_STANDARD, KEYMAP_MODE_ROGUE}) {
        op_ptr->opt[OPT_rogue_like_commands] = set == KEYMAP_MODE_ROGUE;
        for (char d = '1'; d <= '9'; d++) {
            SCOPED_TRACE(std::string("set ") + std::to_string(set) + ", key " + d);
            ASSERT_TRUE(keymap_act[set][static_cast<byte>(d)]);
            std::string act = keymap_act[set][static_cast<byte>(d)];
            EXPECT_EQ(act, d == '5' ? std::string(",") : std::string(";") + d);
        }
    }

    // The roguelike letters walk, and their capitals run, in their directions.
    op_ptr->opt[OPT_rogue_like_commands] = true;
    const std::pair<char, int> letters[] = {{'h', 4}, {'j', 2}, {'k', 8}, {'l', 6},
                                            {'y', 7}, {'u', 9}, {'b', 1}, {'n', 3}};
    for (auto [letter, dir] : letters) {
        SCOPED_TRACE(letter);
        const char run = static_cast<char>(letter - 'a' + 'A');
        EXPECT_EQ(target_dir(static_cast<byte>(letter)), dir);
        EXPECT_EQ(target_dir(static_cast<byte>(run)), dir);
        ASSERT_TRUE(keymap_act[KEYMAP_MODE_ROGUE][static_cast<byte>(letter)]);
        ASSERT_TRUE(keymap_act[KEYMAP_MODE_ROGUE][static_cast<byte>(run)]);
        EXPECT_EQ(keymap_act[KEYMAP_MODE_ROGUE][static_cast<byte>(letter)][0], ';');
        EXPECT_EQ(keymap_act[KEYMAP_MODE_ROGUE][static_cast<byte>(run)][0], '.');
    }

    // The store takes these roguelike keys too, so the map must agree with it.
    const std::pair<std::string, char> store_keys[] = {{"^D", 'k'}, {"P", 'b'}, {"x", 'l'}, {"T", 't'}};
    for (const auto &[key, standard] : store_keys) {
        const char *act = keymap_act[KEYMAP_MODE_ROGUE][static_cast<byte>(decode(key)[0])];
        ASSERT_TRUE(act) << key;
        EXPECT_EQ(std::string(act), std::string(1, standard)) << key;
    }

    // Every key of the command tables can still be given in the roguelike set: either the
    // key itself has no roguelike keymap, or another key's keymap is exactly it.
    const std::string command_keys = "GbmpsDRl*T<>SocjBrquazAEFfveigwtdkI{}M][L?/C~=!Q():V\"_+;-.,|";
    const char control_keys[] = {'F', 'O', 'P', 'S', 'X', 'R', 'E', 'J', 'M', 'W', 'A', 'V'};
    std::string keys = command_keys;
    for (char c : control_keys)
        keys += static_cast<char>(c & 0x1F);
    for (char key : keys) {
        const byte k = static_cast<byte>(key);
        if (!keymap_act[KEYMAP_MODE_ROGUE][k]) continue;
        bool reached = false;
        for (int other = 1; other < KEYMAP_KEYS; other++) {
            const char *act = keymap_act[KEYMAP_MODE_ROGUE][other];
            reached = reached || (act && std::string(act) == std::string(1, key));
        }
        EXPECT_TRUE(reached) << "the roguelike set has no key for the command of key " << int{k};
    }
}

TEST(LibContent, WindowsSpecialKeysDecodeToTheFrontEndsSequences)
{
    pref_walk walk;
    walk.read("pref.prf");
    ASSERT_EQ(joined(walk.problems), "");
    ASSERT_TRUE(macro_template);
    EXPECT_STREQ(macro_template, "&x#");
    EXPECT_STREQ(macro_modifier_chr, "CSA");

    struct key_case {
        const char *text;
        std::string codes;
        std::string action; // the macro's action; empty for a key without one
    } cases[] = {
        {"\\[Down]", special_key("", "50"), "\x8A"},
        {"\\[Left]", special_key("", "4B"), "\x8B"},
        {"\\[Right]", special_key("", "4D"), "\x8C"},
        {"\\[Up]", special_key("", "48"), "\x8D"},
        {"\\[Home]", special_key("", "47"), "7"},
        {"\\[PageUp]", special_key("", "49"), "9"},
        {"\\[End]", special_key("", "4F"), "1"},
        {"\\[PageDown]", special_key("", "51"), "3"},
        {"\\[Clear]", special_key("", "4C"), "5"},
        {"\\[Shift-Home]", special_key("S", "47"), ""},
        {"\\[Ctrl-Shift-Alt-Up]", special_key("CSA", "48"), ""},
        {"\\[F1]", special_key("", "3B"), ""},
        {"\\[F10]", special_key("", "44"), ""},
        {"\\[F12]", special_key("", "58"), ""},
        {"\\[F24]", special_key("", "76"), ""},
        {"\\[Insert]", special_key("", "52"), ""},
        {"\\[Delete]", special_key("", "53"), ""},
    };
    for (const key_case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::string codes = decode(c.text);
        EXPECT_EQ(codes, c.codes);
        char back[64];
        ascii_to_text(back, sizeof back, codes.c_str());
        EXPECT_STREQ(back, c.text) << "written back the same way";
        if (!c.action.empty()) {
            ASSERT_TRUE(walk.macros.count(codes));
            EXPECT_EQ(walk.macros[codes], c.action);
        }
    }
    for (int f = 1; f <= 24; f++) {
        const std::string name = "\\[F" + std::to_string(f) + "]";
        EXPECT_EQ(decode(name).size(), 5u) << name << " has a trigger";
    }

    // Other systems get none of it.
    macro_trigger_free();
    macro_free();
    pref_walk other;
    other.sys = "xxx";
    other.read("pref.prf");
    EXPECT_EQ(macro_template, nullptr);
    EXPECT_TRUE(other.macros.empty());
    EXPECT_FALSE(other.keymaps.empty());

    // The messages that must stand out have colours of their own.
    for (int type : {6, 29, 126}) // level, the hit point warning, feelings about objects
        EXPECT_TRUE(walk.message_colour.count(type)) << type;
}

TEST(LibContent, EveryTileSetAndTextModeColourEveryClassAndDrawEverySpell)
{
    const int classes[] = {
        TV_SKELETON, TV_BOTTLE,     TV_JUNK,       TV_SPIKE,        TV_CHEST,       TV_SHOT,
        TV_ARROW,    TV_BOLT,       TV_BOW,        TV_DIGGER,       TV_HAFTED,      TV_POLEARM,
        TV_SWORD,    TV_BOOTS,      TV_GLOVES,     TV_HELM,         TV_CROWN,       TV_SHIELD,
        TV_CLOAK,    TV_SOFT_ARMOR, TV_HARD_ARMOR, TV_DRAGON_ARMOR, TV_LIGHT,       TV_AMULET,
        TV_RING,     TV_STAFF,      TV_WAND,       TV_ROD,          TV_SCROLL,      TV_SPELL,
        TV_POTION,   TV_FLASK,      TV_FOOD,       TV_BOOK,         TV_PRAYER_BOOK, TV_GOLD};
    const char glyphs[] = {'*', '|', '-', '/', '\\'}; // burst, up and down, across, rising, falling

    struct visuals_case {
        const char *file;
        const char *graf;
    } cases[] = {{"font.prf", "old"}, {"graf.prf", "old"}, {"graf.prf", "new"}, {"graf.prf", "tavro"}};
    for (const visuals_case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " with tiles " + c.graf);
        pref_walk walk;
        walk.graf = c.graf;
        walk.read(c.file);
        ASSERT_EQ(joined(walk.problems), "");
        for (int tval : classes)
            EXPECT_TRUE(walk.class_colour.count(tval)) << "class " << tval;
        // The tile sets draw the same glyph in the same colour, from the tile sheets.
        const int tile = std::string(c.file) == "graf.prf" ? 0x80 : 0;
        for (int index = 0x30; index <= 0x7F; index++) {
            ASSERT_TRUE(walk.misc.count(index)) << index;
            EXPECT_EQ(walk.misc[index].first, tile | (index & 0x0F)) << index;
            EXPECT_EQ(walk.misc[index].second, tile | glyphs[(index >> 4) - 3]) << index;
        }
    }

    pref_walk none;
    none.graf = "unknown";
    none.read("graf.prf");
    EXPECT_TRUE(none.class_colour.empty()) << "a tile set of no section reads nothing";
}

// Every preference file read by the game's own reader from the shipped directory, as the
// start-up and the visuals reset read them.
TEST(LibContent, TheReaderTakesEveryPreferenceFile)
{
    test_term tt;
    temp_dir user;
    init_file_paths(CARNVEL_SOURCE_LIB);
    mem_free(CARNVEL_DIR_USER);
    CARNVEL_DIR_USER = string_make(user.path().c_str());
    messages_init();

    CARNVEL_SYS = "win";
    ASSERT_EQ(process_pref_file("pref.prf"), 0);
    op_ptr->opt[OPT_rogue_like_commands] = true;
    EXPECT_EQ(target_dir('h'), 4);
    EXPECT_EQ(target_dir('N'), 3);
    EXPECT_STREQ(keymap_act[KEYMAP_MODE_ROGUE][static_cast<byte>('x')], "l");
    const int down = macro_find_exact(special_key("", "50").c_str());
    ASSERT_GE(down, 0) << "the down arrow has its macro";
    EXPECT_STREQ(macro_act[down], "\x8A");
    EXPECT_EQ(message_type_color(29), color_char_to_attr('R'));
    macro_trigger_free();
    macro_free();

    CARNVEL_SYS = "xxx";
    ASSERT_EQ(process_pref_file("pref.prf"), 0);
    EXPECT_EQ(macro_template, nullptr);
    EXPECT_STREQ(keymap_act[KEYMAP_MODE_STANDARD][static_cast<byte>('5')], ",");

    ASSERT_EQ(process_pref_file("font.prf"), 0);
    EXPECT_EQ(tval_to_attr[TV_PRAYER_BOOK], COLOR_L_GREEN);
    // The tile sets' pictures name every record, so the records must be there.
    const content_load loaded = load_content({"terrain", "object", "flavor", "monster"});
    ASSERT_TRUE(loaded) << loaded.where;
    for (const char *graf : {"old", "new", "tavro"}) {
        SCOPED_TRACE(graf);
        tval_to_attr.fill(COLOR_WHITE);
        misc_to_char[0x7F] = 0;
        CARNVEL_GRAF = graf;
        ASSERT_EQ(process_pref_file("graf.prf"), 0);
        EXPECT_EQ(tval_to_attr[TV_GOLD], COLOR_YELLOW);
        EXPECT_EQ(misc_to_char[0x7F], static_cast<char>(0x80 | '\\')) << "a tile";
    }
}

// The text of a line with its colour markup taken out; false when the markup is bad.
bool without_markup(const std::string &line, std::string *text)
{
    text->clear();
    for (std::size_t i = 0; i < line.size(); i++) {
        if (line[i] != '{') {
            *text += line[i];
            continue;
        }
        std::size_t close = line.find('}', i);
        if (close == std::string::npos) return false;
        const std::string tag = line.substr(i + 1, close - i - 1);
        if (tag != "/" && (tag.size() > 10 || color_text_to_attr(tag.c_str()) < 0)) return false;
        i = close;
    }
    return true;
}

TEST(LibContent, SplashTombstoneAndCrownFitTheirScreens)
{
    // The splash fills rows 0-22 at most; row 23 shows the start-up progress. A character
    // in the last column would wrap.
    std::vector<std::string> news = file_lines("file/news.txt");
    ASSERT_FALSE(news.empty());
    EXPECT_LE(news.size(), 23u);
    for (std::size_t n = 0; n < news.size(); n++) {
        std::string text;
        EXPECT_TRUE(without_markup(news[n], &text)) << "news.txt:" << n + 1;
        EXPECT_LE(text.size(), 79u) << "news.txt:" << n + 1;
    }

    // The tombstone leaves columns 8-39 of rows 7-18 to the texts written over it.
    std::vector<std::string> dead = file_lines("file/dead.txt");
    ASSERT_FALSE(dead.empty());
    EXPECT_LE(dead.size(), 24u);
    for (std::size_t row = 7; row <= 18 && row < dead.size(); row++) {
        const std::string &line = dead[row];
        for (std::size_t col = 8; col <= 39 && col < line.size(); col++)
            EXPECT_EQ(line[col], ' ') << "dead.txt row " << row << ", column " << col;
    }

    // The crown: its width first, then the picture from row 2, the hail below it and the
    // key prompt on the last row.
    std::vector<std::string> crown = file_lines("file/crown.txt");
    ASSERT_GE(crown.size(), 2u);
    long width = 0;
    ASSERT_TRUE(whole_number(crown[0], &width));
    EXPECT_GT(width, 0);
    EXPECT_LE(width, 80);
    EXPECT_LE(crown.size() - 1, 20u);
    for (std::size_t n = 1; n < crown.size(); n++)
        EXPECT_LE(static_cast<long>(crown[n].size()), width) << "crown.txt:" << n + 1;
}

// The hidden lines of a help file: its menu entries (letter -> file) and its anchors.
struct help_marks {
    std::map<char, std::string> menu;
    std::map<std::string, std::size_t> anchors; // tag -> shown lines before it
    std::vector<std::string> shown;
    std::vector<std::string> problems;
};

help_marks read_help(const std::string &name)
{
    help_marks marks;
    for (const std::string &line : file_lines("help/" + name)) {
        if (line.rfind("***** ", 0) != 0) {
            marks.shown.push_back(line);
            continue;
        }
        const std::string rest = line.substr(6);
        if (rest.size() > 4 && rest[0] == '[' && rest[2] == ']' && rest[3] == ' ') {
            const std::string file = rest.substr(4);
            if (rest[1] < 'a' || rest[1] > 'z' || file.size() > 31)
                marks.problems.push_back(name + ": menu entry " + rest);
            else
                marks.menu[rest[1]] = file;
        } else if (rest.size() > 2 && rest[0] == '<' && rest.back() == '>') {
            marks.anchors[rest.substr(1, rest.size() - 2)] = marks.shown.size();
        } else {
            marks.problems.push_back(name + ": a hidden line that is neither menu nor anchor");
        }
    }
    return marks;
}

TEST(LibContent, HelpMenusNameTheirFilesAndOptionsHaveTheirEntries)
{
    // Every file the game opens by name, and every one a menu reaches from them.
    std::set<std::string> seen;
    std::vector<std::string> todo = {"help.hlp", "option.txt", "birth.txt", "birth.hlp", "debug.txt"};
    while (!todo.empty()) {
        const std::string name = todo.back();
        todo.pop_back();
        if (!seen.insert(name).second) continue;
        ASSERT_TRUE(file_exists_in("help", name)) << name;
        help_marks marks = read_help(name);
        EXPECT_EQ(joined(marks.problems), "");
        EXPECT_FALSE(marks.shown.empty()) << name;
        for (const auto &[letter, file] : marks.menu) {
            EXPECT_TRUE(file_exists_in("help", file)) << name << " [" << letter << "] " << file;
            todo.push_back(file);
        }
    }
    EXPECT_GE(read_help("help.hlp").menu.size(), 8u);
    for (const std::string &file : files_of("help"))
        EXPECT_TRUE(seen.count(file.substr(5))) << file << " is reached from no menu";

    // The options screen opens option.txt at the entry named after the option.
    help_marks options = read_help("option.txt");
    for (int opt = 0; opt < OPT_MAX; opt++) {
        const char *name = option_name(opt);
        if (!name) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(options.anchors.count(name));
        const std::size_t at = options.anchors[name];
        ASSERT_LT(at + 1, options.shown.size());
        EXPECT_NE(options.shown[at].find(name), std::string::npos) << "the entry starts with its name";
        EXPECT_FALSE(options.shown[at + 1].empty()) << "and says what the option does";
    }
}

} // namespace
