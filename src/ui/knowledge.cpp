// The knowledge menu and its pages: object kinds, artifacts, ego items, monster races and
// terrain features, each browsed by the knowledge browser with its own members, groups,
// order, rows and recall; and the self-knowledge, score and history screens.
#include "ui/knowledge.h"

#include <array>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/check.h"
#include "core/color.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "objects/inscription.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/obj_info.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "player/self_knowledge.h"
#include "player/update.h"
#include "ui/inkey.h"
#include "ui/knowledge_browser.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/scores.h"
#include "ui/text_out.h"
#include "world/feature.h"
#include "world/mon_recall.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"

namespace {

// Row 0 has null glyphs because its members are picked by RF0_UNIQUE instead, so code that
// searches chars starts at row 1 or tests for null first.
struct monster_group_row {
    const char *chars; // the glyphs of the group; null for the uniques
    const char *name;
};

// The monster groups; the group id is the row.
constexpr monster_group_row monster_group[] = {
    {nullptr, "Uniques"},
    {"A", "Angels"},
    {"a", "Ants"},
    {"b", "Bats"},
    {"B", "Birds"},
    {"C", "Canines"},
    {"c", "Centipedes"},
    {"uU", "Demons"},
    {"dD", "Dragons"},
    {"vE", "Elementals/Vortices"},
    {"e", "Eyes/Beholders"},
    {"f", "Felines"},
    {"G", "Ghosts"},
    {"OP", "Giants/Ogres"},
    {"g", "Golems"},
    {"H", "Harpies/Hybrids"},
    {"h", "Hominids (Elves, Dwarves)"},
    {"M", "Hydras"},
    {"i", "Icky Things"},
    {"lFI", "Insects"},
    {"j", "Jellies"},
    {"K", "Killer Beetles"},
    {"k", "Kobolds"},
    {"L", "Lichs"},
    {"tp", "Men"},
    {".$?!_", "Mimics"},
    {"m", "Molds"},
    {",", "Mushroom Patches"},
    {"n", "Nagas"},
    {"o", "Orcs"},
    {"q", "Quadrupeds"},
    {"Q", "Quylthulgs"},
    {"R", "Reptiles/Amphibians"},
    {"r", "Rodents"},
    {"S", "Scorpions/Spiders"},
    {"s", "Skeletons/Drujs"},
    {"J", "Snakes"},
    {"T", "Trolls"},
    {"V", "Vampires"},
    {"W", "Wights/Wraiths"},
    {"w", "Worms/Worm Masses"},
    {"X", "Xorns/Xarens"},
    {"y", "Yeeks"},
    {"Y", "Yeti"},
    {"Z", "Zephyr Hounds"},
    {"z", "Zombies"},
};
// Group ids are row numbers, and for_each_monster_join and mon_summary rely on the uniques being
// row 0; a change in the number of rows stops the build here.
static_assert(std::size(monster_group) == 46);

// A tval belongs to the nearest named row at or above it, so the order of the table sets both the
// grouping and the order of the groups. The first row must carry a name.
struct object_text_row {
    byte tval;
    const char *name; // starts a group; null joins the group above
};

// The object groups; a named row starts a group whose id is the row. Prayer books join
// the spell books.
constexpr object_text_row object_text_order[] = {
    {TV_RING, "Ring"},
    {TV_AMULET, "Amulet"},
    {TV_POTION, "Potion"},
    {TV_SCROLL, "Scroll"},
    {TV_WAND, "Wand"},
    {TV_STAFF, "Staff"},
    {TV_ROD, "Rod"},
    {TV_FOOD, "Food"},
    {TV_BOOK, "Book"},
    {TV_PRAYER_BOOK, nullptr},
    {TV_LIGHT, "Light"},
    {TV_FLASK, "Flask"},
    {TV_SWORD, "Sword"},
    {TV_POLEARM, "Polearm"},
    {TV_HAFTED, "Hafted Weapon"},
    {TV_BOW, "Bow"},
    {TV_ARROW, "Ammunition"},
    {TV_BOLT, nullptr},
    {TV_SHOT, nullptr},
    {TV_SHIELD, "Shield"},
    {TV_CROWN, "Crown"},
    {TV_HELM, "Helm"},
    {TV_GLOVES, "Gloves"},
    {TV_BOOTS, "Boots"},
    {TV_CLOAK, "Cloak"},
    {TV_DRAGON_ARMOR, "Dragon Scale Mail"},
    {TV_HARD_ARMOR, "Hard Armor"},
    {TV_SOFT_ARMOR, "Soft Armor"},
    {TV_SPIKE, "Spike"},
    {TV_DIGGER, "Digger"},
    {TV_JUNK, "Junk"},
};

// The tvals an object group can hold: 0 to 100.
constexpr int TVAL_GROUPS = 101;

// The object group of each tval, -1 for none: a row belongs to the named row above it.
constexpr std::array<int, TVAL_GROUPS> obj_group_order = [] {
    // Built at compile time, so a tval above 100 in the table fails the build. TV_ARROW is row 16
    // and named; TV_BOLT and TV_SHOT in rows 17 and 18 have null names, so all three map to group
    // 16, "Ammunition".
    std::array<int, TVAL_GROUPS> order{};
    order.fill(-1);
    int group = -1;
    for (int i = 0; i < static_cast<int>(std::size(object_text_order)); i++) {
        if (object_text_order[i].name) group = i;
        order[object_text_order[i].tval] = group;
    }
    return order;
}();

// Indexed by the result of feat_order, which returns 0 to 6 or 8, so the null at 7 is never asked
// for.
constexpr const char *feature_group_text[] = {"Floors",    "Traps",        "Doors", "Stairs", "Walls",
                                              "Streamers", "Obstructions", nullptr, "Other"};

// One member of a page whose members may stand in several groups.
struct join_row {
    int idx;   // the race or the ego item
    int group; // the group it stands in here
};
// Shared by the ego item and monster pages: their members are indices into this vector, not race
// or ego numbers. It must stay unchanged while display_knowledge runs, since the callbacks look
// rows up here. A unique race r with glyph 'D' fills two rows, {r, 0} and {r, 8}, and so is two
// members.
std::vector<join_row> default_join;

// Room for an inscription typed in.
constexpr std::size_t INSCRIPTION_SIZE = 80;

// Gives -1 both for a tval outside 0 to 100 and for one that no row of object_text_order names, so
// callers have a single value to filter on.
int group_of_tval(int tval)
{
    return tval >= 0 && tval < TVAL_GROUPS ? obj_group_order[static_cast<std::size_t>(tval)] : -1;
}

// The group must be the id of a named row, as group_of_tval yields; -1 would read before the
// table, which is why the pages drop members without a group.
const char *object_group_name(int group)
{
    return object_text_order[group].name;
}

// Reduces a difference to -1, 0 or 1; strcmp promises only the sign of its result, not its size.
int sign(int v)
{
    return (v > 0) - (v < 0);
}

// Waits at the end of a recall, and puts the screen back.
void end_recall(const char *ending)
{
    // The ending goes through "%s" so that a percent sign in it is printed and not read as a
    // format.
    text_out_c(COLOR_L_BLUE, "%s", ending);
    anykey();
    // Undoes the screen_save made by object_recall, desc_ego_fake or mon_lore. Each of them must
    // save exactly once before it ends here.
    screen_load();
}

// ----- objects

const char *flavour_text_of(const object_kind *k)
{
    return k->flavour ? flavor_text + flavor_info[k->flavour].text : "";
}

// A kind without a flavour has nothing to learn and counts as known at once; a flavoured one
// counts only when the player is aware of it.
bool kind_known(const object_kind *k)
{
    return !k->flavour || k->aware;
}

int obj_group_of(int k)
{
    return group_of_tval(k_info[k].tval);
}

// Orders by group first, so that the members of a group stand together. Within a group, aware
// kinds come before unaware ones; aware kinds then go by name, unaware ones by tried before
// untried and then by flavour text.
int compare_objects(int a, int b)
{
    const object_kind *ka = &k_info[a], *kb = &k_info[b];
    const int ga = obj_group_of(a), gb = obj_group_of(b);
    if (ga != gb) return ga - gb;
    if (ka->aware != kb->aware) return ka->aware ? -1 : 1;
    // These classes are kept in sval order whether aware or not. Spell and prayer books share a
    // group, so their svals are compared with each other directly.
    switch (ka->tval) {
    case TV_DRAGON_ARMOR:
    case TV_LIGHT:
    case TV_BOOK:
    case TV_PRAYER_BOOK: return ka->sval - kb->sval;
    default: break;
    }
    if (ka->aware) {
        char na[80], nb[80];
        object_kind_name(na, sizeof na, a, true);
        object_kind_name(nb, sizeof nb, b, true);
        return sign(std::strcmp(na, nb));
    }
    if (ka->tried != kb->tried) return ka->tried ? -1 : 1;
    return sign(std::strcmp(flavour_text_of(ka), flavour_text_of(kb)));
}

void display_object(int col, int row, bool is_cursor, int k)
{
    const object_kind *kind = &k_info[k];
    const bool known = kind_known(kind);
    char name[80];
    object_kind_name(name, sizeof name, k, op_ptr->opt[OPT_cheat_know]);
    // The first index picks the colour pair for known or unknown, the second the cursor row within
    // it.
    const byte attr = curs_attrs[known][is_cursor];
    c_prt(attr, name, row, col);
    if (kind->tried && !known) Term_addstr(-1, attr, " {tried}");
    if (known) {
        if (const char *inscription = get_autoinscription(k)) c_put_str(COLOR_YELLOW, inscription, row, 55);
    }
    // An aware flavoured kind still shows its flavour's glyph here, except a scroll, which changes
    // to the glyph of its kind.
    const bool flavour_glyph = kind->flavour && (!kind->aware || kind->tval != TV_SCROLL);
    // Left null for a kind without a flavour; flavour_glyph is then false, so f is not
    // dereferenced below.
    const flavor_type *f = kind->flavour ? &flavor_info[kind->flavour] : nullptr;
    big_pad(76, row, flavour_glyph ? f->x_attr : kind->x_attr, flavour_glyph ? f->x_char : kind->x_char);
}

bool shows_flavour(const object_kind *k)
{
    return k->flavour && !k->aware;
}

// Returns the address of the entry in the glyph tables, not a copy, so a write through the pointer
// changes the stored attribute. o_xchar makes the same choice of table, which keeps attribute and
// character paired.
byte *o_xattr(int k)
{
    object_kind *kind = &k_info[k];
    return shows_flavour(kind) ? &flavor_info[kind->flavour].x_attr : &kind->x_attr;
}

byte *o_xchar(int k)
{
    object_kind *kind = &k_info[k];
    return shows_flavour(kind) ? &flavor_info[kind->flavour].x_char : &kind->x_char;
}

// The object recall screen of a scratch object.
void object_recall(const object_type *o)
{
    // Runs before the screen is saved, so that anything it draws belongs to the picture end_recall
    // puts back.
    handle_stuff();
    screen_save();
    Term_clear();
    Term_gotoxy(0, 0);
    // text_out writes through this hook, so it has to point at the screen before the first text of
    // the recall.
    text_out_hook = text_out_to_screen;
    object_info_header(o);
    if (!object_info(o, false)) text_out("\n\nThis item does not seem to possess any special abilities.");
    end_recall("\n\n[Press any key to continue]\n");
}

// Builds a throwaway object of the kind, marked only as far as the player's knowledge goes:
// IDENT_STORE when aware, IDENT_KNOWN when there is no flavour to learn. An unaware flavoured kind
// gets neither mark.
void desc_obj_fake(int k)
{
    object_type o{};
    object_prep(&o, k);
    if (k_info[k].aware) o.ident |= IDENT_STORE;
    if (!k_info[k].flavour) o.ident |= IDENT_KNOWN;
    object_recall(&o);
}

// Offers '}' only when there is an inscription to remove. An unknown kind gets null, matching
// o_xtra_act, which ignores its keys.
const char *o_xtra_prompt(int k)
{
    if (!kind_known(&k_info[k])) return nullptr;
    return get_autoinscription(k) ? ", 'r' to recall, '{', '}'" : ", 'r' to recall, '{'";
}

void o_xtra_act(byte key, int k)
{
    if (!kind_known(&k_info[k])) return;
    if (key == '}') {
        remove_autoinscription(k);
        return;
    }
    if (key != '{') return;
    screen_save();
    prt("Inscribe with: ", 0, 0);
    char text[INSCRIPTION_SIZE] = "";
    // The old inscription is the starting text, so it can be edited instead of retyped; a longer
    // one is cut to 79 characters.
    if (const char *old = get_autoinscription(k)) my_strcpy(text, old, sizeof text);
    // A cancelled entry skips the whole block and leaves the old inscription in force; the screen
    // is restored either way.
    if (askfor_aux(text, sizeof text, nullptr)) {
        add_autoinscription(k, text);
        // Only flags are raised here: the inscribing of carried objects and the redrawing of the
        // pack and equipment lists are left to the code that handles them.
        p_ptr->notice |= PN_AUTOINSCRIBE;
        p_ptr->redraw |= PR_INVEN | PR_EQUIP;
    }
    screen_load();
}

// ----- artifacts

// Unidentified and not plain at sight: the artifact is not known yet.
bool hides_artifact(const object_type *o, int a_idx)
{
    // An empty slot, another artifact or an identified object hides nothing. What remains is an
    // unidentified object that is this artifact, and it still hides it unless its kind is both
    // easy to know and aware.
    if (!o->k_idx || o->name1 != a_idx || (o->ident & IDENT_KNOWN)) return false;
    const object_kind *k = &k_info[o->k_idx];
    return !((k->flags4 & TR4_EASY_KNOW) && k->aware);
}

int art_group_of(int a)
{
    return group_of_tval(a_info[a].tval);
}

// Orders by group, then sval, then name. The tval is not compared, so classes sharing a group,
// such as arrows and bolts, are mixed by sval.
int compare_artifacts(int a, int b)
{
    const artifact_type *aa = &a_info[a], *ab = &a_info[b];
    const int ga = art_group_of(a), gb = art_group_of(b);
    if (ga != gb) return ga - gb;
    if (aa->sval != ab->sval) return aa->sval - ab->sval;
    return sign(std::strcmp(a_name + aa->name, a_name + ab->name));
}

// The artifact as an identified object; false for an empty record.
bool fake_artifact(object_type *o, int a)
{
    // Callers pass an uninitialised local, so it must be wiped before anything reads it.
    object_wipe(o);
    if (!make_fake_artifact(o, a)) return false;
    // Set after the object is made, so that the name and the recall are those of a fully
    // identified object.
    o->ident |= IDENT_KNOWN | IDENT_STORE;
    return true;
}

void display_artifact(int col, int row, bool is_cursor, int a)
{
    object_type o;
    char name[80] = "";
    if (fake_artifact(&o, a)) object_desc(name, sizeof name, &o, true, ODESC_FULL);
    c_prt(curs_attrs[1][is_cursor], name, row, col);
}

void desc_art_fake(int a)
{
    object_type o;
    if (fake_artifact(&o, a)) object_recall(&o);
}

const char *art_xtra_prompt(int a)
{
    return recall_prompt(a);
}

// ----- ego items

const char *ego_group_name(int group)
{
    return object_group_name(group);
}

// The arguments are rows of default_join, so an ego item standing in two groups sorts once in
// each, by the group of its row.
int compare_egos(int a, int b)
{
    const join_row &ja = default_join[static_cast<std::size_t>(a)],
                   &jb = default_join[static_cast<std::size_t>(b)];
    if (ja.group != jb.group) return ja.group - jb.group;
    return sign(std::strcmp(e_name + e_info[ja.idx].name, e_name + e_info[jb.idx].name));
}

void display_ego_item(int col, int row, bool is_cursor, int member)
{
    const ego_item_type *e = &e_info[default_join[static_cast<std::size_t>(member)].idx];
    // An ego item can be listed unseen under OPT_cheat_xtra; it then takes the colours of unknown
    // entries.
    c_prt(curs_attrs[e->seen != 0][is_cursor], e_name + e->name, row, col);
}

void desc_ego_fake(int member)
{
    const join_row &j = default_join[static_cast<std::size_t>(member)];
    const ego_item_type *e = &e_info[j.idx];
    screen_save();
    Term_clear();
    c_prt(COLOR_L_BLUE, format("%s %s", ego_group_name(j.group), e_name + e->name), 0, 0);
    Term_gotoxy(0, 1);
    text_out_hook = text_out_to_screen;
    text_out("\n");
    // The description is passed as an argument, since a percent sign in it would otherwise be
    // taken as a format.
    if (e->text) text_out("%s", e_text + e->text);
    text_out("\n");

    // object_info_spoil needs an object, so a zeroed one is given just the ego number and a class.
    // The class is the ego item's first tval, whichever group the recall was opened from.
    object_type o{};
    o.name2 = static_cast<byte>(j.idx);
    o.tval = e->tval[0];
    object_info_spoil(&o);

    // The ego file numbers the random extras from 1.
    static constexpr const char *extra_names[] = {nullptr, "sustain", "lower resistance", "higher resistance",
                                                  "ability"};
    // The array has five entries, so 1 to 4 print a line and anything else prints none; 2 gives
    // "It provides one random lower resistance."
    if (e->xtra > 0 && e->xtra < std::size(extra_names))
        text_out("It provides one random %s.\n", extra_names[e->xtra]);
    // Tested from the heaviest curse down, so an ego item with several curse flags prints only the
    // heaviest.
    if (e->flags4 & TR4_PERMA_CURSE)
        text_out_c(COLOR_RED, "It is permanently cursed.\n");
    else if (e->flags4 & TR4_HEAVY_CURSE)
        text_out_c(COLOR_RED, "It is heavily cursed.\n");
    else if (e->flags4 & TR4_LIGHT_CURSE)
        text_out_c(COLOR_RED, "It is cursed.\n");
    end_recall("\n\n[Press any key to continue]\n");
}

// ----- monsters

bool race_known(int r)
{
    // A name offset of 0 marks an empty record, which stays out even under OPT_cheat_know.
    return r_info[r].name && (op_ptr->opt[OPT_cheat_know] || l_list[r].times_seen);
}

// Calls join(race, group) for each group a known race stands in.
template <typename F> void for_each_monster_join(F join)
{
    for (int r = 1; r < z_info->r_max; r++) {
        if (!race_known(r)) continue;
        const monster_race *race = &r_info[r];
        if (race->flags0 & RF0_UNIQUE) join(r, 0);
        // Row 0 is skipped for its null glyphs. The test of d_char is needed because strchr finds
        // the terminator when asked for 0, which would put such a race in every group.
        for (int g = 1; g < static_cast<int>(std::size(monster_group)); g++)
            if (race->d_char && std::strchr(monster_group[g].chars, race->d_char)) join(r, g);
    }
}

const char *monster_group_name(int group)
{
    return monster_group[group].name;
}

// Compares two rows of default_join: by group, then by the place of the glyph in the group's
// string, then by level, then by name.
int compare_monsters(int a, int b)
{
    const join_row &ja = default_join[static_cast<std::size_t>(a)],
                   &jb = default_join[static_cast<std::size_t>(b)];
    if (ja.group != jb.group) return ja.group - jb.group;
    const monster_race *ra = &r_info[ja.idx], *rb = &r_info[jb.idx];
    // In the group "dD" every 'd' race comes before every 'D' race, whatever their levels. Both
    // searches succeed because a race joins a group only through its glyph. The uniques have no
    // glyph string and go straight to level.
    if (const char *chars = monster_group[ja.group].chars) {
        const char *pa = std::strchr(chars, ra->d_char), *pb = std::strchr(chars, rb->d_char);
        if (pa != pb) return pa < pb ? -1 : 1;
    }
    if (ra->level != rb->level) return ra->level - rb->level;
    return sign(std::strcmp(r_name + ra->name, r_name + rb->name));
}

void display_monster(int col, int row, bool is_cursor, int member)
{
    const int r = default_join[static_cast<std::size_t>(member)].idx;
    const monster_race *race = &r_info[r];
    c_prt(curs_attrs[1][is_cursor], r_name + race->name, row, col);
    big_pad(66, row, race->x_attr, race->x_char);
    // A unique whose max_num has fallen to 0 is shown as dead. Both words fill five characters,
    // lining up with the "%5d" kill count of ordinary races.
    if (race->flags0 & RF0_UNIQUE)
        c_put_str(curs_attrs[1][is_cursor], race->max_num ? "alive" : " dead", row, 70);
    else
        c_put_str(curs_attrs[1][is_cursor], format("%5d", l_list[r].kills_this_life), row, 70);
}

// Reads the run members[first] to members[first + count - 1], which must be one whole group and
// not empty, since the group is taken from its first member.
void mon_summary(int group_position, const int *members, int count, int first, int row, int col)
{
    int slain = 0;
    for (int i = 0; i < count; i++)
        slain += l_list[default_join[static_cast<std::size_t>(members[first + i])].idx].kills_this_life;
    const int group = default_join[static_cast<std::size_t>(members[first])].group;
    (void)group_position;
    if (group == 0) {
        c_put_str(COLOR_L_BLUE, format("%d known uniques, %d slain.", count, slain), row, col);
        return;
    }
    // Summed over the races themselves and not over default_join, where a unique with a grouped
    // glyph has two rows and would be counted twice.
    int total = 0;
    for (int r = 1; r < z_info->r_max; r++)
        total += l_list[r].kills_this_life;
    c_put_str(COLOR_L_BLUE, format("Creatures slain: %d/%d (in group/in total)", slain, total), row, col);
}

// Both rows of a unique lead to the same race record, so a glyph changed through this pointer
// changes in both groups.
byte *m_xattr(int member)
{
    return &r_info[default_join[static_cast<std::size_t>(member)].idx].x_attr;
}

byte *m_xchar(int member)
{
    return &r_info[default_join[static_cast<std::size_t>(member)].idx].x_char;
}

void mon_lore(int member)
{
    const int r = default_join[static_cast<std::size_t>(member)].idx;
    screen_save();
    Term_clear();
    text_out_hook = text_out_to_screen;
    // The heading goes to the top of the cleared screen, and the description starts at row 2
    // beneath it.
    roff_top(r);
    Term_gotoxy(0, 2);
    describe_monster(r, false);
    end_recall("\n[Press any key to continue]\n");
}

// ----- features

int feat_order(int f)
{
    // The result is both the sort rank and the index into feature_group_text. '<' and '>' give 3,
    // "Stairs"; a glyph not listed gives 8, "Other".
    switch (f_info[f].d_char) {
    case '.': return 0;
    case '^': return 1;
    case '\'':
    case '+': return 2;
    case '<':
    case '>': return 3;
    case '#': return 4;
    case '%':
    case '*': return 5;
    case ':':
    case ';': return 6;
    default: return 8;
    }
}

const char *feature_group_name(int group)
{
    return feature_group_text[group];
}

int compare_features(int a, int b)
{
    const int ga = feat_order(a), gb = feat_order(b);
    if (ga != gb) return ga - gb;
    return sign(std::strcmp(f_name + f_info[a].name, f_name + f_info[b].name));
}

void display_feature(int col, int row, bool is_cursor, int f)
{
    c_prt(curs_attrs[1][is_cursor], f_name + f_info[f].name, row, col);
    big_pad(68, row, f_info[f].x_attr, f_info[f].x_char);
}

byte *f_xattr(int f)
{
    return &f_info[f].x_attr;
}

byte *f_xchar(int f)
{
    return &f_info[f].x_char;
}

void feat_lore(int) {}

// ----- the menu

void do_cmd_self_knowledge(void *, const char *)
{
    self_knowledge(false);
}

void do_cmd_knowledge_scores(void *, const char *)
{
    show_scores();
}

void do_cmd_knowledge_history(void *, const char *)
{
    history_display();
}

// do_cmd_knowledge greys rows 1, 2 and 3 by position, so its indices must follow any reordering
// here. The table is not const because the greying changes the row flags.
menu_item_row knowledge_actions[] = {
    {{0, "Display object knowledge", do_cmd_knowledge_objects, nullptr}, 'a', 0},
    {{0, "Display artifact knowledge", do_cmd_knowledge_artifacts, nullptr}, 'b', 0},
    {{0, "Display ego item knowledge", do_cmd_knowledge_ego_items, nullptr}, 'c', 0},
    {{0, "Display monster knowledge", do_cmd_knowledge_monsters, nullptr}, 'd', 0},
    {{0, "Display feature knowledge", do_cmd_knowledge_features, nullptr}, 'e', 0},
    {{0, "Display self-knowledge", do_cmd_self_knowledge, nullptr}, 'f', 0},
    {{0, "Display hall of fame", do_cmd_knowledge_scores, nullptr}, 'g', 0},
    {{0, "Display character history", do_cmd_knowledge_history, nullptr}, 'h', 0},
};

menu_type knowledge_menu;

// Clears the flag as well as setting it, because the table outlives the menu: a row greyed at one
// opening must become usable once something is known. Other flags are kept.
void set_greyed(menu_item_row *row, bool greyed)
{
    if (greyed)
        row->flags |= ROW_GREYED;
    else
        row->flags &= ~ROW_GREYED;
}

} // namespace

