// The spoiler menu and the four spoiler writers.
#include "debug/spoilers.h"

#include <cstdio>
#include <cstring>

#include "core/file.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "core/sort.h"
#include "core/term.h"
#include "core/version.h"
#include "data/limits.h"
#include "data/paths.h"
#include "game/cmd_look.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/obj_info.h"
#include "objects/obj_make.h"
#include "objects/obj_value.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/tval.h"
#include "ui/color_names.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/text_out.h"
#include "world/mon_recall.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"

// The spoiler file being written.
static file_handle *fh = nullptr;
// A write to it failed: the file is incomplete, whatever its close reports.
static bool write_failed = false;

// One row of a group table: a row with a title starts a group, one without adds its class
// to the group above, and the row of class 0 ends the table.
struct spoiler_group {
    int tval;
    const char *title;
};

// The end row needs a title that is not null. spoil_obj_desc prints a group when it meets the next
// titled row and tests for class 0 only there, so a null title would take it past the end of the
// table. A class listed twice in one group would be printed twice.
static constexpr spoiler_group group_item[] = {
    {TV_SHOT, "Ammo"},
    {TV_ARROW, nullptr},
    {TV_BOLT, nullptr},
    {TV_BOW, "Bows"},
    {TV_SWORD, "Weapons"},
    {TV_POLEARM, nullptr},
    {TV_HAFTED, nullptr},
    {TV_DIGGER, nullptr},
    {TV_SOFT_ARMOR, "Armor (Body)"},
    {TV_HARD_ARMOR, nullptr},
    {TV_DRAGON_ARMOR, nullptr},
    {TV_CLOAK, "Armor (Misc)"},
    {TV_SHIELD, nullptr},
    {TV_HELM, nullptr},
    {TV_CROWN, nullptr},
    {TV_GLOVES, nullptr},
    {TV_BOOTS, nullptr},
    {TV_AMULET, "Amulets"},
    {TV_RING, "Rings"},
    {TV_SCROLL, "Scrolls"},
    {TV_POTION, "Potions"},
    {TV_FOOD, "Food"},
    {TV_ROD, "Rods"},
    {TV_WAND, "Wands"},
    {TV_STAFF, "Staffs"},
    {TV_BOOK, "Books"},
    {TV_PRAYER_BOOK, nullptr},
    {TV_CHEST, "Chests"},
    {TV_SPIKE, "Various"},
    {TV_LIGHT, nullptr},
    {TV_FLASK, nullptr},
    {TV_JUNK, nullptr},
    {TV_BOTTLE, nullptr},
    {TV_SKELETON, nullptr},
    {0, ""},
};

static constexpr spoiler_group group_artifact[] = {
    {TV_SWORD, "Edged Weapons"},
    {TV_POLEARM, "Polearms"},
    {TV_HAFTED, "Hafted Weapons"},
    {TV_BOW, "Bows"},
    {TV_DIGGER, "Diggers"},
    {TV_SOFT_ARMOR, "Body Armor"},
    {TV_HARD_ARMOR, nullptr},
    {TV_DRAGON_ARMOR, nullptr},
    {TV_CLOAK, "Cloaks"},
    {TV_SHIELD, "Shields"},
    {TV_HELM, "Helms/Crowns"},
    {TV_CROWN, nullptr},
    {TV_GLOVES, "Gloves"},
    {TV_BOOTS, "Boots"},
    {TV_LIGHT, "Light Sources"},
    {TV_AMULET, "Amulets"},
    {TV_RING, "Rings"},
    {0, nullptr},
};

// Writes straight to fh, not through text_out. A failed write sets write_failed and the loop goes
// on; spoiler_close reports it once at the end.
static void spoiler_out_n_chars(int n, char c)
{
    for (int i = 0; i < n; i++)
        if (!file_writec(fh, static_cast<byte>(c))) write_failed = true;
}

static void spoiler_blanklines(int n)
{
    spoiler_out_n_chars(n, '\n');
}

// The title goes through text_out and the rule straight to fh, so a text_out_to_spoiler must be in
// force for both to land in the same file. The rule is as long as the text: "Rings" gets five
// characters.
static void spoiler_underline(const char *text, char c)
{
    text_out("%s", text);
    text_out("\n");
    spoiler_out_n_chars(static_cast<int>(std::strlen(text)), c);
    text_out("\n");
}

static void spoiler_putf(const char *fmt, ...)
{
    char buf[1024];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(buf, sizeof(buf), fmt, vp);
    va_end(vp);
    if (!file_put(fh, buf)) write_failed = true;
}

