// The screen tests' character.
#include "support/character_world.h"

#include "core/color.h"
#include "core/strings.h"
#include "core/term.h"
#include "objects/pack.h"
#include "player/player.h"

// Puts a named race and class and a level 12 character on top of the object fixture's world, with
// small readers for the terminal. The texts lie back to back in one string, each ended by a zero
// byte, and records refer to them by offset; p_name, c_name and c_text all point at that string. A
// test that adds texts after SetUp must keep the total within the reserved 1024 bytes.
void CharacterWorld::SetUp()
{
    ObjectWorld::SetUp();
    // Offset 0 is an empty text, so a name left at 0 reads as "".
    pool.assign(1, '\0');
    pool.reserve(1024); // the pool never moves once the pointers below are taken
    race.name = add_text("Marshfolk");
    cls.name = add_text("Lamplighter");
    const char *titles[PY_MAX_TITLES] = {"Wick-trimmer",  "Tinderling", "Glowward", "Ember",
                                         "Lanternkeeper", "Beacon",     "Brand",    "Flarewright",
                                         "Sunsworn",      "Daybringer"};
    for (int i = 0; i < PY_MAX_TITLES; i++)
        cls.titles[i] = add_text(titles[i]);
    p_name = c_name = c_text = pool.data();
    cls.book_tval = 90;

    my_strcpy(op_ptr->full_name, "Tamsin", sizeof op_ptr->full_name);
    my_strcpy(op_ptr->base_name, "Tamsin", sizeof op_ptr->base_name);
    p_ptr->level = p_ptr->max_level = 12;
    p_ptr->exp_factor = 100;
    p_ptr->exp = p_ptr->max_exp = 700;
    p_ptr->gold = 1234;
    const s16b stats[A_MAX] = {17, 23, 68, 118, 237, 238};
    for (int i = 0; i < A_MAX; i++) {
        p_ptr->stat_max[i] = p_ptr->stat_cur[i] = stats[i];
        p_ptr->state.stat_use[i] = p_ptr->state.stat_top[i] = stats[i];
    }
    p_ptr->state.known_ac = 20;
    p_ptr->state.known_to_a = 5;
    p_ptr->hp = p_ptr->max_hp = 80;
    p_ptr->sp = p_ptr->max_sp = 12;
    p_ptr->state.speed = 110;
    p_ptr->depth = 5;
    p_ptr->max_depth = 6;
    p_ptr->food = 5000;
    p_ptr->age = 30;
    p_ptr->height = 60;
    p_ptr->weight = 130;
    p_ptr->social_class = 45;
    op_ptr->hitpoint_warn = 3;
    inventory[INVEN_WIELD] = make(K_DAGGER);
    kinds[K_DAGGER].x_attr = COLOR_L_BLUE;
    kinds[K_DAGGER].x_char = ')';
}

// Returns where the text begins: after the single leading zero byte "Marshfolk" gets 1, and the
// next text gets 11.
u32b CharacterWorld::add_text(const char *text)
{
    const u32b at = static_cast<u32b>(pool.size());
    pool += text;
    pool.push_back('\0');
    return at;
}

void CharacterWorld::use_terminal(int width, int height)
{
    // Destroys the old terminal first; otherwise the new one would be constructed while the old
    // still existed.
    tt.reset();
    tt = std::make_unique<test_term>(test_term_setup{.width = width, .height = height});
}

std::string CharacterWorld::row(int y)
{
    return rtrim(tt->wanted_row_text(y));
}

byte CharacterWorld::attr_at(int x, int y)
{
    byte a = 0;
    char c = 0;
    Term_what(x, y, &a, &c);
    return a;
}
