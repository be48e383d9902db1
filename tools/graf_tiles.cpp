// Build helper: writes lib/pref/graf-tiles.prf from the data files. Run from the source
// tree's root after changing a picture in lib/edit or lib/pref/font.prf:
//   build/tools/graf_tiles lib/
#include <cstdio>
#include <fstream>
#include <string>

#include "core/front_end.h"
#include "data/paths.h"
#include "graf_tiles_prf.h"
#include "support/content.h"
#include "ui/visuals.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: graf_tiles LIBDIR/\n");
        return 2;
    }
    const content_load loaded = load_content({"terrain", "object", "flavor", "monster"});
    if (!loaded) {
        std::fprintf(stderr, "%s\n", loaded.where.c_str());
        return 1;
    }
    init_file_paths(argv[1]);
    use_graphics = 0;
    reset_visuals();
    std::ofstream out(std::string(argv[1]) + "pref/graf-tiles.prf");
    out << graf_tiles_prf();
    return out ? 0 : 1;
}
