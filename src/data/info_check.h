// Checks of an info array's records as a cache hands them back: a cache is a file like any
// other, so before its records are used every string offset must lie inside its pool and
// every number the game uses as an index must lie inside its table, as the parsers ensure
// for the records they fill. A check that fails makes the loader refuse the cache and parse
// the text file instead.
#pragma once

#include "data/info_parse.h"

// The check of the records of a data file, named as its loader names it ("limits",
// "monster", ...); null for any other name.
check_info_fn info_check_for(const char *file);
