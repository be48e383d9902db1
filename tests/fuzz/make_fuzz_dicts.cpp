// Writes one libFuzzer dictionary per fuzz target into the directory given: each data
// file's line letters and the keywords its parser knows, taken from the game's own tables,
// so the fuzzers reach deep lines without guessing names and the dictionaries never fall
// behind the code.
//
//     make_fuzz_dicts <directory>      (tools/fuzz runs it after the build)
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "data/effect_list.h"
#include "data/monster_keywords.h"
#include "data/parse_terrain.h"
#include "data/player_parser.h"
#include "objects/obj_flags.h"
#include "objects/obj_lookup.h"
#include "ui/color_names.h"

namespace {

using words = std::set<std::string>;

// A keyword table of count entries; empty and placeholder entries are skipped.
void add_table(words &out, const char *const *table, int count)
{
    // The count must not exceed the table's length, as nothing in the table marks its end.
    for (int i = 0; i < count; i++) {
        const char *w = table[i];
        // The null test comes first because the other two read the string. A word already present
        // is dropped by the set.
        if (w && *w && std::strncmp(w, "XXX", 3) != 0) out.insert(w);
    }
}

// "N:" and the like for each letter, and the version line every data file opens with.
void add_letters(words &out, const char *letters)
{
    // The newline is part of the word, and quoted writes it as \x0A, so the fuzzer inserts a whole
    // line at once.
    out.insert("V:0.1.0\n");
    for (const char *l = letters; *l; l++)
        out.insert(std::string(1, *l) + ":");
    out.insert("\n");
    out.insert(":");
    out.insert(" | ");
}

void add_object_flags(words &out)
{
    // Reads 32 names from each of the four tables.
    for (const char *const *table : {k_info_flags1, k_info_flags2, k_info_flags3, k_info_flags4})
        add_table(out, table, 32);
}

void add_effects(words &out)
{
    add_table(out, effect_list, EF_MAX);
}

void add_class_names(words &out)
{
    // There is no list of names to copy, so the lookup is asked for every tval from 1 to 255 and
    // its answer "unknown" is left out.
    for (int tval = 1; tval < 256; tval++) {
        const char *name = tval_find_name(tval);
        if (std::strcmp(name, "unknown") != 0) out.insert(name);
    }
}

// The colour names a glyph line takes, from the full names and a few other spellings.
void add_colours(words &out)
{
    // These are candidates only; a spelling the game does not take is dropped at the end of the
    // function.
    std::vector<std::string> names = {"gray", "grey", "brown", "lightbrown", "lightwhite"};
    for (const char *full : color_names) {
        std::string name;
        // Removes spaces and lowers capitals, so a name written "Light Red" becomes "lightred".
        for (const char *c = full; *c; c++)
            if (*c != ' ') name += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
        names.push_back(name);
    }
    // The game's own lookup decides: a negative result means the name is not a colour, and it
    // stays out of the dictionary.
    for (const std::string &name : names)
        if (color_text_to_attr(name.c_str()) >= 0) out.insert(name);
}

void add_monster(words &out)
{
    add_letters(out, "NGIWBFSD");
    add_table(out, r_info_blow_method, RBM_MAX);
    add_table(out, r_info_blow_effect, RBE_MAX);
    for (const char *const *table : {r_info_flags0, r_info_flags1, r_info_flags2})
        add_table(out, table, 32);
    for (const char *const *table : {r_info_spell_flags0, r_info_spell_flags1, r_info_spell_flags2})
        add_table(out, table, 32);
    // Only the fixed part of the word; the number after it is left to the fuzzer.
    out.insert("1_IN_");
    add_colours(out);
}

void add_race(words &out)
{
    add_letters(out, "NSRXIHWFC");
    add_object_flags(out);
}

void add_class(words &out)
{
    add_letters(out, "NSCXIAMBTEF");
    add_table(out, c_info_flags, 32);
    add_class_names(out);
}

void add_store(words &out)
{
    add_letters(out, "SI");
    add_class_names(out);
}

// The name becomes the file's name before ".dict". fill is a plain function pointer, so the
// lambdas in the table must capture nothing.
struct target {
    const char *name;
    void (*fill)(words &out);
};

const target targets[] = {
    {"limits",
     [](words &out) {
         // The lines of this file have a second letter after the M, so both parts go in as one
         // word, such as "M:T:".
         add_letters(out, "M");
         for (const char *l = "TNFKAERVPHBCLSOM"; *l; l++)
             out.insert(std::string("M:") + *l + ":");
     }},
    {"terrain",
     [](words &out) {
         add_letters(out, "NMPGFEX");
         add_table(out, f_info_flags, 32);
         add_colours(out);
     }},
    {"object",
     [](words &out) {
         add_letters(out, "NGIWAPCMFED");
         add_object_flags(out);
         add_effects(out);
         add_class_names(out);
         add_colours(out);
     }},
    {"artifact",
     [](words &out) {
         add_letters(out, "NIWPFAMD");
         add_object_flags(out);
         add_effects(out);
         add_class_names(out);
     }},
    {"ego_item",
     [](words &out) {
         add_letters(out, "NWXTCFD");
         add_object_flags(out);
         add_class_names(out);
     }},
    {"flavor",
     [](words &out) {
         add_letters(out, "NGD");
         add_class_names(out);
         add_colours(out);
     }},
    {"vault", [](words &out) { add_letters(out, "NXD"); }},
    {"monster", add_monster},
    {"p_hist", [](words &out) { add_letters(out, "ND"); }},
    {"p_race", add_race},
    {"p_class", add_class},
    {"shop_own", [](words &out) { add_letters(out, "NS"); }},
    {"spell", [](words &out) { add_letters(out, "NID"); }},
    {"store", add_store},
    {"info_file",
     [](words &out) {
         // The four lists merge into one set, where words they share, such as "N:", appear once.
         add_monster(out);
         add_race(out);
         add_class(out);
         add_store(out);
     }},
    {"key_text",
     [](words &out) {
         // The modifier and key names repeat those that install_triggers sets up in
         // key_text_fuzz.cpp; a name changed there must change here too, or the fuzzer loses its
         // hint.
         for (const char *w :
              {"\\e", "\\s", "\\b", "\\n",      "\\r",    "\\t",  "\\a",  "\\\\", "\\^",  "\\x",
               "^",   "\\[", "]",   "control-", "shift-", "alt-", "Down", "Left", "KP_5", "F1"})
             out.insert(w);
     }},
};

// One dictionary entry: the word quoted, with quotes, backslashes and bytes outside
// 32-126 escaped.
std::string quoted(const std::string &w)
{
    std::string out = "\"";
    // The bytes are taken as unsigned, so 200 is seen as above 126 and written \xC8. As a negative
    // char it would print with more hex digits than the format allows for.
    for (unsigned char c : w) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c > 126) {
            char hex[8];
            // Four characters and the NUL, which fit the eight bytes of hex.
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char **argv)
{
    // Wrong usage returns 2, while a file that cannot be written returns 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    for (const target &t : targets) {
        // A new set for each target keeps words from leaking into the next file. As a set is
        // sorted, the same tables give the same file.
        words out;
        t.fill(out);
        std::string path = std::string(argv[1]) + "/" + t.name + ".dict";
        // An existing dictionary is overwritten, but the directory must exist already, since fopen
        // does not create it. A failure ends the run, and later targets are not written.
        std::FILE *f = std::fopen(path.c_str(), "w");
        if (!f) {
            std::perror(path.c_str());
            return 1;
        }
        for (const std::string &w : out)
            std::fprintf(f, "%s\n", quoted(w).c_str());
        // Closing flushes what is still buffered, so a full disk may show up only here.
        if (std::fclose(f) != 0) {
            std::perror(path.c_str());
            return 1;
        }
    }
    return 0;
}
