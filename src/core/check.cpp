// The always-on consistency check.
#include "core/check.h"

#include <cstdlib>

#include "core/fatal.h"
#include "core/formatter.h"

check_fail_hook check_fail_aux = nullptr;

void check_failed(const char *condition, const char *file, int line)
{
    // A hook that throws leaves from this line, so the report and the abort below are for one that
    // returns.
    if (check_fail_aux) check_fail_aux(condition, file, line);
    plog_fmt("Assertion failed: %s, file %s, line %d", condition, file, line);
    std::abort();
}
