// The numbers of the game's options: code tests an option by its number, files name it.
#pragma once

// The 256 option slots fall in five ranges.
inline constexpr int OPT_MAX = 256;
inline constexpr int OPT_INTERFACE = 0; // interface and play options, 0-127
inline constexpr int OPT_BIRTH = 128;   // chosen when the character is created, 128-159
inline constexpr int OPT_CHEAT = 160;   // cheat options, 160-191
inline constexpr int OPT_ADULT = 192;   // the birth option 64 places below, fixed for the game, 192-223
inline constexpr int OPT_SCORE = 224;   // records the cheat option 64 places below, 224-255

// Interface and play options.
inline constexpr int OPT_rogue_like_commands = 0;
inline constexpr int OPT_quick_messages = 1;
inline constexpr int OPT_use_sound = 2;
inline constexpr int OPT_pickup_detail = 3;
inline constexpr int OPT_use_old_target = 4;
inline constexpr int OPT_pickup_always = 5;
inline constexpr int OPT_pickup_inven = 6;
inline constexpr int OPT_show_labels = 10;
inline constexpr int OPT_show_lists = 11;
inline constexpr int OPT_ring_bell = 14;
inline constexpr int OPT_show_flavors = 15;
inline constexpr int OPT_disturb_move = 20;
inline constexpr int OPT_disturb_near = 21;
inline constexpr int OPT_disturb_detect = 22;
inline constexpr int OPT_disturb_state = 23;
inline constexpr int OPT_view_perma_grids = 38;
inline constexpr int OPT_view_torch_grids = 39;
inline constexpr int OPT_flush_failure = 52;
inline constexpr int OPT_flush_disturb = 53;
inline constexpr int OPT_hilite_player = 59;
inline constexpr int OPT_view_yellow_lite = 60;
inline constexpr int OPT_view_bright_lite = 61;
inline constexpr int OPT_view_granite_lite = 62;
inline constexpr int OPT_view_special_lite = 63;
inline constexpr int OPT_easy_open = 64;
inline constexpr int OPT_easy_alter = 65;
inline constexpr int OPT_show_piles = 67;
inline constexpr int OPT_center_player = 68;
inline constexpr int OPT_auto_more = 71;
inline constexpr int OPT_hp_changes_color = 74;
inline constexpr int OPT_hide_squelchable = 75;
inline constexpr int OPT_squelch_worthless = 76;
inline constexpr int OPT_mouse_movement = 77;
inline constexpr int OPT_mouse_buttons = 78;

// Birth options.
inline constexpr int OPT_birth_maximize = 128;
inline constexpr int OPT_birth_randarts = 129;
inline constexpr int OPT_birth_money = 130;
inline constexpr int OPT_birth_ironman = 131;
inline constexpr int OPT_birth_no_stores = 132;
inline constexpr int OPT_birth_no_artifacts = 133;
inline constexpr int OPT_birth_no_stacking = 134;
inline constexpr int OPT_birth_no_preserve = 135;
inline constexpr int OPT_birth_no_stairs = 136;
inline constexpr int OPT_birth_feelings = 137;
inline constexpr int OPT_birth_ai_sound = 141;
inline constexpr int OPT_birth_ai_smell = 142;
inline constexpr int OPT_birth_ai_packs = 143;
inline constexpr int OPT_birth_ai_learn = 144;
inline constexpr int OPT_birth_ai_cheat = 145;
inline constexpr int OPT_birth_ai_smart = 146;

// Cheat options.
inline constexpr int OPT_cheat_peek = 160;
inline constexpr int OPT_cheat_hear = 161;
inline constexpr int OPT_cheat_room = 162;
inline constexpr int OPT_cheat_xtra = 163;
inline constexpr int OPT_cheat_know = 164;
inline constexpr int OPT_cheat_live = 165;

// Adult options: the birth choices as they stand for the game in progress.
inline constexpr int OPT_adult_maximize = 192;
inline constexpr int OPT_adult_randarts = 193;
inline constexpr int OPT_adult_ironman = 195;
inline constexpr int OPT_adult_no_stores = 196;
inline constexpr int OPT_adult_no_artifacts = 197;
inline constexpr int OPT_adult_no_stacking = 198;
inline constexpr int OPT_adult_no_preserve = 199;
inline constexpr int OPT_adult_no_stairs = 200;
inline constexpr int OPT_adult_ai_sound = 205;
inline constexpr int OPT_adult_ai_smell = 206;
inline constexpr int OPT_adult_ai_packs = 207;
inline constexpr int OPT_adult_ai_learn = 208;
inline constexpr int OPT_adult_ai_cheat = 209;
inline constexpr int OPT_adult_ai_smart = 210;

// Score options: set once a cheat option has been used.
inline constexpr int OPT_score_peek = 224;
inline constexpr int OPT_score_hear = 225;
inline constexpr int OPT_score_room = 226;
inline constexpr int OPT_score_xtra = 227;
inline constexpr int OPT_score_know = 228;
inline constexpr int OPT_score_live = 229;

static_assert(OPT_adult_maximize == OPT_birth_maximize + OPT_ADULT - OPT_BIRTH);
static_assert(OPT_score_live == OPT_cheat_live + OPT_SCORE - OPT_CHEAT);
