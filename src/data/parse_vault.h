// The vault file's line parser.
#pragma once

#include "core/types.h"

struct info_header;

// Line parser of the vault file (N, X and D lines into vault_type records). A map must be
// exactly height rows of width characters; that is checked at each row once the size is
// known, and for the whole map when the next record opens.
errr parse_v_info(char *line, info_header *head);
// Run once the vault file has been read: checks the map of the last record.
errr finish_v_info(info_header *head);
