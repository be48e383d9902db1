// The high-score file, the entry at death, the prediction and the list screens.
#include "ui/scores.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "core/clock.h"
#include "core/color.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "core/term.h"
#include "core/version.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "data/paths.h"
#include "game/game_state.h"
#include "player/player.h"
#include "player/player_info.h"
#include "ui/inkey.h"
#include "ui/message_line.h"

// The score options: the marks the cheat options leave.
static constexpr int SCORE_OPTIONS = 32;

// The refusals' texts of the causes that keep a score out.
static constexpr char CAUSE_INTERRUPTED[] = "Interrupting";
// do_cmd_suicide puts this same text in died_from, for suicide and for retiring alike.
// score_refusal compares the whole string, so the two must stay identical.
static constexpr char CAUSE_QUIT[] = "Quitting";

// For maximum experience 5000 and maximum depth 12 this gives 5000 + 100 * 12 = 6200.
u32b total_points()
{
    return static_cast<u32b>(p_ptr->max_exp) + 100u * static_cast<u32b>(p_ptr->max_depth);
}

// The path of one of the score files in the apex directory; false when it has none or the
// path would be cut.
static bool score_path(char *buf, std::size_t size, const char *leaf)
{
    if (!CARNVEL_DIR_APEX) return false;
    return path_build(buf, size, CARNVEL_DIR_APEX, leaf) < size;
}

// Ends every slot of the record with a NUL, so a damaged file's text stays in its slot.
static void end_slots(score_record *r)
{
    // fields and sizes are parallel lists: a slot and its size must have the same index, and a
    // slot added to score_record needs a place in both. A mismatch would put the NUL in the wrong
    // byte.
    char *fields[] = {r->version, r->points, r->gold,      r->turn,      r->date,
                      r->name,    r->user,   r->sex,       r->race,      r->class_idx,
                      r->level,   r->depth,  r->max_level, r->max_depth, r->cause};
    const std::size_t sizes[] = {sizeof r->version,   sizeof r->points,    sizeof r->gold,  sizeof r->turn,
                                 sizeof r->date,      sizeof r->name,      sizeof r->user,  sizeof r->sex,
                                 sizeof r->race,      sizeof r->class_idx, sizeof r->level, sizeof r->depth,
                                 sizeof r->max_level, sizeof r->max_depth, sizeof r->cause};
    for (std::size_t i = 0; i < std::size(fields); i++)
        fields[i][sizes[i] - 1] = '\0';
}

int highscore_read(score_record *scores, int n)
{
    // Clearing comes before the early returns because callers ignore the count and use the array
    // as it stands: an empty version is what ends the list for highscore_where and
    // highscore_count.
    std::memset(scores, 0, sizeof(score_record) * static_cast<std::size_t>(n));
    char raw[1024];
    char old[1024];
    if (!score_path(raw, sizeof raw, "scores.raw") || !score_path(old, sizeof old, "scores.old")) return 0;
    // Without "scores.raw" a write stopped between its renames: the previous list is the
    // one in "scores.old".
    file_handle *f = file_open(raw, MODE_READ, -1);
    if (!f && !file_exists(raw)) f = file_open(old, MODE_READ, -1);
    if (!f) return 0;

    int count = 0;
    while (count < n) {
        score_record r;
        // A short read ends the list and drops the partial record: with 128-byte records a file of
        // 300 bytes gives two entries, and its last 44 bytes are ignored.
        if (file_read(f, reinterpret_cast<char *>(&r), sizeof r) != static_cast<long>(sizeof r)) break;
        end_slots(&r);
        scores[count++] = r;
    }
    file_close(f);
    return count;
}

static unsigned long points_of(const score_record *r)
{
    return std::strtoul(r->points, nullptr, 10);
}

int highscore_where(const score_record *entry, const score_record *scores, int n)
{
    // The list must already be in falling order and n at least 1. With points 900, 500, 500 and
    // 200, an entry of 500 gets slot 1, above both equals; an entry of 100 gets slot 4 if the
    // record there is empty.
    const unsigned long points = points_of(entry);
    for (int i = 0; i < n; i++)
        if (!scores[i].version[0] || points_of(&scores[i]) <= points) return i;
    return n - 1;
}

