/*
 * Creates, parses and prints 16-byte identifiers; the text form has hyphens at offsets 8, 13, 18
 * and 23, which fall before bytes 4, 6, 8 and 10.
 */
#include "engine/util/Guid.h"

#include "engine/util/SecureRandom.h"

namespace Engine {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
bool IsHyphenAt(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }
}  // namespace

Guid Guid::NewGuid() {
    Guid g;
    (void)SecureRandom::Fill(g.bytes_);
    // The high nibble becomes 4 and the low one keeps its value: 0xAB turns into 0x4B.
    g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);  // version 4
    // The top two bits become 10, so 0xFF turns into 0xBF.
    g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return g;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Guid g;
    size_t byte = 0;
    for (size_t i = 0; i < text.size();) {
        if (IsHyphenAt(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        // The hex groups have even lengths, so the last pair starts at 34 and `i + 1` stays inside
        // the 36 characters; the 32 digits fill exactly 16 bytes.
        int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0 || IsHyphenAt(i + 1)) return std::nullopt;
        g.bytes_[byte++] = static_cast<uint8_t>(hi << 4 | lo);
        i += 2;
    }
    return g;
}

std::string Guid::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(digits[bytes_[i] >> 4]);
        out.push_back(digits[bytes_[i] & 0x0F]);
    }
    return out;
}

bool Guid::IsEmpty() const {
    for (uint8_t b : bytes_)
        if (b != 0) return false;
    return true;
}

}  // namespace Engine
