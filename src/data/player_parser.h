// The line parsers of the race, class, history, owner and spell files.
#pragma once

#include "core/types.h"

struct info_header;
struct player_race;
struct player_class;

// The class keywords: bit i of a class's flags is keyword i.
extern const char *const c_info_flags[32];

errr parse_p_info(char *line, info_header *head); // races (player_race)
errr parse_c_info(char *line, info_header *head); // classes (player_class)
errr parse_h_info(char *line, info_header *head); // history charts (hist_type)
errr parse_b_info(char *line, info_header *head); // store owners (owner_type)
errr parse_s_info(char *line, info_header *head); // spells (spell_type)

// Reads ten numbers separated by ':' into skills; false, with skills untouched, when the
// text holds anything else or a number does not fit 16 bits.
bool parse_skills(s16b *skills, const char *text);

// Sets a race flag by keyword, trying the four object flag tables for the race's four
// words; 0, or PARSE_ERROR_INVALID_FLAG after "Unknown player flag '%s'.".
errr grab_one_racial_flag(player_race *race, const char *what);
// Sets a class flag by keyword; 0, or PARSE_ERROR_INVALID_FLAG after
// "Unknown player class flag '%s'.".
errr grab_one_class_flag(player_class *pclass, const char *what);
