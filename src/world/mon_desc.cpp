// Monster names with articles, possessives and pronouns.
#include "world/mon_desc.h"

#include "core/front_end.h"
#include "core/strings.h"
#include "core/term.h"
#include "ui/prompt.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"

// The words for a monster named without its name, by mode & 7 and by gender (neuter,
// male, female).
static constexpr const char *pronouns[8][3] = {
    {"it", "he", "she"},
    {"it", "him", "her"},
    {"its", "his", "her"},
    {"itself", "himself", "herself"},
    {"something", "someone", "someone"},
    {"something", "someone", "someone"},
    {"something's", "someone's", "someone's"},
    {"itself", "himself", "herself"},
};

// 0 neuter, 1 male, 2 female.
static int gender_of(const monster_race *race)
{
    if (race->flags0 & RF0_FEMALE) return 2;
    if (race->flags0 & RF0_MALE) return 1;
    return 0;
}

// The rows of the map panel start one below the message line and leave the bottom row
// free; its columns start right of the 13-column sidebar.
static constexpr int PANEL_ROWS_LESS = 2;
static constexpr int PANEL_COLS_LESS = 14;

// Whether the grid lies outside the map panel of the active terminal.
static bool offscreen(int y, int x)
{
    if (!Term) return false;
    int rows = Term->height - PANEL_ROWS_LESS;
    int cols = Term->width - PANEL_COLS_LESS;
    if (use_bigtile) cols /= 2;
    return y < Term->offset_y || y >= Term->offset_y + rows || x < Term->offset_x ||
           x >= Term->offset_x + cols;
}

void monster_desc(char *desc, std::size_t max, const monster_type *mon, int mode)
{
    if (max == 0) return;
    const monster_race *race = &r_info[mon->race_idx];
    bool seen = (mode & MON_DESC_ASSUME_VISIBLE) || (!(mode & MON_DESC_ASSUME_HIDDEN) && mon->visible);
    bool pron = (seen && (mode & MON_DESC_PRONOUN_VISIBLE)) || (!seen && (mode & MON_DESC_PRONOUN_HIDDEN));

    if (!seen || pron) {
        my_strcpy(desc, pronouns[mode & 0x07][pron ? gender_of(race) : 0], max);
        return;
    }
    if ((mode & MON_DESC_POSSESSIVE) && (mode & MON_DESC_OBJECTIVE)) {
        my_strcpy(desc, pronouns[3][gender_of(race)], max);
        return;
    }

    const char *name = r_name + race->name;
    desc[0] = '\0';
    if (!(race->flags0 & RF0_UNIQUE)) {
        if (mode & MON_DESC_INDEF_VISIBLE)
            my_strcpy(desc, is_a_vowel(static_cast<unsigned char>(name[0])) ? "an " : "a ", max);
        else
            my_strcpy(desc, "the ", max);
    }
    my_strcat(desc, name, max);
    if (mode & MON_DESC_POSSESSIVE) my_strcat(desc, "'s", max);
    if (offscreen(mon->grid_y, mon->grid_x)) my_strcat(desc, " (offscreen)", max);
}
