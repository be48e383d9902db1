// The monster recall. For now it holds the race's name and description; what the player
// has learnt by fighting the race joins it with the monster memory.
#include "world/mon_recall.h"

#include "core/color.h"
#include "core/term.h"
#include "ui/message_line.h"
#include "ui/text_out.h"
#include "world/monster_race.h"

void screen_roff(int r_idx)
{
    message_flush();
    Term_erase(0, 1, 255);
    Term_gotoxy(0, 1);
    const monster_race *race = &r_info[r_idx];
    text_out_hook = text_out_to_screen;
    text_out_c(COLOR_WHITE, "%s", r_name + race->name);
    text_out("\n");
    if (race->text) text_out("%s", r_text + race->text);
    text_out_reset();
}
