// What the stores pay and ask, and what each of them takes from the player.
#include <algorithm>
#include <cstdint>

#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/obj_value.h"
#include "objects/object.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/stat_tables.h"

// A device's charges are shared by its stack, so the stack is valued and priced whole.
static bool priced_as_stack(const object_type *o)
{
    return o->tval == TV_WAND || o->tval == TV_STAFF;
}

// Prices the whole quantity from the player's side: selling means the store is paying. A worthless
// object gives 0, and a price that rounds away to nothing becomes one gold apiece. Other goods are
// rounded per piece and then multiplied: value 200 at factor 110 gives 220, so three cost 660.
s32b price_item(const object_type *o, bool selling, int quantity)
{
    const bool black_market = store_current == STORE_IDX_BLACK_MARKET;
    std::int64_t value = object_value(o, priced_as_stack(o) ? quantity : 1);
    if (value <= 0) return 0;

    int charisma = p_ptr->state.stat_ind[A_CHR];
    charisma = std::clamp(charisma, 0, STAT_RANGE - 1);
    int factor = black_market ? 150 : adj_chr_gold[charisma];
    if (selling) {
        // The paying factor mirrors the asking one around 100: 120 becomes 80, and 100 is the
        // ceiling. The black market's 150 becomes 50 of a halved value, so it pays about a quarter
        // of the value and asks three times it.
        factor = std::min(200 - factor, 100);
        if (black_market) value /= 2;
    } else {
        factor = std::max(factor, 100);
        if (black_market) value *= 2;
    }

    // Values of powerful objects reach billions: the arithmetic is wide and the result
    // clamped, so a price never wraps round to a pittance.
    std::int64_t price = (value * factor + 50) / 100;
    if (!priced_as_stack(o)) price *= quantity;
    // The owner's limit is per piece, so it is multiplied by the quantity before it caps the
    // total.
    if (selling)
        price = std::min<std::int64_t>(
            price, static_cast<std::int64_t>(store_owner(store_current)->max_cost) * quantity);
    if (price <= 0) return quantity;
    return static_cast<s32b>(std::min<std::int64_t>(price, INT32_MAX));
}

bool store_buys_class(int st, const object_type *o)
{
    bool takes = false;
    switch (st) {
    case STORE_IDX_GENERAL:
        switch (o->tval) {
        case TV_SPIKE:
        case TV_DIGGER:
        case TV_CLOAK:
        case TV_LIGHT:
        case TV_POTION:
        case TV_FLASK: takes = true; break;
        case TV_FOOD:
            takes = o->sval == 32 || o->sval == 33 || o->sval == 35 || o->sval == 37 || o->sval == 38 ||
                    o->sval == 39;
            break;
        default: break;
        }
        break;
    // Relies on the order of the class numbers from TV_BOOTS to TV_DRAGON_ARMOR; cloaks, which the
    // general store takes, are cut out of the range.
    case 1: takes = o->tval >= TV_BOOTS && o->tval <= TV_DRAGON_ARMOR && o->tval != TV_CLOAK; break;
    case 2:
        takes = (o->tval >= TV_SHOT && o->tval <= TV_BOW) || (o->tval >= TV_HAFTED && o->tval <= TV_SWORD);
        break;
    case 3:
        switch (o->tval) {
        case TV_HAFTED:
        case TV_SCROLL:
        case TV_SPELL:
        case TV_POTION:
        case TV_BOOK:
        case TV_PRAYER_BOOK: takes = true; break;
        case TV_POLEARM:
        // The weapon must be both blessed and known, so an unidentified blessed one is refused.
        case TV_SWORD: takes = is_blessed(o) && object_is_known(o); break;
        default: break;
        }
        break;
    case 4: takes = o->tval == TV_SCROLL || o->tval == TV_POTION; break;
    case 5:
        switch (o->tval) {
        case TV_AMULET:
        case TV_RING:
        case TV_STAFF:
        case TV_WAND:
        case TV_ROD:
        case TV_SPELL:
        case TV_BOOK: takes = true; break;
        default: break;
        }
        break;
    case STORE_IDX_BLACK_MARKET:
    case STORE_IDX_HOME: takes = true; break;
    default: break;
    }
    return takes;
}

// The home is answered first and so takes even worthless things. A store needs the right class and
// a positive value for one piece, the same test that makes price_item return 0.
bool store_will_buy(int st, const object_type *o)
{
    if (st == STORE_IDX_HOME) return true;
    return store_buys_class(st, o) && object_value(o, 1) > 0;
}
