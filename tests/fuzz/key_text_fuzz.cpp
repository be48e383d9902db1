// Key text in both directions over arbitrary input, with a trigger template and a few
// trigger names in place so the bracketed forms are decoded and encoded too.
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "fuzz/fuzz_support.h"
#include "ui/key_text.h"

static void install_triggers()
{
    if (macro_template) return;
    macro_template = string_make("&_#");
    macro_modifier_chr = string_make("CSA");
    macro_modifier_name[0] = string_make("control");
    macro_modifier_name[1] = string_make("shift");
    macro_modifier_name[2] = string_make("alt");
    const char *names[] = {"Down", "Left", "KP_5", "F1"};
    const char *codes[] = {"50", "4B", "4C", "3B"};
    for (int i = 0; i < 4; ++i) {
        macro_trigger_name[i] = string_make(names[i]);
        macro_trigger_keycode[0][i] = string_make(codes[i]);
        macro_trigger_keycode[1][i] = string_make(codes[i]);
    }
    max_macrotrigger = 4;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz_setup();
    install_triggers();
    if (size < 1) return 0;
    // The first byte picks the output size, so cuts at every position are explored.
    std::size_t outsize = 1 + data[0] % 64;
    std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    text = text.substr(0, std::strlen(text.c_str()));

    char *codes = static_cast<char *>(std::malloc(outsize));
    text_to_ascii(codes, outsize, text.c_str());
    if (std::strlen(codes) >= outsize) std::abort();

    char *back = static_cast<char *>(std::malloc(outsize));
    ascii_to_text(back, outsize, codes);
    if (std::strlen(back) >= outsize) std::abort();

    // Raw codes straight from the input must encode within the buffer as well.
    ascii_to_text(back, outsize, text.c_str());
    if (std::strlen(back) >= outsize) std::abort();

    std::free(codes);
    std::free(back);
    return 0;
}
