// Throwing quit and check hooks for tests.
#include "support/fatal_hooks.h"

#include "core/check.h"
#include "core/fatal.h"

// Throws from the quit and check hooks; a null quit text becomes "", since a string must not be
// built from a null pointer.
static void test_quit(const char *text)
{
    throw quit_called(text ? text : "");
}

static void test_check_fail(const char *condition, const char *file, int line)
{
    throw check_failed_error(condition, std::string(file) + ":" + std::to_string(line));
}

void install_test_fatal_hooks()
{
    quit_aux = test_quit;
    check_fail_aux = test_check_fail;
}
