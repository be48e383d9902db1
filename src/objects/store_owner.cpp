// The loaded store owners.
#include "objects/store_owner.h"

owner_type *b_info = nullptr;
char *b_name = nullptr;
char *b_text = nullptr;
