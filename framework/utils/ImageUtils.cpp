/*
 * Writes byte buffers to files, resamples texture pixels and blends colours. Rescale leaves the
 * texture untouched and returns a new buffer, choosing its sampling method from the widths alone.
 * Its bilinear branch is built on ColorLerpUnclamped, which ColorUtils uses too.
 */
#include "framework/utils/ImageUtils.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace Tavrick::Utils {

bool ImageUtils::SaveFile(const std::vector<uint8_t>& bytes, std::string_view filePath) {
    const fs::path path{std::string(filePath)};
    std::error_code ec;
    // A bare file name has no parent folder, so there is nothing to create.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!ec && out)
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (ec || !out) {
        Engine::Debug::LogError("ImageUtils.SaveFile: cannot write " + path.string());
        return false;
    }
    return true;
}

std::vector<Engine::Color32> ImageUtils::Rescale(const Engine::Texture2D& tex, int newWidth, int newHeight) {
    const int w = tex.width(), h = tex.height();
    if (newWidth < 1 || newHeight < 1 || w < 1 || h < 1) {
        Engine::Debug::LogError("ImageUtils.Rescale: nothing to rescale to " + std::to_string(newWidth) +
                                "x" + std::to_string(newHeight));
        return {};
    }
    const std::vector<Engine::Color32> src = tex.GetPixels32();
    // The lambda below indexes without a bounds check, so the buffer must hold exactly w * h
    // pixels.
    if (src.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return {};
    auto at = [&](int x, int y) {
        return src[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };

    std::vector<Engine::Color32> out;
    out.reserve(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight));
    // The height plays no part in the choice. A width of 100 reduced to 49 is blended, while 100
    // to 50 is not, as 2 * 50 is not below 100.
    if (2 * newWidth < w) {
        // Using w - 1 keeps each sample left of the last column, so a right-hand neighbour exists.
        // For 101 to 40 pixels rx is 2.5: x = 1 falls at 2.5 and mixes columns 2 and 3 equally.
        const float rx = static_cast<float>(w - 1) / static_cast<float>(newWidth);
        const float ry = static_cast<float>(h - 1) / static_cast<float>(newHeight);
        for (int y = 0; y < newHeight; ++y) {
            const int fy = static_cast<int>(std::floor(static_cast<float>(y) * ry));
            const float wy = static_cast<float>(y) * ry - static_cast<float>(fy);
            // A one-pixel-high source has no row above: sample its only row twice.
            const int fy1 = std::min(fy + 1, h - 1);
            for (int x = 0; x < newWidth; ++x) {
                const int fx = static_cast<int>(std::floor(static_cast<float>(x) * rx));
                const float wx = static_cast<float>(x) * rx - static_cast<float>(fx);
                const int fx1 = std::min(fx + 1, w - 1);
                // Two blends along x, one for each source row, are then blended along y by wy.
                const Engine::Color top = ColorLerpUnclamped(at(fx, fy).ToColor(), at(fx1, fy).ToColor(), wx);
                const Engine::Color bottom =
                    ColorLerpUnclamped(at(fx, fy1).ToColor(), at(fx1, fy1).ToColor(), wx);
                out.push_back(Engine::Color32::FromColor(ColorLerpUnclamped(top, bottom, wy)));
            }
        }
    } else {
        // Here the full width is divided, and the cast rounds down. From 4 to 8 pixels rx is 0.5,
        // so x = 3 gives 1.5 and takes column 1; each column appears twice.
        const float rx = static_cast<float>(w) / static_cast<float>(newWidth);
        const float ry = static_cast<float>(h) / static_cast<float>(newHeight);
        for (int y = 0; y < newHeight; ++y) {
            // The limit keeps a product rounded up in float from indexing past the last row.
            const int sy = std::min(static_cast<int>(static_cast<float>(y) * ry), h - 1);
            for (int x = 0; x < newWidth; ++x)
                out.push_back(at(std::min(static_cast<int>(static_cast<float>(x) * rx), w - 1), sy));
        }
    }
    return out;
}

// Values outside 0..1 can push channels out of their usual range: from 0.2 to 0.6 at 1.5 gives
// 0.8, and at -1 gives -0.2.
Engine::Color ImageUtils::ColorLerpUnclamped(Engine::Color c1, Engine::Color c2, float value) {
    return {c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value, c1.b + (c2.b - c1.b) * value,
            c1.a + (c2.a - c1.a) * value};
}

}  // namespace Tavrick::Utils
