// The loaded object arrays.
#include "objects/object_info.h"

// Defines the global pointers to the object records and their text pools, all null until the data
// are loaded.
object_kind *k_info = nullptr;
char *k_name = nullptr;
char *k_text = nullptr;
artifact_type *a_info = nullptr;
char *a_name = nullptr;
char *a_text = nullptr;
ego_item_type *e_info = nullptr;
char *e_name = nullptr;
char *e_text = nullptr;
flavor_type *flavor_info = nullptr;
char *flavor_name = nullptr;
char *flavor_text = nullptr;