int highscore_add(const score_record *entry, score_record *scores, int n)
{
    // Records move down from the end, so each is copied before its place is overwritten; running
    // upwards would repeat one record through the rest of the list. At slot n - 1 nothing moves
    // and the entry replaces the last record.
    const int slot = highscore_where(entry, scores, n);
    for (int i = n - 1; i > slot; i--)
        scores[i] = scores[i - 1];
    scores[slot] = *entry;
    return slot;
}

int highscore_count(const score_record *scores, int n)
{
    int count = 0;
    while (count < n && scores[count].version[0])
        count++;
    return count;
}

bool highscore_write(const score_record *scores, int n)
{
    char raw[1024], old[1024], lock[1024], fresh[1024];
    if (!score_path(raw, sizeof raw, "scores.raw") || !score_path(old, sizeof old, "scores.old") ||
        !score_path(lock, sizeof lock, "scores.lok") || !score_path(fresh, sizeof fresh, "scores.new")) {
        msg_print("Failed to open new scorefile for writing.");
        return false;
    }
    const int count = highscore_count(scores, n);

    // The lock is the mere presence of the file. One left by a run that stopped midway keeps
    // refusing writes until it is removed.
    if (file_exists(lock)) {
        msg_print("Lock file in place for scorefile; not writing.");
        return false;
    }
    file_handle *lok = file_open(lock, MODE_WRITE, FTYPE_RAW);
    if (!lok) {
        msg_print("Failed to create lock for scorefile; not writing.");
        return false;
    }
    // From here on every way out must call this, or the next write would find the lock. The handle
    // is closed first because some systems do not delete an open file.
    const auto unlock = [&] {
        file_close(lok);
        file_delete(lock);
    };

    file_handle *f = file_open(fresh, MODE_WRITE, FTYPE_RAW);
    if (!f) {
        msg_print("Failed to open new scorefile for writing.");
        unlock();
        return false;
    }
    // A cut list must never take the place of the whole one.
    const bool written = file_write(f, reinterpret_cast<const char *>(scores),
                                    sizeof(score_record) * static_cast<std::size_t>(count));
    // Closing can fail too, when buffered data reaches the disk, so its result counts as much as
    // the write's. It also runs after a failed write, to release the handle before the file is
    // deleted.
    const bool closed = file_close(f);
    if (!written || !closed) {
        file_delete(fresh);
        msg_print("Failed to write new scorefile.");
        unlock();
        return false;
    }

    bool placed = true;
    // The order matters: the old copy makes room, the current list becomes scores.old, then the
    // new one takes its name. Between the two moves scores.raw is missing and highscore_read falls
    // back on scores.old. Failures of the first two steps are just reported; the result depends on
    // the last move alone.
    if (file_exists(old) && !file_delete(old)) msg_print("Couldn't delete old scorefile");
    if (file_exists(raw) && !file_move(raw, old)) msg_print("Couldn't move old scores.raw out of the way");
    if (!file_move(fresh, raw)) {
        msg_print("Couldn't rename new scorefile to scores.raw");
        placed = false;
    }
    unlock();
    return placed;
}

