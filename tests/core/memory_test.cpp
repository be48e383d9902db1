// Memory hooks, exhaustion and the always-on check.
#include "core/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/check.h"
#include "core/fatal.h"
#include "support/fatal_hooks.h"

// Exercises the allocation wrappers, the check macro and the quit and log hooks at their edges:
// null, zero sizes, exhaustion and a missing hook. Stub allocators that always return null
// simulate exhaustion, and failures are caught as the exceptions quit_called and
// check_failed_error. Hooks are globals, so a test installs the ones it depends on before the call
// under test.
static void *failing_alloc(std::size_t)
{
    return nullptr;
}
static void *failing_realloc(void *, std::size_t)
{
    return nullptr;
}
static void plain_free(void *p)
{
    std::free(p);
}

TEST(Memory, NullCases)
{
    EXPECT_EQ(mem_alloc(0), nullptr);
    EXPECT_EQ(mem_free(nullptr), nullptr);
    EXPECT_EQ(mem_realloc(nullptr, 10), nullptr);
    char *p = static_cast<char *>(mem_alloc(8));
    std::strcpy(p, "kept");
    EXPECT_EQ(mem_realloc(p, 0), nullptr);
    EXPECT_STREQ(p, "kept"); // the block stays allocated
    EXPECT_EQ(mem_free(p), nullptr);
    EXPECT_EQ(string_make(nullptr), nullptr);
    char *s = string_make("copy");
    EXPECT_STREQ(s, "copy");
    string_free(s);
}

TEST(Memory, ExhaustionIsFatal)
{
    // A set without a free hook is refused as a whole: the realloc hook passed beside it is not
    // installed either.
    EXPECT_FALSE(mem_set_hooks(failing_alloc, nullptr, failing_realloc));
    EXPECT_EQ(ralloc_aux, nullptr);
    ASSERT_TRUE(mem_set_hooks(failing_alloc, plain_free, failing_realloc));
    // The second pass needs a non-null pointer, since a null one returns null before any failure.
    // The address of a local will do because failing_realloc never touches it.
    for (int which = 0; which < 2; ++which) {
        try {
            if (which == 0)
                mem_alloc(16);
            else
                mem_realloc(reinterpret_cast<void *>(&which), 16);
            FAIL() << "no quit";
        } catch (const quit_called &e) {
            EXPECT_STREQ(e.what(), "Out of Memory!");
        }
    }
}

TEST(Check, FailureReportsConditionAndPlace)
{
    int m = 3;
    CRV_CHECK(m == 3);
    try {
        CRV_CHECK(m > 5);
        FAIL() << "no failure";
    } catch (const check_failed_error &e) {
        EXPECT_STREQ(e.what(), "m > 5");
        EXPECT_NE(e.location.find("memory_test.cpp:"), std::string::npos);
    }
}

static std::string logged;
static void record_plog(const char *text)
{
    logged = text;
}

TEST(Fatal, QuitPassesItsTextToTheHook)
{
    plog_aux = record_plog;
    plog("warned");
    EXPECT_EQ(logged, "warned");
    try {
        quit(nullptr);
        FAIL();
    } catch (const quit_called &e) {
        EXPECT_STREQ(e.what(), "");
    }
}

TEST(FatalDeathTest, QuitWithoutHookExits)
{
    quit_aux = nullptr;
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run.
    EXPECT_EXIT(quit("bad thing"), testing::ExitedWithCode(1), "bad thing");
    EXPECT_EXIT(quit(nullptr), testing::ExitedWithCode(0), "");
}
