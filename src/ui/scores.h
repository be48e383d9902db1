// The high-score file: the best 100 finished characters, best first, as fixed records of
// text, replaced under a lock with the previous list kept beside it.
#pragma once

#include <cstddef>
#include <ctime>

#include "core/types.h"

// One entry: every field a NUL-terminated text in its slot, the record zeroed first.
struct score_record {
    char version[8];   // the version text, cut to 7 characters
    char points[10];   // "%9lu"
    char gold[10];     // "%9lu"
    char turn[10];     // "%9lu" of the game turn
    char date[10];     // "@%Y%m%d" of the local date of death, or "TODAY"
    char name[16];     // "%-.15s"
    char user[8];      // "%7u"; this platform keeps no user number and writes 0
    char sex[2];       // "m" or "f"
    char race[3];      // "%2d"
    char class_idx[3]; // "%2d"
    char level[4];     // "%3d"
    char depth[4];     // "%3d"
    char max_level[4]; // "%3d"
    char max_depth[4]; // "%3d"
    char cause[32];
};
static_assert(sizeof(score_record) == 128);

// The entries the file and every list in memory hold.
inline constexpr int MAX_HISCORES = 100;

// The current character's score: maximum experience and 100 a level of maximum depth.
u32b total_points();

// Zeroes n records and reads up to n whole records of "scores.raw" (of "scores.old" when
// a replacement was cut between its two renames); every slot is ended with a NUL. The
// number read.
int highscore_read(score_record *scores, int n);
// The slot the record belongs in: the first empty one or the first whose points are not
// above its own (so a new score goes above an equal one); the last when all are above.
int highscore_where(const score_record *entry, const score_record *scores, int n);
// Inserts the record at its slot, the last record falling off; the slot.
int highscore_add(const score_record *entry, score_record *scores, int n);
// The used records before the first empty one.
int highscore_count(const score_record *scores, int n);
// Replaces the file with the used records under the lock file, keeping the previous list
// as "scores.old"; true when the new list is in place. Each failure is a message.
bool highscore_write(const score_record *scores, int n);

// A record of the current character with the cause, dated by the time (null: "TODAY").
void build_score(score_record *entry, const char *cause, const std::time_t *when);
// Enters the dead character, unless cheats, wizardry, the automatic player or quitting
// keep it out (a message says which).
void enter_score(const std::time_t *when);
// Shows where the current character stands among the entries.
void predict_score();
// The list from the top, or the prediction while a character is in play.
void show_scores();
// Shows the entries from up to (not including) to, five a page, the entry at highlight in
// light green; a negative from is 0, a negative to 10, and to at most 100.
void display_scores_aux(const score_record *scores, int from, int to, int highlight);