void build_score(score_record *entry, const char *cause, const std::time_t *when)
{
    // The record goes to the file byte for byte, so zeroing it keeps leftover memory out of the
    // bytes behind each text.
    std::memset(entry, 0, sizeof *entry);
    strnfmt(entry->version, sizeof entry->version, "%s", VERSION_STRING);
    strnfmt(entry->points, sizeof entry->points, "%9lu", static_cast<unsigned long>(total_points()));
    strnfmt(entry->gold, sizeof entry->gold, "%9lu", static_cast<unsigned long>(p_ptr->gold));
    strnfmt(entry->turn, sizeof entry->turn, "%9lu", static_cast<unsigned long>(turn));

    // The "@", four digits of the year, two of the month and two of the day make 9 characters,
    // which with the NUL fill the slot exactly. "TODAY" also stands in when the time cannot be
    // converted.
    std::tm local{};
    if (when && wall_clock_local(*when, &local))
        std::strftime(entry->date, sizeof entry->date, "@%Y%m%d", &local);
    else
        my_strcpy(entry->date, "TODAY", sizeof entry->date);

    strnfmt(entry->name, sizeof entry->name, "%-.15s", op_ptr->full_name);
    strnfmt(entry->user, sizeof entry->user, "%7u", 0u);
    strnfmt(entry->sex, sizeof entry->sex, "%c", p_ptr->sex == SEX_MALE ? 'm' : 'f');
    strnfmt(entry->race, sizeof entry->race, "%2d", p_ptr->race);
    strnfmt(entry->class_idx, sizeof entry->class_idx, "%2d", p_ptr->class_idx);
    strnfmt(entry->level, sizeof entry->level, "%3d", p_ptr->level);
    strnfmt(entry->depth, sizeof entry->depth, "%3d", p_ptr->depth);
    strnfmt(entry->max_level, sizeof entry->max_level, "%3d", p_ptr->max_level);
    strnfmt(entry->max_depth, sizeof entry->max_depth, "%3d", p_ptr->max_depth);
    my_strcpy(entry->cause, cause, sizeof entry->cause);
}

// Why the character may not be entered, or null.
static const char *score_refusal()
{
    for (int i = 0; i < SCORE_OPTIONS; i++)
        if (op_ptr->opt[OPT_SCORE + i]) return "Score not registered for cheaters.";
    if (p_ptr->noscore & (NOSCORE_WIZARD | NOSCORE_DEBUG)) return "Score not registered for wizards.";
    if (p_ptr->noscore & NOSCORE_VORKEL) return "Score not registered for vorkels.";
    // A winner is exempt from both tests on the cause, because retiring also sets it to "Quitting"
    // and would otherwise be refused.
    if (!p_ptr->total_winner && !std::strcmp(p_ptr->died_from, CAUSE_INTERRUPTED))
        return "Score not registered due to interruption.";
    if (!p_ptr->total_winner && !std::strcmp(p_ptr->died_from, CAUSE_QUIT))
        return "Score not registered due to quitting.";
    return nullptr;
}

// died_from is used as it stands now, both for the refusal and for the record, so the cause of
// death must be set before this call.
void enter_score(const std::time_t *when)
{
    if (const char *refusal = score_refusal()) {
        msg_print(refusal);
        message_flush();
        return;
    }
    score_record entry;
    build_score(&entry, p_ptr->died_from, when);
    score_record scores[MAX_HISCORES];
    highscore_read(scores, MAX_HISCORES);
    highscore_add(&entry, scores, MAX_HISCORES);
    highscore_write(scores, MAX_HISCORES);
}

void predict_score()
{
    score_record scores[MAX_HISCORES];
    highscore_read(scores, MAX_HISCORES);
    score_record entry;
    build_score(&entry, "nobody (yet!)", nullptr);

    // A dead character is in the file already; a living one is placed in memory only.
    const int slot = p_ptr->is_dead ? highscore_where(&entry, scores, MAX_HISCORES)
                                    : highscore_add(&entry, scores, MAX_HISCORES);
    // A place in the first ten is shown with the top fifteen. A lower one gets the top five, then
    // up to nine entries around it: slot 40 shows indices 38 to 46, titled from position 39, with
    // the character third on the page.
    if (slot < 10) {
        display_scores_aux(scores, 0, 15, slot);
    } else {
        display_scores_aux(scores, 0, 5, -1);
        display_scores_aux(scores, slot - 2, slot + 7, slot);
    }
}

void show_scores()
{
    screen_save();
    if (character_generated) {
        predict_score();
    } else {
        score_record scores[MAX_HISCORES];
        highscore_read(scores, MAX_HISCORES);
        display_scores_aux(scores, 0, MAX_HISCORES, -1);
    }
    screen_load();
    Term_fresh();
}

// The text with its leading blanks skipped.
static const char *skip_blanks(const char *text)
{
    while (*text == ' ')
        text++;
    return text;
}

// The name of a race or class index read back from a record, "?" when the tables have no
// such entry.
static const char *race_name(int idx)
{
    // The index was parsed from a file's text and may not fit the tables now loaded, so it is
    // checked before use. The name found there is an offset into the text block p_name.
    if (!p_info || !z_info || idx < 0 || idx >= z_info->p_max) return "?";
    return p_name + p_info[idx].name;
}

