#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Tavrick::Utils {

class ImageUtils {
public:
    /// Creates the file's folder (all levels) and writes the bytes, replacing the file.
    static bool SaveFile(const std::vector<uint8_t>& bytes, std::string_view filePath);
    /// The texture's pixels resampled to newWidth x newHeight, row by row from the bottom:
    /// bilinear when shrinking to less than half the width, else nearest. An unreadable
    /// texture or a size below 1 gives no pixels.
    static std::vector<Engine::Color32> Rescale(const Engine::Texture2D& tex, int newWidth, int newHeight);
    /// c1 + (c2 - c1) x value per channel, `value` not clamped.
    static Engine::Color ColorLerpUnclamped(Engine::Color c1, Engine::Color c2, float value);
};

}  // namespace Tavrick::Utils
