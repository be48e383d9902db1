// Cursor and counter wrap-around that stays in range for negative steps too.
#pragma once

// i modulo n in 0 to n - 1, whatever the sign of i; n must be positive.
inline constexpr int wrap_index(int i, int n)
{
    return ((i % n) + n) % n;
}
