// The data-file readers over arbitrary bytes: the first byte picks a file format (a line
// parser, the store stock file or a binary cache), the rest is the file. Any input must
// end in a result code, never in a fault.
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "core/file.h"
#include "data/info_cache.h"
#include "data/info_parse.h"
#include "data/monster_parser.h"
#include "data/player_parser.h"
#include "data/store_parser.h"
#include "fuzz/fuzz_support.h"
#include "objects/store.h"
#include "player/player_info.h"
#include "world/monster_race.h"

namespace {

struct info_format {
    parse_info_fn parse;
    std::size_t record_size;
    int count;
};

const info_format formats[] = {
    {parse_r_info, sizeof(monster_race), 16},  {parse_p_info, sizeof(player_race), 8},
    {parse_c_info, sizeof(player_class), 8},   {parse_h_info, sizeof(hist_type), 16},
    {parse_b_info, sizeof(owner_type), 4 * 8}, {parse_s_info, sizeof(spell_type), 130},
};

void prepare(info_header *head, const info_format &format)
{
    init_header(head, format.count, format.record_size);
    head->parse_fn = format.parse;
    head->name_capacity = 512;
    head->text_capacity = 512;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz_setup();
    if (size < 1) return 0;
    const int choice = data[0] % (std::size(formats) + 2);
    const char *path = fuzz_write_scratch(data + 1, size - 1, "info");

    char line[INFO_LINE_SIZE];
    info_header head{};
    try {
        if (choice < static_cast<int>(std::size(formats))) {
            // A text file through one line parser.
            prepare(&head, formats[choice]);
            file_handle *f = file_open(path, MODE_READ, -1);
            if (!f) std::abort();
            head.records = std::calloc(1, head.array_size);
            head.names = static_cast<char *>(std::calloc(1, head.name_capacity));
            head.texts = static_cast<char *>(std::calloc(1, head.text_capacity));
            init_info_txt(f, line, &head, head.parse_fn);
            file_close(f);
            if (head.name_size > head.name_capacity || head.text_size > head.text_capacity) std::abort();
            std::free(head.records);
            std::free(head.names);
            std::free(head.texts);
        } else if (choice == static_cast<int>(std::size(formats))) {
            file_handle *f = file_open(path, MODE_READ, -1);
            if (!f) std::abort();
            init_store_txt(f, line);
            file_close(f);
            stores_free();
        } else {
            // A cache file: either refused or loaded with its pools properly ended.
            prepare(&head, formats[0]);
            if (init_info_raw(path, &head)) {
                if (head.name_size && head.names[head.name_size - 1]) std::abort();
                if (head.text_size && head.texts[head.text_size - 1]) std::abort();
                free_info(&head);
            }
        }
    } catch (const fuzz_quit &) {
        std::abort(); // no reader ends the program by itself
    }
    return 0;
}
