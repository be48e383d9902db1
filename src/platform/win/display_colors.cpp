// The colour tables of the Windows front end.
#include "platform/win/display_colors.h"

u32b win_clr[256];
byte win_pal[256];

void win_colors_build(byte table[256][4])
{
    for (int i = 0; i < 256; ++i) {
        win_pal[i] = i < 16 ? win_pal_default[i] : 0;
        win_clr[i] = win_colour(table[i][1], table[i][2], table[i][3]);
        table[i][0] = win_pal[i];
    }
}
