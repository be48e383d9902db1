// The front-end globals with the defaults a headless core runs on.
#include "core/front_end.h"

#include <cstring>

#include "core/strings.h"
#include "core/version.h"

term *carnvel_term[CARNVEL_TERM_MAX];
char carnvel_term_name[CARNVEL_TERM_MAX][CARNVEL_TERM_NAME_LEN];
byte carnvel_color_table[256][4];

// index, red, green, blue: dark, white, slate, orange, red, green, blue, umber,
// light dark, light slate, violet, yellow, light red, light green, light blue, light umber.
constexpr byte carnvel_default_colors[16][4] = {
    {0, 0x00, 0x00, 0x00},  {1, 0xFF, 0xFF, 0xFF},  {2, 0x80, 0x80, 0x80},  {3, 0xFF, 0x80, 0x00},
    {4, 0xC0, 0x00, 0x00},  {5, 0x00, 0x80, 0x40},  {6, 0x00, 0x40, 0xFF},  {7, 0x80, 0x40, 0x00},
    {8, 0x60, 0x60, 0x60},  {9, 0xC0, 0xC0, 0xC0},  {10, 0xFF, 0x00, 0xFF}, {11, 0xFF, 0xFF, 0x00},
    {12, 0xFF, 0x40, 0x40}, {13, 0x00, 0xFF, 0x00}, {14, 0x00, 0xFF, 0xFF}, {15, 0xC0, 0x80, 0x40},
};

int use_graphics = 0;
int arg_graphics = 0;
bool use_bigtile = false;

const char *CARNVEL_SYS = "xxx";
const char *CARNVEL_GRAF = "old";

static void set_default_names()
{
    my_strcpy(carnvel_term_name[0], VERSION_NAME, CARNVEL_TERM_NAME_LEN);
    for (int i = 1; i < CARNVEL_TERM_MAX; ++i) {
        char name[CARNVEL_TERM_NAME_LEN] = "Term-0";
        name[5] = static_cast<char>('0' + i);
        my_strcpy(carnvel_term_name[i], name, CARNVEL_TERM_NAME_LEN);
    }
}

void front_end_reset_defaults()
{
    for (term *&t : carnvel_term)
        t = nullptr;
    set_default_names();
    std::memset(carnvel_color_table, 0, sizeof carnvel_color_table);
    std::memcpy(carnvel_color_table, carnvel_default_colors, sizeof carnvel_default_colors);
    use_graphics = 0;
    arg_graphics = 0;
    use_bigtile = false;
    CARNVEL_SYS = "xxx";
    CARNVEL_GRAF = "old";
}

// The tables are filled before main runs, so a program without a front end sees them too.
static const bool defaults_ready = (front_end_reset_defaults(), true);
