// Questions on the top row: yes/no, one key, a quantity, a line of text, a name, a file
// name, and a pause.
#include "ui/prompt.h"

#include "core/check.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "data/paths.h"
#include "data/randname.h"
#include "player/player.h"
#include "player/redraw.h"
#include "ui/button.h"
#include "ui/color_names.h"
#include "ui/command_repeat.h"
#include "ui/inkey.h"
#include "ui/message_line.h"

#include <cctype>
#include <cstdint>
#include <cstring>

// The line editor never runs past this column.
static constexpr int FIELD_EDGE = 80;

bool (*get_file)(const char *suggested_name, char *path, std::size_t len) = get_file_text;

bool is_a_vowel(int ch)
{
    switch (ch) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U': return true;
    default: return false;
    }
}

// Between keys *curs <= *textlen < len holds and buf[*textlen] is the terminator; a replacement
// handler must keep this too, as askfor_aux draws from these values.
bool askfor_aux_keypress(char *buf, std::size_t len, std::size_t *curs, std::size_t *textlen, char keypress,
                         bool firsttime)
{
    // isprint is undefined for a negative char, so the key is tested as a byte.
    const byte key = static_cast<byte>(keypress);
    switch (key) {
    // True ends the editing but does not mean success: buf keeps its edited text, and askfor_aux
    // recognises the cancel by the key itself.
    case KEY_ESCAPE: *curs = 0; return true;

    case '\n':
    case '\r': *curs = *textlen; return true;

    case KEY_ARROW_LEFT:
        if (firsttime) *curs = 0;
        if (*curs > 0) (*curs)--;
        return false;

    case KEY_ARROW_RIGHT:
        // The cursor starts at 0, so a first Right jumps to the end, where typing then appends to
        // the default.
        if (firsttime)
            *curs = *textlen;
        else if (*curs < *textlen)
            (*curs)++;
        return false;

    case 8:
    case 127:
        // Backspace as the first key drops the whole default, not one character.
        if (firsttime) {
            buf[0] = '\0';
            *curs = *textlen = 0;
        } else if (*curs > 0) {
            // The count includes the terminator: in "abcd" with the cursor at 2, the three bytes
            // "cd" and the null move to index 1, leaving "acd" and the cursor at 1.
            std::memmove(buf + *curs - 1, buf + *curs, *textlen - *curs + 1);
            (*curs)--;
            (*textlen)--;
        }
        return false;

    default:
        if (!std::isprint(key)) {
            bell("Illegal edit key!");
            return false;
        }
        if (firsttime) {
            buf[0] = '\0';
            *curs = *textlen = 0;
        }
        if (*curs == *textlen) {
            // One byte stays free for the terminator, so a len of 7 takes six characters; further
            // keys are dropped without a bell.
            if (*curs + 1 < len) {
                buf[(*curs)++] = keypress;
                buf[*curs] = '\0';
                (*textlen)++;
            }
        } else if (*textlen + 1 < len) {
            // Opens a gap, terminator included: "ac" with the cursor at 1 becomes "abc" when b is
            // typed, the cursor moving to 2.
            std::memmove(buf + *curs + 1, buf + *curs, *textlen - *curs + 1);
            buf[(*curs)++] = keypress;
            (*textlen)++;
        }
        return false;
    }
}

