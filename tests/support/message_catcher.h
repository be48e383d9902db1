// Messages caught for a test: logged and shown on a headless terminal that never waits for
// a key, read back in the order they were shown.
//
//     message_catcher caught;
//     msg_print("Hello.");
//     EXPECT_EQ(caught.all(), std::vector<std::string>{"Hello."});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/test_term.h"

struct message_catcher {
    message_catcher();
    // Every message logged since, oldest first.
    std::vector<std::string> all() const;

    std::unique_ptr<test_term> tt;
};

// How often the text was logged, repeats included.
int times_logged(const std::string &text);
