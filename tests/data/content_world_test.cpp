// The real terrain, vault, race, history, class, owner, spell and store stock files, loaded
// through their parsers and checked against what the game's code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/file.h"
#include "data/effect_list.h"
#include "data/info_parse.h"
#include "data/limits.h"
#include "data/store_parser.h"
#include "objects/knowledge.h"
#include "objects/obj_lookup.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/store.h"
#include "objects/store_owner.h"
#include "objects/tval.h"
#include "player/class_spells.h"
#include "player/player.h"
#include "player/player_info.h"
#include "support/content.h"
#include "world/feature.h"
#include "world/vault.h"

namespace {

using problems = std::vector<std::string>;

// The casting statistics a class may name: intelligence and wisdom.
constexpr int STAT_INT = 1;
constexpr int STAT_WIS = 2;
// A spell level that no character reaches: the class cannot learn the spell.
constexpr int SPELL_NEVER = 99;
// The longest background the birth code keeps, and what a poor background adds to it.
constexpr std::size_t HISTORY_MAX = 250;
constexpr char POOR_SUFFIX[] = " Your family is poor but well-connected.";
// Names shown in the sidebar's 12-column fields; spell names in the 30-column menu field.
constexpr std::size_t SIDEBAR_NAME_MAX = 12;
constexpr std::size_t SPELL_NAME_MAX = 30;
constexpr std::size_t SPELL_INFO_MAX = 20;

std::string pool_string(const char *pool, u32b offset)
{
    return pool && offset ? pool + offset : "";
}

// ---- terrain ----

// The feature a record must be drawn as: the hidden ones look like what they hide in.
bool mimic_is_expected(int feat, int mimic)
{
    if (feat == 2) return mimic == 1;                       // hidden trap: floor
    if (feat >= 33 && feat <= 47) return mimic == 32;       // locked and stuck doors: a closed door
    if (feat == 48) return mimic >= 56 && mimic <= 59;      // secret door: granite
    if (feat == 52 || feat == 53) return mimic == feat - 2; // hidden treasure: its bare vein
    return mimic == feat;
}

// The glyph each class of feature is known by (the knowledge menu groups by glyph).
char expected_glyph(int feat)
{
    if (feat == 0) return ' ';
    if (feat == 1) return '.';
    if (feat == 6) return '<';
    if (feat == 7) return '>';
    if (feat >= 8 && feat <= 15) return static_cast<char>('1' + feat - 8);
    if (feat >= 16 && feat <= 31) return '^';
    if (feat == 49) return ':';
    if (feat == 50 || feat == 51) return '%';
    if (feat == 54 || feat == 55) return '*';
    if (feat >= 56) return '#';
    return 0; // any glyph
}

constexpr const char *trap_effects[16] = {
    "TRAP_DOOR",        "TRAP_PIT",           "TRAP_PIT_SPIKES",    "TRAP_PIT_POISON",
    "TRAP_RUNE_SUMMON", "TRAP_RUNE_TELEPORT", "TRAP_SPOT_FIRE",     "TRAP_SPOT_ACID",
    "TRAP_DART_SLOW",   "TRAP_DART_LOSE_STR", "TRAP_DART_LOSE_DEX", "TRAP_DART_LOSE_CON",
    "TRAP_GAS_BLIND",   "TRAP_GAS_CONFUSE",   "TRAP_GAS_POISON",    "TRAP_GAS_SLEEP",
};

void check_terrain(problems &out)
{
    if (z_info->f_max < F_MAX_LEAST) out.push_back("fewer than 64 features");
    const byte white = 1;
    for (int i = 0; i < F_MAX_LEAST && i < z_info->f_max; i++) {
        const feature_type &f = f_info[i];
        const std::string name = pool_string(f_name, f.name);
        const std::string at = "feature " + std::to_string(i) + " '" + name + "'";
        if (name.empty()) out.push_back(at + ": no name");
        if (!mimic_is_expected(i, f.mimic)) out.push_back(at + ": drawn as " + std::to_string(f.mimic));
        char glyph = expected_glyph(i);
        if (glyph && f.d_char != glyph) out.push_back(at + ": glyph '" + char(f.d_char) + "'");
        if ((i == 1 || (i >= 56 && i <= 59)) && f.d_attr != white)
            out.push_back(at + ": not white, so lighting cannot shade it");
        if (i >= 16 && i <= 31 && f.effect != static_cast<u32b>(effect_index(trap_effects[i - 16])))
            out.push_back(at + ": not the trap effect " + trap_effects[i - 16]);
        // Looking builds "a/an <name>"; only the store names are proper names.
        bool store = i >= 8 && i <= 15;
        if (!store && i != 0 && !name.empty() && !std::islower(static_cast<unsigned char>(name[0])))
            out.push_back(at + ": not lower case");
    }
}

// ---- vaults ----

void check_vault_map(int index, const vault_type &v, problems &out)
{
    const std::string map = pool_string(v_text, v.text);
    const std::string at = "vault " + std::to_string(index) + " '" + pool_string(v_name, v.name) + "'";
    if (v.type != VAULT_LESSER && v.type != VAULT_GREATER) {
        out.push_back(at + ": type " + std::to_string(v.type));
        return;
    }
    int hmax = v.type == VAULT_LESSER ? VAULT_LESSER_HGT : VAULT_GREATER_HGT;
    int wmax = v.type == VAULT_LESSER ? VAULT_LESSER_WID : VAULT_GREATER_WID;
    int h = v.height, w = v.width;
    if (h < 3 || w < 3 || h > hmax || w > wmax) out.push_back(at + ": size out of bounds");
    if (map.size() != static_cast<std::size_t>(h) * w) {
        out.push_back(at + ": map is not height x width");
        return;
    }
    auto cell = [&](int y, int x) { return y < 0 || x < 0 || y >= h || x >= w ? ' ' : map[y * w + x]; };

    // Outside: the blanks reachable from beyond the map. They leave the rock alone, so a
    // grid touching them is the vault's skin and must be outer granite, which tunnels pierce.
    std::vector<char> outside(map.size(), 0);
    std::vector<int> stack;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if ((y == 0 || x == 0 || y == h - 1 || x == w - 1) && cell(y, x) == ' ') {
                outside[y * w + x] = 1;
                stack.push_back(y * w + x);
            }
    while (!stack.empty()) {
        int g = stack.back();
        stack.pop_back();
        const int dy[] = {-1, 1, 0, 0}, dx[] = {0, 0, -1, 1};
        for (int d = 0; d < 4; d++) {
            int y = g / w + dy[d], x = g % w + dx[d];
            if (cell(y, x) != ' ' || y < 0 || x < 0 || y >= h || x >= w || outside[y * w + x]) continue;
            outside[y * w + x] = 1;
            stack.push_back(y * w + x);
        }
    }
    auto is_outside = [&](int y, int x) { return y < 0 || x < 0 || y >= h || x >= w || outside[y * w + x]; };

    static const std::string legend = " #%X+^*&,89@.";
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            char c = cell(y, x);
            const std::string where = at + " row " + std::to_string(y) + " column " + std::to_string(x);
            if (legend.find(c) == std::string::npos)
                out.push_back(where + ": '" + c + "' outside the legend");
            if (c == ' ') {
                if (!outside[y * w + x]) out.push_back(where + ": a blank inside the vault");
                continue;
            }
            bool skin = false;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++)
                    skin = skin || is_outside(y + dy, x + dx);
            if (skin && c != '%') out.push_back(where + ": its outer wall is '" + c + "', not '%'");
        }
    }
}

