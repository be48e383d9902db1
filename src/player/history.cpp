// The character history list.
#include "player/history.h"

#include <cstring>

#include "core/formatter.h"
#include "core/memory.h"
#include "core/strings.h"
#include "game/game_state.h"
#include "objects/obj_desc.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "player/player.h"

history_entry *history_list = nullptr;
u32b history_ctr = 0;
u32b history_size = 0;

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
}

bool history_set_num(u32b n)
{
    if (n > HISTORY_MAX) n = HISTORY_MAX;
    if (n <= history_size) return false;
    auto *list = static_cast<history_entry *>(mem_alloc(n * sizeof(history_entry)));
    std::memset(list, 0, n * sizeof(history_entry));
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
    for (u32b i = history_ctr; i-- > 0;)
        if (history_list[i].a_idx == a_idx) return &history_list[i];
    return nullptr;
}

bool history_is_artifact_logged(byte a_idx)
{
    for (u32b i = 0; i < history_ctr; i++) {
        const history_entry &e = history_list[i];
        if (e.a_idx == a_idx && !(e.type & HISTORY_ARTIFACT_LOST)) return true;
    }
    return false;
}

bool history_know_artifact(byte a_idx)
{
    history_entry *e = newest_of(a_idx);
    if (!e) return false;
    e->type = HISTORY_ARTIFACT_KNOWN;
    return true;
}

bool history_lose_artifact(byte a_idx)
{
    history_entry *e = newest_of(a_idx);
    if (!e) return false;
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
    char name[80] = "";
    if (make_fake_artifact(&fake, a_idx)) object_desc(name, sizeof(name), &fake, true, ODESC_SPOIL);
    char text[HISTORY_TEXT_SIZE];
    strnfmt(text, sizeof(text), "Found %s", name);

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
