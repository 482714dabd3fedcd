#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IPopupsManager.h"

#include "engine/render/Animator.h"

namespace Tavrick::UI {

class Content;

/// Base of every popup: show and close animations through the animator's bool "isShow",
/// closing by the back key (while it is the service's current popup) and by a press on the
/// overlay. A close animation must end by calling `DestroyPopup`.
class Popup : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    /// The animations' calls: "DestroyPopup" at the end of the close, "OnShowAnimationEnded".
    void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
    virtual void Show(const PopupData& data);
    /// Animated when showing (with an animator), else at once.
    virtual void Close();
    /// Destroys without animation.
    virtual void CloseForced();
    virtual void DestroyPopup();
    virtual void UnHide();
    virtual void OnShowAnimationEnded() {}
    void Hide();
    void BackgroundClick();

    bool IsShowing() const { return _isShowing; }
    bool IsClosing() const { return _isClosing; }
    /// Whether `DestroyPopup` already gave the object back (it goes at the end of the frame).
    bool IsDestroyed() const { return _destroyed; }
    POPUP GetPopupUniqueID() const { return _ID; }
    POPUP GetPopupUniqueIDLegacy() const { return PopupUniqueID; }
    bool GetWithoutOverlay() const { return WithoutOverlay; }
    void SetID(POPUP newID) { _ID = newID; }
    Engine::Animator* Animator() const { return _anim.Get(); }

    Engine::Event<Popup*> PopupOpenedEvent;
    Engine::Event<Popup*> PopupClosedEvent;
    Engine::Event<> PopupDestroyedEvent;
    /// Offered to subclasses; the framework raises it nowhere.
    Engine::Event<Popup*> onButtonCloseClicked;

    Engine::Ref<Content> _content;
    bool WithoutOverlay = false;
    bool CloseByBackButton = true;
    bool CloseByBackgroundClick = true;
    Engine::Ref<Engine::Animator> _anim;
    POPUP PopupUniqueID = POPUP::Project;

protected:
    void Awake() override;
    void Start() override { SetCanvasCamera(); }
    void OnEnable() override;
    void OnDisable() override { _overlayClick.Reset(); }
    void Update() override;
    void OnDestroy() override { PopupDestroyedEvent.Invoke(); }

    std::string IdName() const;

private:
    void SetCanvasCamera();

    POPUP _ID = POPUP::Project;
    bool _isShowing = false;
    bool _isClosing = false;
    bool _destroyed = false;
    Engine::Subscription _overlayClick;
};

}  // namespace Tavrick::UI
