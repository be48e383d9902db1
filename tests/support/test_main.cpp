// The tests' main: every test starts from freshly reset globals.
#include <gtest/gtest.h>

#include "support/reset.h"

namespace {

class reset_listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override { reset_shared_globals(); }
};

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new reset_listener);
    reset_shared_globals();
    return RUN_ALL_TESTS();
}
