// Statistic arithmetic and the stat index of a value.
#include "player/stats.h"

s16b modify_stat_value(int value, int amount)
{
    for (int i = 0; i < amount; i++)
        value += (value < 18) ? 1 : 10;
    for (int i = 0; i > amount; i--) {
        if (value >= 28)
            value -= 10;
        else if (value > 18)
            value = 18;
        else if (value > 3)
            value--;
    }
    return static_cast<s16b>(value);
}

int stat_index(int value)
{
    if (value < 3) return 0;
    if (value <= 18) return value - 3;
    if (value <= 237) return (value - 18) / 10 + 15;
    return STAT_RANGE - 1;
}
