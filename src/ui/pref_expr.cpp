// Conditions of preference files: tokens, variables and bracketed operators, all texts.
//
// "[OP a b ...]" applies OP to its arguments, each again an expression; "$NAME" is a
// variable; anything else stands for itself. Only the value "0" is false: an unknown
// operator or variable gives "?o?o?" and a bracket without its end "?x?x?", and both
// count as true.
#include "core/front_end.h"
#include "core/strings.h"
#include "core/version.h"
#include "player/player.h"
#include "player/player_info.h"
#include "ui/pref_file.h"

#include <cstring>

static constexpr const char *UNKNOWN_VALUE = "?o?o?";
static constexpr const char *UNCLOSED_VALUE = "?x?x?";

static bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

static bool is_token_char(char c)
{
    return c > ' ' && c < 127 && c != '[' && c != ']';
}

static const char *pref_variable(const char *name)
{
    if (streq(name, "SYS")) return CARNVEL_SYS;
    if (streq(name, "GRAF")) return CARNVEL_GRAF;
    if (streq(name, "RACE")) return rp_ptr && p_name ? p_name + rp_ptr->name : "";
    if (streq(name, "CLASS")) return cp_ptr && c_name ? c_name + cp_ptr->name : "";
    if (streq(name, "PLAYER")) return op_ptr->base_name;
    if (streq(name, "VERSION")) return VERSION_STRING;
    return UNKNOWN_VALUE;
}

// The operators over the arguments read by next_arg until it reports the end.
enum class pref_op { IOR, AND, NOT, EQU, LEQ, GEQ, UNKNOWN };

static pref_op pref_operator(const char *name)
{
    if (streq(name, "IOR")) return pref_op::IOR;
    if (streq(name, "AND")) return pref_op::AND;
    if (streq(name, "NOT")) return pref_op::NOT;
    if (streq(name, "EQU")) return pref_op::EQU;
    if (streq(name, "LEQ")) return pref_op::LEQ;
    if (streq(name, "GEQ")) return pref_op::GEQ;
    return pref_op::UNKNOWN;
}

// Whether two neighbouring arguments keep a comparison true. Both comparisons are
// strict: equal neighbours fail LEQ and GEQ alike.
static bool pref_compare_holds(pref_op op, const char *before, const char *after)
{
    const int order = std::strcmp(before, after);
    if (op == pref_op::EQU) return order == 0;
    if (op == pref_op::LEQ) return order < 0;
    return order > 0;
}

// Reads the arguments of a bracket up to its "]" (or the end of the text) and applies
// the operator to them; *fp is left at ']' when the bracket was closed.
static const char *pref_apply(pref_op op, char **sp, char *fp)
{
    const char *value = UNKNOWN_VALUE;
    switch (op) {
    case pref_op::IOR: value = "0"; break;
    case pref_op::AND:
    case pref_op::NOT:
    case pref_op::EQU:
    case pref_op::LEQ:
    case pref_op::GEQ: value = "1"; break;
    case pref_op::UNKNOWN: break;
    }

    const char *before = nullptr;
    while (**sp && *fp != ']') {
        const char *arg = process_pref_file_expr(sp, fp);
        if (!*arg) continue;
        const bool is_zero = streq(arg, "0");
        switch (op) {
        case pref_op::IOR:
            if (!is_zero) value = "1";
            break;
        case pref_op::AND:
            if (is_zero) value = "0";
            break;
        case pref_op::NOT:
            if (!is_zero) value = "0";
            break;
        case pref_op::EQU:
        case pref_op::LEQ:
        case pref_op::GEQ:
            if (before && !pref_compare_holds(op, before, arg)) value = "0";
            before = arg;
            break;
        case pref_op::UNKNOWN: break;
        }
    }
    return value;
}

const char *process_pref_file_expr(char **sp, char *fp)
{
    char *s = *sp;
    while (is_blank(*s))
        ++s;

    const char *value = UNKNOWN_VALUE;
    char end = '\0';
    if (*s == '[') {
        ++s;
        char f = '\0';
        const char *op_name = process_pref_file_expr(&s, &f);
        if (*op_name)
            value = pref_apply(pref_operator(op_name), &s, &f);
        else
            value = UNKNOWN_VALUE; // "[]"
        if (f != ']') value = UNCLOSED_VALUE;
        // What follows the bracket ends it as a token's end would.
        end = *s;
        if (*s) *s++ = '\0';
    } else {
        char *b = s;
        while (is_token_char(*s))
            ++s;
        end = *s;
        if (*s) *s++ = '\0';
        value = *b == '$' ? pref_variable(b + 1) : b;
    }

    *sp = s;
    *fp = end;
    return value;
}