void check_vaults(problems &out)
{
    int lesser = 0, greater = 0;
    for (int i = 0; i < z_info->v_max; i++) {
        const vault_type &v = v_info[i];
        if (!v.name) continue;
        lesser += v.type == VAULT_LESSER;
        greater += v.type == VAULT_GREATER;
        check_vault_map(i, v, out);
    }
    // The builders draw records until they meet one of their type.
    if (!lesser) out.push_back("no lesser vault");
    if (!greater) out.push_back("no greater vault");
}

// ---- races and their histories ----

// The longest text a history can grow to from a chart, or -1 on a chain that loops or
// names a chart that has no lines.
long longest_history(int chart, std::set<int> &path)
{
    if (chart == 0) return 0;
    if (!path.insert(chart).second) return -1;
    long best = -1;
    bool found = false;
    for (int i = 0; i < z_info->h_max; i++) {
        const hist_type &h = h_info[i];
        if (!h.text || h.chart != chart) continue;
        found = true;
        long rest = longest_history(h.next_chart, path);
        if (rest < 0) {
            best = -1;
            break;
        }
        best = std::max(best, static_cast<long>(pool_string(h_text, h.text).size()) + rest);
    }
    path.erase(chart);
    return found ? best : -1;
}

void check_histories(problems &out)
{
    // In file order a chart's lines rise to 100: the first line whose roll covers the d100
    // is taken, so every roll must be covered.
    std::map<int, int> last_roll;
    for (int i = 0; i < z_info->h_max; i++) {
        const hist_type &h = h_info[i];
        const std::string at = "history line " + std::to_string(i);
        if (!h.text) {
            out.push_back(at + ": no text");
            continue;
        }
        if (h.chart == 0) out.push_back(at + ": chart 0, which ends a history");
        auto prev = last_roll.find(h.chart);
        if (prev != last_roll.end() && prev->second >= h.roll)
            out.push_back(at + ": roll " + std::to_string(h.roll) + " does not rise in chart " +
                          std::to_string(h.chart));
        last_roll[h.chart] = h.roll;
        std::string text = pool_string(h_text, h.text);
        if (h.next_chart != 0 && (text.empty() || text.back() != ' '))
            out.push_back(at + ": runs into the next chart's words");
    }
    for (const auto &[chart, roll] : last_roll)
        if (roll != 100)
            out.push_back("chart " + std::to_string(chart) + " ends at roll " + std::to_string(roll));
}

