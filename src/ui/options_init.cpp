// The start-up of the option screens: their menus, built once.
#include "ui/options_init.h"

#include "ui/options_menu.h"
#include "ui/pref_editors.h"

void init_cmd4_c()
{
    options_menus_init();
    editor_menus_init();
}
