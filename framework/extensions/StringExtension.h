#pragma once

#include <string>
#include <string_view>

class StringExtension {
public:
    /// The last `tail_length` characters of the UTF-8 text, or all of it when it is not
    /// longer; a negative length gives the empty text.
    static std::string GetLast(std::string_view source, int tail_length);
};