void check_races(problems &out)
{
    for (int r = 0; r < z_info->p_max; r++) {
        const player_race &race = p_info[r];
        const std::string name = pool_string(p_name, race.name);
        const std::string at = "race " + std::to_string(r) + " '" + name + "'";
        if (name.empty() || name.size() > SIDEBAR_NAME_MAX) out.push_back(at + ": name empty or too long");
        std::set<int> path;
        long longest = longest_history(race.history_chart, path);
        if (race.history_chart == 0 || longest < 0)
            out.push_back(at + ": history chain broken");
        else if (static_cast<std::size_t>(longest) + std::strlen(POOR_SUFFIX) > HISTORY_MAX)
            out.push_back(at + ": a history may outgrow its bound");
        // The hit-point roller needs a positive hit die for every pairing.
        for (int c = 0; c < z_info->c_max; c++)
            if (race.hit_die + c_info[c].hit_die < 1)
                out.push_back(at + ": no hit die with class " + std::to_string(c));
    }
}

// ---- classes and spells ----

void check_spells(problems &out)
{
    std::set<std::tuple<int, int, int>> places;
    std::set<std::pair<int, int>> books_used;
    for (int i = 0; i < z_info->s_max; i++) {
        const spell_type &s = s_info[i];
        const std::string at = "spell " + std::to_string(i) + " '" + pool_string(s_name, s.name) + "'";
        if (!s.name) {
            // Start-up places records by their fields; an unnamed one must stay out of the books.
            if (s.tval) out.push_back(at + ": placed without a name");
            continue;
        }
        if (s.tval != TV_BOOK && s.tval != TV_PRAYER_BOOK) {
            out.push_back(at + ": not in a book class");
            continue;
        }
        int realm = s.tval - TV_BOOK;
        if (s.realm != realm || s.realm_index != i - 64 * realm || s.realm_index >= PY_MAX_SPELLS)
            out.push_back(at + ": its realm or number within the realm is wrong");
        if (s.sval >= BOOKS_PER_REALM || s.book_slot >= SPELLS_PER_BOOK)
            out.push_back(at + ": outside the books");
        if (!places.insert({realm, s.sval, s.book_slot}).second) out.push_back(at + ": shares its book slot");
        if (!spell_has_action(s.tval, s.realm_index)) out.push_back(at + ": a number that does nothing");
        if (pool_string(s_name, s.name).size() > SPELL_NAME_MAX) out.push_back(at + ": name too long");
        if (pool_string(s_text, s.text).empty()) out.push_back(at + ": no description");
        books_used.insert({s.tval, s.sval});
    }
    // Every book in the object file holds something to learn.
    for (int tval : {TV_BOOK, TV_PRAYER_BOOK})
        for (int sval = 0; sval < BOOKS_PER_REALM; sval++)
            if (lookup_kind(tval, sval) && !books_used.count({tval, sval}))
                out.push_back("book " + std::to_string(tval) + ":" + std::to_string(sval) + " is empty");
}

