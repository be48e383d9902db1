// The names of the effect numbers, as the data files write them.
#include "data/effect_list.h"

#include "core/strings.h"

constexpr const char *effect_list[EF_MAX] = {
#define CARNVEL_EFFECT_NAME(name) #name,
    CARNVEL_EFFECTS(CARNVEL_EFFECT_NAME)
#undef CARNVEL_EFFECT_NAME
};

int effect_index(const char *name)
{
    for (int i = 0; i < EF_MAX; i++) {
        if (streq(name, effect_list[i])) return i;
    }
    return -1;
}