// Starts from an empty menu each time, so nothing of an earlier opening carries over;
// do_cmd_knowledge calls it before every use.
void init_cmd_know()
{
    knowledge_menu = menu_type{};
    knowledge_menu.title = "Display current knowledge";
    knowledge_menu.row_count = static_cast<int>(std::size(knowledge_actions));
    knowledge_menu.row_data = knowledge_actions;
    const region area = {0, 0, -1, 11};
    menu_init(&knowledge_menu, MENU_SKIN_SCROLL, &menu_iter_items, &area);
}

void cleanup_cmds()
{
    default_join.clear();
    // clear keeps the vector's capacity, so this asks for the memory to be given back too.
    default_join.shrink_to_fit();
}

// Counts rows as the monster page would list them, not races: a known unique with glyph 'D' counts
// twice, among the uniques and among the dragons.
int count_known_monsters()
{
    int count = 0;
    for_each_monster_join([&count](int, int) { count++; });
    return count;
}

// An artifact must have a name and a nonzero cur_num, and no object on the floor list or carried
// may still hide it. Listing it earlier would give away what an unidentified object is.
bool artifact_is_known(int a_idx)
{
    const artifact_type *a = &a_info[a_idx];
    if (!a->name || !a->cur_num) return false;
    // Index 0 is skipped, as floor objects are numbered from 1; the null tests here and below let
    // the function run before the arrays exist.
    for (int i = 1; o_list && i < o_max; i++)
        if (hides_artifact(&o_list[i], a_idx)) return false;
    for (int i = 0; inventory && i < INVEN_TOTAL; i++)
        if (hides_artifact(&inventory[i], a_idx)) return false;
    return true;
}