// Opens the named file in the user directory for writing; false (with the message) when
// it cannot be made.
static bool spoiler_open(const char *name)
{
    char path[1024];
    fh = nullptr;
    write_failed = false;
    // A result of sizeof(path) or more counts as a path that did not fit. The open is then
    // skipped, fh stays null and the same message covers both failures.
    if (path_build(path, sizeof(path), CARNVEL_DIR_USER, name) < sizeof(path))
        fh = file_open(path, MODE_WRITE, FTYPE_TEXT);
    if (!fh) {
        msg_print("Cannot create spoiler file.");
        return false;
    }
    return true;
}

// Closes the file and says whether all of it was written.
static void spoiler_close()
{
    // The stream's error flag has to be read before file_close ends the stream. It also catches
    // failed writes made through text_out, which do not set write_failed here.
    if (std::ferror(fh->stream)) write_failed = true;
    if (!file_close(fh) || write_failed) {
        msg_print("Cannot close spoiler file.");
    } else {
        msg_print("Successfully created a spoiler file.");
    }
    fh = nullptr;
}

// Points the wrapped text output at the spoiler file, and puts it back afterwards.
struct text_out_to_spoiler {
    // The member initialisers save the globals before the constructor's body replaces them, so the
    // destructor can put back exactly what was there. fh must already be open, since the body
    // copies the pointer.
    text_out_hook_fn hook = text_out_hook;
    file_handle *file = text_out_file;
    int wrap = text_out_wrap;
    int indent = text_out_indent;
    text_out_to_spoiler()
    {
        text_out_hook = text_out_to_file;
        text_out_file = fh;
        text_out_wrap = 0;
        text_out_indent = 0;
    }
    ~text_out_to_spoiler()
    {
        text_out_hook = hook;
        text_out_file = file;
        text_out_wrap = wrap;
        text_out_indent = indent;
    }
    text_out_to_spoiler(const text_out_to_spoiler &) = delete;
    text_out_to_spoiler &operator=(const text_out_to_spoiler &) = delete;
};

void kind_info(char *name, std::size_t name_size, char *dam, std::size_t dam_size, char *wgt,
               std::size_t wgt_size, int *lev, long *val, int k_idx)
{
    object_type o;
    object_prep(&o, k_idx);
    // Any bonuses object_prep may have given are cleared and the object is marked known before the
    // value and the name are taken, so that both describe the plain kind.
    o.pval = o.p2val = 0;
    o.to_ac = o.to_hit = o.to_dam = 0;
    o.ident |= IDENT_KNOWN;
    if (lev) *lev = k_info[k_idx].level;
    if (val) *val = object_value(&o, 1);
    if (name) object_desc(name, name_size, &o, false, ODESC_SPOIL);
    // Weights are held in tenths of a pound: 125 prints as 12.5.
    if (wgt) strnfmt(wgt, wgt_size, "%3d.%d", o.weight / 10, o.weight % 10);
    if (dam) {
        // Besides ammunition, dice are printed for the classes numbered from TV_DIGGER to
        // TV_SWORD. The test leans on the order of those constants, so a class numbered between
        // them prints dice too. Classes that are neither these nor armour get an empty string.
        if (tval_is_ammo(o.tval) || (o.tval >= TV_DIGGER && o.tval <= TV_SWORD))
            strnfmt(dam, dam_size, "%dd%d", o.dice_num, o.dice_sides);
        else if (tval_is_armour(o.tval))
            strnfmt(dam, dam_size, "%d", o.ac);
        else
            dam[0] = '\0';
    }
}

// Ascending by value, then by level; a bubble sort that swaps only on strictly greater, so
// equal kinds keep their order.
static void sort_kinds(int *kinds, int n)
{
    // With n at 0 or 1 no pass is made, as for the first title of the table. A value of 50 at
    // level 10 followed by 50 at level 5 is swapped; 50 at level 5 twice is not.
    for (int pass = 0; pass < n - 1; pass++) {
        for (int t = 0; t < n - 1; t++) {
            int lev1, lev2;
            long val1, val2;
            // Null buffers leave out the name, dice and weight. Both kinds are worked out again
            // for each comparison, so the cost grows with the square of the group's size.
            kind_info(nullptr, 0, nullptr, 0, nullptr, 0, &lev1, &val1, kinds[t]);
            kind_info(nullptr, 0, nullptr, 0, nullptr, 0, &lev2, &val2, kinds[t + 1]);
            if (val1 > val2 || (val1 == val2 && lev1 > lev2)) {
                const int held = kinds[t];
                kinds[t] = kinds[t + 1];
                kinds[t + 1] = held;
            }
        }
    }
}

