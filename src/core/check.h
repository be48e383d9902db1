// The always-on consistency check: a failed check reports its condition, file and line.
#pragma once

// Called with the failed condition's text, the source file and the line. The default
// reports through plog and ends the program; tests install one that throws.
using check_fail_hook = void (*)(const char *condition, const char *file, int line);
extern check_fail_hook check_fail_aux;

// Reports a failed check through check_fail_aux; if that returns, the program ends.
[[noreturn]] void check_failed(const char *condition, const char *file, int line);

// Stays on in every build: the game relies on these to stop before corrupting state.
#define CRV_CHECK(condition)                                                                                 \
    ((condition) ? static_cast<void>(0) : check_failed(#condition, __FILE__, __LINE__))
