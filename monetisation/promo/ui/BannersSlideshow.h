#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/services/InjectService.h"

namespace Engine {
class PointerEventData;
class RectTransform;
class Toggle;
}  // namespace Engine
namespace Tavrick::UI {
class ScrollRectNested;
}

namespace Tavrick::Promo {

class BannerContainer;

/// The main screen's carousel of promotion banners: endless in both directions over a fixed
/// set of recycled slots, sliding on by itself every `_automaticSlideshowTime` seconds and
/// snapping to a banner after a swipe, with one page toggle per banner. When every banner fits
/// the view it lies still (limited).
class BannersSlideshow : public Engine::Behaviour, public Injectable {
public:
    InjectService<IPromoManager> _promoManager{this};
    std::string _toggleAddress;
    Engine::Ref<Engine::RectTransform> _toggleContainer;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _automaticSlideshowTime = 2.0f;
    /// The slot template: its width is the banner width; a `BannerContainer` on it makes the
    /// slots load banners.
    Engine::Ref<Engine::RectTransform> _originalBanner;
    Engine::Ref<Engine::RectTransform> _contentContainer;
    Engine::Ref<UI::ScrollRectNested> _scrollRect;
    float _dragThresholdX = 50.0f;
    float _durationPerUnitCoefficient = 0.3f;

    /// Rebuilds the carousel at the end of the frame (only while active in the scene).
    void Reinit();
    void ScrollToTargetIndex(int index);
    void SetTargetIndex(int index);
    int GetCurrentIndex() const;

    int TargetIndex() const { return _targetIndex; }
    bool Limited() const { return _limited; }
    int ContainersCount() const { return _containersCount; }
    int ScrolledFirstBannerIndex() const { return _scrolledFirstBannerIndex; }
    /// Banner index of each slot, left to right.
    std::vector<int> SlotIndexes() const;
    const std::vector<Engine::Ref<Engine::Toggle>>& Toggles() const { return _toggles; }
    bool IsScrolling() const { return _scrolling.IsRunning(); }

    /// The list position of banner index `index` among `count` banners; -1 (with an error) for
    /// none.
    static int LoopIndex(int index, int count);

    void OnBeginDrag(Engine::PointerEventData& data);
    void OnEndDrag(Engine::PointerEventData& data);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _timeAccum = 0.0f; }
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Task<void> Initialize();
    Engine::Task<void> Scroll();
    void UpdateItem(int index, Engine::RectTransform* slot);
    void OnTargetIndexChanged();
    float StripX() const;
    void SetStripX(float x);
    bool ScrollEnabled() const;
    void SetScrollEnabled(bool enabled);

    std::map<const Engine::RectTransform*, Engine::Ref<BannerContainer>> _containers;
    float _bannerWidth = 0.0f;
    std::list<Engine::Ref<Engine::RectTransform>> _itemsLinkedList;
    std::vector<const PromoConfig*> _promoList;
    std::vector<Engine::Ref<Engine::Toggle>> _toggles;
    std::vector<int> _viewPortIndexes;
    Engine::Vector2 _beginPositionDrag;
    Engine::RoutineHandle _scrolling;
    int _containersCount = 0;
    int _scrolledFirstBannerIndex = 0;
    int _beginDragIndex = 0;
    float _offset = 0.0f;
    float _timeAccum = 0.0f;
    bool _isDragging = false;
    int _targetIndex = 0;
    bool _limited = false;
    bool _started = false;
    Engine::SubscriptionSet _subscriptions;
    std::vector<Engine::Subscription> _toggleLoads;
};

}  // namespace Tavrick::Promo
