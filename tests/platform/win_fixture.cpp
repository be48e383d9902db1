// The windows of the tests under Wine.
#include "win_fixture.h"

#include "core/fatal.h"
#include "core/front_end.h"
#include "core/memory.h"
#include "data/paths.h"
#include "platform/win/display_colors.h"

// Puts the front end's global state in place around a test. start registers the window classes,
// sets the file paths, INI name and colours, hooks plog_aux and then makes the windows; TearDown
// releases them and clears the globals. keys works through events, which empties the active
// terminal, so input read by one is gone for the other.
std::vector<std::string> warnings;

std::string windows_path(const std::string &unix_path)
{
    if (unix_path.empty() || unix_path[0] != '/') return unix_path;
    // "/tmp/a" becomes "Z:\tmp\a"; a path that does not begin with a slash was returned unchanged
    // above.
    std::string path = "Z:" + unix_path;
    for (char &c : path)
        if (c == '/') c = '\\';
    return path;
}

void WineWindows::start()
{
    // The static initialiser runs once per process, because registering the same window class a
    // second time fails; later tests reuse its result.
    static const bool registered = [] {
        hInstance = GetModuleHandleA(nullptr);
        return register_window_classes(hInstance) == 0;
    }();
    ASSERT_TRUE(registered);
    init_file_paths(windows_path(CARNVEL_STAGED_LIB).c_str());
    ini_file = string_make(windows_path(dir.file("carnvel.ini")).c_str());
    win_colors_build(carnvel_color_table);
    set_special_keys();
    warnings.clear();
    // A null text is kept as an empty string, since a std::string cannot be made from null.
    plog_aux = [](const char *text) { warnings.push_back(text ? text : ""); };
    init_windows();
}

void WineWindows::TearDown()
{
    release_windows();
    release_graphics();
    free_file_paths();
    string_free(ini_file);
    ini_file = nullptr;
    plog_aux = nullptr;
    game_in_progress = false;
}

std::vector<ui_event_data> WineWindows::events()
{
    std::vector<ui_event_data> out;
    ui_event_data ev;
    // Ends at a nonzero return or at an event of type 0, whichever comes first.
    while (Term_inkey(&ev, false, true) == 0 && ev.type)
        out.push_back(ev);
    return out;
}

std::string WineWindows::keys()
{
    std::string out;
    for (const ui_event_data &ev : events())
        if (ev.type == UE_KEY) out += static_cast<char>(ev.key);
    return out;
}

int WineWindows::profile_int(const char *section, const char *key)
{
    // The default of -1 tells a missing key from a stored 0.
    return static_cast<int>(GetPrivateProfileIntA(section, key, -1, ini_file));
}
