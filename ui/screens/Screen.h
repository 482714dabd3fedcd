#pragma once

#include <any>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/config/Constants.h"

#include "engine/render/Animator.h"

namespace Tavrick::UI {

class Content;

/// The root of every screen asset. The animator plays "Show" (ending with
/// `OnShowAnimationEnded`), "Hide" (ending with `AnimationClosedEnd`) and "Idle".
class Screen : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    /// The animations' calls: "OnShowAnimationEnded" and "AnimationClosedEnd".
    void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
    static constexpr const char* ANIM_STATE_SHOW = "Show";
    static constexpr const char* ANIM_STATE_HIDE = "Hide";
    static constexpr const char* ANIM_STATE_IDLE = "Idle";

    /// False keeps the screen from being left by the back key or `CloseCurrentScreen`.
    virtual bool CanClose() const { return true; }
    virtual void Show(const std::any& data, bool returnedShow);
    virtual void Close();
    void OnShowAnimationEnded();
    void AnimationClosedEnd();
    void DestroyScreen();
    void Hide();
    void UnHide();

    bool IsShowing() const { return _isShowing; }
    bool AlwaysStayOnScene() const { return _alwaysStayOnScene; }
    /// The object's name as a `SCREEN`; none when it names no member.
    std::optional<SCREEN> GetScreenUniqueID() const;

    Engine::Event<Screen*> ScreenOpenedEvent;
    Engine::Event<Screen*> ScreenClosedEvent;
    Engine::Ref<Content> _content;
    bool _alwaysStayOnScene = false;
    Engine::Ref<Engine::Animator> _anim;

protected:
    void Awake() override;
    void Start() override { SetCanvasCamera(); }

private:
    void SetCanvasCamera();
    std::string IdName() const;
    bool _isShowing = false;
};

}  // namespace Tavrick::UI
