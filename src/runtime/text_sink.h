#pragma once

#include <string_view>

// Where a line's text goes, in pieces, as it is read.
class TextSink
{
public:
    virtual void append(std::string_view chunk) = 0;

protected:
    ~TextSink() = default;
};
