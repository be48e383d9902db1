// The info caches: written whole, used only when current and intact, rebuilt otherwise.
#include "data/info_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/file.h"
#include "data/info_load.h"
#include "data/info_parse.h"
#include "data/limits.h"
#include "data/paths.h"
#include "support/fatal_hooks.h"
#include "support/temp_dir.h"
#include "world/mon_power.h"
#include "world/monster_race.h"

namespace fs = std::filesystem;

namespace {

struct small_record {
    u32b name;
    u32b text;
    s32b value;
};

small_record *small_current;

// N:index:name, D:text, X:value.
errr parse_small(char *line, info_header *head)
{
    if (line[0] == 'N') {
        void *rec;
        errr err = info_open_record(line, head, PARSE_ERROR_GENERIC, &rec);
        if (!err) small_current = static_cast<small_record *>(rec);
        return err;
    }
    if (error_idx < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
    if (line[0] == 'D') return add_text(&small_current->text, head, line + 2);
    if (line[0] == 'X') return info_scan_ints(line + 2, &small_current->value, 1) ? 0 : PARSE_ERROR_GENERIC;
    return PARSE_ERROR_UNDEFINED_DIRECTIVE;
}

std::vector<std::string> warnings;
void capture(const char *text)
{
    warnings.emplace_back(text);
}

// A game directory with edit and data folders, made the game's paths.
class InfoCache : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(lib.file("edit"));
        fs::create_directory(lib.file("data"));
        init_file_paths((lib.path() + PATH_SEP).c_str());
        plog_aux = capture;
        warnings.clear();
    }
    void TearDown() override
    {
        free_info(&head);
        free_all_info();
        free_file_paths();
    }

    void write_edit(const std::string &name, const std::string &text) { lib.write("edit/" + name, text); }
    // Built the way the loader builds it, with the platform's separator.
    std::string raw_path() const { return lib.file("data") + PATH_SEP + "small.raw"; }

    // Loads "small" into a fresh header.
    void load()
    {
        free_info(&head);
        init_header(&head, 4, sizeof(small_record));
        head.parse_fn = parse_small;
        head.name_capacity = 1000;
        head.text_capacity = 1000;
        init_info("small", &head);
    }
    const small_record &rec(int i) const { return static_cast<const small_record *>(head.records)[i]; }
    std::string text_of(int i) const { return head.texts + rec(i).text; }

    // Moves a file's time by the given number of seconds.
    void shift_time(const std::string &path, int seconds)
    {
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
    }

    temp_dir lib;
    info_header head{};
};

const char *const SMALL_FILE = "V:0.1.0\nN:1:first\nD:one \nD:two\nX:7\nN:3:second\nD:three\nX:-2\n";

} // namespace

