// The loaded vault templates.
#include "world/vault.h"

vault_type *v_info = nullptr;
char *v_name = nullptr;
char *v_text = nullptr;
