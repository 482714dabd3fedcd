/*
 * Implements images held in CPU memory. Both image classes store Color32 rows in one flat array,
 * with pixel (x, y) at y * width + x. Texture2D's pixel methods pass CheckReadable first, since
 * Apply can drop the buffer for good. A RenderTexture gets its buffer from Create or Clear; once
 * SetActive has chosen it, ReadPixels copies from it into a Texture2D.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

// Clamping first keeps the result within a byte: 1.2 gives 255, and 0.5 gives 127.5, which lround
// takes up to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

int NonNegative(int v, const char* what) {
    if (v >= 0) return v;
    Debug::LogError(std::string("Texture: negative ") + what + " " + std::to_string(v) + ", using 0");
    return 0;
}

// A handle, not a plain pointer, so a destroyed target reads as null instead of dangling.
Ref<RenderTexture> g_active;

}  // namespace

Color32 Color32::FromColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Texture::Texture(int w, int h) : width_(NonNegative(w, "width")), height_(NonNegative(h, "height")) {}

// ---- Texture2D ------------------------------------------------------------------------------

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height), format_(format) {
    // Uses the members, not the parameters, because the base constructor has already turned
    // negative sizes into 0. The cast makes the multiplication run in size_t, not int.
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32{});
    if (mipChain) {
        int m = std::max(width_, height_);
        mipmapCount_ = 1;
        // Counts one level per halving of the longer side down to 1: 256 x 64 gives 9, 5 x 5 gives
        // 3 (5, 2, 1).
        while (m > 1) {
            m /= 2;
            ++mipmapCount_;
        }
    }
}

bool Texture2D::CheckReadable(const char* what) const {
    if (readable_) return true;
    Debug::LogError(std::string("Texture2D.") + what + ": texture '" + name + "' is not readable", this);
    return false;
}

Color Texture2D::GetPixel(int x, int y) const {
    // The empty check must come before the clamps: with a size of 0 the upper bound would be -1,
    // below the lower one, which std::clamp does not allow.
    if (!CheckReadable("GetPixel") || pixels_.empty()) return Color::clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (!CheckReadable("SetPixel")) return;
    // Unlike GetPixel, which clamps to the edge, a write outside the image is ignored.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = Color32::FromColor(c);
}

std::vector<Color> Texture2D::GetPixels() const {
    if (!CheckReadable("GetPixels")) return {};
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (const Color32& p : pixels_) out.push_back(p.ToColor());
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!CheckReadable("GetPixels32")) return {};
    return pixels_;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (!CheckReadable("SetPixels")) return;
    // The check comes before the first write, so a refused call leaves the image as it was.
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for " +
                            std::to_string(pixels_.size()) + " pixels",
                        this);
        return;
    }
    for (size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32::FromColor(colors[i]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (!CheckReadable("SetPixels32")) return;
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours for " +
                            std::to_string(pixels_.size()) + " pixels",
                        this);
        return;
    }
    pixels_ = colors;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    if (!CheckReadable("ReadPixels")) return;
    RenderTexture* rt = RenderTexture::active();
    if (!rt) {
        Debug::LogError("Texture2D.ReadPixels: no active render texture", this);
        return;
    }
    // The casts drop fractions, so a source x of 2.9 starts at column 2.
    int sx0 = static_cast<int>(source.x), sy0 = static_cast<int>(source.y);
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int y = 0; y < h; ++y) {
        int sy = sy0 + y, dy = destY + y;
        // Source and destination are tested together per row, and per column below, so clipping
        // never shifts the rest. Reading 4 columns from x = 2 of a target 4 wide copies columns 2
        // and 3 and leaves the other two destination pixels untouched.
        if (sy < 0 || sy >= rt->height() || dy < 0 || dy >= height_) continue;
        for (int x = 0; x < w; ++x) {
            int sx = sx0 + x, dx = destX + x;
            if (sx < 0 || sx >= rt->width() || dx < 0 || dx >= width_) continue;
            // A target without a buffer answers transparent black here, so those pixels are
            // overwritten, not skipped.
            pixels_[static_cast<size_t>(dy) * width_ + dx] = rt->GetPixel(sx, sy);
        }
    }
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    ++applyCount_;
    if (makeNoLongerReadable) {
        readable_ = false;
        pixels_.clear();
        // clear() alone keeps the capacity; this asks for the memory back.
        pixels_.shrink_to_fit();
    }
}

bool Texture2D::Reinitialize(int width, int height) {
    // After the CPU copy is dropped the size can no longer change, and the call returns false.
    if (!CheckReadable("Reinitialize")) return false;
    width_ = NonNegative(width, "width");
    height_ = NonNegative(height, "height");
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32{});
    return true;
}

// ---- RenderTexture --------------------------------------------------------------------------

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depth_(depth), format_(format) {}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::Create() {
    // A repeated call keeps the pixels already drawn; only the first, or one after Release, starts
    // from transparent black.
    if (!created_) {
        pixels_.assign(static_cast<size_t>(width_) * height_, Color32{});
        created_ = true;
    }
    return true;
}

void RenderTexture::Release() {
    created_ = false;
    pixels_.clear();
}

void RenderTexture::Clear(Color c) {
    // Must come before the fill, which would otherwise run over an empty buffer.
    Create();
    std::fill(pixels_.begin(), pixels_.end(), Color32::FromColor(c));
}

Color32 RenderTexture::GetPixel(int x, int y) const {
    if (!created_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

RenderTexture* RenderTexture::active() { return g_active.Get(); }
void RenderTexture::SetActive(RenderTexture* texture) { g_active = texture; }

}  // namespace Engine
