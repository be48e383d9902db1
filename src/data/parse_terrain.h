// The terrain file's line parser.
#pragma once

#include "core/types.h"

struct info_header;

// The terrain keywords: entry i sets bit i of a feature's flags.
extern const char *const f_info_flags[32];

// Line parser of the terrain file (N, M, P, G, F, E and X lines into feature_type records).
errr parse_f_info(char *line, info_header *head);