// With a null list it only counts, and size is ignored. With a list, size must be at least a_max,
// so the loop needs no bounds test. OPT_cheat_xtra admits every named artifact, known or not.
int collect_known_artifacts(int *list, int size)
{
    CRV_CHECK(!list || size >= z_info->a_max);
    int count = 0;
    for (int a = 1; a < z_info->a_max; a++) {
        if (!a_info[a].name) continue;
        if (!op_ptr->opt[OPT_cheat_xtra] && !artifact_is_known(a)) continue;
        if (list) list[count] = a;
        count++;
    }
    return count;
}

void do_cmd_knowledge_objects(void *, const char *)
{
    std::vector<int> members;
    for (int k = 1; k < z_info->k_max; k++) {
        const object_kind *kind = &k_info[k];
        if (!kind->name || (kind->flags4 & TR4_INSTA_ART)) continue;
        // Flavoured kinds are listed even when never seen, shown as unaware entries; an
        // unflavoured kind must have been seen, unless OPT_cheat_xtra is on.
        if (!kind->seen && !kind->flavour && !op_ptr->opt[OPT_cheat_xtra]) continue;
        // A group of -1 would make object_group_name read outside its table.
        if (obj_group_of(k) < 0) continue;
        members.push_back(k);
    }
    const knowledge_group_ops groups = {100, object_group_name, compare_objects, obj_group_of, nullptr};
    const knowledge_member_ops ops = {display_object, desc_obj_fake, o_xchar, o_xattr,
                                      o_xtra_prompt,  o_xtra_act,    false};
    display_knowledge("known objects", members.data(), static_cast<int>(members.size()), groups, ops,
                      "Inscribed          Sym");
}

