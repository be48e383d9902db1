// The shipped fonts under GDI: the face each file holds, its cell, and every printable
// glyph drawn pixel for pixel as in its drawing.
#include "platform/win/win_local.h"

#include <gtest/gtest.h>

#include <string>

#include "font_drawing.h"

// The staged font as a Windows path (the tree is on drive Z: under Wine).
static std::string staged_font(const char *name)
{
    std::string path = std::string("Z:") + CARNVEL_STAGED_LIB + "xtra/font/" + name;
    // GDI takes a Windows path, so each forward slash from the build's path becomes a backslash.
    for (char &c : path)
        if (c == '/') c = '\\';
    return path;
}

// Each font is loaded, drawn glyph by glyph into a memory bitmap and compared with its text
// drawing, so no window is needed.
TEST(FontsUnderGdi, EachGlyphAsDrawn)
{
    struct font_case {
        const char *file;
        const char *drawing;
        const char *face;
        int wid, hgt;
    } cases[] = {{"8X13.FON", "8x13.txt", "8X13", 8, 13}, {"6X10.FON", "6x10.txt", "6X10", 6, 10}};
    for (const font_case &c : cases) {
        font_drawing drawing;
        std::string error;
        ASSERT_TRUE(font_drawing_read(std::string(CARNVEL_TOOLS_DIR) + "font/" + c.drawing, drawing, error));

        term_data td{};
        ASSERT_EQ(term_force_font(&td, staged_font(c.file).c_str()), 0) << c.file;
        EXPECT_STREQ(td.font_file, c.file);
        EXPECT_EQ(td.font_wid, c.wid);
        EXPECT_EQ(td.font_hgt, c.hgt);

        HDC dc = CreateCompatibleDC(nullptr);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = c.wid;
        // The negative height makes the bitmap top-down: row 0 in memory is the glyph's top row,
        // matching the drawing's y. At 32 bits a pixel the rows have no padding, so the index is
        // simply y * wid + x.
        bi.bmiHeader.biHeight = -c.hgt;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void *bits = nullptr;
        HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old_bmp = SelectObject(dc, bmp);
        HGDIOBJ old_font = SelectObject(dc, td.font);

        char face[64] = "";
        // GDI gives a near match instead of an error when a face is absent, so the name is read
        // back from the DC.
        GetTextFaceA(dc, sizeof face, face);
        EXPECT_STREQ(face, c.face) << "a substitute font was given";
        TEXTMETRICA tm;
        GetTextMetricsA(dc, &tm);
        EXPECT_EQ(tm.tmHeight, c.hgt);
        EXPECT_EQ(tm.tmAveCharWidth, c.wid);

        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, RGB(0, 0, 0));
        const RECT rc{0, 0, c.wid, c.hgt};
        int wrong = 0;
        for (int code = 32; code < 127; ++code) {
            const char ch = static_cast<char>(code);
            // ETO_OPAQUE paints the whole cell black first, which wipes the glyph before it.
            ExtTextOutA(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &rc, &ch, 1, nullptr);
            // GDI may batch its calls; the pixels are valid to read only after the flush.
            GdiFlush();
            const auto *px = static_cast<const DWORD *>(bits);
            for (int y = 0; y < c.hgt; ++y)
                for (int x = 0; x < c.wid; ++x) {
                    const bool lit = (px[y * c.wid + x] & 0xFFFFFF) != 0;
                    // Each mismatch is counted, but only the first four are reported, so a wholly
                    // wrong font does not flood the log.
                    if (lit != drawing.ink(code, x, y) && ++wrong < 5)
                        ADD_FAILURE() << c.file << " '" << ch << "' at " << x << "," << y;
                }
        }
        EXPECT_EQ(wrong, 0) << c.file;

        // The old objects go back first, because GDI cannot delete a bitmap still selected into a
        // DC.
        SelectObject(dc, old_font);
        SelectObject(dc, old_bmp);
        DeleteObject(bmp);
        DeleteDC(dc);
        DeleteObject(td.font);
        RemoveFontResourceA(staged_font(c.file).c_str());
    }
}
