// Sound: the files "sound.cfg" names for each event, played without waiting.
#include "platform/win/win_local.h"

#include <mmsystem.h>

#include <cstdio>

#include "core/file.h"
#include "data/paths.h"
#include "platform/win/sound_files.h"

bool can_use_sound;

static int profile_int(void *ctx, const char *section, const char *key, int def)
{
    return static_cast<int>(GetPrivateProfileIntA(section, key, def, static_cast<const char *>(ctx)));
}

static void profile_string(void *ctx, const char *section, const char *key, const char *def, char *out,
                           std::size_t size)
{
    GetPrivateProfileStringA(section, key, def, out, static_cast<DWORD>(size),
                             static_cast<const char *>(ctx));
}

static void profile_put(void *, const char *, const char *, const char *) {}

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
    const ini_access ini{cfg, profile_int, profile_string, profile_put};
    sound_files_load(ini, sound_exists, nullptr);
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
    if (!name) return;
    char path[1024];
    std::snprintf(path, sizeof path, "%s\\%s", CARNVEL_DIR_XTRA_SOUND, name);
    // No default sound when the file cannot be played.
    PlaySoundA(path, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}
