/*
 * Pulls the file through a fixed buffer with read(), refilling only when pos_ has reached end_.
 * readLine and readPlainNumberLines share that cursor, so either may follow the other and pick up
 * where it stopped. readLine streams each run of text up to a line-ending byte into the sink,
 * drops CRs, and after a Ctrl-Z skips to the next LF. readPlainNumberLines parses digit lines
 * straight out of the current buffer and never refills in the middle of a line. When it cannot
 * finish a line, it backs off to that line's start.
 */
#include "text_file_reader.h"

#include "io_error.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr char EndOfText = 26;

bool endsText(char c)
{
    return c == LineFeed || c == CarriageReturn || c == EndOfText;
}

} // namespace

TextFileReader::TextFileReader(const std::string &path)
    : path_(path)
    , file_(openRegularFileForReading(path))
{ }

bool TextFileReader::fill()
{
    for (;;) {
        // Retries on EINTR, and any other failure throws an error naming path_. At end of file the
        // read returns 0, which leaves pos_ == end_ == 0, so every later call tries read again and
        // gets an empty line.
        const ssize_t got = ::read(file_.get(), buffer_.data(), BufferSize);
        if (got >= 0) {
            pos_ = 0;
            end_ = std::size_t(got);
            return got > 0;
        }
        if (errno != EINTR)
            throw ioErrorFor(errno, path_);
    }
}

void TextFileReader::readLine(TextSink &sink)
{
    // Cleared after a Ctrl-Z: from then on bytes are skipped rather than passed to the sink, until
    // an LF ends the line.
    bool inText = true;
    for (;;) {
        if (pos_ == end_ && !fill())
            return;
        const char *begin = buffer_.data() + pos_;
        const char *end = buffer_.data() + end_;
        if (!inText) {
            const char *lineFeed = std::find(begin, end, LineFeed);
            pos_ = std::size_t(lineFeed - buffer_.data());
            if (lineFeed != end) {
                ++pos_;
                return;
            }
            continue;
        }
        // For a buffer holding "ab\r\ncd", the first pass stops at the CR, appends "ab" and steps
        // past it. The next pass finds the LF at begin, appends nothing and returns.
        const char *stop = std::find_if(begin, end, endsText);
        if (stop != begin)
            sink.append(std::string_view(begin, std::size_t(stop - begin)));
        pos_ = std::size_t(stop - buffer_.data());
        // The line runs past the buffer, so refill and go on; the sink then receives the line in
        // pieces.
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

std::size_t TextFileReader::readPlainNumberLines(std::uint32_t *values, std::size_t count)
{
    constexpr std::ptrdiff_t MaxDigits = 9; // so that any such number is in range
    // Fills only when the buffer is empty. At end of file end_ is 0, so the first line fails the
    // digit test and nothing is read.
    if (pos_ == end_)
        fill();
    const char *p = buffer_.data() + pos_;
    const char *const end = buffer_.data() + end_;
    std::size_t read = 0;
    while (read < count) {
        // The commonest line of all, one digit and CR LF: a board's flags and most values.
        if (end - p >= 3 && p[1] == CarriageReturn && p[2] == LineFeed
            && unsigned(p[0] - '0') < 10) {
            values[read++] = unsigned(p[0] - '0');
            p += 3;
            continue;
        }
        const char *const line = p;
        std::uint32_t number = 0;
        // Reads at most ten digits, and a tenth sends the line back. Nine digits top out at
        // 999999999, which fits in uint32_t.
        while (p != end && p - line <= MaxDigits && unsigned(*p - '0') < 10)
            number = number * 10 + unsigned(*p++ - '0');
        const std::ptrdiff_t digits = p - line;
        if (p != end && *p == CarriageReturn)
            ++p;
        // A line cut off by the buffer's end fails here (p == end) and is left whole for readLine.
        // So is a line with no digits, or with other bytes before its LF.
        if (digits == 0 || digits > MaxDigits || p == end || *p != LineFeed) {
            p = line;
            break;
        }
        ++p;
        values[read++] = number;
    }
    pos_ = std::size_t(p - buffer_.data());
    return read;
}

void TextFileReader::close()
{
    file_.close(path_);
}
