// Catching the messages of a test.
#include "support/message_catcher.h"

#include "core/message_log.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "player/player.h"

// Readies the log, a headless terminal and the auto_more option for a test, then reads the log
// back by age, where age 0 is the newest message.
message_catcher::message_catcher() : tt(std::make_unique<test_term>())
{
    messages_init();
    character_generated = true;
    op_ptr->opt[OPT_auto_more] = true;
}

std::vector<std::string> message_catcher::all() const
{
    std::vector<std::string> out;
    // Counting the age down to 0 gives oldest first.
    for (int age = messages_num() - 1; age >= 0; age--)
        out.emplace_back(message_str(static_cast<u16b>(age)));
    return out;
}

int times_logged(const std::string &text)
{
    int n = 0;
    // One entry can stand for repeats: matches with counts 3 and 1 give 4.
    for (int age = 0; age < messages_num(); age++)
        if (text == message_str(static_cast<u16b>(age))) n += message_count(static_cast<u16b>(age));
    return n;
}
