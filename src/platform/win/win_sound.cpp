// Sound: the files "sound.cfg" names for each event, played without waiting.
#include "platform/win/win_local.h"

#include <mmsystem.h>

#include <cstdio>

#include "core/file.h"
#include "data/paths.h"
#include "platform/win/sound_files.h"
#include "platform/win/window_settings.h"

// Reads the table of sound files on the first init_sound call, with can_use_sound marking it as
// read, and plays the file picked for an event from the sound directory.
bool can_use_sound;

static bool sound_exists(void *, const char *name)
{
    char path[1024];
    std::snprintf(path, sizeof path, "%s\\%s", CARNVEL_DIR_XTRA_SOUND, name);
    return file_exists(path);
}

void load_sound_prefs()
{
    char cfg[1024];
    std::snprintf(cfg, sizeof cfg, "%s\\sound.cfg", CARNVEL_DIR_XTRA_SOUND);
    // The access points into the local buffer cfg, so it is good only until this function returns.
    sound_files_load(profile_file_access(cfg), sound_exists, nullptr);
}

bool init_sound()
{
    if (!can_use_sound) {
        load_sound_prefs();
        can_use_sound = true;
    }
    return true;
}

void Term_xtra_win_sound(int n)
{
    const char *name = sound_file_pick(n);
    // An event without a file stays silent.
    if (!name) return;
    char path[1024];
    std::snprintf(path, sizeof path, "%s\\%s", CARNVEL_DIR_XTRA_SOUND, name);
    // No default sound when the file cannot be played.
    PlaySoundA(path, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}
