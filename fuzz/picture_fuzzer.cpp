// Feeds arbitrary bytes to the picture reader: decoded as a PNG, JPEG or any
// picture OpenCV reads, or, after a leading 'G', taken as grey levels whose
// first two bytes give the width. Whatever it is, the reader answers within a
// second, with digits 0-9 and, in order, unclear cells that hold a digit.
#include "puzzle_picture.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "oracle: %s\n", what);
    std::abort();
}

picture::GreyImage decoded(const std::uint8_t *data, std::size_t size)
{
    picture::GreyImage image;
    if (size >= 3 && data[0] == 'G') {
        image.width = data[1] * 256 + data[2];
        image.pixels.assign(data + 3, data + size);
        image.height = image.width > 0 ? int(image.pixels.size()) / image.width : 0;
        image.pixels.resize(std::size_t(image.width) * image.height);
        return image;
    }
    cv::Mat grey;
    try {
        grey = cv::imdecode(
            cv::Mat(1, int(size), CV_8U, const_cast<std::uint8_t *>(data)), cv::IMREAD_GRAYSCALE);
    } catch (const cv::Exception &) {
        return image; // a damaged picture, refused by its decoder
    }
    if (grey.empty() || grey.type() != CV_8U)
        return image;
    image.width = grey.cols;
    image.height = grey.rows;
    for (int y = 0; y < grey.rows; ++y)
        image.pixels.insert(image.pixels.end(), grey.ptr(y), grey.ptr(y) + grey.cols);
    return image;
}

void check(const picture::PuzzleReading &reading)
{
    for (int digit : reading.digits)
        if (digit < 0 || digit > 9)
            fail("a digit out of range");
    for (std::size_t i = 0; i < reading.unclear.size(); ++i) {
        const int cell = reading.unclear[i];
        if (cell < 0 || cell > 80 || (i > 0 && reading.unclear[i - 1] >= cell))
            fail("unclear cells out of range or out of order");
    }
}

} // namespace

// Pictures of at most 2 million pixels, which a decoder refuses from their header:
// the fuzzer's memory limit stands for any larger picture's.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("OPENCV_IO_MAX_IMAGE_PIXELS", "2097152", 1);
    setenv("OPENCV_IO_MAX_IMAGE_WIDTH", "8192", 1);
    setenv("OPENCV_IO_MAX_IMAGE_HEIGHT", "8192", 1);
    cv::setNumThreads(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const picture::GreyImage image = decoded(data, size);
    if (const auto reading = picture::readPuzzle(image))
        check(*reading);
    return 0;
}
