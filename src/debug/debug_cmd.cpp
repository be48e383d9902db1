// The debug command reader and the commands that test the character, the level and its
// monsters.
#include "debug/debug_cmd.h"

#include <algorithm>
#include <cstdlib>

#include "core/color.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/rand.h"
#include "core/term.h"
#include "data/limits.h"
#include "debug/spoilers.h"
#include "debug/wiz_object.h"
#include "objects/knowledge.h"
#include "objects/obj_lookup.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "player/detection.h"
#include "player/experience.h"
#include "player/healing.h"
#include "player/object_magic.h"
#include "player/player.h"
#include "player/self_knowledge.h"
#include "player/stats.h"
#include "player/teleport.h"
#include "player/timed.h"
#include "player/update.h"
#include "ui/cmd_redraw.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/show_file.h"
#include "ui/stat_names.h"
#include "world/grid.h"
#include "world/map_draw.h"
#include "world/mon_place.h"
#include "world/mon_recall.h"
#include "world/mon_update.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/project_path.h"
#include "world/target.h"
#include "world/terrain.h"

// The deepest level the jump goes to.
static constexpr int JUMP_DEPTH_MAX = 127;

void do_cmd_wiz_help()
{
    screen_save();
    show_file("debug.txt", nullptr, 0, 0);
    screen_load();
}

void do_cmd_wiz_cure_all()
{
    remove_all_curse();
    for (int stat : {A_STR, A_INT, A_WIS, A_CON, A_DEX, A_CHR})
        res_stat(stat);
    restore_level();
    p_ptr->hp = p_ptr->max_hp;
    p_ptr->hp_frac = 0;
    p_ptr->sp = p_ptr->max_sp;
    p_ptr->sp_frac = 0;
    // Only the ten effects named here are cleared. Other timers run on, so a new harmful effect
    // has to be added to this list before the command cures it.
    for (int effect : {TMD_BLIND, TMD_CONFUSED, TMD_POISONED, TMD_AFRAID, TMD_PARALYZED, TMD_HALLUC, TMD_STUN,
                       TMD_CUT, TMD_SLOW, TMD_AMNESIA})
        clear_timed(effect, true);
    set_food(14999);
    do_cmd_redraw();
}

void do_cmd_wiz_bamf()
{
    if (!target_okay()) return;
    s16b x, y;
    // target_get fills x before y, while teleport_player_to takes y before x. Both are s16b, so
    // swapping them would compile without a word.
    target_get(&x, &y);
    teleport_player_to(y, x);
}

// Edits a number shown at the prompt; false when cancelled.
static bool edit_number(const char *prompt, long *value, std::size_t size)
{
    char buf[16];
    // size counts the terminator: 4 leaves room for three digits, enough for 118, and 10 for nine,
    // so that a number typed in stays below the limit of s32b.
    strnfmt(buf, std::min(size, sizeof(buf)), "%ld", *value);
    if (!get_string(prompt, buf, std::min(size, sizeof(buf)))) return false;
    *value = std::atol(buf);
    return true;
}

void do_cmd_wiz_change()
{
    for (int i = 0; i < A_MAX; i++) {
        char prompt[80];
        strnfmt(prompt, sizeof(prompt), "%s (3-118): ", stat_names[i]);
        long v = p_ptr->stat_max[i];
        if (!edit_number(prompt, &v, 4)) {
            do_cmd_redraw();
            return;
        }
        // The maximum and current values are set together, so an edit also undoes a drain. 200 is
        // stored as 118, and an empty entry, read as 0, as 3. The clamp comes before the cast to
        // s16b.
        p_ptr->stat_max[i] = p_ptr->stat_cur[i] = static_cast<s16b>(std::clamp(v, 3L, 118L));
    }

    long v = p_ptr->gold;
    if (edit_number("Gold: ", &v, 10)) {
        p_ptr->gold = static_cast<s32b>(std::max(v, 0L));
        v = p_ptr->exp;
        if (edit_number("Experience: ", &v, 10)) {
            p_ptr->exp = static_cast<s32b>(std::max(v, 0L));
            check_experience();
            v = p_ptr->max_exp;
            if (edit_number("Max Exp: ", &v, 10)) {
                p_ptr->max_exp = static_cast<s32b>(std::max(v, 0L));
                check_experience();
            }
        }
    }
    do_cmd_redraw();
}

