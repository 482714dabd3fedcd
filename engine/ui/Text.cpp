/*
 * Estimates label sizes from character and line counts times fixed font metrics, and holds the
 * font and material setters of the text types. Setters on canvas labels mark what has to be
 * rebuilt; those of the world text only store the reference.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace Engine {

namespace {

// Characters of the longest line, counting UTF-8 code points and skipping markup when asked.
// One pass and no list: a layout asks at every change of a text, often every frame.
int LongestLine(const std::string& s, bool skipTags) {
    int longest = 0, current = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\n') {
            longest = std::max(longest, current);
            current = 0;
            continue;
        }
        if (skipTags && c == '<') {
            // Jumps to the closing bracket, so "<b>Hi</b>" counts 2. A '<' that is never closed
            // counts as an ordinary character.
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        ++current;
    }
    // The last line has no newline to record it, so it is compared here.
    return std::max(longest, current);
}

}  // namespace

void Text::SetText(std::string value) {
    // An unchanged text returns early and triggers no rebuild or layout.
    if (value == text_) return;
    text_ = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFont(Font* font) {
    if (font_.Get() == font) return;
    font_ = font;
    SetAllDirty();
}

void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    SetAllDirty();
}

float Text::preferredWidth() const {
    if (text_.empty()) return 0.0f;
    int longest = LongestLine(text_, supportRichText);
    // Without a font, 10 characters at size 14 measure 10 * 0.5 * 14 = 70.
    float advance = (font_ ? font_->characterWidth : 0.5f) * static_cast<float>(fontSize_);
    return static_cast<float>(longest) * advance;
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0.0f;
    // A trailing newline adds an empty line to the height, so "a\n" counts as two.
    size_t lines = static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1;
    float lh = (font_ ? font_->lineHeight : 1.15f) * static_cast<float>(fontSize_) * lineSpacing;
    return static_cast<float>(lines) * lh;
}

void TextMeshUI::SetFont(TextMeshFontAsset* font) {
    font_ = font;
    SetVerticesDirty();
}

Material* TextMeshUI::fontSharedMaterial() const {
    // A material set on this text wins over the font's; with neither, the result is null.
    if (Material* m = fontMaterial_.Get()) return m;
    return font_ ? font_->material.Get() : nullptr;
}

void TextMeshUI::SetFontSharedMaterial(Material* material) {
    fontMaterial_ = material;
    SetMaterialDirty();
}

void TextMeshWorld::SetFont(TextMeshFontAsset* font) { font_ = font; }

Material* TextMeshWorld::fontSharedMaterial() const {
    if (Material* m = fontMaterial_.Get()) return m;
    return font_ ? font_->material.Get() : nullptr;
}

void TextMeshWorld::SetFontSharedMaterial(Material* material) { fontMaterial_ = material; }

}  // namespace Engine
