#include "framework/utils/HashString.h"

#include "engine/util/Md5.h"

namespace Tavrick::Utils {

namespace {

// UTF-8 to the ASCII bytes of the text: ASCII stays, each other character becomes '?' (two for
// a character that UTF-16 stores as a surrogate pair), each byte of a broken sequence one '?'.
std::string ToAsciiBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        size_t length = 0;
        unsigned minimum = 0;
        unsigned codePoint = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            minimum = 0x80;
            codePoint = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            minimum = 0x800;
            codePoint = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            minimum = 0x10000;
            codePoint = c & 0x07;
        }
        bool valid = length != 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (valid &&
            (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)))
            valid = false;
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += codePoint >= 0x10000 ? "??" : "?";
        i += length;
    }
    return out;
}

}  // namespace

std::string HashString::Hash(std::string_view _string) {
    return Engine::Md5::HexOf(ToAsciiBytes(_string));
}

}  // namespace Tavrick::Utils
