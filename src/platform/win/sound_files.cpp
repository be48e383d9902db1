// Sound events and their files.
#include "platform/win/sound_files.h"

#include "core/memory.h"
#include "core/rand.h"

// Keeps a table of sound file names per event and draws one at random when a sound is to play.
// Loading empties the table, looks up each event's setting by its name here, splits it into words
// and stores copies of the accepted ones. A name's position is its event number, so inserting one
// in the middle would shift every later event. Each row is packed from slot 0 with null after the
// last name, which is how picking counts its files.
const char *const carnvel_sound_name[SOUND_MAX] = {
    "",
    "hit",
    "miss",
    "flee",
    "drop",
    "kill",
    "level",
    "death",
    "study",
    "teleport",
    "shoot",
    "quaff",
    "zap_rod",
    "walk",
    "tpother",
    "hitwall",
    "eat",
    "store1",
    "store2",
    "store3",
    "store4",
    "dig",
    "opendoor",
    "shutdoor",
    "tplevel",
    "bell",
    "nothing_to_open",
    "lockpick_fail",
    "stairs_down",
    "hitpoint_warn",
    "act_artifact",
    "use_staff",
    "destroy",
    "mon_hit",
    "mon_touch",
    "mon_punch",
    "mon_kick",
    "mon_claw",
    "mon_bite",
    "mon_sting",
    "mon_butt",
    "mon_crush",
    "mon_engulf",
    "mon_crawl",
    "mon_drool",
    "mon_spit",
    "mon_gaze",
    "mon_wail",
    "mon_spore",
    "mon_beg",
    "mon_insult",
    "mon_moan",
    "recover",
    "blind",
    "confused",
    "poisoned",
    "afraid",
    "paralyzed",
    "drugged",
    "speed",
    "slow",
    "shield",
    "blessed",
    "hero",
    "berserk",
    "prot_evil",
    "invuln",
    "see_invis",
    "infrared",
    "res_acid",
    "res_elec",
    "res_fire",
    "res_cold",
    "res_pois",
    "stun",
    "cut",
    "stairs_up",
    "store_enter",
    "store_leave",
    "store_home",
    "money1",
    "money2",
    "money3",
    "shoot_hit",
    "store5",
    "lockpick",
    "disarm",
    "identify_bad",
    "identify_ego",
    "identify_art",
    "breathe_elements",
    "breathe_frost",
    "breathe_elec",
    "breathe_acid",
    "breathe_gas",
    "breathe_fire",
    "breathe_confusion",
    "breathe_disenchant",
    "breathe_chaos",
    "breathe_shards",
    "breathe_sound",
    "breathe_light",
    "breathe_dark",
    "breathe_nether",
    "breathe_nexus",
    "breathe_time",
    "breathe_inertia",
    "breathe_gravity",
    "breathe_plasma",
    "breathe_force",
    "summon_monster",
    "summon_angel",
    "summon_undead",
    "summon_animal",
    "summon_spider",
    "summon_hound",
    "summon_hydra",
    "summon_demon",
    "summon_dragon",
    "summon_gr_undead",
    "summon_gr_dragon",
    "summon_gr_demon",
    "summon_shadelord",
    "summon_unique",
    "wield",
    "cursed",
    "pseudo_id",
    "hungry",
    "notice",
    "ambient_day",
    "ambient_nite",
    "ambient_dng1",
    "ambient_dng2",
    "ambient_dng3",
    "ambient_dng4",
    "ambient_dng5",
    "mon_create_trap",
    "mon_shriek",
    "mon_cast_fear",
    "hit_good",
    "hit_great",
    "hit_superb",
    "hit_hi_great",
    "hit_hi_superb",
    "cast_spell",
    "pray_prayer",
    "kill_unique",
    "kill_king",
    "drain_stat",
    "multiply",
};

char *sound_file[SOUND_MAX][SOUND_FILES_MAX];

static bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The starts stored in out point into text itself, so they last only as long as that buffer.
// "a.wav  b.wav" with max 16 gives 2 words; text that is empty or all blanks gives 0.
int tokenize_whitespace(char *text, int max, char **out)
{
    int n = 0;
    char *s = text;
    while (n < max) {
        while (is_blank(*s))
            ++s;
        if (!*s) break;
        out[n++] = s;
        while (*s && !is_blank(*s))
            ++s;
        // The last word already ends at the text's own NUL; stepping past it would read beyond the
        // string.
        if (!*s) break;
        *s++ = '\0';
    }
    return n;
}

void sound_files_load(const ini_access &ini, bool (*exists)(void *ctx, const char *name), void *ctx)
{
    // Nulls every slot as well as freeing it, so a row that gets fewer names than before still
    // ends in null.
    sound_files_free();
    for (int event = 1; event < SOUND_MAX; ++event) {
        // The words point into this buffer, which is gone after each event, so the table needs its
        // own copies.
        char value[1024];
        ini.get_string(ini.ctx, "Sound", carnvel_sound_name[event], "", value, sizeof value);
        char *words[SOUND_FILES_MAX];
        const int count = tokenize_whitespace(value, SOUND_FILES_MAX, words);
        // Counts accepted names apart from i, so a rejected one leaves no gap: if the second of
        // three is refused, the others take slots 0 and 1.
        int kept = 0;
        for (int i = 0; i < count; ++i)
            if (exists(ctx, words[i])) sound_file[event][kept++] = string_make(words[i]);
    }
}

void sound_files_free()
{
    for (auto &files : sound_file)
        for (char *&name : files) {
            string_free(name);
            // Without this, the next load would free the same string again.
            name = nullptr;
        }
}

const char *sound_file_pick(int n)
{
    if (n < 1 || n >= SOUND_MAX) return nullptr;
    int count = 0;
    // The bound is tested first because a row with all 16 slots filled has no null to stop at.
    while (count < SOUND_FILES_MAX && sound_file[n][count])
        ++count;
    // Leaves before the draw, which needs at least one file to choose from.
    if (!count) return nullptr;
    return sound_file[n][Rand_simple(static_cast<u32b>(count))];
}
