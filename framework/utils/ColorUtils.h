#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Tavrick::Utils {

class ColorUtils {
public:
    static bool IsEqualTo(Engine::Color32 aCol, Engine::Color32 aRef);
    /// "#RRGGBB", "0xRRGGBB" or with a fourth pair for alpha (exactly 8 digits after every
    /// "0x" and "#" is removed); alpha 255 otherwise. Text that is too short or not hex is an
    /// error line and no colour.
    static std::optional<Engine::Color32> ConvertHexToColor(std::string_view hex);
    /// A colour packed as alpha, red, green, blue from the highest byte down.
    static Engine::Color32 ConvertUintToColor(uint32_t aCol);
    /// Red, green and blue each drawn between the two colours' channels (both ends included);
    /// alpha 1.
    static Engine::Color GetRandomColor(Engine::Color start, Engine::Color end);
    static Engine::Color GetRandomColor();
    /// Unclamped: `_value` outside 0..1 extrapolates.
    static Engine::Color ColorLerp(Engine::Color _startColor, Engine::Color _endColor, float _value);
};

}  // namespace Tavrick::Utils
