// The character history list.
#include "player/history.h"

#include <cstring>

#include "core/formatter.h"
#include "core/term.h"
#include "core/memory.h"
#include "core/strings.h"
#include "game/game_state.h"
#include "objects/obj_desc.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "player/player.h"
#include "player/player_info.h"
#include "ui/inkey.h"
#include "ui/message_line.h"

// Keeps a growing array of the character's notable events and shows it in a scrolling viewer.
// Entries are appended through history_add_full, which creates or enlarges the array as needed;
// the first history_ctr of its history_size slots are in use. Artifact entries change their type
// flags later, as the artifact becomes known or is lost, and the viewer skips those merely found.
// Enlarging moves the array, so a pointer to an entry must not be held across an add.
history_entry *history_list = nullptr;
u32b history_ctr = 0;
u32b history_size = 0;

// The first entry the viewer shows, kept between views of one character's history.
static int history_first = 0;

// The room a new list starts with and grows by.
static constexpr u32b HISTORY_STEP = 10;

void history_init(u32b n)
{
    history_clear();
    history_set_num(n);
}

u32b history_get_num()
{
    return history_ctr;
}

void history_clear()
{
    history_list = static_cast<history_entry *>(mem_free(history_list));
    history_ctr = 0;
    history_size = 0;
    // The viewer's position belongs to the old list and could point past the end of a new one.
    history_first = 0;
}

// Only ever grows the list. A request no larger than the present size, including one cut down to
// HISTORY_MAX, returns false, and that is how a full list refuses new entries.
bool history_set_num(u32b n)
{
    if (n > HISTORY_MAX) n = HISTORY_MAX;
    if (n <= history_size) return false;
    auto *list = static_cast<history_entry *>(mem_alloc(n * sizeof(history_entry)));
    std::memset(list, 0, n * sizeof(history_entry));
    // Only the entries in use are copied; the new slots keep the zeros set above. Growing a full
    // list of 10 to 20 copies 10 and leaves 10 blank.
    if (history_list) std::memcpy(list, history_list, history_ctr * sizeof(history_entry));
    mem_free(history_list);
    history_list = list;
    history_size = n;
    return true;
}

bool history_add_full(u16b type, byte a_idx, s16b depth, s16b level, s32b when, const char *text)
{
    if (!history_list) history_init(HISTORY_STEP);
    if (history_ctr == history_size && !history_set_num(history_size + HISTORY_STEP)) return false;
    history_entry *entry = &history_list[history_ctr++];
    entry->type = type;
    entry->a_idx = a_idx;
    entry->depth = depth;
    entry->level = level;
    entry->turn = when;
    my_strcpy(entry->event, text, sizeof(entry->event));
    return true;
}

// The newest entry of the artifact, or null.
static history_entry *newest_of(byte a_idx)
{
    // The index is unsigned, so it is tested before it is decremented; an empty list ends the loop
    // at once, where a test for i >= 0 would never fail.
    for (u32b i = history_ctr; i-- > 0;)
        if (history_list[i].a_idx == a_idx) return &history_list[i];
    return nullptr;
}

bool history_is_artifact_logged(byte a_idx)
{
    for (u32b i = 0; i < history_ctr; i++) {
        const history_entry &e = history_list[i];
        // Lost entries do not count, so an artifact found again after its loss gets a new entry.
        if (e.a_idx == a_idx && !(e.type & HISTORY_ARTIFACT_LOST)) return true;
    }
    return false;
}

bool history_know_artifact(byte a_idx)
{
    history_entry *e = newest_of(a_idx);
    if (!e) return false;
    // Assigned, not or-ed: this drops the found flag that hides the entry, and a lost flag too.
    // Turn, depth and text stay those of the first find.
    e->type = HISTORY_ARTIFACT_KNOWN;
    return true;
}

bool history_lose_artifact(byte a_idx)
{
    history_entry *e = newest_of(a_idx);
    if (!e) return false;
    // Or-ed, so an entry still hidden as merely found stays hidden after the loss.
    e->type |= HISTORY_ARTIFACT_LOST;
    return true;
}

bool history_add(const char *text, u16b type, byte a_idx)
{
    return history_add_full(type, a_idx, p_ptr->depth, p_ptr->level, turn, text);
}

