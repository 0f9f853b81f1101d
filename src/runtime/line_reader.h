#pragma once

#include "file_descriptor.h"
#include "text_sink.h"

#include <array>
#include <string>
#include <string_view>

// Reads text line by line, from a file or from text in memory. A line ends
// at LF or CR LF; a CR that is not followed by LF is dropped from the text;
// a byte 26 (Ctrl-Z) ends the text and the rest of its line is skipped. Past
// the end every line is empty. Lines may be of any length: the text streams
// through a fixed buffer into the sink and is never kept whole.
class LineReader
{
public:
    static constexpr std::size_t BufferSize = 16 * 1024;

    // An existing regular file (InOutError otherwise).
    static LineReader ofFile(const std::string &path);
    // Text that outlives the reader.
    static LineReader ofText(std::string_view text);

    // It points into its own buffer.
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // Passes the rest of the current line to sink and moves to the start of the next.
    void readLine(TextSink &sink);

    // Closes the file and reports a failure to do so; nothing for text.
    void close();

private:
    LineReader(const std::string &path, FileDescriptor file, std::string_view text);
    bool fill();

    std::string path_;
    FileDescriptor file_;
    std::array<char, BufferSize> buffer_;
    const char *data_; // the buffer, or the text in memory
    std::size_t pos_ = 0;
    std::size_t end_;
};