static void print_kinds(const int *kinds, int n)
{
    for (int i = 0; i < n; i++) {
        char name[1024], dam[80], wgt[80];
        int lev;
        long val;
        kind_info(name, sizeof(name), dam, sizeof(dam), wgt, sizeof(wgt), &lev, &val, kinds[i]);
        // The row's two leading blanks and the 51-wide name fill the same 53 columns as the
        // heading's 51 and two blanks in spoil_obj_desc, so the two formats have to change
        // together.
        spoiler_putf("  %-51s%7s%6s%4d%9ld\n", name, dam, wgt, lev, val);
    }
}

void spoil_obj_desc(const char *name)
{
    if (!spoiler_open(name)) return;
    spoiler_putf("Spoiler File -- Basic Items (%s)\n\n\n", VERSION_STRING);
    spoiler_putf("%-51s  %7s%6s%4s%9s\n", "Description", "Dam/AC", "Wgt", "Lev", "Cost");
    spoiler_putf("%-51s  %7s%6s%4s%9s\n", "----------------------------------------", "------", "---", "---",
                 "----");

    // Every kind of a group's classes fits: the list is as long as the kind table.
    int *kinds = static_cast<int *>(mem_alloc(z_info->k_max * sizeof(int)));
    int n = 0;
    for (const spoiler_group *g = group_item;; g++) {
        if (g->title) {
            // A titled row ends the group before it: the kinds gathered so far are sorted and
            // printed, and the list starts empty again. On the first row n is 0 and nothing is
            // printed.
            sort_kinds(kinds, n);
            print_kinds(kinds, n);
            n = 0;
            // Tested after the printing, so the last group is written before the loop ends.
            if (!g->tval) break;
            spoiler_putf("\n\n%s\n\n", g->title);
        }
        for (int k = 1; k < z_info->k_max; k++) {
            const object_kind *kind = &k_info[k];
            if (kind->tval == g->tval && !(kind->flags4 & TR4_INSTA_ART)) kinds[n++] = k;
        }
    }
    mem_free(kinds);
    spoiler_close();
}

void spoil_artifact(const char *name)
{
    if (!spoiler_open(name)) return;
    {
        // The inner braces end the sink before spoiler_close, so the text output is not left
        // pointing at a closed file.
        text_out_to_spoiler sink;
        char buf[80];
        strnfmt(buf, sizeof(buf), "Artifact Spoilers for %s %s", VERSION_NAME, VERSION_STRING);
        spoiler_underline(buf, '=');
        for (const spoiler_group *g = group_artifact; g->tval; g++) {
            if (g->title) {
                spoiler_blanklines(2);
                spoiler_underline(g->title, '=');
                spoiler_blanklines(1);
            }
            // The artifact table is read once for each class row, so a group lists its classes in
            // table order and, within a class, the artifacts by index.
            for (int j = 1; j < z_info->a_max; j++) {
                const artifact_type *a = &a_info[j];
                if (a->tval != g->tval) continue;
                object_type o;
                object_wipe(&o);
                if (!make_fake_artifact(&o, j)) continue;
                char desc[80];
                object_desc(desc, sizeof(desc), &o, true, ODESC_COMBAT | ODESC_SPOIL);
                spoiler_underline(desc, '-');
                object_info_spoil(&o);
                text_out("\nLevel %u, Rarity %u, %d.%d lbs, %ld AU\n", a->level, a->rarity, a->weight / 10,
                         a->weight % 10, static_cast<long>(a->cost));
                spoiler_blanklines(2);
            }
        }
    }
    spoiler_close();
}

// The named races from 1 to last, by level, then experience, then index; the count.
static int gather_races(u16b *who, int last)
{
    // who must have room for last entries. name is an offset into r_name, and an offset of 0 means
    // the race has no name and is skipped.
    int n = 0;
    for (int i = 1; i <= last; i++)
        if (r_info[i].name) who[n++] = static_cast<u16b>(i);
    // crv_sort works through the two global hooks, so they have to be set before the call; why
    // tells them which order to use.
    u16b why = RACE_SORT_LEVEL;
    crv_sort_comp = crv_sort_comp_hook;
    crv_sort_swap = crv_sort_swap_hook;
    crv_sort(who, &why, n);
    return n;
}

// "[Q] ", "[U] " or "The " before the race's name.
static const char *race_prefix(const monster_race *race)
{
    // A race with both flags shows [Q], as the questor flag is tested first.
    if (race->flags0 & RF0_QUESTOR) return "[Q] ";
    if (race->flags0 & RF0_UNIQUE) return "[U] ";
    return "The ";
}

