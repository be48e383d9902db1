// Fixed-width integer names used in every record, data file and savefile.
#pragma once

#include <cstdint>

typedef unsigned char byte; // same type as the Windows headers' own byte, so the two agree
typedef std::int16_t s16b;
typedef std::uint16_t u16b;
typedef std::int32_t s32b;
typedef std::uint32_t u32b;
typedef int errr; // 0 for success, another value for failure
