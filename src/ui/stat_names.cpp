// The statistic labels.
#include "ui/stat_names.h"

// Defines two parallel label tables, five characters per entry, in one statistic order.
const char *const stat_names[A_MAX] = {"STR: ", "INT: ", "WIS: ", "DEX: ", "CON: ", "CHR: "};
const char *const stat_names_reduced[A_MAX] = {"Str: ", "Int: ", "Wis: ", "Dex: ", "Con: ", "Chr: "};
