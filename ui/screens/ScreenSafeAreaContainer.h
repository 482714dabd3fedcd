#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "framework/contracts/IAdsManager.h"

namespace Engine {
class RectTransform;
}

namespace Tavrick::UI {

/// Keeps its rectangle inside the device's safe area and, when asked, out of the banner's way.
class ScreenSafeAreaContainer : public Engine::Behaviour {
public:
    void UpdateSafeArea();
    const Engine::Rect& LastSafeArea() const { return _lastSafeArea; }

    bool _adsBannerAffect = true;
    /// False extends the panel to the bottom edge.
    bool _iPhoneHomeButtonAffect = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _rectChanged.Reset(); }

private:
    Engine::Task<void> TryInit();

    Engine::Ref<Ads::IAdsManager> _adsManager;
    Engine::Rect _lastSafeArea{};
    Engine::Ref<Engine::RectTransform> _panelComponent;
    Engine::Subscription _rectChanged;
};

}  // namespace Tavrick::UI
