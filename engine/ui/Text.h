#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// A font headless: its name and the metrics text measuring uses.
class Font : public Object {
public:
    Font() = default;
    explicit Font(std::string fontName) { name = std::move(fontName); }
    /// Advance of every character, in units of the font size.
    float characterWidth = 0.5f;
    /// Height of a line, in units of the font size.
    float lineHeight = 1.15f;
};

/// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A UI label. Headless, text is measured with its font's fixed character advance (half the
/// font size without a font), one advance per character, rich-text tags not counted.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value);
    /// Not owned; null measures with the default metrics.
    Font* font() const { return font_.Get(); }
    void SetFont(Font* font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;

    /// Width of the longest line.
    float preferredWidth() const override;
    /// Height of all lines.
    float preferredHeight() const override;

private:
    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
};

class Material;

/// A font asset of the text-mesh renderer (signed-distance glyphs) with the material its texts
/// share by default.
class TextMeshFontAsset : public Object {
public:
    Ref<Material> material;
};

/// A UI label drawn by the text-mesh renderer (signed-distance glyphs). Headless it is its text
/// and colour, measured as `Text` measures.
class TextMeshUI : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) {
        if (value == text_) return;
        text_ = std::move(value);
        SetVerticesDirty();
    }

    TextMeshFontAsset* font() const { return font_.Get(); }
    void SetFont(TextMeshFontAsset* font);
    /// The font material shared by every text of the font; the font's own when none was set.
    Material* fontSharedMaterial() const;
    void SetFontSharedMaterial(Material* material);

private:
    std::string text_;
    Ref<TextMeshFontAsset> font_;
    Ref<Material> fontMaterial_;
};

/// A text of the text-mesh renderer placed in the 3D world (not part of a canvas).
class TextMeshWorld : public Component {
public:
    std::string text;
    Color color = Color::white();
    TextMeshFontAsset* font() const { return font_.Get(); }
    void SetFont(TextMeshFontAsset* font);
    Material* fontSharedMaterial() const;
    void SetFontSharedMaterial(Material* material);

private:
    Ref<TextMeshFontAsset> font_;
    Ref<Material> fontMaterial_;
};

/// A text placed in the 3D world (not part of a canvas): its text and colour.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    /// The legacy font it draws with; not owned.
    Ref<Font> font;
};

}  // namespace Engine
