#pragma once

#include "file_descriptor.h"
#include "text_sink.h"

#include <array>
#include <cstdint>
#include <string>

// Reads a text file line by line. A line ends at LF or CR LF; a CR that is
// not followed by LF is dropped from the text; a byte 26 (Ctrl-Z) ends the
// text and the rest of its line is skipped. Past the end of the file every
// line is empty. Lines may be of any length: the text streams through a
// fixed buffer into the sink and is never kept whole.
class TextFileReader
{
public:
    explicit TextFileReader(const std::string &path);

    // Passes the rest of the current line to sink and moves to the start of the next.
    void readLine(TextSink &sink);

    // The common lines, read fast: while the next line is one to nine
    // decimal digits and its line end, all in the buffer, stores its value
    // and moves on, up to count lines. Returns how many it read; the line
    // it stopped at is left for readLine.
    std::size_t readPlainNumberLines(std::uint32_t *values, std::size_t count);

    void close();

private:
    bool fill();

    static constexpr std::size_t BufferSize = 16 * 1024;

    std::string path_;
    FileDescriptor file_;
    std::array<char, BufferSize> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};
