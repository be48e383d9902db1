// The player record and the player's other settings: the globals p_ptr and op_ptr, the
// chosen race, class, sex and spell table, and the bits of the pending-work words.
#pragma once

#include "core/front_end.h"
#include "core/types.h"
#include "core/ui_event.h"
#include "data/option_numbers.h"
#include "player/player_info.h"
#include "player/timed.h"

// Spell knowledge bits of player_type::spell_flags.
inline constexpr byte PY_SPELL_LEARNED = 0x01;
inline constexpr byte PY_SPELL_WORKED = 0x02; // cast successfully at least once
inline constexpr byte PY_SPELL_FORGOTTEN = 0x04;
// An empty entry of player_type::spell_order.
inline constexpr byte SPELL_ORDER_EMPTY = 99;

// Facilities used that keep the character off the score list (player_type::noscore).
inline constexpr u16b NOSCORE_WIZARD = 0x0002; // wizard mode entered or death cheated
inline constexpr u16b NOSCORE_DEBUG = 0x0008;  // debug commands used
inline constexpr u16b NOSCORE_VORKEL = 0x0010; // the automatic player used

inline constexpr int PY_MAX_LEVEL = 50;

// The derived state: rebuilt whole by calc_bonuses from the race, class, equipment,
// statistics and timed effects. Every field is zero unless the rebuild sets it.
struct player_state {
    s16b speed; // 110 is normal, kept within 0-199
    s16b num_blows;
    s16b num_shots;
    byte ammo_mult; // launcher damage multiplier
    byte ammo_tval; // class of ammunition the launcher fires

    s16b stat_add[A_MAX]; // bonuses from equipment
    s16b stat_ind[A_MAX]; // table index 0-37 of each stat_use
    s16b stat_use[A_MAX]; // current statistic with every bonus
    s16b stat_top[A_MAX]; // maximal statistic with every bonus

    s16b known_ac; // base armour as the player knows it, and as it is
    s16b ac;
    s16b known_to_a; // armour bonus, known and true
    s16b to_a;
    s16b to_h; // to-hit bonus, true and known
    s16b known_to_h;
    s16b to_d; // to-damage bonus, true and known
    s16b known_to_d;

    s16b see_infra; // infravision range in grids
    s16b skills[SKILL_MAX];
    u32b noise; // 1 << (30 - stealth)

    bool heavy_wield; // weapon too heavy
    bool heavy_shoot; // launcher too heavy
    bool icky_wield;  // weapon unsuitable for the class

    bool vuln_acid;
    bool vuln_elec;
    bool vuln_fire;
    bool vuln_cold;

    bool im_acid;
    bool im_elec;
    bool im_fire;
    bool im_cold;

    bool res_acid;
    bool res_elec;
    bool res_fire;
    bool res_cold;
    bool res_pois;
    bool res_fear;
    bool res_light;
    bool res_dark;
    bool res_blind;
    bool res_confu;
    bool res_sound;
    bool res_shard;
    bool res_nexus;
    bool res_nether;
    bool res_chaos;
    bool res_disen;

    bool sust_str;
    bool sust_int;
    bool sust_wis;
    bool sust_dex;
    bool sust_con;
    bool sust_chr;

    bool slow_digest;
    bool feather;
    bool regen;
    bool telepathy;
    bool see_invis;
    bool free_act;
    bool hold_life;
    bool afraid;
    bool impact;
    bool aggravate;
    bool teleport;
    bool drain_exp;
    bool blessed;
};

// The character in play: one record, zeroed before birth. The savefile keeps the birth
// results, experience, points, statistics, effects, spells and history; the rest is
// rebuilt or reset when a game starts.
struct player_type {
    s16b pos_y; // the player's grid
    s16b pos_x;

    byte sex;        // index into sex_info
    byte race;       // index into p_info
    byte class_idx;  // index into c_info
    byte hit_die;    // race + class hit die
    byte exp_factor; // race + class experience factor, percent

