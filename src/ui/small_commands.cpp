// Small commands: a note in the history, the version, one preference line and the level
// feeling again.
#include "ui/small_commands.h"

#include "core/version.h"
#include "data/option_numbers.h"
#include "player/history.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "ui/pref_file.h"
#include "ui/prompt.h"
#include "world/generate.h"

// Four short commands that each ask for or look up one piece of text and pass it on, to the
// message line, the history or the preference parser. They share no state, and a cancelled prompt
// ends a command with nothing changed.
static constexpr int LINE_SIZE = 80;

// The position is the feeling number, so the order must not change.
const char *const feeling_text[FEELING_TEXTS] = {
    "Looks like any other level.",
    "You feel there is something special here...",
    "You have a superb feeling about this level.",
    "You have an excellent feeling...",
    "You have a very good feeling...",
    "You have a good feeling...",
    "You feel a little lucky.",
    "You are unsure about this place.",
    "This place seems reasonably safe.",
    "This seems a quiet, peaceful place.",
    "This place looks uninteresting.",
};

void do_cmd_note()
{
    char note[LINE_SIZE] = "";
    if (!get_string("Note: ", note, sizeof note)) return;
    // An empty note, or one that starts with a blank, is no note.
    if (!note[0] || note[0] == ' ') return;
    msg_format("Note: %s", note);
    history_add(note, HISTORY_PLAYER_NOTE, 0);
}

void do_cmd_version()
{
    msg_format("You are playing %s %s.  Type '?' for more info.", VERSION_NAME, VERSION_STRING);
}

void do_cmd_pref()
{
    char line[LINE_SIZE] = "";
    if (!get_string("Pref: ", line, sizeof line)) return;
    process_pref_file_command(line);
}

void do_cmd_feeling()
{
    if (op_ptr->opt[OPT_birth_feelings]) return;
    // The town has a fixed text and never reads the feeling.
    if (p_ptr->depth == 0) {
        msg_print("Looks like a typical town.");
        return;
    }
    // Clamping keeps the index inside the table: -1 shows the first text and 12 shows the last,
    // number 10.
    int level = feeling;
    if (level < 0) level = 0;
    if (level >= FEELING_TEXTS) level = FEELING_TEXTS - 1;
    msg_print(feeling_text[level]);
}
