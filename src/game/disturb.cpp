// Disturbance, tracking and quest levels.
#include "game/disturb.h"

#include "data/quests.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "world/panel.h"

// Stops what the player does unattended and keeps the tracked indices of the side displays. Each
// activity is cleared only if it was under way, so an idle call raises no redraw or update flags.
// The tracking functions store an index and request its redraw, while is_quest only reads q_list.
void disturb(int cancel_search, int)
{
    if (p_ptr->command_rep) {
        p_ptr->command_rep = 0;
        p_ptr->redraw |= PR_STATE;
    }
    if (p_ptr->resting) {
        p_ptr->resting = 0;
        p_ptr->redraw |= PR_STATE;
    }
    if (p_ptr->running) {
        p_ptr->running = 0;
        if (op_ptr->opt[OPT_center_player]) verify_panel();
        p_ptr->update |= PU_TORCH;
    }
    if (cancel_search && p_ptr->searching) {
        p_ptr->searching = 0;
        // Search mode slows the player and sharpens the senses.
        p_ptr->update |= PU_BONUS;
        p_ptr->redraw |= PR_STATE;
    }
    if (op_ptr->opt[OPT_flush_disturb]) flush();
}

void health_track(int m_idx)
{
    p_ptr->health_who = static_cast<s16b>(m_idx);
    p_ptr->redraw |= PR_HEALTH;
}

void monster_race_track(int r_idx)
{
    p_ptr->monster_race_idx = static_cast<s16b>(r_idx);
    p_ptr->redraw |= PR_MONSTER;
}

void object_kind_track(int k_idx)
{
    p_ptr->object_kind_idx = static_cast<s16b>(k_idx);
    p_ptr->redraw |= PR_OBJECT;
}

bool is_quest(int level)
{
    // Level 0 is turned down first, so a q_list entry holding 0 cannot match.
    if (!level) return false;
    for (const quest_type &q : q_list)
        if (q.level == level) return true;
    return false;
}
