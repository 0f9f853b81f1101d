/*
 * Draws one font's digits with FreeType at a requested ink height. The renderer holds the library
 * and face for its lifetime and cannot be copied, so each is released once.
 */
#include "glyph_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace picture::training {

GlyphRenderer::GlyphRenderer(const std::string &fontFile)
{
    if (FT_Init_FreeType(&library_) != 0)
        throw std::runtime_error("FreeType did not start");
    if (FT_New_Face(library_, fontFile.c_str(), 0, &face_) != 0) {
        // A throwing constructor runs no destructor, so the library is released here.
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot read the font " + fontFile);
    }
}

GlyphRenderer::~GlyphRenderer()
{
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

cv::Mat GlyphRenderer::digit(int digit, int height)
{
    // Digits stand about seven tenths of the em high; the bitmap says how high exactly.
    int pixels = std::max(4, height * 10 / 7);
    // The bitmap's rows, not the em, are matched: asking 20 starts at 28 pixels; 21 rows is taken,
    // 24 retries at 28 * 20 / 24 = 23. The third attempt is kept whatever its height.
    for (int attempt = 0; attempt < 3; ++attempt) {
        FT_Set_Pixel_Sizes(face_, 0, pixels);
        if (FT_Load_Char(face_, '0' + digit, FT_LOAD_RENDER) != 0)
            throw std::runtime_error("cannot draw a digit");
        const FT_Bitmap &bitmap = face_->glyph->bitmap;
        const int rows = int(bitmap.rows);
        if (rows == 0)
            throw std::runtime_error("a digit without ink");
        if (std::abs(rows - height) <= 1 || attempt == 2)
            return cv::Mat(rows, int(bitmap.width), CV_8U, bitmap.buffer, bitmap.pitch).clone();
        pixels = std::max(4, pixels * height / rows);
    }
    return {};
}

} // namespace picture::training