void do_cmd_wiz_jump()
{
    if (p_ptr->command_arg <= 0) {
        char prompt[80];
        strnfmt(prompt, sizeof(prompt), "Jump to level (0-%d): ", JUMP_DEPTH_MAX);
        char buf[11];
        strnfmt(buf, sizeof(buf), "%d", p_ptr->depth);
        if (!get_string(prompt, buf, sizeof(buf))) return;
        // The number is limited to the range of s16b before the cast. 40000 becomes 32767 here and
        // 127 below; cast directly it would wrap to -25536 and end as level 0.
        p_ptr->command_arg = static_cast<s16b>(std::clamp(std::atoi(buf), -32768, 32767));
    }
    p_ptr->command_arg = static_cast<s16b>(std::clamp<int>(p_ptr->command_arg, 0, JUMP_DEPTH_MAX));
    msg_format("You jump to dungeon level %d.", p_ptr->command_arg);
    p_ptr->depth = p_ptr->command_arg;
    p_ptr->leaving = true;
}

void do_cmd_wiz_learn()
{
    // Kind 0 is left out. With command_arg at 0, kinds of level 0 are the only ones learned.
    // object_aware works on an object, hence the scratch object prepared for each kind.
    for (int k = 1; k < z_info->k_max; k++) {
        if (k_info[k].level > p_ptr->command_arg) continue;
        object_type o;
        object_prep(&o, k);
        object_aware(&o);
    }
}

void do_cmd_rerate()
{
    // A hit die of 0 would never reach its bounds (and the rating would divide by zero).
    const int h = std::max<int>(p_ptr->hit_die, 1);
    // The bounds for the last entry of the table. For a hit die of 10 they are 1350 / 8 + 50 = 218
    // and 2250 / 8 + 50 = 331, and a table ending outside them is rolled again.
    const int lo = (150 * (h - 1)) / 8 + 50;
    const int hi = (250 * (h - 1)) / 8 + 50;
    // With a die of 1 both bounds are 50 and every roll adds 1, so the loop ends only if
    // PY_MAX_LEVEL is 50.
    do {
        p_ptr->hp_table[0] = static_cast<s16b>(h);
        for (int i = 1; i < PY_MAX_LEVEL; i++)
            p_ptr->hp_table[i] = static_cast<s16b>(p_ptr->hp_table[i - 1] + Rand_div(h) + 1);
    } while (p_ptr->hp_table[PY_MAX_LEVEL - 1] < lo || p_ptr->hp_table[PY_MAX_LEVEL - 1] > hi);

    p_ptr->update |= PU_HP;
    p_ptr->redraw |= PR_HP;
    handle_stuff();
    // With a die of 10 the accepted totals, 218 to 331, give ratings from 218 * 200 / 500 = 87 up
    // to 132.
    msg_format("Current Life Rating is %d/100.", p_ptr->hp_table[PY_MAX_LEVEL - 1] * 200 / (50 * h));
}

void do_cmd_wiz_summon(int count)
{
    for (int i = 0; i < count; i++)
        summon_specific(p_ptr->pos_y, p_ptr->pos_x, p_ptr->depth, 0);
}

void do_cmd_wiz_named(int r_idx, bool sleep)
{
    // The accepted races are 1 to r_max - 2. The index may come straight from the command count,
    // so it is checked here before it reaches the race table.
    if (r_idx <= 0 || r_idx >= z_info->r_max - 1) return;
    for (int tries = 0; tries < 10; tries++) {
        int y, x;
        scatter(&y, &x, p_ptr->pos_y, p_ptr->pos_x, 1);
        if (cave_info[y][x] & INFO_WALL) continue;
        if (cave_m_idx[y][x]) continue;
        if (place_monster_aux(y, x, r_idx, sleep, true)) break;
    }
}