// The spell record a class's slot refers to, or null when that spell is not in a book.
const spell_type *placed_spell(int book_tval, int number)
{
    int index = number + (book_tval == TV_BOOK ? 0 : 64);
    if (index >= z_info->s_max) return nullptr;
    const spell_type &s = s_info[index];
    return s.name && s.tval == book_tval ? &s : nullptr;
}

void check_class_magic(const player_class &c, const std::string &at, problems &out)
{
    if (c.book_tval != TV_BOOK && c.book_tval != TV_PRAYER_BOOK) {
        out.push_back(at + ": book class " + std::to_string(c.book_tval));
        return;
    }
    if (c.spell_stat != STAT_INT && c.spell_stat != STAT_WIS) out.push_back(at + ": casting statistic");
    int first = SPELL_NEVER;
    for (int n = 0; n < PY_MAX_SPELLS; n++) {
        const spell_info &s = c.magic.spells[n];
        if (s.level >= SPELL_NEVER) continue;
        first = std::min(first, static_cast<int>(s.level));
        if (!spell_has_action(c.book_tval, n))
            out.push_back(at + ": learns spell " + std::to_string(n) + ", which does nothing");
        // Every level below 99 counts as learnable, so it must name a spell in a book.
        if (!placed_spell(c.book_tval, n))
            out.push_back(at + ": learns spell " + std::to_string(n) + ", in no book");
        if (s.level < 1 || s.level > 50)
            out.push_back(at + ": spell " + std::to_string(n) + " at level " + std::to_string(s.level));
    }
    if (first > c.spell_first_level + 2) out.push_back(at + ": nothing to cast when magic comes");
    // The spell list gives the information text 20 columns; it is widest at level 50.
    const player_class *was = cp_ptr;
    cp_ptr = &c;
    p_ptr->level = 50;
    for (int n = 0; n < PY_MAX_SPELLS; n++) {
        char info[80];
        get_spell_info(c.book_tval, n, info, sizeof(info));
        if (std::strlen(info) > SPELL_INFO_MAX)
            out.push_back(at + ": spell " + std::to_string(n) + "'s text '" + info + "' is too wide");
    }
    cp_ptr = was;
    bool first_book = false;
    for (const start_item &e : c.start_items)
        first_book = first_book || (e.tval == c.book_tval && e.sval == 0);
    if (!first_book) out.push_back(at + ": does not start with its first book");
}

void check_classes(problems &out)
{
    for (int i = 0; i < z_info->c_max; i++) {
        const player_class &c = c_info[i];
        const std::string name = pool_string(c_name, c.name);
        const std::string at = "class " + std::to_string(i) + " '" + name + "'";
        if (name.empty() || name.size() > SIDEBAR_NAME_MAX) out.push_back(at + ": name empty or too long");
        for (int t = 0; t < PY_MAX_TITLES; t++) {
            std::string title = pool_string(c_text, c.titles[t]);
            if (title.empty() || title.size() > SIDEBAR_NAME_MAX)
                out.push_back(at + ": title " + std::to_string(t) + " empty or too long");
        }
        // Blows divide by the heavier of the weapon and the least weight.
        if (c.max_blows < 1 || c.blow_min_weight < 1 || c.blow_multiplier < 1) out.push_back(at + ": blows");
        for (const start_item &e : c.start_items) {
            if (!e.tval) continue;
            if (!lookup_kind(e.tval, e.sval) || e.min > e.max)
                out.push_back(at + ": starting item " + std::to_string(e.tval) + ":" +
                              std::to_string(e.sval));
        }
        if (c.book_tval) check_class_magic(c, at, out);
    }
}