bool askfor_aux(char *buf, std::size_t len, askfor_keypress_fn keypress_h)
{
    if (!keypress_h) keypress_h = askfor_aux_keypress;
    // With a len of 0, len - 1 below would wrap round.
    CRV_CHECK(len > 0);

    int x, y;
    Term_locate(&x, &y);
    if (x < 0 || x >= FIELD_EDGE) x = 0;
    // At column 60 a len of 80 shrinks to 20, which is 19 characters and the terminator. The
    // handler gets this smaller len.
    if (x + len > static_cast<std::size_t>(FIELD_EDGE)) len = static_cast<std::size_t>(FIELD_EDGE - x);

    // Must follow the shrinking of len: a default too long for the field is cut in the caller's
    // buffer, even if the player then cancels.
    buf[len - 1] = '\0';
    std::size_t textlen = std::strlen(buf);
    std::size_t curs = 0;

    // The default answer, in yellow until the first key.
    Term_erase(x, y, static_cast<int>(len));
    Term_putstr(x, y, -1, COLOR_YELLOW, buf);

    char ch = 0;
    bool firsttime = true;
    bool done = false;
    while (!done) {
        Term_gotoxy(x + static_cast<int>(curs), y);
        ch = inkey();
        done = keypress_h(buf, len, &curs, &textlen, ch, firsttime);
        // The whole field is blanked first, since the text may have become shorter.
        Term_erase(x, y, static_cast<int>(len));
        Term_putstr(x, y, -1, COLOR_WHITE, buf);
        firsttime = false;
    }
    // The handler returns true for Enter and Escape alike, so the last key decides.
    return ch != KEY_ESCAPE;
}

bool get_string(const char *prompt, char *buf, std::size_t len)
{
    // Pending messages go first, as the prompt takes over row 0. askfor_aux then starts its field
    // at the cursor, so nothing may move it after the prompt is printed.
    message_flush();
    prt(prompt, 0, 0);
    const bool res = askfor_aux(buf, len, nullptr);
    prt("", 0, 0);
    return res;
}

bool get_name_keypress(char *buf, std::size_t buflen, std::size_t *curs, std::size_t *len, char keypress,
                       bool firsttime)
{
    if (keypress != '*') return askfor_aux_keypress(buf, buflen, curs, len, keypress, firsttime);

    // A field too short for a name of four letters takes no random one.
    const std::size_t longest = buflen > 8 ? 8 : buflen - 1;
    // A buflen of 12 gives a longest name of 8, one of 5 gives 4, and one of 4 gives 3 and is
    // refused with the text unchanged.
    if (longest < 4) return false;
    *len = randname_make(RANDNAME_VANDRELL, 4, longest, buf, buflen);
    buf[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(buf[0])));
    *curs = 0;
    return false;
}

bool get_name(char *buf, std::size_t buflen)
{
    message_flush();
    prt("Enter a name for your character (* for a random name): ", 0, 0);
    my_strcpy(buf, op_ptr->full_name, buflen);
    const bool res = askfor_aux(buf, buflen, get_name_keypress);
    prt("", 0, 0);
    // The editor works directly in buf, so a cancel has to undo its changes. full_name is not
    // written here; storing a new name is up to the caller.
    if (!res) my_strcpy(buf, op_ptr->full_name, buflen);
    return res;
}

// The leading decimal number of text (0 for none), held within the range of int.
static long parse_count(const char *text)
{
    const char *s = text;
    while (*s == ' ')
        s++;
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+') s++;
    // Digits stop counting once n reaches 100000000, so the largest result is 999999999, which
    // fits a 32-bit long. Reading ends at the first other character: "12a" gives 12.
    long n = 0;
    for (; std::isdigit(static_cast<unsigned char>(*s)); s++)
        if (n < 100000000L) n = n * 10 + (*s - '0');
    return negative ? -n : n;
}

s16b get_quantity(const char *prompt, int max)
{
    // The answer is a signed 16-bit number: "all" of more would wrap to a negative one.
    if (max > INT16_MAX) max = INT16_MAX;
    int amt = 1;
    bool replayed = false;

    // The count is cleared once used, so that it does not answer a later question as well. With no
    // count and a max of 1, nothing is asked and the amount is 1.
    if (p_ptr->command_arg) {
        amt = p_ptr->command_arg;
        p_ptr->command_arg = 0;
    } else if (max != 1 && repeat_pull(&amt)) {
        replayed = true;
    } else if (max != 1) {
        char tmp[80];
        if (!prompt) {
            strnfmt(tmp, sizeof(tmp), "Quantity (0-%d, *=all): ", max);
            prompt = tmp;
        }
        char buf[80] = "1";
        // Takes at most six characters. A cancel returns before repeat_push, so nothing is stored
        // for a replay.
        if (!get_string(prompt, buf, 7)) return 0;
        const long typed = parse_count(buf);
        // Only the first character is tested: "a5" means all, while "5a" means 5. An empty answer
        // gives 0.
        if (buf[0] == '*' || std::isalpha(static_cast<unsigned char>(buf[0])))
            amt = max;
        else
            amt = typed > max ? max : static_cast<int>(typed);
    }

    // A command count or replayed answer may exceed the present max. The upper bound comes first,
    // so that a negative max still ends as 0.
    if (amt > max) amt = max;
    if (amt < 0) amt = 0;
    // A replayed answer is in the buffer already; storing it again would put it where the
    // command's next answer belongs.
    if (amt && !replayed) repeat_push(amt);
    return static_cast<s16b>(amt);
}

