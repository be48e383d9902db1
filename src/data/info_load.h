// The thirteen info-array loaders and their headers: each loads one data file (or its
// cache) and points the array's globals at the result.
#pragma once

#include "core/types.h"
#include "data/info_parse.h"

extern info_header z_head; // limits
extern info_header f_head; // terrain
extern info_header k_head; // object kinds
extern info_header a_head; // artifacts
extern info_header e_head; // ego items
extern info_header r_head; // monster races
extern info_header v_head; // vaults
extern info_header p_head; // player races
extern info_header c_head; // player classes
extern info_header h_head; // history charts
extern info_header b_head; // store owners
extern info_header flavor_head;
extern info_header s_head; // spells

// The loaders. Start-up calls the limits first, since they size every other array, and the
// object kinds before the artifacts and classes, which name kinds. Each loads through
// init_info (ending the program on failure) and returns 0.
errr init_z_info();
errr init_f_info();
errr init_k_info();
errr init_a_info();
errr init_e_info();
errr init_r_info();
errr init_v_info();
errr init_p_info();
errr init_c_info();
errr init_h_info();
errr init_b_info();
errr init_flavor_info();
errr init_s_info();

// Parses one data file, named as its loader names it ("limits", "monster", ...), from the
// directory into its array and globals, with no cache and no fatal exit: for tests and
// content checks. The limits must be loaded first (by either way), and the object kinds
// before the artifacts and classes. Returns 0, a parse error code (error_line, error_idx
// and line_buf, INFO_LINE_SIZE bytes or null, tell where), or -1 for an unknown name or
// a file that cannot be opened. An array loaded again is released first.
errr parse_info_named(const char *dir, const char *name, char *line_buf);

// Releases every loaded array and sets the headers and globals back to empty.
void free_all_info();
