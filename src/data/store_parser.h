// The store stock file: the kind tables from which stores 1-5 draw their stock.
#pragma once

#include "core/types.h"

struct file_handle;

// Makes the eight stores (stores_make) and reads the open store stock file into the
// tables of stores 1-5. line_buf (INFO_LINE_SIZE bytes) keeps the last line for the error
// report. Returns 0 or an error code of the data-file reader; error_line and error_idx
// (the store number as the file writes it) say where. Every one of stores 1-5 must get a
// table of at least one entry, filled to the size its "S:" line announces.
errr init_store_txt(file_handle *fp, char *line_buf);
