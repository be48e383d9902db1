// The loaded terrain features.
#include "world/feature.h"

feature_type *f_info = nullptr;
char *f_name = nullptr;
char *f_text = nullptr;
