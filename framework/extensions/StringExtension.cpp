#include "framework/extensions/StringExtension.h"

std::string StringExtension::GetLast(std::string_view source, int tail_length) {
    if (tail_length <= 0) return {};
    // Walk back over whole characters so a multi-byte character is never cut.
    size_t start = source.size();
    int taken = 0;
    while (start > 0 && taken < tail_length) {
        --start;
        if ((static_cast<unsigned char>(source[start]) & 0xC0) != 0x80) ++taken;
    }
    return std::string(source.substr(start));
}
