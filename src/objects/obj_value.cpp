// Object values.
//
// A wearable's value grows with the square of its power, (2p + 1)p, so that a few strong
// properties outprice many weak ones. Values are formed 64 bits wide and held within the
// signed 32-bit range: an inhibited rating squares past 2^31.
#include "objects/obj_value.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/fatal.h"
#include "core/file.h"
#include "data/paths.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/obj_power.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/tval.h"

using wide = std::int64_t;

// Whether this run has warned that the log cannot be written.
static bool pricing_log_warned = false;

void pricing_log_reset()
{
    pricing_log_warned = false;
}

// The log is a record for the curious, not part of the game: a failure warns once and
// the valuation goes on without it.
static void pricing_log_failed(const char *text)
{
    if (pricing_log_warned) return;
    pricing_log_warned = true;
    plog(text);
}

// The log opened for appending; null when it cannot be (or there is no user directory).
static file_handle *pricing_log_open()
{
    file_handle *f = user_file_open("pricing.log", MODE_APPEND, FTYPE_TEXT);
    if (!f && CARNVEL_DIR_USER) pricing_log_failed("Error - can't open pricing.log for writing.");
    return f;
}

static void pricing_log_close(file_handle *f, bool written)
{
    if (!written) pricing_log_failed("Error - can't write pricing.log file.");
    if (!file_close(f)) pricing_log_failed("Error - can't close pricing.log file.");
}

static s32b clamp32(wide value)
{
    return static_cast<s32b>(
        std::clamp<wide>(value, std::numeric_limits<s32b>::min(), std::numeric_limits<s32b>::max()));
}

s32b object_value(const object_type *o, int count)
{
    if (!object_is_known(o)) {
        if ((o->ident & IDENT_SENSED) && obj_is_cursed(o)) return 0;
        return clamp32(wide{count} * object_value_base(o));
    }
    if (obj_is_cursed(o)) return 0;
    return object_value_real(o, count);
}

s32b object_value_base(const object_type *o)
{
    const object_kind *k = &k_info[o->k_idx];
    if (k->aware) return k->cost;
    switch (o->tval) {
    case TV_AMULET:
    case TV_RING: return 45;
    case TV_STAFF: return 70;
    case TV_WAND:
    case TV_SPELL: return 50;
    case TV_ROD: return 90;
    case TV_SCROLL:
    case TV_POTION: return 20;
    case TV_FOOD: return 5;
    default: return 0;
    }
}

// One wearable, from its power rating.
static wide wearable_value(const object_type *o)
{
    file_handle *log = pricing_log_open();
    bool written = !log || file_putf(log, "object is %s", k_name + k_info[o->k_idx].name);

    wide p = object_power(o, log != nullptr, log);
    wide value = (2 * p + 1) * p;
    if (p < 0) value = -value;

    // Missiles and torches come by the dozen.
    if (tval_is_ammo(o->tval) || (o->tval == TV_LIGHT && o->sval == 0)) value = std::max<wide>(value / 20, 1);

    if (log) {
        written = file_putf(log, "a is %d and b is %d\n", 2, 1) && written;
        written = file_putf(log, "value is %d\n", clamp32(value)) && written;
        pricing_log_close(log, written);
    }
    return value;
}

// One object of any other class, from the costs of what it is; 0 when any is worthless.
static wide cost_value(const object_type *o)
{
    wide value = k_info[o->k_idx].cost;
    if (!value) return 0;
    if (o->name1) return a_info[o->name1].cost;
    if (o->name2) {
        s32b ego_cost = e_info[o->name2].cost;
        if (!ego_cost) return 0;
        value += ego_cost;
    }
    return value;
}

s32b object_value_real(const object_type *o, int count)
{
    if (tval_is_wearable(o->tval)) return clamp32(std::max<wide>(wide{count} * wearable_value(o), 0));

    wide value = cost_value(o);
    wide total = wide{count} * value;
    if (o->tval == TV_STAFF || o->tval == TV_WAND) {
        // The charges that count objects of the stack hold, rounded up.
        wide number = std::max<int>(o->number, 1);
        wide held = wide{o->pval} * count;
        wide charges = held / number + (held % number ? 1 : 0);
        total += value * charges / 20;
    }
    return clamp32(std::max<wide>(total, 0));
}
