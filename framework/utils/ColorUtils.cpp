/*
 * Turns hex text and packed integers into colours, draws random colours and blends two of them.
 * Text is the one input that can be refused, and the result is then logged and empty. Blending is
 * passed on to ImageUtils, so both classes share one formula.
 */
#include "framework/utils/ColorUtils.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/utils/ImageUtils.h"

namespace Tavrick::Utils {

namespace {

void EraseAll(std::string& text, std::string_view what) {
    // Erasing shifts the rest left, so the search resumes at the same index; moving past it would
    // skip a match that follows directly.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The caller must make sure that at + 1 is inside the text. "1F" gives 1 * 16 + 15 = 31.
std::optional<uint8_t> HexPair(const std::string& text, size_t at) {
    const int high = HexDigit(text[at]), low = HexDigit(text[at + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<uint8_t>(high * 16 + low);
}

// The two ends may come in either order, as start can be larger in one channel and smaller in
// another.
float Between(float a, float b) {
    return Engine::Random::Range(std::min(a, b), std::max(a, b));
}

}  // namespace

bool ColorUtils::IsEqualTo(Engine::Color32 aCol, Engine::Color32 aRef) {
    return aCol == aRef;
}

std::optional<Engine::Color32> ColorUtils::ConvertHexToColor(std::string_view hex) {
    std::string digits(hex);
    EraseAll(digits, "0x");
    EraseAll(digits, "#");
    std::optional<uint8_t> r, g, b, a = uint8_t{255};
    // Shorter text leaves r, g and b empty, which leads to the error below.
    if (digits.size() >= 6) {
        r = HexPair(digits, 0);
        g = HexPair(digits, 2);
        b = HexPair(digits, 4);
        if (digits.size() == 8) a = HexPair(digits, 6);
    }
    if (!r || !g || !b || !a) {
        Engine::Debug::LogError("ColorUtils.ConvertHexToColor: not a hex colour: " + std::string(hex));
        return std::nullopt;
    }
    return Engine::Color32(*r, *g, *b, *a);
}

Engine::Color32 ColorUtils::ConvertUintToColor(uint32_t aCol) {
    // Each cast keeps the lowest byte of the shifted value: 0x80FF0010 gives red 255, green 0,
    // blue 16, alpha 128.
    return {static_cast<uint8_t>(aCol >> 16), static_cast<uint8_t>(aCol >> 8), static_cast<uint8_t>(aCol),
            static_cast<uint8_t>(aCol >> 24)};
}

Engine::Color ColorUtils::GetRandomColor(Engine::Color start, Engine::Color end) {
    return {Between(start.r, end.r), Between(start.g, end.g), Between(start.b, end.b), 1.0f};
}

Engine::Color ColorUtils::GetRandomColor() {
    return {Engine::Random::Range(0.0f, 1.0f), Engine::Random::Range(0.0f, 1.0f),
            Engine::Random::Range(0.0f, 1.0f), 1.0f};
}

Engine::Color ColorUtils::ColorLerp(Engine::Color _startColor, Engine::Color _endColor, float _value) {
    return ImageUtils::ColorLerpUnclamped(_startColor, _endColor, _value);
}

}  // namespace Tavrick::Utils