bool history_add_artifact(byte a_idx, bool known)
{
    object_type fake;
    object_wipe(&fake);
    // An artifact record with nothing in it is nothing to have found.
    if (!make_fake_artifact(&fake, a_idx)) return false;
    char name[80];
    object_desc(name, sizeof(name), &fake, true, ODESC_SPOIL);
    char text[HISTORY_TEXT_SIZE];
    strnfmt(text, sizeof(text), "Found %s", name);

    // A known artifact either reveals its current entry or gets a new visible one. An unknown one
    // is logged hidden, and only if it has no current entry.
    if (known) {
        if (history_is_artifact_logged(a_idx))
            history_know_artifact(a_idx);
        else
            history_add(text, HISTORY_ARTIFACT_KNOWN, a_idx);
        return true;
    }
    if (history_is_artifact_logged(a_idx)) return false;
    history_add(text, HISTORY_ARTIFACT_FOUND, a_idx);
    return true;
}

bool history_masked(int i)
{
    // No bounds check here: i must lie from 0 to history_ctr - 1.
    return (history_list[i].type & HISTORY_ARTIFACT_FOUND) != 0;
}

int last_printable_item()
{
    // The count is unsigned, so it is cast before subtracting; an empty list then starts at -1 and
    // returns -1.
    for (int i = static_cast<int>(history_ctr) - 1; i >= 0; i--)
        if (!history_masked(i)) return i;
    return -1;
}

// Fills rows 0 to 4, so the entries start at row 5; the column heads match the widths in
// history_display's format.
void print_history_header()
{
    const char *rule = "============================================================";
    put_str(format("%s the %s %s", op_ptr->full_name, p_name + rp_ptr->name, c_name + cp_ptr->name), 0, 0);
    put_str(rule, 1, 0);
    put_str("                   CHAR.  ", 2, 0);
    put_str("|   TURN  | DEPTH |LEVEL| EVENT", 3, 0);
    put_str(rule, 4, 0);
}

// The entry count visible entries on from i (back for a negative count), kept between
// 0 and the last visible entry; a step that finds no visible entry stays where it is.
static int history_step(int i, int count, int last)
{
    const int way = count < 0 ? -1 : 1;
    for (int left = count < 0 ? -count : count; left > 0; left--) {
        // i moves only once a visible entry is found. With entries 0 to 4 and 2 hidden, two steps
        // on from 1 land on 3 and then 4; a third finds nothing and stays on 4.
        int j = i + way;
        while (j >= 0 && j < static_cast<int>(history_ctr) && history_masked(j))
            j += way;
        if (j < 0 || j >= static_cast<int>(history_ctr)) break;
        i = j;
    }
    if (i > last) i = last;
    return i < 0 ? 0 : i;
}

void history_display()
{
    int w, h;
    Term_get_size(&w, &h);
    // Five header rows and the prompt row are taken off: a height of 24 leaves 18 entries, on rows
    // 5 to 22.
    const int page = h - 6;
    const int last = last_printable_item();
    // The list may have changed since the last view: start on a shown entry.
    if (history_first > last) history_first = last < 0 ? 0 : last;
    // The entry at last is visible and not before history_first, so one step forward is sure to
    // find a shown entry.
    if (last >= 0 && history_masked(history_first)) history_first = history_step(history_first, 1, last);
    screen_save();

    for (;;) {
        Term_clear();
        print_history_header();
        int row = 0;
        // i counts all entries but row only the printed ones, so hidden entries leave no gaps.
        for (int i = history_first; i < static_cast<int>(history_ctr) && row < page; i++) {
            if (history_masked(i)) continue;
            const history_entry &e = history_list[i];
            const char *lost = (e.type & HISTORY_ARTIFACT_LOST) ? " (LOST)" : "";
            put_str(format("%10d%7d'%5d   %s%s", e.turn, e.depth * 50, e.level, e.event, lost), 5 + row, 0);
            row++;
        }
        prt("[Arrow keys scroll, p for previous page, n for next page, ESC to exit.]", h - 1, 0);

        const char key = inkey();
        if (key == KEY_ESCAPE) break;
        // A plain char may be signed; the cast keeps key codes above 127 positive so that they can
        // match their cases.
        switch (static_cast<byte>(key)) {
        case 'n': history_first = history_step(history_first, page, last); break;
        case 'p': history_first = history_step(history_first, -page, last); break;
        case KEY_ARROW_DOWN: history_first = history_step(history_first, 1, last); break;
        case KEY_ARROW_UP: history_first = history_step(history_first, -1, last); break;
        default: break;
        }
    }
    screen_load();
}
