// Preference files of arbitrary bytes through the real reader: every command letter,
// conditions and includes, with a terminal for its error messages and no data arrays, so
// the lines that index them must refuse rather than reach past them.
#include <cstdint>

#include "core/front_end.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "fuzz/fuzz_support.h"
#include "player/player.h"
#include "ui/key_text.h"
#include "ui/macro.h"
#include "ui/pref_file.h"

static void install_terminal()
{
    static term screen{};
    if (!Term) {
        term_init(&screen, 80, 24, 64);
        carnvel_term[0] = &screen;
        Term_activate(&screen);
    }
    // Messages never wait for a key.
    op_ptr->opt[OPT_auto_more] = true;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz_setup();
    install_terminal();
    macro_free();
    macro_trigger_free();
    macro_init();
    try {
        process_pref_file_aux(fuzz_write_scratch(data, size, "fuzz.prf"));
    } catch (const fuzz_quit &) {
    }
    return 0;
}
