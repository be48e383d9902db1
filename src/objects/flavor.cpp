// Dealing flavours and scroll titles. Everything is drawn on the quick generator from
// seed_flavor, so the same seed deals the same game. Dealing writes each handed-out
// flavour's record with its kind's sval, which marks the record used.
#include "objects/flavor.h"

#include <cstring>
#include <iterator>

#include "core/fatal.h"
#include "core/formatter.h"
#include "core/rand.h"
#include "data/limits.h"
#include "data/randname.h"
#include "objects/object_info.h"

char scroll_adj[SV_SCROLL_TITLES][SCROLL_TITLE_SIZE];
u32b seed_flavor;

// Food above this sval is not a mushroom and keeps its own name.
static constexpr int SV_FOOD_MAX_MUSHROOM = 30;
// The classes in the order their flavours are dealt.
static constexpr byte flavor_tvals[] = {
    TV_RING, TV_AMULET, TV_STAFF, TV_WAND, TV_ROD, TV_FOOD, TV_POTION, TV_SCROLL, TV_SPELL,
};

static int flavor_count()
{
    return (z_info && flavor_info) ? z_info->flavor_max : 0;
}

static int kind_count()
{
    return (z_info && k_info) ? z_info->k_max : 0;
}

void flavor_assign_fixed()
{
    for (int i = 0; i < flavor_count(); i++) {
        const flavor_type *f = &flavor_info[i];
        if (f->sval == SV_FLAVOR_ANY) continue;
        for (int k = 0; k < kind_count(); k++)
            if (k_info[k].tval == f->tval && k_info[k].sval == f->sval)
                k_info[k].flavour = static_cast<u16b>(i);
    }
}

void flavor_assign_random(byte tval)
{
    int free_count = 0;
    for (int i = 0; i < flavor_count(); i++)
        if (flavor_info[i].tval == tval && flavor_info[i].sval == SV_FLAVOR_ANY) free_count++;

    for (int k = 0; k < kind_count(); k++) {
        object_kind *kind = &k_info[k];
        if (kind->tval != tval || kind->flavour) continue;
        if (tval == TV_FOOD && kind->sval > SV_FOOD_MAX_MUSHROOM) continue;
        if (!free_count) quit_fmt("Not enough flavors for tval %d.", tval);

        int choice = static_cast<int>(Rand_div(static_cast<u32b>(free_count)));
        for (int i = 0; i < flavor_count(); i++) {
            flavor_type *f = &flavor_info[i];
            if (f->tval != tval || f->sval != SV_FLAVOR_ANY) continue;
            if (choice--) continue;
            kind->flavour = static_cast<u16b>(i);
            f->sval = kind->sval;
            break;
        }
        free_count--;
    }
}

// One title of words from the scroll syllables, as long as fits in 14 characters.
static void make_scroll_title(char *title)
{
    char buf[24];
    std::size_t len = 0;
    std::size_t word = randname_make(RANDNAME_SCROLL, 2, 8, buf, sizeof(buf));
    while (len + word <= SCROLL_TITLE_MAX) {
        buf[len + word] = ' ';
        len += word + 1;
        word = randname_make(RANDNAME_SCROLL, 2, 8, buf + len, sizeof(buf) - len);
    }
    // The last word did not fit, and the blank before it goes too.
    buf[len ? len - 1 : 0] = '\0';
    std::memcpy(title, buf, SCROLL_TITLE_SIZE);
    title[SCROLL_TITLE_SIZE - 1] = '\0';
}

static bool title_taken(int upto, const char *title)
{
    for (int j = 0; j < upto; j++)
        if (std::strcmp(scroll_adj[j], title) == 0) return true;
    return false;
}

void flavor_init()
{
    Rand_quick = true;
    Rand_value = seed_flavor;

    flavor_assign_fixed();
    for (byte tval : flavor_tvals)
        flavor_assign_random(tval);

    for (int i = 0; i < SV_SCROLL_TITLES; i++) {
        do {
            make_scroll_title(scroll_adj[i]);
        } while (title_taken(i, scroll_adj[i]));
    }

    Rand_quick = false;

    for (int k = 1; k < kind_count(); k++)
        if (k_info[k].name && !k_info[k].flavour) k_info[k].aware = 1;
}

void kind_picture(const object_kind *kind, byte *attr, char *glyph)
{
    if (kind->flavour && !(kind->tval == TV_SCROLL && kind->aware)) {
        *attr = flavor_info[kind->flavour].x_attr;
        *glyph = static_cast<char>(flavor_info[kind->flavour].x_char);
    } else {
        *attr = kind->x_attr;
        *glyph = static_cast<char>(kind->x_char);
    }
}