void do_cmd_wiz_zap(int distance)
{
    // Slots start at 1, and a race_idx of 0 marks an empty one. The walk goes by index while
    // monsters are removed, so it counts on the deletion not moving others into lower slots.
    for (int i = 1; i < mon_max; i++) {
        const monster_type *m = &mon_list[i];
        if (m->race_idx && m->player_dist <= distance) delete_monster_idx(i);
    }
    p_ptr->redraw |= PR_MONLIST;
}

void do_cmd_wiz_unhide(int distance)
{
    for (int i = 1; i < mon_max; i++) {
        monster_type *m = &mon_list[i];
        if (!m->race_idx || m->player_dist > distance) continue;
        // The flags go on before update_mon, so that it looks at the monster with them set. The
        // two repair switches announce that such flags are out and have to be taken off again.
        m->mflag |= MFLAG_MARK | MFLAG_SHOW;
        repair_mflag_show = true;
        repair_mflag_mark = true;
        update_mon(i, false);
    }
}

// Calls draw(y, x) for every grid of the map panel that lies fully inside the level.
template <typename Draw> static void for_each_panel_grid(Draw draw)
{
    // A terminal of 80 by 24 gives 21 rows and 66 columns, or 33 columns with big tiles, where one
    // grid is two characters wide.
    const int rows = Term->height - 3;
    int cols = Term->width - 14;
    if (use_bigtile) cols /= 2;
    for (int y = Term->offset_y; y < Term->offset_y + rows; y++)
        for (int x = Term->offset_x; x < Term->offset_x + cols; x++)
            if (in_bounds_fully(y, x)) draw(y, x);
}

// The character a marked grid shows: the player, a wall, or anything else.
static char marked_char(int y, int x)
{
    if (y == p_ptr->pos_y && x == p_ptr->pos_x) return '@';
    return (cave_info[y][x] & INFO_WALL) ? '#' : '*';
}

void do_cmd_wiz_query()
{
    char key;
    if (!get_com("Debug Command Query: ", &key)) return;
    byte mask = 0;
    switch (key) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7': mask = static_cast<byte>(1u << (key - '0')); break;
    case 'm': mask = INFO_MARK; break;
    case 'g': mask = INFO_GLOW; break;
    case 'i': mask = INFO_VAULT; break;
    case 'r': mask = INFO_ROOM; break;
    case 's': mask = INFO_SEEN; break;
    case 'v': mask = INFO_VIEW; break;
    case 't': mask = INFO_TEMP; break;
    case 'w': mask = INFO_WALL; break;
    default: break;
    }
    for_each_panel_grid([mask](int y, int x) {
        const byte info = cave_info[y][x];
        // With a mask, the grids having that flag are shown. A mask of 0, left by any other key,
        // turns the test round and shows the grids without INFO_MARK.
        const bool marked = mask ? (info & mask) != 0 : !(info & INFO_MARK);
        if (!marked) return;
        print_rel(marked_char(y, x), (info & INFO_WALL) ? COLOR_RED : COLOR_YELLOW, y, x);
    });
    msg_print("Press any key.");
    message_flush();
    prt_map();
}

void do_cmd_wiz_hack_zyx()
{
    // Each grid carries a stamp in cave_when beside its distance in cave_cost. Grids with the same
    // stamp as the player's own grid are drawn yellow, those with a different one red.
    const byte stamp = cave_when[p_ptr->pos_y][p_ptr->pos_x];
    // Distances 0 to 31 are shown, one key press each. The map is drawn afresh after each so that
    // its marks do not mix with the next; Escape skips that, and the prt_map below the loop does
    // it instead.
    for (int d = 0; d < 32; d++) {
        for_each_panel_grid([d, stamp](int y, int x) {
            if (cave_cost[y][x] != d) return;
            print_rel(marked_char(y, x), cave_when[y][x] == stamp ? COLOR_YELLOW : COLOR_RED, y, x);
        });
        char buf[40];
        strnfmt(buf, sizeof(buf), "Depth %d: ", d);
        prt(buf, 0, 0);
        if (inkey() == KEY_ESCAPE) break;
        prt_map();
    }
    prt("", 0, 0);
    prt_map();
}

