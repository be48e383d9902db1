// Tiles: the sheets and masks read from BMP files, the picture hook that draws them, the
// logical palette of paletted displays, and the overhead map view.
#include "platform/win/win_local.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/fatal.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "data/paths.h"
#include "platform/win/bmp_layout.h"
#include "platform/win/display_colors.h"
#include "platform/win/gamma_table.h"
#include "platform/win/tile_cells.h"
#include "player/player.h"
#include "ui/visuals.h"
#include "world/grid.h"
#include "world/map_info.h"

// Loads the tile sheet, its mask and their palettes, and draws picture cells from them.
// init_graphics picks a row of the mode table, fills infGraph and infMask through ReadDIB, and
// then has new_palette build hPal for paletted displays. term_draw_picts does the tile drawing for
// both the picture hook and the map view; it reads these globals and leaves black cells while no
// sheet is loaded. release_graphics gives everything back at the end.
dib_info infGraph;
dib_info infMask;
HPALETTE hPal;
int can_use_graphics;
bool use_transparency;

// The largest sheet read: a 32-pixel sheet of 128 by 128 tiles in 32 bits is 64 MiB.
static constexpr long BMP_MOST = 64L * 1024 * 1024;

static bool read_whole(const char *path, std::vector<std::uint8_t> &bytes)
{
    std::FILE *f = std::fopen(path, "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    // A failed ftell gives -1, which the size > 0 test below turns into a failure. The upper limit
    // is tested before the buffer is allocated.
    const long size = ok ? std::ftell(f) : -1;
    ok = ok && size > 0 && size <= BMP_MOST && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    std::fclose(f);
    return ok;
}

// The stock default palette was never passed to gdi_made, so it must not go through gdi_delete.
// Null, from a failed CreatePalette, is skipped too.
static void release_palette(HPALETTE pal)
{
    if (pal && pal != GetStockObject(DEFAULT_PALETTE)) gdi_delete(pal);
}

// Works up the packed bitmap, the palette and the device bitmap in local variables and fills dib
// only when all three exist, so a failed read leaves the caller's record as it was. The cell size
// is left to init_graphics.
bool ReadDIB(HWND window, const char *path, dib_info *dib)
{
    std::vector<std::uint8_t> file;
    bmp_layout l;
    if (!read_whole(path, file) || !bmp_layout_read(file.data(), file.size(), l)) return false;

    // The packed form GDI takes: a 40-byte header, the bit-field masks when there are
    // some, the colour table in 4-byte entries, then the pixels.
    const bool fields = l.compression == 3;
    // Three 4-byte masks add 12 bytes: 256 colours take 1024 bytes without masks and 1036 with
    // them.
    const std::size_t table_bytes = static_cast<std::size_t>(l.colours) * 4 + (fields ? 12 : 0);
    // The closing () zeroes the block, so the header fields not set below and the fourth byte of
    // each colour entry are 0.
    auto *memory = new std::uint8_t[40 + table_bytes + l.image_size]();
    auto *info = reinterpret_cast<BITMAPINFOHEADER *>(memory);
    info->biSize = 40;
    info->biWidth = l.width;
    // A negative height tells GDI that the rows run from the top down. The pixels are copied in
    // file order, so the sign has to match the file.
    info->biHeight = l.top_down ? -l.height : l.height;
    info->biPlanes = 1;
    info->biBitCount = static_cast<WORD>(l.bits);
    info->biCompression = l.compression;
    info->biSizeImage = static_cast<DWORD>(l.image_size);
    info->biClrUsed = static_cast<DWORD>(l.colours);
    std::uint8_t *table = memory + 40;
    if (fields) {
        // After a 40-byte header the masks stand on their own, right before the colour table. A
        // longer header holds them itself, 40 bytes in, behind the 14-byte file header.
        const std::size_t masks = l.header_size == 40 ? l.table_offset - 12 : 14 + 40;
        std::memcpy(table, file.data() + masks, 12);
        table += 12;
    }
    std::vector<PALETTEENTRY> entries;
    for (int i = 0; i < l.colours; ++i) {
        // The file's entries are colour_entry bytes apart, the packed table's 4 bytes apart.
        const std::uint8_t *e = file.data() + l.table_offset + static_cast<std::size_t>(i) * l.colour_entry;
        table[i * 4] = e[0];
        table[i * 4 + 1] = e[1];
        table[i * 4 + 2] = e[2];
        // The file stores blue, green, red while a palette entry starts with red, hence the
        // reversed order. PC_NOCOLLAPSE asks for a slot of its own instead of a match with a
        // colour already present.
        entries.push_back({e[2], e[1], e[0], PC_NOCOLLAPSE});
    }
    std::uint8_t *pixels = memory + 40 + table_bytes;
    std::memcpy(pixels, file.data() + l.pixel_offset, l.image_size);

    HPALETTE pal;
    if (entries.empty()) {
        pal = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    } else {
        std::vector<std::uint8_t> logical(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
        auto *lp = reinterpret_cast<LOGPALETTE *>(logical.data());
        lp->palVersion = 0x300;
        lp->palNumEntries = static_cast<WORD>(entries.size());
        std::memcpy(lp->palPalEntry, entries.data(), entries.size() * sizeof(PALETTEENTRY));
        pal = static_cast<HPALETTE>(gdi_made(CreatePalette(lp)));
    }
    HBITMAP bitmap = nullptr;
    if (pal) {
        HDC hdc = GetDC(window);
        // CreateDIBitmap converts the pixels to the device's colours as it runs, so on a paletted
        // display the sheet's palette has to be selected and realized first. The former palette
        // goes back before the context is released.
        HPALETTE old = SelectPalette(hdc, pal, FALSE);
        RealizePalette(hdc);
        bitmap = static_cast<HBITMAP>(gdi_made(CreateDIBitmap(
            hdc, info, CBM_INIT, pixels, reinterpret_cast<BITMAPINFO *>(memory), DIB_RGB_COLORS)));
        SelectPalette(hdc, old, FALSE);
        RealizePalette(hdc);
        ReleaseDC(window, hdc);
    }
    // The bitmap is also null when the palette could not be made, so this one branch cleans up
    // after both failures.
    if (!bitmap) {
        release_palette(pal);
        delete[] memory;
        return false;
    }
    // From here the record owns the memory, the bitmap and the palette until FreeDIB.
    dib->memory = memory;
    dib->bitmap = bitmap;
    dib->palette = pal;
    return true;
}

// Clearing the record afterwards matters to term_draw_picts, which tests the bitmap to learn
// whether a sheet is loaded.
void FreeDIB(dib_info *dib)
{
    release_palette(dib->palette);
    gdi_delete(dib->bitmap);
    delete[] dib->memory;
    *dib = dib_info{};
}

// The tile sets by mode: sheet, mask, cell size, the GRAF name the preference files test,
// and whether monsters and objects are drawn over their terrain (-1 leaves it).
struct graphics_mode {
    const char *sheet;
    const char *mask;
    int cell;
    const char *graf;
    int transparency;
};

static constexpr graphics_mode graphics_modes[] = {
    {"8X8.BMP", nullptr, 8, "old", -1},
    {"16X16.BMP", "mask.bmp", 16, "new", 1},
    {"32x32.bmp", "mask32.bmp", 32, "tavro", 0},
};

// The GRAF name and the transparency are set before any file is read, so they change even when
// loading fails; can_use_graphics changes only after everything has succeeded.
bool init_graphics()
{
    // Modes 2 and 3 take rows 1 and 2 of the table; any other value takes row 0, the 8-pixel sheet
    // without a mask.
    const graphics_mode &m = graphics_modes[arg_graphics == 2 ? 1 : arg_graphics == 3 ? 2 : 0];
    CARNVEL_GRAF = m.graf;
    if (m.transparency >= 0) use_transparency = m.transparency != 0;

    char path[1024];
    std::snprintf(path, sizeof path, "%s\\%s", CARNVEL_DIR_XTRA_GRAF, m.sheet);
    if (!ReadDIB(data[0].window, path, &infGraph)) {
        plog_fmt("Cannot read bitmap file '%s'", m.sheet);
        return false;
    }
    infGraph.cell_wid = static_cast<byte>(m.cell);
    infGraph.cell_hgt = static_cast<byte>(m.cell);
    if (m.mask) {
        std::snprintf(path, sizeof path, "%s\\%s", CARNVEL_DIR_XTRA_GRAF, m.mask);
        if (!ReadDIB(data[0].window, path, &infMask)) {
            plog_fmt("Cannot read bitmap file '%s'", path);
            return false;
        }
    }
    // Has to follow the sheet's loading, because the palette starts with the colours of infGraph.
    if (!new_palette()) {
        plog("Cannot activate palette!");
        return false;
    }
    can_use_graphics = arg_graphics;
    return true;
}

static byte corrected(byte component)
{
    return gamma_correction > 0 ? gamma_table[component] : component;
}

// Joins the sheet's colours and the sixteen of win_clr in one logical palette, selects it into the
// windows and then makes it hPal. A display without a palette needs none of this and counts as
// success.
bool new_palette()
{
    if (!paletted) return true;
    std::vector<PALETTEENTRY> entries(255);
    int n = 0;
    if (infGraph.palette) {
        n = static_cast<int>(GetPaletteEntries(infGraph.palette, 0, 255, entries.data()));
        // At most 220 sheet colours are accepted, so the sixteen added below bring the palette to
        // 236 entries at most. Without a sheet n stays 0 and the palette holds just those sixteen.
        if (n == 0 || n > 220) {
            plog("Please switch to high- or true-color mode.");
            return false;
        }
    }
    entries.resize(static_cast<std::size_t>(n));
    // These go behind the sheet's entries, which keep their indexes. Gamma correction applies to
    // these sixteen alone.
    for (int i = 0; i < 16; ++i) {
        const u32b rgb = win_clr[i];
        entries.push_back(
            {corrected(GetRValue(rgb)), corrected(GetGValue(rgb)), corrected(GetBValue(rgb)), PC_NOCOLLAPSE});
    }
    std::vector<std::uint8_t> logical(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
    auto *lp = reinterpret_cast<LOGPALETTE *>(logical.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<WORD>(entries.size());
    std::memcpy(lp->palPalEntry, entries.data(), entries.size() * sizeof(PALETTEENTRY));
    HPALETTE pal = static_cast<HPALETTE>(gdi_made(CreatePalette(lp)));
    if (!pal) quit("Cannot create palette!");

    HDC hdc = GetDC(data[0].window);
    // The window classes use CS_CLASSDC, and such a context keeps its selected palette after
    // ReleaseDC, so the selection outlasts this function.
    SelectPalette(hdc, pal, FALSE);
    // A palette realized again maps no new entries and gives 0; only an error fails.
    const UINT realized = RealizePalette(hdc);
    ReleaseDC(data[0].window, hdc);
    if (realized == GDI_ERROR) quit("Cannot realize palette!");
    for (int i = 1; i < MAX_TERM_DATA; ++i) {
        if (!data[i].window) continue;
        HDC sub = GetDC(data[i].window);
        SelectPalette(sub, pal, FALSE);
        ReleaseDC(data[i].window, sub);
    }
    // The old palette is deleted after the new one has been selected above, since a palette still
    // selected into a context should not be deleted.
    if (hPal) gdi_delete(hPal);
    hPal = pal;
    return true;
}

void release_graphics()
{
    FreeDIB(&infGraph);
    FreeDIB(&infMask);
    if (hPal) gdi_delete(hPal);
    hPal = nullptr;
}

// Blacks out the whole strip first, then draws the tiles one by one. ap and cp name the picture,
// tap and tcp the terrain beneath it, which is used only when a mask is in play.
void term_draw_picts(HDC hdc, const term_data *td, int x, int y, int n, const byte *ap, const char *cp,
                     const byte *tap, const char *tcp)
{
    // step is the distance between cells and dw the width drawn. They differ only for double-width
    // tiles: an 8-pixel cell gives step 8 and dw 16. The map view ignores use_bigtile.
    const int step = td->map_active ? td->map_tile_wid : td->tile_wid;
    const int dw = td->map_active ? td->map_tile_wid : td->tile_wid * (use_bigtile ? 2 : 1);
    const int dh = td->map_active ? td->map_tile_hgt : td->tile_hgt;
    int x1 = td->border_left + x * step;
    const int y1 = td->border_top + y * dh;

    RECT black{x1, y1, x1 + n * step, y1 + dh};
    SetBkColor(hdc, RGB(0, 0, 0));
    // With no text to draw, ETO_OPAQUE simply fills the rectangle with the background colour.
    ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &black, nullptr, 0, nullptr);
    if (!infGraph.bitmap) return;

    const int cw = infGraph.cell_wid;
    const int ch = infGraph.cell_hgt;
    const bool masked = (use_graphics == 2 || use_graphics == 3) && infMask.bitmap;
    const bool same = cw == dw && ch == dh;
    if (paletted && hPal) SelectPalette(hdc, hPal, FALSE);
    HDC tiles = CreateCompatibleDC(hdc);
    HGDIOBJ old_tiles = SelectObject(tiles, infGraph.bitmap);
    HDC mask = masked ? CreateCompatibleDC(hdc) : nullptr;
    HGDIOBJ old_mask = mask ? SelectObject(mask, infMask.bitmap) : nullptr;
    // Shrinking drops rows and columns of pixels instead of combining them, so no colours appear
    // that the sheet does not hold.
    SetStretchBltMode(hdc, COLORONCOLOR);

    for (int i = 0; i < n; ++i, x1 += step) {
        // The right half of a double-width tile is drawn with its left half.
        if (ap[i] == 255 && static_cast<byte>(cp[i]) == 255) continue;
        int sx = 0, sy = 0;
        tile_source(ap[i], cp[i], cw, ch, &sx, &sy);
        if (!masked) {
            if (same)
                BitBlt(hdc, x1, y1, dw, dh, tiles, sx, sy, SRCCOPY);
            else
                StretchBlt(hdc, x1, y1, dw, dh, tiles, sx, sy, cw, ch, SRCCOPY);
            continue;
        }
        int tx = sx, ty = sy;
        // Terrain codes that are both 0 mean no terrain; the picture's own tile then serves as the
        // base.
        if (tap[i] || tcp[i]) tile_source(tap[i], tcp[i], cw, ch, &tx, &ty);
        if (same) {
            // The terrain goes down first. ANDing the mask blacks out the pixels where the mask is
            // black and keeps those where it is white; ORing the picture then fills the blackened
            // part, and its black pixels leave the terrain showing.
            BitBlt(hdc, x1, y1, dw, dh, tiles, tx, ty, SRCCOPY);
            BitBlt(hdc, x1, y1, dw, dh, mask, sx, sy, SRCAND);
            BitBlt(hdc, x1, y1, dw, dh, tiles, sx, sy, SRCPAINT);
        } else {
            StretchBlt(hdc, x1, y1, dw, dh, tiles, tx, ty, cw, ch, SRCCOPY);
            // When terrain and picture are the same tile, the copy above is already the finished
            // cell and both masked passes can be skipped.
            if (sx != tx || sy != ty) {
                StretchBlt(hdc, x1, y1, dw, dh, mask, sx, sy, cw, ch, SRCAND);
                StretchBlt(hdc, x1, y1, dw, dh, tiles, sx, sy, cw, ch, SRCPAINT);
            }
        }
    }
    // The bitmaps are deselected before their contexts go, because a bitmap can be selected into
    // only one memory context at a time and the next call needs them again.
    if (mask) {
        SelectObject(mask, old_mask);
        DeleteDC(mask);
    }
    SelectObject(tiles, old_tiles);
    DeleteDC(tiles);
}

errr Term_pict_win(int x, int y, int n, const byte *ap, const char *cp, const byte *tap, const char *tcp)
{
    term_data *td = static_cast<term_data *>(Term->front_data);
    // A terminal without a window has nothing to draw on, which is reported as success.
    if (!td->window) return 0;
    HDC hdc = GetDC(td->window);
    term_draw_picts(hdc, td, x, y, n, ap, cp, tap, tcp);
    ReleaseDC(td->window, hdc);
    return 0;
}

// Works out the map's cell size before drawing, since term_draw_picts reads it from the record. It
// uses that size only while map_active is set, which is the caller's task.
void windows_map_aux()
{
    term_data *td = &data[0];
    map_view_cell(td->cols, td->rows, td->tile_wid, td->tile_hgt, &td->map_tile_wid, &td->map_tile_hgt);
    if (!td->window) return;
    HDC hdc = GetDC(td->window);
    for (int y = 0; y < MAP_VIEW_HGT && y < DUNGEON_HGT; ++y)
        for (int x = 0; x < MAP_VIEW_WID && x < DUNGEON_WID; ++x) {
            grid_data g;
            map_info(y, x, &g);
            byte a, ta;
            char c, tc;
            grid_data_as_text(&g, &a, &c, &ta, &tc);
            // Only a grid with bit 7 set in both attribute and character is a tile; the others are
            // not drawn.
            if ((a & 0x80) && (static_cast<byte>(c) & 0x80))
                term_draw_picts(hdc, td, x, y, 1, &a, &c, &ta, &tc);
        }
    ReleaseDC(td->window, hdc);
    term *old = Term;
    // The cursor hook takes no terminal argument, so the main one is made active for the call and
    // the former one restored.
    Term_activate(&td->t);
    if (td->t.curs_hook) td->t.curs_hook(p_ptr->pos_x, p_ptr->pos_y);
    Term_activate(old);
}

void windows_map()
{
    if (!use_graphics) return;
    term_data *td = &data[0];
    // With this cleared, the menu commands that test it are refused while the map is up, a second
    // map view among them.
    initialized = false;
    Term_xtra(TERM_XTRA_CLEAR, 0);
    td->map_active = true;
    windows_map_aux();
    ui_event_data ev;
    Term_inkey(&ev, true, true);
    Term_flush();
    // Reset before the redraw, so that tiles are drawn at their ordinary size again.
    td->map_active = false;
    Term_xtra(TERM_XTRA_CLEAR, 0);
    Term_redraw();
    initialized = true;
}
