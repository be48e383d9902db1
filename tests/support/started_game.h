// A game started from a copy of the shipped lib, for the savefile block tests: blocks
// written into bytes and read back from them, and a fresh start between the two.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/types.h"
#include "support/temp_dir.h"
#include "support/test_term.h"

class StartedGame : public ::testing::Test {
protected:
    temp_dir dir;
    std::string lib;
    std::unique_ptr<test_term> tt;
    std::unique_ptr<test_term> sub; // a subwindow, terminal 1

    void SetUp() override;
    void TearDown() override;

    // A game as start-up leaves it, before any character: shut down and started again.
    void restart();

    // The bytes a writer puts.
    static std::string written(void (*wr)());

    // What a reader made of bytes: its result, whether it took every byte and no more,
    // and the note it left on the screen.
    struct read_result {
        int code;
        bool consumed;
        std::string note;
    };
    read_result read(int (*rd)(u32b), const std::string &bytes, u32b version = 1);

private:
    void start();
};
