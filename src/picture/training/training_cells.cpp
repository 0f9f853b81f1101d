#include "training_cells.h"

#include "board_geometry.h"
#include "cell_glyph.h"
#include "ink_sampling.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace picture::training {

namespace {

    // The digit's coverage set into a cell of `side` pixels, slightly off centre,
    // turned and stretched a little as a straightened photo leaves it.
    cv::Mat placed(const cv::Mat &coverage, int side, cv::RNG &random)
    {
        cv::Mat cell = cv::Mat::zeros(side, side, CV_8U);
        const int x = std::clamp((side - coverage.cols) / 2 + int(random.gaussian(0.03 * side)), 0,
            std::max(0, side - coverage.cols));
        const int y = std::clamp((side - coverage.rows) / 2 + int(random.gaussian(0.03 * side)), 0,
            std::max(0, side - coverage.rows));
        const cv::Rect at(x, y, std::min(coverage.cols, side), std::min(coverage.rows, side));
        coverage(cv::Rect(0, 0, at.width, at.height)).copyTo(cell(at));
        const cv::Point2f centre(side / 2.0f, side / 2.0f);
        cv::Mat turn = cv::getRotationMatrix2D(centre, random.uniform(-2.5, 2.5), 1.0);
        turn.at<double>(0, 0) *= random.uniform(0.92, 1.08);
        turn.at<double>(0, 1) += random.uniform(-0.05, 0.05);
        cv::warpAffine(cell, cell, turn, cell.size(), cv::INTER_LINEAR);
        return cell;
    }

    // Ink on paper, blurred and noisy, as the camera left it, and half of the
    // time compressed as JPEG.
    cv::Mat photographed(const cv::Mat &coverage, cv::RNG &random)
    {
        const double paper = random.uniform(170.0, 255.0);
        const double ink = random.uniform(0.0, std::min(110.0, paper - 70));
        cv::Mat cell;
        coverage.convertTo(cell, CV_32F, (ink - paper) / 255.0, paper);
        const double blur = random.uniform(0.0, 1.2);
        if (blur > 0.3)
            cv::GaussianBlur(cell, cell, cv::Size(0, 0), blur);
        cv::Mat noise(cell.size(), CV_32F);
        random.fill(noise, cv::RNG::NORMAL, 0, random.uniform(0.0, 10.0));
        cell += noise;
        cv::Mat grey;
        cell.convertTo(grey, CV_8U, 255.0 / paper);
        if (random.uniform(0.0, 1.0) < 0.5) {
            std::vector<uchar> bytes;
            cv::imencode(".jpg", grey, bytes, { cv::IMWRITE_JPEG_QUALITY, random.uniform(40, 90) });
            grey = cv::imdecode(bytes, cv::IMREAD_GRAYSCALE);
        }
        return grey;
    }

    // The cell at the straightened grid's scale, its ink cut at a level that
    // thickens or thins the strokes a little, as the picture's own level does.
    cv::Mat straightenedInk(const cv::Mat &grey, cv::RNG &random)
    {
        cv::Mat scaled;
        cv::resize(darkestKept(grey, double(grey.cols) / CellSide), scaled,
            cv::Size(CellSide, CellSide), 0, 0, cv::INTER_LINEAR);
        cv::Mat ink;
        const double otsu
            = cv::threshold(scaled, ink, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
        cv::threshold(scaled, ink, std::clamp(otsu * random.uniform(0.8, 1.2), 60.0, 215.0), 255,
            cv::THRESH_BINARY_INV);
        return ink;
    }

} // namespace

std::vector<Sample> samplesOf(GlyphRenderer &font, cv::RNG &random, int perDigit)
{
    std::vector<Sample> samples;
    for (int digit = 1; digit <= 9; ++digit)
        for (int i = 0; i < perDigit; ++i) {
            const int side = random.uniform(20, 101);
            const int height = int(side * random.uniform(0.26, 0.75));
            const cv::Mat cell = placed(font.digit(digit, height), side, random);
            const CellGlyph glyph
                = glyphOf(straightenedInk(photographed(cell, random), random), BlurredReach);
            if (glyph.kind != CellGlyph::Kind::Empty)
                samples.push_back({ featuresOf(glyph.mask), digit });
        }
    return samples;
}

} // namespace picture::training
