#include "text_file_reader.h"

#include "io_error.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr char EndOfText = 26;

bool EndsText(char c)
{
    return c == LineFeed || c == CarriageReturn || c == EndOfText;
}

} // namespace

TextFileReader::TextFileReader(const std::string &path)
    : path_(path)
    , file_(OpenRegularFileForReading(path))
    , buffer_(new char[BufferSize])
{ }

bool TextFileReader::fill()
{
    for (;;) {
        const ssize_t got = ::read(file_.get(), buffer_.get(), BufferSize);
        if (got >= 0) {
            pos_ = 0;
            end_ = std::size_t(got);
            return got > 0;
        }
        if (errno != EINTR)
            throw IoErrorFor(errno, path_);
    }
}

void TextFileReader::readLine(TextSink &sink)
{
    bool inText = true;
    for (;;) {
        if (pos_ == end_ && !fill())
            return;
        const char *begin = buffer_.get() + pos_;
        const char *end = buffer_.get() + end_;
        if (!inText) {
            const char *lineFeed = std::find(begin, end, LineFeed);
            pos_ = std::size_t(lineFeed - buffer_.get());
            if (lineFeed != end) {
                ++pos_;
                return;
            }
            continue;
        }
        const char *stop = std::find_if(begin, end, EndsText);
        if (stop != begin)
            sink.append(std::string_view(begin, std::size_t(stop - begin)));
        pos_ = std::size_t(stop - buffer_.get());
        if (stop == end)
            continue;
        ++pos_;
        if (*stop == LineFeed)
            return;
        // A CR is never part of the text; Ctrl-Z ends it.
        if (*stop == EndOfText)
            inText = false;
    }
}

void TextFileReader::close()
{
    file_.close(path_);
}