static const char *class_name(int idx)
{
    if (!c_info || !z_info || idx < 0 || idx >= z_info->c_max) return "?";
    return c_name + c_info[idx].name;
}

static int number_of(const char *text)
{
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

// One entry on the three rows from row.
static void display_score(const score_record *r, int place, int row, byte attr)
{
    const int level = number_of(r->level);
    const int max_level = number_of(r->max_level);
    const int depth = number_of(r->depth);
    const int max_depth = number_of(r->max_depth);

    char line[160];
    char more[32];
    // Place and dot take 4 columns, the points 9, and two blanks follow, so the name starts at
    // column 15. The two rows below are put at that column to line up with it.
    strnfmt(line, sizeof line, "%3d.%9s  %s the %s %s, Level %d", place, r->points, r->name,
            race_name(number_of(r->race)), class_name(number_of(r->class_idx)), level);
    if (level < max_level) {
        strnfmt(more, sizeof more, " (Max %d)", max_level);
        my_strcat(line, more, sizeof line);
    }
    c_put_str(attr, line, row, 0);

    if (depth)
        strnfmt(line, sizeof line, "Killed by %s on dungeon level %d", r->cause, depth);
    else
        strnfmt(line, sizeof line, "Killed by %s in the town", r->cause);
    if (depth < max_depth) {
        strnfmt(more, sizeof more, " (Max %d)", max_depth);
        my_strcat(line, more, sizeof line);
    }
    c_put_str(attr, line, row + 1, 15);

    char date[16];
    const char *d = skip_blanks(r->date);
    // A stored date is "@" and eight digits; pieces of 4, 2 and 2 digits start at offsets 1, 5 and
    // 7 and are joined with dashes. Other text, such as "TODAY", is shown as it stands.
    bool dated = d[0] == '@' && std::strlen(d) == 9;
    for (int i = 1; dated && i < 9; i++)
        dated = d[i] >= '0' && d[i] <= '9';
    if (dated)
        strnfmt(date, sizeof date, "%.4s-%.2s-%.2s", d + 1, d + 5, d + 7);
    else
        my_strcpy(date, d, sizeof date);
    strnfmt(line, sizeof line, "(User %s, Date %s, Gold %s, Turn %s).", skip_blanks(r->user), date,
            skip_blanks(r->gold), skip_blanks(r->turn));
    c_put_str(attr, line, row + 2, 15);
}

void display_scores_aux(const score_record *scores, int from, int to, int highlight)
{
    if (from < 0) from = 0;
    if (to < 0) to = 10;
    if (to > MAX_HISCORES) to = MAX_HISCORES;
    // The count runs over MAX_HISCORES records, so scores must point to a full list whatever range
    // is asked for. Since to is cut to the count, an empty list draws nothing and waits for no
    // key.
    const int count = highscore_count(scores, MAX_HISCORES);
    if (to > count) to = count;

    for (int page = from; page < to; page += 5) {
        Term_clear();
        char title[64];
        strnfmt(title, sizeof title, "%s Hall of Fame", VERSION_NAME);
        put_str(title, 0, 26);
        if (page) {
            // Column 40, unless the title reaches it: then one column after the title.
            const int col = std::max(40, 26 + static_cast<int>(std::strlen(title)) + 1);
            strnfmt(title, sizeof title, "(from position %d)", page + 1);
            put_str(title, 0, col);
        }
        // An entry takes three rows and a blank one: the five start at rows 2, 6, 10, 14 and 18,
        // and the last ends at row 20, clear of the prompt on row 23.
        for (int k = 0; k < 5 && page + k < to; k++) {
            const int i = page + k;
            display_score(&scores[i], i + 1, 4 * k + 2, i == highlight ? COLOR_L_GREEN : COLOR_WHITE);
        }
        prt("[Press ESC to exit, any other key to continue.]", 23, 17);
        const char key = inkey();
        prt("", 23, 0);
        if (key == KEY_ESCAPE) return;
    }
}
