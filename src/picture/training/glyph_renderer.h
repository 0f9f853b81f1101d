#pragma once

#include <opencv2/core.hpp>

#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace picture::training {

// The digits of one font file, drawn by FreeType as a printer or a screen would.
class GlyphRenderer
{
public:
    explicit GlyphRenderer(const std::string &fontFile);
    ~GlyphRenderer();
    GlyphRenderer(const GlyphRenderer &) = delete;
    GlyphRenderer &operator=(const GlyphRenderer &) = delete;

    // The digit's coverage, 255 fully inked, its ink about `height` pixels high.
    cv::Mat digit(int digit, int height);

private:
    FT_LibraryRec_ *library_ = nullptr;
    FT_FaceRec_ *face_ = nullptr;
};

} // namespace picture::training