void do_cmd_knowledge_artifacts(void *, const char *)
{
    // Sized for the worst case that collect_known_artifacts demands, then cut to the number it
    // found.
    std::vector<int> members(z_info->a_max);
    members.resize(static_cast<std::size_t>(collect_known_artifacts(members.data(), z_info->a_max)));
    // Artifacts of a class no group holds are not listed.
    std::erase_if(members, [](int a) { return art_group_of(a) < 0; });
    const knowledge_group_ops groups = {100, object_group_name, compare_artifacts, art_group_of, nullptr};
    const knowledge_member_ops ops = {display_artifact, desc_art_fake, nullptr, nullptr,
                                      art_xtra_prompt,  nullptr,       false};
    display_knowledge("artifacts", members.data(), static_cast<int>(members.size()), groups, ops, nullptr);
}

// The members of a joined page: the rows of default_join.
static std::vector<int> joined_members()
{
    std::vector<int> members(default_join.size());
    for (std::size_t i = 0; i < members.size(); i++)
        members[i] = static_cast<int>(i);
    return members;
}

// Serves both joined pages, since each row carries its own group.
int default_group(int member)
{
    return default_join[static_cast<std::size_t>(member)].group;
}

void do_cmd_knowledge_ego_items(void *, const char *)
{
    default_join.clear();
    for (int e = 1; e < z_info->e_max; e++) {
        const ego_item_type *ego = &e_info[e];
        if (!ego->name || (!ego->seen && !op_ptr->opt[OPT_cheat_xtra])) continue;
        int last = -1;
        for (int t = 0; t < EGO_TVALS_MAX && ego->tval[t]; t++) {
            const int g = group_of_tval(ego->tval[t]);
            // Skips a class without a group and one in the same group as the last row added. An
            // ego item for arrows, bolts and shots thus gets one "Ammunition" row, not three. Only
            // neighbours are compared, so tvals of one group must stand next to each other.
            if (g < 0 || g == last) continue;
            default_join.push_back({e, g});
            last = g;
        }
    }
    std::vector<int> members = joined_members();
    const knowledge_group_ops groups = {100, ego_group_name, compare_egos, default_group, nullptr};
    const knowledge_member_ops ops = {display_ego_item, desc_ego_fake, nullptr, nullptr,
                                      recall_prompt,    nullptr,       false};
    Term_erase(55, 4, 255);
    display_knowledge("ego items", members.data(), static_cast<int>(members.size()), groups, ops, nullptr);
    default_join.clear();
}

