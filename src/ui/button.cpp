// On-screen mouse buttons kept as one packed row of labels.
#include "ui/button.h"

#include <cstring>

#include "core/strings.h"
#include "core/term.h"
#include "player/player.h"
#include "player/redraw.h"
#include "ui/inkey.h"

// Keeps the buttons as a packed row whose labels touch, so each position follows from the widths
// before it. Callers use button_add and button_kill, which go through the hooks; the text versions
// edit the row and mark PR_BUTTONS for redrawing. button_print records the column it starts from,
// and button_get_key needs that to match a click.
mouse_button button_mse[MAX_MOUSE_BUTTONS];
mouse_button button_backup[MAX_MOUSE_BUTTONS];
int button_num;
int button_length;
int button_start;
button_add_f button_add_hook;
button_kill_f button_kill_hook;

static constexpr unsigned char BUTTON_COLOUR = 2; // slate

void button_init(button_add_f add, button_kill_f kill)
{
    std::memset(button_mse, 0, sizeof(button_mse));
    std::memset(button_backup, 0, sizeof(button_backup));
    button_num = button_length = button_start = 0;
    button_add_hook = add;
    button_kill_hook = kill;
}

int button_add(const char *label, char key)
{
    return button_add_hook ? button_add_hook(label, key) : 0;
}

int button_kill(char key)
{
    return button_kill_hook ? button_kill_hook(key) : 0;
}

int button_add_text(const char *label, char key)
{
    // Key 0 marks a free slot: a restore would stop at such a button.
    if (key == 0) return 0;
    int length = static_cast<int>(std::strlen(label));
    if (length > MAX_MOUSE_LABEL) {
        bell("Label too long - button abandoned!");
        return 0;
    }
    for (int i = 0; i < button_num; ++i)
        if (button_mse[i].key == key) return 0;
    if (button_num >= MAX_MOUSE_BUTTONS) return 0;

    mouse_button &b = button_mse[button_num++];
    button_length += length;
    my_strcpy(b.label, label, sizeof(b.label));
    // Columns count from 1: "[ESC]" takes 1 to 5, and "[Enter]" after it 6 to 12.
    b.left = button_length - length + 1;
    b.right = button_length;
    b.key = key;
    p_ptr->redraw |= PR_BUTTONS;
    return length;
}

int button_kill_text(char key)
{
    int i = 0;
    while (i < button_num && button_mse[i].key != key)
        ++i;
    if (i == button_num) return 0;

    int width = button_mse[i].right - button_mse[i].left + 1;
    // Closes the gap: without "[ESC]", "[Enter]" moves from 6 to 12 down to 1 to 7.
    for (; i + 1 < button_num; ++i) {
        button_mse[i] = button_mse[i + 1];
        button_mse[i].left -= width;
        button_mse[i].right -= width;
    }
    button_mse[i] = mouse_button{};
    button_length -= width;
    --button_num;
    p_ptr->redraw |= PR_BUTTONS;
    redraw_stuff();
    return width;
}

void button_kill_all()
{
    if (!button_kill_hook) return;
    // Going from the end, a removal never shifts a button still to be visited.
    for (int i = button_num - 1; i >= 0; --i)
        button_kill(button_mse[i].key);
}

void button_backup_all()
{
    // A key in the first record means a set is held; an empty row saved earlier does not count as
    // one.
    if (button_backup[0].key) return;
    std::memcpy(button_backup, button_mse, sizeof(button_backup));
}

void button_restore()
{
    button_kill_all();
    for (mouse_button &b : button_backup) {
        if (!b.key) break;
        button_add(b.label, b.key);
        // Emptying each record after use lets the next button_backup_all save again.
        b = mouse_button{};
    }
}

char button_get_key(int x, int y)
{
    if (!Term || y != Term->height - 1) return 0;
    for (int i = 0; i < button_num; ++i) {
        const mouse_button &b = button_mse[i];
        // Both ends belong to the label, so neighbouring buttons leave no dead column.
        if (x >= button_start + b.left && x <= button_start + b.right) return b.key;
    }
    return 0;
}

int button_print(int row, int col)
{
    button_start = col;
    for (int i = 0; i < button_num; ++i)
        Term_putstr(button_start + button_mse[i].left, row, -1, BUTTON_COLOUR, button_mse[i].label);
    return button_length;
}
