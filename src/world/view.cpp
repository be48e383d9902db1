// The view. The field-of-view scan is not built yet: until it is, no grid is ever marked
// in view, so there is nothing to forget or recompute.
#include "world/view.h"

void forget_view() {}

void update_view() {}
