// The cell size a font file's name gives ("8X13.FON" holds an 8 by 13 font). Plain rules,
// no Win32.
#pragma once

// Upper-cases the file part of path (after its last ':' or '\') in place and returns it;
// wid is the number it starts with and hgt the number after its first 'X', each 0 when
// there is none.
char *analyze_font(char *path, int *wid, int *hgt);
