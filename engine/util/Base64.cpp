/*
 * Converts between bytes and Base64 through OpenSSL's block functions, adding what those leave to
 * the caller: int-sized lengths on encoding, a strict alphabet and the exact byte count on
 * decoding.
 */
#include "engine/util/Base64.h"

#include <openssl/evp.h>

#include <climits>

namespace Engine {

namespace {
bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {};
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    // EVP_EncodeBlock takes an int length; go in pieces that keep whole 3-byte groups.
    constexpr size_t piece = (INT_MAX / 4) / 3 * 3;
    size_t in = 0, at = 0;
    while (in < bytes.size()) {
        size_t n = std::min(piece, bytes.size() - in);
        // Each call also writes a NUL after its output; the next piece overwrites it, and the last
        // one falls on the string's own terminator.
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + at), bytes.data() + in,
                                      static_cast<int>(n));
        at += static_cast<size_t>(written);
        in += n;
    }
    out.resize(at);
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    if (text.empty()) return std::vector<uint8_t>{};
    size_t padding = 0;
    if (text.back() == '=') ++padding;
    // Only the last two places may hold '='. In "ab=c" the count is 1, and the alphabet check then
    // meets the '=' and fails.
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    // OpenSSL skips some characters silently; check the alphabet ourselves.
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (!IsAlphabet(text[i])) return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0 || static_cast<size_t>(n) < padding) return std::nullopt;
    // OpenSSL counts padding as zero bytes: "TQ==" gives n = 3, and taking off 2 leaves the single
    // byte 'M'.
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

}  // namespace Engine