void do_cmd_knowledge_monsters(void *, const char *)
{
    default_join.clear();
    // The rows must be complete before joined_members numbers them, and are dropped only after
    // display_knowledge has returned.
    for_each_monster_join([](int r, int g) { default_join.push_back({r, g}); });
    std::vector<int> members = joined_members();
    const knowledge_group_ops groups = {static_cast<int>(std::size(monster_group)) + 1, monster_group_name,
                                        compare_monsters, default_group, mon_summary};
    const knowledge_member_ops ops = {display_monster, mon_lore, m_xchar, m_xattr,
                                      recall_prompt,   nullptr,  false};
    display_knowledge("monsters", members.data(), static_cast<int>(members.size()), groups, ops,
                      "          Sym  Kills");
    default_join.clear();
}

void do_cmd_knowledge_features(void *, const char *)
{
    std::vector<int> members;
    // A feature whose mimic is another feature is left out, so the page does not reveal that
    // something can pass for something else. Unlike the other pages, this one starts at 0.
    for (int f = 0; f < z_info->f_max; f++)
        if (f_info[f].name && f_info[f].mimic == f) members.push_back(f);
    const knowledge_group_ops groups = {10, feature_group_name, compare_features, feat_order, nullptr};
    const knowledge_member_ops ops = {display_feature, feat_lore, f_xchar, f_xattr, nullptr, nullptr, false};
    display_knowledge("features", members.data(), static_cast<int>(members.size()), groups, ops,
                      "           Sym");
}

void do_cmd_knowledge()
{
    init_cmd_know();
    // The null list asks for the count alone. The greying is worked out once per opening and not
    // renewed while the menu stays up.
    set_greyed(&knowledge_actions[1], collect_known_artifacts(nullptr, 0) == 0);
    // OPT_cheat_xtra makes this true from the start and the search is skipped; otherwise it stops
    // at the first ego item seen.
    bool ego_seen = op_ptr->opt[OPT_cheat_xtra];
    for (int e = 1; e < z_info->e_max && !ego_seen; e++)
        ego_seen = e_info[e].seen;
    set_greyed(&knowledge_actions[2], !ego_seen);
    set_greyed(&knowledge_actions[3], count_known_monsters() == 0);

    screen_save();
    // Kept outside the loop, so the cursor is still on the same row when a page closes and the
    // menu is drawn again.
    int cursor = 0;
    for (;;) {
        // Wipes what the last page left before the menu is drawn; the player's own screen comes
        // back only through screen_load after escape.
        clear_from(0);
        if (menu_select(&knowledge_menu, &cursor, 0).type == UE_ESCAPE) break;
    }
    screen_load();
}
