/*
 * Keeps the sprite or texture a graphic shows, marks what must be rebuilt when it changes, and
 * decides pointer hits by the sprite's alpha. The setters return early on an unchanged value, so
 * repeating an assignment costs no rebuild. Preferred size, native size and hit tests read
 * `overrideSprite()`, so an override replaces the base sprite in all three.
 */
#include "engine/ui/Image.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::SetSprite(Sprite* sprite) {
    if (sprite_.Get() == sprite) return;
    sprite_ = sprite;
    SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* sprite) {
    if (overrideSprite_.Get() == sprite) return;
    overrideSprite_ = sprite;
    SetAllDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    float clamped = Mathf::Clamp01(amount);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    Sprite* s = overrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    // At 50 pixels per unit the scale is 2, so 64 pixels become 128 units. Once the anchors meet
    // in one point, the size delta is the whole size.
    float scale = s->pixelsPerUnit > 0 ? 100.0f / s->pixelsPerUnit : 1.0f;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect.width * scale, s->rect.height * scale});
    SetAllDirty();
}

float Image::preferredWidth() const {
    Sprite* s = overrideSprite();
    if (!s) return 0.0f;
    return s->pixelsPerUnit > 0 ? s->rect.width * 100.0f / s->pixelsPerUnit : s->rect.width;
}

float Image::preferredHeight() const {
    Sprite* s = overrideSprite();
    if (!s) return 0.0f;
    return s->pixelsPerUnit > 0 ? s->rect.height * 100.0f / s->pixelsPerUnit : s->rect.height;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    Sprite* s = overrideSprite();
    if (!s) return true;
    Texture2D* tex = s->texture.Get();
    if (!tex) return true;
    if (!tex->isReadable()) {
        if (unreadableLogged_) return true;
        // Kept per image, so repeated pointer tests log the error once.
        unreadableLogged_ = true;
        Debug::LogError("Image: the texture of sprite " + s->name + " is not readable; the alpha hit test is skipped",
                        this);
        return true;
    }
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    float u = (local.x - r.x) / r.width;
    float v = (local.y - r.y) / r.height;
    int px = static_cast<int>(std::floor(s->rect.x + Mathf::Clamp01(u) * s->rect.width));
    int py = static_cast<int>(std::floor(s->rect.y + Mathf::Clamp01(v) * s->rect.height));
    // At u = 1 the floor lands one past the sprite: x 32 and width 16 give 48, which is pulled
    // back to 47, the last column.
    px = std::min(px, static_cast<int>(s->rect.xMax()) - 1);
    py = std::min(py, static_cast<int>(s->rect.yMax()) - 1);
    return tex->GetPixel(px, py).a >= alphaHitTestMinimumThreshold;
}

void RawImage::SetTexture(Texture* texture) {
    if (texture_.Get() == texture) return;
    texture_ = texture;
    SetMaterialDirty();
}

}  // namespace Engine
