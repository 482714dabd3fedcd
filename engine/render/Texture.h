#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

/// A colour of four 8-bit channels.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    /// Channels clamped to 0..1 and rounded to the nearest step.
    static Color32 FromColor(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32& o) const = default;
};

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, R8 = 63 };
enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, Default = 7, R8 = 16 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

/// Base of images the renderer samples. Headless, a texture is its size, settings and, where
/// the class keeps them, its pixels.
class Texture : public Object {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;

protected:
    Texture(int w, int h);
    int width_ = 0;
    int height_ = 0;
};

/// An image in memory. Pixels run row by row from the bottom-left corner.
class Texture2D : public Texture {
public:
    /// Negative sizes are taken as 0 (logged).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mipmapCount_; }
    /// False once `Apply(..., makeNoLongerReadable = true)` dropped the CPU copy; reads then log
    /// an error and answer empty.
    bool isReadable() const { return readable_; }

    /// Out-of-range coordinates are clamped to the edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    /// A vector of the wrong length is refused with an error line.
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    /// Copies `source` of the active render texture into this texture at (destX, destY); parts
    /// outside either image are skipped. Without an active render texture: an error line.
    void ReadPixels(Rect source, int destX, int destY);
    /// Uploads the pixels; with `makeNoLongerReadable` the CPU copy goes.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    /// New size and format; pixels become transparent black.
    bool Reinitialize(int width, int height);

    /// How many times the pixels were uploaded, for tests.
    int applyCount() const { return applyCount_; }

private:
    bool CheckReadable(const char* what) const;
    TextureFormat format_;
    int mipmapCount_ = 1;
    bool readable_ = true;
    int applyCount_ = 0;
    std::vector<Color32> pixels_;
};

/// A render target. It keeps a pixel buffer so that what a camera "draws" into it (its clear
/// colour, headless) can be read back.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture() override;

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    /// Fills the whole target (creating it when needed).
    void Clear(Color c);
    Color32 GetPixel(int x, int y) const;

    /// The target that ReadPixels reads from; null is the screen. Reads null once the texture
    /// is gone.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

private:
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    std::vector<Color32> pixels_;
};

}  // namespace Engine
