/*
 * Turns the device's safe area, optionally shrunk by the ad banner's offsets, into normalized
 * anchors on the object's own rectangle. UpdateSafeArea does the work; it runs on waking, on
 * enabling and, once TryInit has found the ads service, on each rect change that service reports.
 * The last applied area is kept so that an unchanged one returns before touching the anchors.
 */
#include "ui/screens/ScreenSafeAreaContainer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::UI {

void ScreenSafeAreaContainer::Awake() {
    _panelComponent = dynamic_cast<Engine::RectTransform*>(transform());
    UpdateSafeArea();
}

void ScreenSafeAreaContainer::OnEnable() {
    if (_adsBannerAffect) StartCoroutine(TryInit(), "TryInit");
    else UpdateSafeArea();
}

Engine::Task<void> ScreenSafeAreaContainer::TryInit() {
    // Ten tries one second apart, the first without a wait. If the service never turns up, the
    // area set in Awake stays, without banner offsets.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (attempt > 0) co_await Engine::WaitForSeconds(1.0);
        if (auto* ads = ServiceLocator::Get<Ads::IAdsManager>()) {
            _adsManager = ads;
            Engine::Ref<ScreenSafeAreaContainer> self = this;
            _rectChanged = ads->RectChanged().Subscribe([self] {
                if (auto* me = self.Get()) me->UpdateSafeArea();
            });
            UpdateSafeArea();
            co_return;
        }
    }
}

void ScreenSafeAreaContainer::UpdateSafeArea() {
    Engine::Rect area = Engine::Screen::safeArea();
    if (!_iPhoneHomeButtonAffect) {
        // The top edge stays where it was: y 100 with height 2000 becomes y 0 with height 2100.
        area.height += area.y;
        area.y = 0;
    }
    if (auto* ads = _adsManager.Get(); ads && _adsBannerAffect) {
        if (auto offsets = ads->GetBannerOffsets()) {
            if (auto top = offsets->find(Ads::BANNER_POS::TOP); top != offsets->end()) area.height -= top->second;
            if (auto bottom = offsets->find(Ads::BANNER_POS::BOTTOM); bottom != offsets->end()) {
                area.y += bottom->second;
                area.height -= bottom->second;
            }
        }
    }
    if (area == _lastSafeArea) return;
    auto* panel = _panelComponent.Get();
    if (!panel || Engine::Screen::width <= 0 || Engine::Screen::height <= 0) return;
    float w = static_cast<float>(Engine::Screen::width), h = static_cast<float>(Engine::Screen::height);
    panel->SetAnchorMin({area.x / w, area.y / h});
    panel->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
    // Stored only after the anchors are set, so a call that stopped for lack of a panel or screen
    // size is not mistaken for an applied one.
    _lastSafeArea = area;
}

}  // namespace Tavrick::UI
