// Where the Windows program finds its files: the INI file and the library beside the
// program, and a savefile named on the command line. Plain text rules, no Win32.
#pragma once

#include <cstddef>

// The INI file of a program path: its last four characters (".EXE") replaced by ".INI".
// False when the path is shorter than four characters or the result does not fit.
bool ini_path_for_program(const char *program, char *out, std::size_t size);

// The library directory of a program path: the path cut after its last backslash, then
// "lib\". False when the result does not fit.
bool lib_path_for_program(const char *program, char *out, std::size_t size);

// The savefile a command line names: leading blanks skipped, then a quoted path up to
// its closing quote (Windows quotes paths that hold blanks), or else the text up to the
// first blank. False (out empty) when the line names nothing or the name does not fit.
bool save_file_from_command_line(const char *line, char *out, std::size_t size);
