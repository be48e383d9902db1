// A data-file fixture: parses a text with one line parser into a header of its own.
#pragma once

#include <string>

#include "core/types.h"
#include "data/info_cache.h"
#include "data/info_parse.h"
#include "support/temp_dir.h"

class info_text {
public:
    // An array of count records of size bytes with pools of the given capacities.
    info_text(int count, std::size_t size, parse_info_fn parser, u32b name_capacity = 4096,
              u32b text_capacity = 4096)
    {
        init_header(&head, count, size);
        head.parse_fn = parser;
        head.name_capacity = name_capacity;
        head.text_capacity = text_capacity;
    }
    ~info_text() { free_info(&head); }
    info_text(const info_text &) = delete;
    info_text &operator=(const info_text &) = delete;

    // Parses the text as a whole file (a version line is not added); 0 or the error code.
    errr parse(const std::string &text)
    {
        free_info(&head);
        dir.write("fixture.txt", text);
        return info_parse_file(dir.path().c_str(), "fixture", &head, line);
    }
    // The same, after a version line.
    errr parse_data(const std::string &text) { return parse("V:0.1.0\n" + text); }

    template <class T> T &record(int index) { return static_cast<T *>(head.records)[index]; }
    std::string name(u32b offset) const { return offset ? head.names + offset : ""; }
    std::string text(u32b offset) const { return offset ? head.texts + offset : ""; }

    info_header head{};
    char line[INFO_LINE_SIZE] = {};
    temp_dir dir;
};
