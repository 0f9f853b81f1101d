/*
 * Streams lines into a TextSink from a file, through a fixed buffer, or from text in memory;
 * readLine scans from pos_ to end_ for the next LF, and fill refills that range.
 */
#include "line_reader.h"

#include "io_error.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr char EndOfText = 26;

// A CR is never part of a line's text.
void appendWithoutCarriageReturns(TextSink &sink, const char *begin, const char *end)
{
    while (begin != end) {
        const char *cr = std::find(begin, end, CarriageReturn);
        if (cr != begin)
            sink.append(std::string_view(begin, std::size_t(cr - begin)));
        begin = cr == end ? end : cr + 1;
    }
}

} // namespace

LineReader::LineReader(const std::string &path, FileDescriptor file, std::string_view text)
    : path_(path)
    , file_(std::move(file))
    , data_(text.data())
    , end_(text.size())
{ }

LineReader LineReader::ofFile(const std::string &path)
{
    return LineReader(path, openRegularFileForReading(path), {});
}

LineReader LineReader::ofText(std::string_view text)
{
    return LineReader({}, FileDescriptor(), text);
}

bool LineReader::fill()
{
    if (file_.get() < 0)
        return false; // text in memory is all there from the start
    for (;;) {
        const ssize_t got = ::read(file_.get(), buffer_.data(), BufferSize);
        if (got >= 0) {
            data_ = buffer_.data();
            pos_ = 0;
            end_ = std::size_t(got);
            // A read of zero bytes is end of file: the range is emptied and false is returned, so
            // readLine stops with the line as it is.
            return got > 0;
        }
        // A read cut short by a signal is simply retried.
        if (errno != EINTR)
            throw ioErrorFor(errno, path_);
    }
}

void LineReader::readLine(TextSink &sink)
{
    bool inText = true; // until a Ctrl-Z ends it
    while (pos_ < end_ || fill()) {
        const char *begin = data_ + pos_;
        const char *end = data_ + end_;
        const char *lineFeed = std::find(begin, end, LineFeed);
        if (inText) {
            const char *stop = std::find(begin, lineFeed, EndOfText);
            appendWithoutCarriageReturns(sink, begin, stop);
            // Once Ctrl-Z is found, the rest of this line, even across refills, is skipped rather
            // than passed on.
            inText = stop == lineFeed;
        }
        pos_ = std::size_t(lineFeed - data_);
        // With no LF in this range, all of it is used and the loop refills, so a line may span
        // many buffers.
        if (lineFeed != end) {
            ++pos_;
            return;
        }
    }
}

void LineReader::close()
{
    file_.close(path_);
}