bool get_check(const char *prompt)
{
    message_flush();

    char buf[80];
    // Keeps at most 70 characters of the question, so the six of "[y/n] " fit in buf and are never
    // cut off.
    my_strcpy(buf, prompt, 71);
    my_strcat(buf, "[y/n] ", sizeof(buf));

    // The repeat button shares the key n; it steps aside while the question is up.
    const bool had_repeat = button_kill('n') != 0;
    button_add("[y]", 'y');
    button_add("[n]", 'n');
    redraw_stuff();

    prt(buf, 0, 0);
    ui_event_data ke;
    for (;;) {
        ke = inkey_ex();
        // With this option any event ends the question, and anything but y counts as no.
        if (op_ptr->opt[OPT_quick_messages]) break;
        if (ke.key == KEY_ESCAPE) break;
        // strchr also finds the terminator of its string, so a key of 0 would match without the
        // last test.
        if ((ke.type & (UE_KEY | UE_BUTTON)) && std::strchr("YyNn", ke.key) && ke.key) break;
        bell("Illegal response to a 'yes/no' question!");
    }

    // The answer button n goes before [Rpt] returns, because both use the same key.
    button_kill('y');
    button_kill('n');
    if (had_repeat) button_add("[Rpt]", 'n');
    redraw_stuff();
    prt("", 0, 0);

    return ke.key == 'y' || ke.key == 'Y';
}

bool get_com_ex(const char *prompt, ui_event_data *command)
{
    message_flush();
    prt(prompt, 0, 0);
    const ui_event_data ke = inkey_ex();
    prt("", 0, 0);
    *command = ke;
    // Mouse events are accepted as answers too, so the caller should look at the event's type.
    return ke.key != KEY_ESCAPE;
}

bool get_com(const char *prompt, char *command)
{
    ui_event_data ke;
    const bool res = get_com_ex(prompt, &ke);
    *command = static_cast<char>(ke.key);
    return res;
}

bool get_file_text(const char *suggested_name, char *path, std::size_t len)
{
    char buf[160];
    // The player edits a copy; the name typed comes back only as part of path.
    my_strcpy(buf, suggested_name, sizeof(buf));
    return get_user_file("File name: ", buf, sizeof(buf), path, len);
}

bool get_user_file(const char *prompt, char *buf, std::size_t buf_len, char *path, std::size_t len)
{
    if (!get_string(prompt, buf, buf_len)) return false;
    // An empty name or one starting with a space counts as a cancel.
    if (buf[0] == '\0' || buf[0] == ' ') return false;

    // A cut path would name another file.
    if (path_build(path, len, CARNVEL_DIR_USER ? CARNVEL_DIR_USER : "", buf) >= len) return false;
    // Nothing is created or opened here. path is already filled in when the player declines, so it
    // is meaningful only with a true result.
    if (file_exists(path)) {
        char question[200];
        strnfmt(question, sizeof(question), "Replace existing file %s?", buf);
        if (!get_check(question)) return false;
    }
    return true;
}

void pause_line(int row)
{
    // The text covers columns 23 to 49 only, so the rest of the row must be blanked; its old
    // contents are not restored.
    prt("", row, 0);
    put_str("[Press any key to continue]", row, 23);
    anykey();
    prt("", row, 0);
}
