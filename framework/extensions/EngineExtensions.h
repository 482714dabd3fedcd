#pragma once

#include <span>
#include <string_view>

#include "engine/core/Fwd.h"
#include "engine/core/Math.h"

namespace Engine {
class Image;
}

/// Helpers on engine objects: layers, boxes, children.
class EngineExtensions {
public:
    /// Whether the mask has the bit of `layer` (taken modulo 32).
    static constexpr bool IsInLayerMask(int lasyerMask, int layer) {
        return (static_cast<unsigned>(lasyerMask) >> (static_cast<unsigned>(layer) & 31u) & 1u) != 0;
    }
    /// The highest set bit of the mask (the layer of a one-layer mask); -1 for 0 and for a
    /// negative mask.
    static constexpr int LayerMaskToLayer(int layerMask) {
        if (layerMask <= 0) return -1;
        int layer = 0;
        while (layerMask >>= 1) ++layer;
        return layer;
    }

    static float GetMaxAxisSize(const Engine::Bounds& bounds);
    /// Absolute size along y.
    static float Height(const Engine::Bounds& bounds);
    /// Absolute size along x.
    static float Width(const Engine::Bounds& bounds);

    /// Destroys, at the end of the frame, every direct child of `holder` not in `exludeList`
    /// (an empty list: every child), then brings every UI canvas up to date at once.
    static void DestroyChildren(Engine::Transform* holder,
                                std::span<Engine::GameObject* const> exludeList = {});
    /// Destroys at once every direct child of `holder` not in `exludeList`.
    static void DestroyChildrenImmediate(Engine::Transform* holder,
                                         std::span<Engine::GameObject* const> exludeList = {});

    /// Sets the layer of the object and of every descendant, depth first.
    static void SetLayerRecursively(Engine::GameObject* go, int layer);

    /// The box of the first kind found on the object itself: a collider, else a renderer; with
    /// neither, a box of size 1 centred at (0.5, 0.5, 0.5).
    static Engine::Bounds GetBounds(const Engine::Transform* holder);
    /// `GetBounds` of the descendant at the name path `childName`, or of `holder` when there is
    /// none.
    static Engine::Bounds GetBounds(const Engine::Transform* holder, std::string_view childName);
    /// The box around every collider on `holder` and its active descendants (when there is no
    /// collider, around every renderer), grown from the first box found, so it encloses the
    /// world origin only when the boxes do. Nothing found: an empty box at the origin.
    static Engine::Bounds GetCalculatedBounds(const Engine::Transform* holder);

    /// Sets the alpha of the image's colour, keeping red, green and blue.
    static void SetAlpha(Engine::Image* image, float alpha);
};
