/*
 * Registers a reader that builds a sprite from a PNG file's header alone, without decoding its
 * pixels.
 */
#include "engine/ui/SpriteAssets.h"

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"

namespace Engine {

namespace {

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // The cast to an unsigned byte keeps values from 0x80 up from being sign-extended into the
    // higher bits. Bytes 0, 0, 1, 0 give 256.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

/// The size comes from the image header; anything that is not a PNG is refused.
std::unique_ptr<Object> ReadPng(const std::string& name, const std::string& bytes) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // The 24 bytes required reach to the end of the height field, so both reads below stay inside
    // the string.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return nullptr;
    const uint32_t width = BigEndian32(bytes, 16);
    const uint32_t height = BigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return nullptr;
    return std::make_unique<Sprite>(name, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                                    Vector2{0.5f, 0.5f}, name);
}

}  // namespace

void SpriteAssets::Install() { Resources::RegisterFileReader<Sprite>(".png", &ReadPng); }

}  // namespace Engine