    s16b age;
    s16b height;
    s16b weight;
    s16b social_class; // 1-150

    s32b gold;

    s16b max_depth;
    s16b depth; // current dungeon level, 0 the town

    s16b max_level;
    s16b level; // 1-50
    s32b max_exp;
    s32b exp;      // never above max_exp
    u16b exp_frac; // in 1/65536 of a point

    s16b max_hp;
    s16b hp;
    u16b hp_frac;
    s16b max_sp;
    s16b sp;
    u16b sp_frac;

    s16b stat_max[A_MAX]; // natural maximum
    s16b stat_cur[A_MAX]; // current, possibly drained

    s16b timed[TMD_MAX]; // turns left of each timed effect; changed only through set_timed

    s16b word_recall; // turns until a pending recall takes the player, 0 none
    s16b energy;
    s16b food; // nourishment 0-20000

    byte confusing; // the next melee hit confuses its target
    byte searching; // search mode is on

    byte spell_flags[PY_MAX_SPELLS]; // PY_SPELL_* per spell number of the class's realm
    byte spell_order[PY_MAX_SPELLS]; // spell numbers in the order learned, SPELL_ORDER_EMPTY after

    s16b hp_table[PY_MAX_LEVEL]; // entry i: the rolled hit points at level i + 1

    char died_from[80];
    char history[250];

    u16b total_winner;
    u16b panic_save; // the last save was an emergency save
    u16b noscore;    // NOSCORE_* bits

    bool is_dead; // messages are shown but no longer logged
    bool wizard;
    bool playing; // the game is running
    bool leaving; // the current level is being left

    bool create_up_stair; // put a connected staircase under the player on the next level
    bool create_down_stair;

    s32b total_weight; // of pack and equipment, tenths of a pound
    s16b inven_cnt;
    s16b equip_cnt;

    s16b health_who;       // monster of the health bar, 0 none
    s16b monster_race_idx; // race of the monster recall window, 0 none
    s16b object_kind_idx;  // kind of the object recall window, 0 none

    s16b energy_use; // energy the current command took

    s16b resting; // resting counter or mode
    s16b running; // running counter
    bool running_withpathfind;
    s16b run_cur_dir;
    s16b run_old_dir;
    bool run_open_area;
    bool run_break_right;
    bool run_break_left;

    // The current command, filled by the command reader.
    s16b command_cmd;             // command key; keys 128-255 are kept sign-extended (negative)
    s16b command_arg;             // repeat count, 0 for none
    s16b command_rep;             // repetitions left
    s16b command_dir;             // direction, 0 for none
    ui_event_data command_cmd_ex; // the event that gave the command
    s16b command_wrk;             // working mode of the item prompt
    s16b command_new;             // key queued to run as the next command, 0 for none

    s16b new_spells;   // spells that may still be learned
    bool cumber_armor; // armour weight reduces mana
    bool cumber_glove; // gloves reduce mana
    s16b cur_light;    // light radius 0-5

    // Pending work: callers OR in bits, handle_stuff and the game loop do it in order.
    u32b notice; // PN_* pack housekeeping
    u32b update; // PU_* recalculations
    u32b redraw; // PR_* parts of the display

    // The accepted birth roll.
    u32b gold_birth;
    s16b stat_birth[A_MAX];
    s16b height_birth;
    s16b weight_birth;
    s16b social_class_birth;

    player_state state;
};

// The player's settings that are not part of the character itself.
struct player_other {
    char full_name[32];                 // the character's name
    char base_name[32];                 // the name as preference files see it (their variable PLAYER)
    bool opt[OPT_MAX];                  // one byte per option, indexed by option number
    u32b window_flag[CARNVEL_TERM_MAX]; // what each subwindow shows
    byte hitpoint_warn;                 // warning level in tenths of the maximum, 0-9
    byte delay_factor;                  // animations pause its square in milliseconds per step
};

// A sex's name and the title of a winning character of it.
struct player_sex {
    const char *title;
    const char *winner;
};

