#include "content/files/ImageSize.h"

#include <cstddef>
#include <cstdint>

namespace Tavrick::Files {

namespace {

uint32_t Byte(std::string_view bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t v = 0;
    for (size_t i = 0; i < count; ++i) v = (v << 8) | Byte(bytes, at + i);
    return v;
}

std::optional<std::pair<int, int>> Checked(uint32_t width, uint32_t height, int maxSide) {
    const auto max = static_cast<uint32_t>(maxSide);
    if (width == 0 || height == 0 || width > max || height > max) return std::nullopt;
    return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

std::optional<std::pair<int, int>> PngSize(std::string_view bytes, int maxSide) {
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24) return std::nullopt;
    for (size_t i = 0; i < 8; ++i)
        if (Byte(bytes, i) != signature[i]) return std::nullopt;
    if (bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Checked(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4), maxSide);
}

// Walks the segments up to the first frame header; the scan data after it is never read.
std::optional<std::pair<int, int>> JpegSize(std::string_view bytes, int maxSide) {
    if (bytes.size() < 4 || Byte(bytes, 0) != 0xFF || Byte(bytes, 1) != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at < bytes.size()) {
        if (Byte(bytes, at) != 0xFF) return std::nullopt;
        while (at < bytes.size() && Byte(bytes, at) == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) return std::nullopt;
        const uint32_t marker = Byte(bytes, at++);
        // Markers without a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        // The image ends or its scan starts before any frame header: not a picture we read.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
        if (at + 2 > bytes.size()) return std::nullopt;
        const uint32_t length = BigEndian(bytes, at, 2);
        if (length < 2 || at + length > bytes.size()) return std::nullopt;
        // Baseline, extended sequential and progressive frames (Huffman coded).
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            if (length < 8) return std::nullopt;
            return Checked(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2), maxSide);
        }
        // Other frame kinds (lossless, arithmetic coded) are not pictures we take.
        if ((marker >= 0xC3 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return std::nullopt;
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::pair<int, int>> ImageSize(std::string_view bytes, int maxSide) {
    if (auto png = PngSize(bytes, maxSide)) return png;
    return JpegSize(bytes, maxSide);
}

}  // namespace Tavrick::Files
