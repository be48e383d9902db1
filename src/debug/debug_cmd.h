// The debug commands: one key read after ^A, one command run. They make objects and
// monsters, edit and heal the character, move between levels and show what the level's
// grids and noise flow hold.
#pragma once

// Asks "Debug Command: " and runs the command of the key given, with the command count
// where the command takes one.
void do_cmd_debug();

// The help page of the debug keys.
void do_cmd_wiz_help();
// Cures everything, restores statistics, level, hit and spell points, and feeds.
void do_cmd_wiz_cure_all();
// Teleports the player next to the target, if there is one.
void do_cmd_wiz_bamf();
// Edits the statistics, gold and experience in turn; a cancel keeps what was set.
void do_cmd_wiz_change();
// Jumps to the level of the count, or asked for; the level loop makes it.
void do_cmd_wiz_jump();
// Makes every kind up to the count's level known.
void do_cmd_wiz_learn();
// Rolls the hit-point table again until it gives an ordinary life rating.
void do_cmd_rerate();
// Summons that many monsters of any race near the player.
void do_cmd_wiz_summon(int count);
// Places a monster of the race next to the player, with its escorts; at most ten tries.
void do_cmd_wiz_named(int r_idx, bool sleep);
// Removes every monster within the distance of the player.
void do_cmd_wiz_zap(int distance);
// Shows every monster within the distance until the player's next turn ends.
void do_cmd_wiz_unhide(int distance);
// Marks the panel's grids that have the grid flags asked for.
void do_cmd_wiz_query();
// Shows the noise flow one distance at a time.
void do_cmd_wiz_hack_zyx();
// Generation statistics, which this build does not collect.
void stats_collect();
