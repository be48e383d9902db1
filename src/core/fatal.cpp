// Warnings and fatal exits.
#include "core/fatal.h"

#include <cstdio>
#include <cstdlib>

void (*plog_aux)(const char *text) = nullptr;
void (*quit_aux)(const char *text) = nullptr;
const char *argv0 = nullptr;

void plog(const char *text)
{
    if (plog_aux) {
        plog_aux(text);
        return;
    }
    // A null argv0 prints as "?" and a null text as nothing, since handing null to a %s conversion
    // is undefined behaviour.
    std::fprintf(stderr, "%s: %s\n", argv0 ? argv0 : "?", text ? text : "");
}

void quit(const char *text)
{
    if (quit_aux) quit_aux(text);
    if (!text) std::exit(EXIT_SUCCESS);
    plog(text);
    std::exit(EXIT_FAILURE);
}