inline constexpr int MAX_SEXES = 2;
inline constexpr byte SEX_FEMALE = 0;
inline constexpr byte SEX_MALE = 1;
extern const player_sex sex_info[MAX_SEXES];

extern player_type *p_ptr;
extern player_other *op_ptr;

// The chosen race, class, sex and spell table, set at birth and when a game is loaded;
// null before.
extern const player_race *rp_ptr;
extern const player_class *cp_ptr;
extern const player_sex *sp_ptr;
extern const player_magic *mp_ptr;

// Notice bits of player_type::notice.
inline constexpr u32b PN_COMBINE = 0x01;
inline constexpr u32b PN_REORDER = 0x02;
inline constexpr u32b PN_AUTOINSCRIBE = 0x04;
inline constexpr u32b PN_PICKUP = 0x08; // done by the player's turn, not by notice_stuff
inline constexpr u32b PN_SQUELCH = 0x10;

// Update bits of player_type::update.
inline constexpr u32b PU_BONUS = 0x00000001;       // the derived state
inline constexpr u32b PU_TORCH = 0x00000002;       // the light radius
inline constexpr u32b PU_HP = 0x00000010;          // maximum hit points
inline constexpr u32b PU_MANA = 0x00000020;        // maximum mana
inline constexpr u32b PU_SPELLS = 0x00000040;      // learnable spells
inline constexpr u32b PU_FORGET_VIEW = 0x00010000; // clear the view
inline constexpr u32b PU_UPDATE_VIEW = 0x00020000; // recompute the view
inline constexpr u32b PU_FORGET_FLOW = 0x00100000; // clear the noise flow
inline constexpr u32b PU_UPDATE_FLOW = 0x00200000; // recompute the noise flow
inline constexpr u32b PU_MONSTERS = 0x10000000;    // monster visibility
inline constexpr u32b PU_DISTANCE = 0x20000000;    // monster visibility and distances
inline constexpr u32b PU_PANEL = 0x80000000;       // the map panel follows the player

// Redraw bits of player_type::redraw.
inline constexpr u32b PR_MISC = 0x00000001;     // race and class
inline constexpr u32b PR_TITLE = 0x00000002;    // title
inline constexpr u32b PR_LEV = 0x00000004;      // level
inline constexpr u32b PR_EXP = 0x00000008;      // experience
inline constexpr u32b PR_STATS = 0x00000010;    // statistics
inline constexpr u32b PR_ARMOR = 0x00000020;    // armour class
inline constexpr u32b PR_HP = 0x00000040;       // hit points
inline constexpr u32b PR_MANA = 0x00000080;     // mana
inline constexpr u32b PR_GOLD = 0x00000100;     // gold
inline constexpr u32b PR_HEALTH = 0x00000800;   // tracked monster's health
inline constexpr u32b PR_SPEED = 0x00001000;    // speed
inline constexpr u32b PR_STUDY = 0x00002000;    // spells to learn
inline constexpr u32b PR_DEPTH = 0x00004000;    // depth
inline constexpr u32b PR_STATUS = 0x00008000;   // status line
inline constexpr u32b PR_DTRAP = 0x00010000;    // trap-detected area
inline constexpr u32b PR_STATE = 0x00020000;    // resting, repeating, searching
inline constexpr u32b PR_MAP = 0x00040000;      // the whole map
inline constexpr u32b PR_INVEN = 0x00080000;    // pack
inline constexpr u32b PR_EQUIP = 0x00100000;    // equipment
inline constexpr u32b PR_MESSAGE = 0x00200000;  // message log
inline constexpr u32b PR_MONSTER = 0x00400000;  // monster recall of the target
inline constexpr u32b PR_OBJECT = 0x00800000;   // object recall (no event of its own)
inline constexpr u32b PR_MONLIST = 0x01000000;  // visible monster list
inline constexpr u32b PR_BUTTONS = 0x02000000;  // on-screen mouse buttons
inline constexpr u32b PR_ITEMLIST = 0x04000000; // visible object list
