// The limits file's parser. Each "M:" line sets one field, named by its letter.
#include "data/limits.h"

#include <cstdint>

#include "data/info_parse.h"

maxima *z_info = nullptr;

// The field letters, one per field of maxima.
static constexpr char LIMIT_LETTERS[] = "TNFKAERVPHBCLSOM";
static_assert(sizeof(LIMIT_LETTERS) - 1 == 16);

// The largest value of the fields whose records others refer to by narrower numbers: an
// object names its artifact and its ego item in a byte; kinds and races are indexed, and
// the level's objects and monsters counted, in signed 16-bit numbers; the owners of all
// eight stores are counted in one unsigned 16-bit number.
struct limit_bound {
    char letter;
    u32b most;
};
static constexpr limit_bound LIMIT_BOUNDS[] = {
    {'A', 256}, {'E', 256}, {'K', 32768}, {'R', 32768}, {'O', 32767}, {'M', 32767}, {'B', 65535 / 8},
};

// The 32-bit field of a letter, or null.
static u32b *wide_field(maxima *z, char letter)
{
    switch (letter) {
    case 'T': return &z->text_pool_size;
    case 'N': return &z->name_pool_size;
    default: return nullptr;
    }
}

// The 16-bit field of a letter, or null.
static u16b *narrow_field(maxima *z, char letter)
{
    switch (letter) {
    case 'F': return &z->f_max;
    case 'K': return &z->k_max;
    case 'A': return &z->a_max;
    case 'E': return &z->e_max;
    case 'R': return &z->r_max;
    case 'V': return &z->v_max;
    case 'P': return &z->p_max;
    case 'H': return &z->h_max;
    case 'B': return &z->b_max;
    case 'C': return &z->c_max;
    case 'L': return &z->flavor_max;
    case 'S': return &z->s_max;
    case 'O': return &z->o_max;
    case 'M': return &z->m_max;
    default: return nullptr;
    }
}

// Reads a whole text of decimal digits up to the limit: PARSE_ERROR_NOT_NUMBER for
// anything that is not a number, PARSE_ERROR_OUT_OF_BOUNDS for a negative or larger one.
static errr read_limit(const char *text, std::uint64_t limit, std::uint64_t *value)
{
    const char *s = text;
    bool negative = *s == '-';
    if (*s == '+' || *s == '-') s++;
    if (*s < '0' || *s > '9') return PARSE_ERROR_NOT_NUMBER;
    std::uint64_t v = 0;
    for (; *s >= '0' && *s <= '9'; s++) {
        v = v * 10 + static_cast<std::uint64_t>(*s - '0');
        if (v > limit) return PARSE_ERROR_OUT_OF_BOUNDS;
    }
    if (*s) return PARSE_ERROR_NOT_NUMBER;
    if (negative && v) return PARSE_ERROR_OUT_OF_BOUNDS;
    *value = v;
    return 0;
}

errr parse_z_info(char *line, info_header *head)
{
    if (line[0] != 'M' || !line[2] || line[3] != ':') return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    auto *z = static_cast<maxima *>(head->records);
    u32b *wide = wide_field(z, line[2]);
    u16b *narrow = narrow_field(z, line[2]);
    if (!wide && !narrow) return PARSE_ERROR_UNDEFINED_DIRECTIVE;

    std::uint64_t value = 0;
    errr err = read_limit(line + 4, wide ? UINT32_MAX : UINT16_MAX, &value);
    if (err) return err;
    if (wide)
        *wide = static_cast<u32b>(value);
    else
        *narrow = static_cast<u16b>(value);
    return 0;
}

errr finish_z_info(info_header *head)
{
    auto *z = static_cast<maxima *>(head->records);
    for (const char *letter = LIMIT_LETTERS; *letter; letter++) {
        u32b *wide = wide_field(z, *letter);
        u16b *narrow = narrow_field(z, *letter);
        if ((wide && !*wide) || (narrow && !*narrow)) return PARSE_ERROR_MISSING_FIELD;
    }
    if (z->f_max < F_MAX_LEAST) return PARSE_ERROR_OUT_OF_BOUNDS;
    for (const limit_bound &b : LIMIT_BOUNDS)
        if (*narrow_field(z, b.letter) > b.most) return PARSE_ERROR_OUT_OF_BOUNDS;
    return 0;
}