void stats_collect()
{
    msg_print("Statistics generation not turned on in this build.");
}

// "C" without a count: an artifact by name, or one of the first few at random.
static void artifact_prompt()
{
    screen_save();
    prt("Create which artifact? ", 0, 0);
    char name[80] = "";
    if (askfor_aux(name, sizeof(name), nullptr)) {
        int a_idx = lookup_artifact_name(name);
        if (a_idx == -1) {
            msg_print("No artifact of that name found. Selecting at random.");
            a_idx = static_cast<int>(Rand_div(6));
        }
        wiz_create_artifact(a_idx);
    }
    screen_load();
}

// "n" without a count: a monster by name, placed awake or not as the race has it.
static void monster_prompt()
{
    screen_save();
    prt("Summon which monster? ", 0, 0);
    char name[80] = "";
    if (!askfor_aux(name, sizeof(name), nullptr)) {
        screen_load();
        return;
    }
    const int r_idx = lookup_monster(name);
    // The map comes back before the monster is placed, so that the restored screen does not
    // overwrite what the placing draws.
    screen_load();
    if (r_idx != -1) do_cmd_wiz_named(r_idx, true);
}

// A count below 1 becomes the default, which is written back as the command's count.
static int count_or(int fallback)
{
    if (p_ptr->command_arg < 1) p_ptr->command_arg = static_cast<s16b>(fallback);
    return p_ptr->command_arg;
}

void do_cmd_debug()
{
    char key;
    if (!get_com("Debug Command: ", &key)) return;
    // The count as typed. C and n read it as an index, not a repeat, and ask for a name when it is
    // not above 0. count_or may change command_arg later without touching this copy.
    const int count = p_ptr->command_arg;
    switch (key) {
    case '\n':
    case '\r':
    case ' ': break;
    case '"': do_cmd_spoilers(); break;
    case '?': do_cmd_wiz_help(); break;
    case 'a': do_cmd_wiz_cure_all(); break;
    case 'b': do_cmd_wiz_bamf(); break;
    case 'c': wiz_create_item(); break;
    case 'C':
        if (count > 0)
            wiz_create_artifact(count);
        else
            artifact_prompt();
        break;
    case 'd': detect_all(true); break;
    case 'e': do_cmd_wiz_change(); break;
    case 'f': stats_collect(); break;
    case 'g': acquirement(p_ptr->pos_y, p_ptr->pos_x, p_ptr->depth, count_or(1), false); break;
    case 'h': do_cmd_rerate(); break;
    case 'i': ident_spell(); break;
    case 'j': do_cmd_wiz_jump(); break;
    case 'k': self_knowledge(true); break;
    case 'l': do_cmd_wiz_learn(); break;
    case 'm': map_area(); break;
    case 'n':
        if (count > 0)
            do_cmd_wiz_named(count, true);
        else
            monster_prompt();
        break;
    case 'o': do_cmd_wiz_play(); break;
    case 'p': teleport_player(10); break;
    case 'q': do_cmd_wiz_query(); break;
    case 's': do_cmd_wiz_summon(count_or(1)); break;
    case 't': teleport_player(100); break;
    case 'u': do_cmd_wiz_unhide(count_or(255)); break;
    case 'v': acquirement(p_ptr->pos_y, p_ptr->pos_x, p_ptr->depth, count_or(1), true); break;
    case 'V': wiz_test_kind(count); break;
    case 'w': wiz_lite(); break;
    // Without a count the gain asked for is one more than the present experience: 500 asks for
    // 501. The added 1 lets a character with none gain something.
    case 'x': gain_exp(count ? count : p_ptr->exp + 1); break;
    case 'z': do_cmd_wiz_zap(count_or(20)); break;
    case '_': do_cmd_wiz_hack_zyx(); break;
    default: msg_print("That is not a valid debug command."); break;
    }
}
