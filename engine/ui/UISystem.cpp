/*
 * Keeps lists of live graphics, canvases and layout controllers and drives them through the frame.
 * Input places the canvases and then processes pointer events, the animation phase advances fades,
 * and draw places the canvases again, runs a due layout pass and rebuilds meshes. Adding or
 * removing a graphic or canvas moves `version`, which EnsureLayout compares with that of its last
 * pass. The lists hold raw pointers they do not own, so an entry must be removed before its object
 * dies.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace detail {
void EnsureInputHook();  // engine/input
}  // namespace detail

namespace detail {

UISystem& UISystem::Get() {
    static UISystem system;
    return system;
}

void UISystem::EnsureHooks() {
    if (hooked_) return;
    hooked_ = true;
    OnReset([this] { Clear(); });
    EnsureInputHook();
    AddFacilityHook(
        FramePhase::Input,
        [this] {
            UpdateCanvases();
            EventSystem::current().Process();
        },
        HookOrder::PointerEvents);
    AddFacilityHook(FramePhase::Animation, [this] { RunFades(); });
    AddFacilityHook(FramePhase::Draw, [this] {
        UpdateCanvases();
        Rebuild();
    });
}

void UISystem::Clear() {
    // Objects go with the reset; their lists must not outlive them.
    graphics.clear();
    canvases.clear();
    layouts.clear();
    fades_.clear();
    defaultMaterial_.reset();
    layoutDirty = true;
    // The count goes on rather than restarting, so a cache filled before the reset cannot match it
    // by chance.
    Changed();
    EventSystem::current().Reset();
}

void UISystem::Add(Graphic* g) {
    if (g->registryIndex_ >= 0) return;
    g->registryIndex_ = static_cast<int>(graphics.size());
    graphics.push_back(g);
    Changed();
}

void UISystem::Remove(Graphic* g) {
    int i = g->registryIndex_;
    // An index left over from before Clear() fails these checks, which makes a late Remove a
    // no-op.
    if (i < 0 || i >= static_cast<int>(graphics.size()) || graphics[i] != g) return;
    // Fills the gap with the last entry, so order is not kept: removing A from [A, B, C] leaves
    // [C, B].
    graphics[i] = graphics.back();
    graphics[i]->registryIndex_ = i;
    graphics.pop_back();
    // Must follow the index update above: when `g` is itself the last entry, that line writes `i`
    // back into it.
    g->registryIndex_ = -1;
    Changed();
}

void UISystem::Add(Canvas* c) {
    if (std::find(canvases.begin(), canvases.end(), c) == canvases.end()) canvases.push_back(c);
    Changed();
}

void UISystem::Remove(Canvas* c) {
    std::erase(canvases, c);
    Changed();
}

void UISystem::AddLayout(Behaviour* controller) {
    if (std::find(layouts.begin(), layouts.end(), controller) == layouts.end()) layouts.push_back(controller);
    layoutDirty = true;
}

void UISystem::RemoveLayout(Behaviour* controller) {
    std::erase(layouts, controller);
    layoutDirty = true;
}

void UISystem::UpdateCanvases() {
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* c = canvases[i];
        if (c->isActiveAndEnabled()) c->UpdateRootRect();
    }
}

void UISystem::EnsureLayout() {
    if (runningLayout_ || (!layoutDirty && version == layoutVersion_)) return;
    layoutDirty = false;
    RunLayouts(nullptr);
    // Read after the pass, so changes the pass itself makes do not ask for another: 7 before and 9
    // after stores 9.
    layoutVersion_ = version;
}

void UISystem::Rebuild() {
    EnsureLayout();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        try {
            g->Rebuild();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Mesh rebuild failed: ") + e.what(), g);
        }
    }
}

void UISystem::CrossFade(Graphic* g, float alpha, float duration, bool ignoreTimeScale) {
    // Drops an older fade of `g` even for an instant change; left in, it would overwrite the alpha
    // on the next run.
    std::erase_if(fades_, [g](const Fade& f) { return !f.graphic || f.graphic.Get() == g; });
    if (duration <= 0.0f) {
        g->SetRendererAlpha(alpha);
        return;
    }
    EnsureHooks();
    fades_.push_back({Ref<Graphic>(g), g->canvasRendererAlpha(), alpha, duration, 0.0f, ignoreTimeScale});
}

void UISystem::RunFades() {
    for (size_t i = 0; i < fades_.size();) {
        Fade& f = fades_[i];
        Graphic* g = f.graphic.Get();
        if (!g) {
            fades_.erase(fades_.begin() + static_cast<long>(i));
            continue;
        }
        f.elapsed += f.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        float t = Mathf::Clamp01(f.elapsed / f.duration);
        g->SetRendererAlpha(Mathf::Lerp(f.from, f.to, t));
        // After an erase the next fade sits at `i`, so the index moves only when this one stays.
        if (t >= 1.0f) fades_.erase(fades_.begin() + static_cast<long>(i));
        else ++i;
    }
}

Material* UISystem::DefaultMaterial() {
    if (!defaultMaterial_) {
        defaultMaterial_ = std::make_unique<Material>();
        defaultMaterial_->name = "Default UI Material";
    }
    return defaultMaterial_.get();
}

}  // namespace detail
}  // namespace Engine
