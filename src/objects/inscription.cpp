// Inscriptions on objects.
#include "objects/inscription.h"

#include <cstring>

#include "core/quark.h"
#include "objects/object.h"

int check_for_inscrip(const object_type *o_ptr, const char *text)
{
    if (!o_ptr->inscription || !*text) return 0;
    const char *s = quark_str(static_cast<quark_t>(o_ptr->inscription));
    int n = 0;
    while (s && (s = std::strstr(s, text)) != nullptr) {
        ++n;
        ++s;
    }
    return n;
}
