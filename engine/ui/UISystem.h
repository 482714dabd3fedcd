#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Behaviour;
class Canvas;
class Graphic;
class Material;
class RectTransform;

namespace detail {

/// The toolkit's shared state: what is live, and a version that moves on every change of UI
/// geometry, hierarchy or registration, so caches (hit tests, layout) know when to refresh.
/// Internal to the toolkit.
class UISystem {
public:
    static UISystem& Get();

    void Changed() { ++version; }
    /// Hooks the toolkit into the frame: at the input phase canvases follow the screen and the
    /// event system delivers pointer events; cross-fades run with the animations; before the
    /// draw, layouts and meshes rebuild.
    void EnsureHooks();

    void Add(Graphic* g);
    void Remove(Graphic* g);
    void Add(Canvas* c);
    void Remove(Canvas* c);
    /// Layout groups and size fitters.
    void AddLayout(Behaviour* controller);
    void RemoveLayout(Behaviour* controller);

    /// Places every root canvas over its screen or camera.
    void UpdateCanvases();
    /// Runs the layout pass when anything changed since the last, then rebuilds dirty meshes.
    void Rebuild();
    /// Layout of every controller at or below `scope` (all when null), now.
    void RunLayouts(RectTransform* scope);
    /// The layout pass, when anything changed since the last one.
    void EnsureLayout();

    void CrossFade(Graphic* g, float alpha, float duration, bool ignoreTimeScale);
    Material* DefaultMaterial();

    uint64_t version = 1;
    std::vector<Graphic*> graphics;
    std::vector<Canvas*> canvases;
    std::vector<Behaviour*> layouts;
    bool layoutDirty = true;

private:
    struct Fade {
        Ref<Graphic> graphic;
        float from;
        float to;
        float duration;
        float elapsed;
        bool unscaled;
    };
    void RunFades();
    void Clear();
    uint64_t layoutVersion_ = 0;
    std::vector<Fade> fades_;
    std::unique_ptr<Material> defaultMaterial_;
    bool runningLayout_ = false;
    bool hooked_ = false;  // hooks and reset handler installed (once per process)
};

}  // namespace detail
}  // namespace Engine