// ---- store owners ----

void check_owners(problems &out)
{
    for (int s = 0; s < MAX_STORES; s++) {
        for (int o = 0; o < z_info->b_max; o++) {
            const owner_type &owner = b_info[s * z_info->b_max + o];
            const std::string at = "store " + std::to_string(s) + " owner " + std::to_string(o);
            if (!owner.owner_name) out.push_back(at + ": no name");
            // An owner with no purse pays one gold piece for anything; the home pays nothing.
            if (s != MAX_STORES - 1 && owner.max_cost <= 0) out.push_back(at + ": empty purse");
        }
    }
}

// ---- store stock ----

void check_store_stock(problems &out)
{
    for (int s = 1; s <= 5; s++) {
        const store_type &st = store[s];
        const std::string at = "store " + std::to_string(s);
        if (st.table_num < 1 || st.table_num != st.table_size) out.push_back(at + ": table not filled");
        for (int i = 0; i < st.table_num; i++) {
            // Stock the store could sell but would never buy back.
            int k = st.table[i];
            if (k < 1 || k >= z_info->k_max) {
                out.push_back(at + ": stocks kind " + std::to_string(k) + ", which does not exist");
                continue;
            }
            object_type o;
            object_prep(&o, k);
            object_known(&o);
            if (!store_buys_class(s, &o))
                out.push_back(at + ": stocks kind " + std::to_string(k) + ", which it would not buy back");
        }
    }
}

} // namespace

TEST(ContentWorld, FilesLoadAsTheCodeNeedsThem)
{
    content_load loaded =
        load_content({"terrain", "vault", "object", "p_race", "p_class", "p_hist", "shop_own", "spell"});
    ASSERT_TRUE(loaded) << loaded.where;
    file_handle *stock = file_open((content_edit_dir() + "/store.txt").c_str(), MODE_READ, -1);
    ASSERT_NE(stock, nullptr);
    char line[INFO_LINE_SIZE] = {};
    errr stock_err = init_store_txt(stock, line);
    file_close(stock);
    ASSERT_EQ(stock_err, 0) << "store.txt line " << error_line << ": " << line;

    struct invariant {
        const char *what;
        std::function<void(problems &)> check;
    };
    const invariant invariants[] = {
        {"terrain: 64 features, hidden ones drawn as what they hide in, traps in effect order",
         check_terrain},
        {"vaults: both kinds present, maps whole and walled in outer granite", check_vaults},
        {"histories: charts rise to roll 100 and run on with a blank", check_histories},
        {"races: named, with a history that ends within its bound, hit dice with every class", check_races},
        {"spells: in their realm's books, one per slot, never a number that does nothing", check_spells},
        {"classes: names, titles, blows, kits, and spell tables that name only placed spells", check_classes},
        {"owners: every slot named, every store but the home with a purse", check_owners},
        {"store stock: tables of stores 1-5 full, of kinds each store buys back", check_store_stock},
    };
    for (const invariant &inv : invariants) {
        problems found;
        inv.check(found);
        std::string report;
        for (const std::string &p : found)
            report += "\n  " + p;
        EXPECT_TRUE(found.empty()) << inv.what << report;
    }
}

TEST(ContentWorld, TextsArePlainAsciiWithWordsApart)
{
    struct file {
        const char *name;
        bool prose; // vault D: lines are map rows, not words
    };
    for (const file &f :
         {file{"terrain", true}, file{"vault", false}, file{"p_race", true}, file{"p_hist", true},
          file{"p_class", true}, file{"shop_own", true}, file{"spell", true}, file{"store", true}}) {
        problems found = content_text_problems(f.name, f.prose);
        std::string report;
        for (const std::string &p : found)
            report += "\n  " + p;
        EXPECT_TRUE(found.empty()) << f.name << report;
    }
}