TEST_F(InfoCache, WrittenWholeAndUsedOnTheNextRun)
{
    write_edit("small.txt", SMALL_FILE);
    write_edit("limits.txt", "V:0.1.0\n");
    shift_time(lib.file("edit/limits.txt"), -10);
    load();

    // The cache's layout: a little-endian header, then the records and the used pools.
    std::string bytes = lib.read("data/small.raw");
    ASSERT_GE(bytes.size(), INFO_HEADER_SIZE);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\0\0\1\0", 4));
    EXPECT_EQ(bytes[4], 4);
    EXPECT_EQ(bytes[6], static_cast<char>(sizeof(small_record)));
    EXPECT_EQ(bytes[8], 52);
    EXPECT_EQ(bytes.size(), INFO_HEADER_SIZE + 4 * sizeof(small_record) + head.name_size + head.text_size);
    EXPECT_FALSE(fs::exists(raw_path() + ".tmp"));

    // The arrays in use come from the cache: the pools hold exactly what is used.
    EXPECT_EQ(head.name_capacity, head.name_size);
    EXPECT_STREQ(head.names + rec(1).name, "first");
    EXPECT_EQ(text_of(1), "one two");
    EXPECT_EQ(rec(3).value, -2);

    // With the edit file gone the cache alone serves.
    fs::remove(lib.file("edit/small.txt"));
    load();
    EXPECT_EQ(text_of(3), "three");
    EXPECT_EQ(rec(1).value, 7);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(InfoCache, StaleWhenTheTextOrADependencyIsNewer)
{
    write_edit("small.txt", SMALL_FILE);
    load();

    // Same time as the cache: still current, so the edit is not seen.
    write_edit("small.txt", "V:0.1.0\nN:1:first\nX:99\n");
    fs::last_write_time(lib.file("edit/small.txt"), fs::last_write_time(raw_path()));
    load();
    EXPECT_EQ(rec(1).value, 7);

    shift_time(lib.file("edit/small.txt"), 5);
    load();
    EXPECT_EQ(rec(1).value, 99);

    // Every file's cache also depends on the limits.
    write_edit("small.txt", "V:0.1.0\nN:1:first\nX:42\n");
    fs::last_write_time(lib.file("edit/small.txt"),
                        fs::last_write_time(raw_path()) - std::chrono::seconds(5));
    write_edit("limits.txt", "V:0.1.0\n");
    shift_time(lib.file("edit/limits.txt"), 10);
    load();
    EXPECT_EQ(rec(1).value, 42);
}

TEST_F(InfoCache, DamagedOrForeignCachesAreRebuilt)
{
    struct damage {
        const char *what;
        void (*harm)(std::string &bytes);
    };
    const damage cases[] = {
        {"truncated by one byte", [](std::string &b) { b.pop_back(); }},
        {"one byte too long", [](std::string &b) { b.push_back('x'); }},
        {"another version", [](std::string &b) { b[2] = 2; }},
        {"another record count", [](std::string &b) { b[4] = 5; }},
        {"another format stamp", [](std::string &b) { b[44] ^= 1; }},
        {"a pool without its last NUL", [](std::string &b) { b.back() = 'x'; }},
        {"a pool size beyond the file", [](std::string &b) { b[17] = 0x7F; }},
        {"only a header's worth", [](std::string &b) { b.resize(52); }},
        {"not a cache at all", [](std::string &b) { b = "hello"; }},
    };
    write_edit("small.txt", SMALL_FILE);
    shift_time(lib.file("edit/small.txt"), -100);
    load();
    const std::string good = lib.read("data/small.raw");

    for (const damage &d : cases) {
        SCOPED_TRACE(d.what);
        std::string bytes = good;
        d.harm(bytes);
        lib.write("data/small.raw", bytes);
        // A damaged cache is newer than its text, so only its contents can condemn it.
        info_header probe = head;
        EXPECT_FALSE(init_info_raw(raw_path().c_str(), &probe));
        load();
        EXPECT_EQ(text_of(1), "one two");
        EXPECT_EQ(lib.read("data/small.raw"), good);
    }
}

TEST_F(InfoCache, UnwritableDataDirectoryWarnsAndUsesTheParse)
{
    write_edit("small.txt", SMALL_FILE);
    fs::remove(lib.file("data"));
    load();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Cannot write the '" + raw_path() + "' file!");
    EXPECT_EQ(text_of(1), "one two");
    EXPECT_EQ(head.name_capacity, 1000u);
}

TEST_F(InfoCache, MissingOrBrokenTextEndsTheProgram)
{
    try {
        load();
        FAIL() << "a missing file must end the program";
    } catch (const quit_called &q) {
        EXPECT_STREQ(q.what(), "Cannot open 'small.txt' file.");
    }

    write_edit("small.txt", "V:0.1.0\nN:1:first\nQ:what\n");
    try {
        load();
        FAIL() << "a parse error must end the program";
    } catch (const quit_called &q) {
        EXPECT_STREQ(q.what(), "Error in 'small.txt' file.");
    }
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "Error at line 3 of 'small.txt'.");
    EXPECT_EQ(warnings[1], "Record 1 contains a 'undefined directive' error.");
    EXPECT_EQ(warnings[2], "Parsing 'Q:what'.");
    EXPECT_FALSE(fs::exists(raw_path()));
}

// The limits every field of which the limits file must give.
static const char *const LIMITS = "V:0.1.0\nM:T:4000\nM:N:2000\nM:F:64\nM:K:2\nM:A:2\nM:E:2\nM:R:3\nM:V:2\n"
                                  "M:P:2\nM:H:2\nM:B:2\nM:C:2\nM:L:2\nM:S:2\nM:O:100\nM:M:100\n";