// The speed against normal, "+0" at 110.
static void race_speed(char *buf, std::size_t size, const monster_race *race)
{
    // A speed of 120 gives "+10" and 100 gives "-10"; the branch below 110 writes its own minus
    // sign and subtracts the other way round.
    if (race->speed >= 110)
        strnfmt(buf, size, "+%d", race->speed - 110);
    else
        strnfmt(buf, size, "-%d", 110 - race->speed);
}

static void spoil_mon_header()
{
    spoiler_putf("Monster Spoilers for %s Version %s\n", VERSION_NAME, VERSION_STRING);
    spoiler_putf("------------------------------------------\n\n");
}

void spoil_mon_desc(const char *name)
{
    if (!spoiler_open(name)) return;
    u16b *who = static_cast<u16b *>(mem_alloc(z_info->r_max * sizeof(u16b)));
    spoil_mon_header();
    // The heading, its rule and the rows share this format, so every column is a string and the
    // numbers are turned into text first. Names are cut at 40 characters and the visual column at
    // 11.
    static constexpr char line[] = "%-40.40s%4s%4s%6s%8s%4s  %11.11s\n";
    spoiler_putf(line, "Name", "Lev", "Rar", "Spd", "Hp", "Ac", "Visual Info");
    spoiler_putf(line, "----", "---", "---", "---", "--", "--", "-----------");

    const int n = gather_races(who, z_info->r_max - 2);
    for (int i = 0; i < n; i++) {
        const monster_race *race = &r_info[who[i]];
        char nam[80], lev[80], rar[80], spd[80], hp[80], ac[80], vis[80];
        strnfmt(nam, sizeof(nam), "%s%s", race_prefix(race), r_name + race->name);
        strnfmt(lev, sizeof(lev), "%d", race->level);
        strnfmt(rar, sizeof(rar), "%d", race->rarity);
        race_speed(spd, sizeof(spd), race);
        strnfmt(hp, sizeof(hp), "%d", race->hit_points);
        strnfmt(ac, sizeof(ac), "%d", race->armour);
        strnfmt(vis, sizeof(vis), "%s '%c'", attr_to_text(race->d_attr), race->d_char);
        spoiler_putf(line, nam, lev, rar, spd, hp, ac, vis);
    }
    spoiler_putf("\n");
    mem_free(who);
    spoiler_close();
}

void spoil_mon_info(const char *name)
{
    if (!spoiler_open(name)) return;
    u16b *who = static_cast<u16b *>(mem_alloc(z_info->r_max * sizeof(u16b)));
    {
        // The recall from describe_monster is text output, so the sink has to be in place before
        // the loop. The heading uses spoiler_putf instead and reaches the same file through fh.
        text_out_to_spoiler sink;
        spoil_mon_header();
        const int n = gather_races(who, z_info->r_max - 1);
        for (int i = 0; i < n; i++) {
            const int r_idx = who[i];
            const monster_race *race = &r_info[r_idx];
            char spd[80];
            race_speed(spd, sizeof(spd), race);
            text_out("%s", race_prefix(race));
            text_out("%s  (", r_name + race->name);
            text_out("%s", attr_to_text(race->d_attr));
            text_out(" '%c')\n", race->d_char);
            text_out("=== ");
            text_out("Num:%d  ", r_idx);
            text_out("Lev:%d  ", race->level);
            text_out("Rar:%d  ", race->rarity);
            text_out("Spd:%s  ", spd);
            text_out("Hp:%d  ", race->hit_points);
            text_out("Ac:%d  ", race->armour);
            text_out("Exp:%ld\n", static_cast<long>(race->mexp));
            describe_monster(r_idx, true);
            text_out("\n");
        }
    }
    mem_free(who);
    spoiler_close();
}

void do_cmd_spoilers()
{
    screen_save();
    for (;;) {
        Term_clear();
        prt("Create a spoiler file.", 2, 0);
        prt("(1) Brief Object Info (obj-desc.spo)", 5, 5);
        prt("(2) Brief Artifact Info (artifact.spo)", 6, 5);
        prt("(3) Brief Monster Info (mon-desc.spo)", 7, 5);
        prt("(4) Full Monster Info (mon-info.spo)", 8, 5);
        prt("Command: ", 12, 0);
        const char key = inkey();
        if (key == KEY_ESCAPE) break;
        switch (key) {
        case '1': spoil_obj_desc("obj-desc.spo"); break;
        case '2': spoil_artifact("artifact.spo"); break;
        case '3': spoil_mon_desc("mon-desc.spo"); break;
        case '4': spoil_mon_info("mon-info.spo"); break;
        default: bell("Illegal command for spoilers!"); break;
        }
        // The flush lets the writer's message be read before Term_clear wipes the screen for the
        // next round.
        message_flush();
    }
    screen_load();
}