TEST_F(InfoCache, MonsterCacheKeepsThePowerAndFollowsTheRebalanceSetting)
{
    write_edit("limits.txt", LIMITS);
    write_edit("monster.txt", "V:0.1.0\nN:1:Newt\nW:1:1:3:5\nN:2:Rat\nW:2:1:4:6\n");
    shift_time(lib.file("edit/limits.txt"), -100);
    shift_time(lib.file("edit/monster.txt"), -100);
    init_z_info();
    init_r_info();
    ASSERT_NE(r_info, nullptr);
    const s32b parsed_total = tot_mon_power;
    // The rating replaces the file's powers: three races with no blows and no hit points,
    // the empty race 0 among them, rate 1 each.
    EXPECT_EQ(parsed_total, 3);
    EXPECT_EQ(r_info[2].mexp, 6);

    // From the cache the total is the same.
    init_r_info();
    EXPECT_EQ(tot_mon_power, parsed_total);
    EXPECT_STREQ(r_name + r_info[2].name, "Rat");

    // The rebalance setting is part of the cache's key: turning it on rebuilds the races
    // even though the text is older than the cache, and rewrites their experience.
    write_edit("monster.txt", "V:0.1.0\nN:1:Newt\nW:1:1:3:5\nN:2:Vole\nW:2:1:9:6\n");
    shift_time(lib.file("edit/monster.txt"), -100);
    init_r_info();
    EXPECT_STREQ(r_name + r_info[2].name, "Rat");
    arg_rebalance = true;
    init_r_info();
    EXPECT_STREQ(r_name + r_info[2].name, "Vole");
    EXPECT_EQ(r_info[2].mexp, 1);
    EXPECT_EQ(r_info[2].level, 1);
}

// The game's own data files: what the caches give back equals what a parse gives, record
// for record and byte for byte, and the caches serve alone once written.
TEST_F(InfoCache, RealDataFilesLoadTheSameFromTheirCaches)
{
    fs::copy(std::string(CARNVEL_SOURCE_LIB) + "edit", lib.file("edit"),
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    struct loader {
        const char *file;
        errr (*load)();
        info_header *head;
    };
    const loader loaders[] = {
        {"limits", init_z_info, &z_head},   {"terrain", init_f_info, &f_head},
        {"object", init_k_info, &k_head},   {"artifact", init_a_info, &a_head},
        {"ego_item", init_e_info, &e_head}, {"monster", init_r_info, &r_head},
        {"vault", init_v_info, &v_head},    {"p_race", init_p_info, &p_head},
        {"p_class", init_c_info, &c_head},  {"p_hist", init_h_info, &h_head},
        {"shop_own", init_b_info, &b_head}, {"flavor", init_flavor_info, &flavor_head},
        {"spell", init_s_info, &s_head},
    };
    struct image {
        std::string records, names, texts;
    };
    auto image_of = [](const info_header *h) {
        auto bytes = [](const void *p, std::size_t n) {
            return p ? std::string(static_cast<const char *>(p), n) : "";
        };
        return image{bytes(h->records, h->array_size), bytes(h->names, h->name_size),
                     bytes(h->texts, h->text_size)};
    };

    std::vector<image> parsed;
    for (const loader &l : loaders) {
        ASSERT_EQ(parse_info_named(lib.file("edit").c_str(), l.file, nullptr), 0) << l.file;
        parsed.push_back(image_of(l.head));
    }
    const s32b parsed_power = tot_mon_power;
    free_all_info();

    // The first run writes every cache, the second has only the caches.
    for (int run = 0; run < 2; run++) {
        SCOPED_TRACE(run ? "from the caches alone" : "parsed and cached");
        for (std::size_t i = 0; i < std::size(loaders); i++) {
            SCOPED_TRACE(loaders[i].file);
            loaders[i].load();
            image cached = image_of(loaders[i].head);
            EXPECT_TRUE(cached.records == parsed[i].records);
            EXPECT_TRUE(cached.names == parsed[i].names);
            EXPECT_TRUE(cached.texts == parsed[i].texts);
        }
        EXPECT_EQ(tot_mon_power, parsed_power);
        EXPECT_TRUE(warnings.empty());
        free_all_info();
        fs::remove_all(lib.file("edit"));
    }
}
