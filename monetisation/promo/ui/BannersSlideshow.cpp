/*
 * Runs an endless banner strip by moving a few slots around under a scrolling container.
 * Initialize measures the view, creates the slots and page toggles, and picks the still or the
 * endless mode; Update then moves a slot from one end to the other as the strip drifts. Banner
 * indexes are unbounded and may be negative: index i sits at x = i * width, and LoopIndex maps it
 * to a promotion. Automatic slides and swipes both go through ScrollToTargetIndex, and the scroll
 * view is disabled while that animation runs, which also holds back the timer and new drags.
 */
#include "monetisation/promo/ui/BannersSlideshow.h"

#include <cmath>
#include <cstdlib>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/ScreenUtility.h"
#include "monetisation/promo/ui/BannerContainer.h"
#include "ui/lists/NestedScrollRects.h"

namespace Tavrick::Promo {

int BannersSlideshow::LoopIndex(int index, int count) {
    if (count <= 0) {
        Engine::Debug::LogError("null - not crush");
        return -1;
    }
    if (index >= 0) return index % count;
    // Remainders of negative numbers are zero or negative in C++, hence the separate formula. With
    // 3 banners, -1 gives 2, -3 gives 0 and -4 gives 2 again.
    return count - 1 - std::abs((index + 1) % count);
}

// ---- set-up ---------------------------------------------------------------------------------

void BannersSlideshow::Start() {
    ResolveInjectedFields(true);
    if (IPromoManager* promo = _promoManager.Get())
        _subscriptions += promo->PromoCompleted().Subscribe([this](const PromoConfig&) { Reinit(); });
    _subscriptions += Utils::ScreenUtility::SubscribeToScreenChangeEvent([this] { Reinit(); });
    if (UI::ScrollRectNested* scroll = _scrollRect.Get()) {
        _subscriptions += scroll->BeginDragEvent.Subscribe([this](Engine::PointerEventData& d) { OnBeginDrag(d); });
        _subscriptions += scroll->EndDragEvent.Subscribe([this](Engine::PointerEventData& d) { OnEndDrag(d); });
    }
    // Set before the first build; until then OnEnable has no scroll to resume.
    _started = true;
    Reinit();
}

void BannersSlideshow::Reinit() {
    if (!gameObject()->activeInHierarchy()) return;
    // Drops a pending Initialize as well as a running Scroll, so several calls within a frame end
    // in one rebuild.
    StopAllCoroutines();
    StartCoroutine(Initialize(), "Initialize");
}

Engine::Task<void> BannersSlideshow::Initialize() {
    co_await Engine::EndOfFrame();
    Engine::RectTransform* strip = _contentContainer.Get();
    Engine::RectTransform* view = dynamic_cast<Engine::RectTransform*>(transform());
    Engine::RectTransform* slotTemplate = _originalBanner.Get();
    // All state of the previous build is emptied before the early exits below, so a failed or
    // empty build leaves no slots and Update does nothing.
    _itemsLinkedList.clear();
    _containers.clear();
    _toggles.clear();
    _toggleLoads.clear();
    _viewPortIndexes.clear();
    _containersCount = 0;
    if (strip)
        for (int i = strip->childCount() - 1; i >= 0; --i) Engine::Destroy(strip->GetChild(i)->gameObject());
    if (Engine::RectTransform* toggles = _toggleContainer.Get())
        for (int i = toggles->childCount() - 1; i >= 0; --i) Engine::Destroy(toggles->GetChild(i)->gameObject());

    // Holds pointers to the manager's entries, not copies; they are fetched afresh on each
    // rebuild.
    _promoList = _promoManager ? _promoManager->GetAllPromoMainBanners() : std::vector<const PromoConfig*>{};
    const int n = static_cast<int>(_promoList.size());
    if (!strip || !view || !slotTemplate) co_return;
    _bannerWidth = slotTemplate->rect().width;
    if (_bannerWidth <= 0) {
        Engine::Debug::LogError("BannersSlideshow: the banner template has no width; no banners shown");
        co_return;
    }
    if (n == 0) co_return;

    const float viewWidth = view->rect().width;
    int count = 0;
    // Still mode needs the view to be strictly wider than all banners. With a view of 1000 and
    // banners of 400, two fit (800) and three do not (1200).
    if (viewWidth > _bannerWidth * n) {
        _limited = true;
        count = n;
        // An even count has no middle banner, so the strip shifts by half a width; an odd count
        // starts at 0. With more than two banners, Update then moves slots from the right end to
        // the left until they lie evenly around the centre.
        SetStripX(_bannerWidth * -0.5f * static_cast<float>(1 - n % 2));
    } else {
        _limited = false;
        // One slot for the centre, enough on each side to cover the view, and a spare at each end.
        // A view of 1000 with banners of 400 gives ceil(0.75) * 2 + 3 = 5 slots, with indexes -2
        // to 2.
        count = static_cast<int>(std::ceil((viewWidth * 0.5f - _bannerWidth * 0.5f) / _bannerWidth)) * 2 + 3;
    }
    _containersCount = count;
    _offset = _bannerWidth * count * 0.5f;
    const int first = _limited ? 0 : -(count / 2);
    _scrolledFirstBannerIndex = first;

    const bool hasContainer = slotTemplate->gameObject()->GetComponent<BannerContainer>() != nullptr;
    for (int b = first; b < first + count; ++b) {
        Engine::GameObject* slotObject =
            Engine::GameObject::Create<Engine::RectTransform>("BannerContainer " + std::to_string(b), strip);
        auto* slot = static_cast<Engine::RectTransform*>(slotObject->transform());
        slot->SetSizeDelta(slotTemplate->sizeDelta());
        slot->SetAnchoredPosition({slotTemplate->rect().width * b, 0});
        slotObject->SetActive(true);
        _itemsLinkedList.push_back(slot);
        _viewPortIndexes.push_back(b);
        if (hasContainer) {
            _containers[slot] = slotObject->AddComponent<BannerContainer>();
            UpdateItem(b, slot);
        }
    }

    // Sized before the loads start because each completion writes to its own position, in whatever
    // order they finish.
    _toggles.assign(static_cast<size_t>(n), nullptr);
    if (Engine::RectTransform* container = _toggleContainer.Get(); container && !_toggleAddress.empty()) {
        for (int i = 0; i < n; ++i) {
            auto handle = Engine::Addressables::InstantiateAsync(_toggleAddress, container);
            _toggleLoads.push_back(handle.Completed([this, i](Engine::AsyncOperationHandle<Engine::GameObject*> h) {
                Engine::GameObject* made = h.Result();
                // A rebuild may have left fewer toggles than this load was started for.
                if (!made || i >= static_cast<int>(_toggles.size())) return;
                made->SetActive(true);
                Engine::Toggle* toggle = made->GetComponent<Engine::Toggle>();
                if (!toggle) return;
                toggle->SetInteractable(false);
                _toggles[static_cast<size_t>(i)] = toggle;
                // Only the first page may stay on, matching the initial target 0; the silent
                // setter avoids firing change handlers.
                if (i != 0) toggle->SetIsOnWithoutNotify(false);
            }));
        }
    }
    if (!_limited) SetTargetIndex(0);
}

void BannersSlideshow::UpdateItem(int index, Engine::RectTransform* slot) {
    auto it = _containers.find(slot);
    if (it == _containers.end()) return;
    BannerContainer* container = it->second.Get();
    const int position = LoopIndex(index, static_cast<int>(_promoList.size()));
    if (!container || position < 0) return;
    // The container gets the unbounded index along with the promotion, so two slots can show the
    // same promotion under different indexes.
    container->LoadBanner(*_promoList[static_cast<size_t>(position)], index, slot);
}

std::vector<int> BannersSlideshow::SlotIndexes() const {
    std::vector<int> out;
    for (const auto& ref : _itemsLinkedList)
        if (const Engine::RectTransform* slot = ref.Get())
            out.push_back(static_cast<int>(std::lround(slot->anchoredPosition().x / _bannerWidth)));
    return out;
}

// ---- frames ---------------------------------------------------------------------------------

void BannersSlideshow::Update() {
    if (!_contentContainer || _containersCount == 0 || _itemsLinkedList.empty()) return;
    const float w = _bannerWidth;
    // Position of the leftmost slot in view coordinates, kept between -_offset and width -
    // _offset. With 5 slots of 400 that is -1000 to -600, and a resting strip gives -800, so a
    // slot moves over once the strip has travelled more than 200. At most one slot moves per
    // direction in a frame.
    float c = StripX() + w * _scrolledFirstBannerIndex;
    if (c < -_offset) {
        // The strip moved left by more than half its width: the leftmost slot goes to the right end.
        _itemsLinkedList.splice(_itemsLinkedList.end(), _itemsLinkedList, _itemsLinkedList.begin());
        ++_scrolledFirstBannerIndex;
        const int index = _scrolledFirstBannerIndex + _containersCount - 1;
        if (Engine::RectTransform* slot = _itemsLinkedList.back().Get()) {
            UpdateItem(index, slot);
            slot->SetAnchoredPosition({w * index, 0});
        }
        // Recomputed because the first index changed; the old value would describe the slot that
        // has just left.
        c = StripX() + w * _scrolledFirstBannerIndex;
    }
    if (c > w - _offset) {
        _itemsLinkedList.splice(_itemsLinkedList.begin(), _itemsLinkedList, std::prev(_itemsLinkedList.end()));
        --_scrolledFirstBannerIndex;
        const int index = _scrolledFirstBannerIndex;
        if (Engine::RectTransform* slot = _itemsLinkedList.front().Get()) {
            UpdateItem(index, slot);
            slot->SetAnchoredPosition({w * index, 0});
        }
    }

    // The timer counts only while the strip rests and is reset otherwise, so a full pause follows
    // each slide or drag. A time of zero or less turns automatic sliding off.
    if (_automaticSlideshowTime > 0 && !_limited && _scrollRect && ScrollEnabled() && !_isDragging) {
        _timeAccum += Engine::Time::deltaTime;
        if (_timeAccum > _automaticSlideshowTime) {
            ScrollToTargetIndex(GetCurrentIndex() + 1);
            _timeAccum = 0.0f;
        }
    } else {
        _timeAccum = 0.0f;
    }
}

int BannersSlideshow::GetCurrentIndex() const {
    if (_bannerWidth <= 0) return 0;
    // Finds the banner nearest the centre. With a width of 400, x = -200 still gives 0, while x =
    // -201 gives 1.
    return static_cast<int>(std::ceil((_bannerWidth * -0.5f - StripX()) / _bannerWidth));
}

// ---- moving ---------------------------------------------------------------------------------

void BannersSlideshow::ScrollToTargetIndex(int index) {
    if (_limited) index = std::clamp(index, 0, std::max(0, _containersCount - 1));
    // Must be set before the coroutine starts, since Scroll reads its destination from here.
    _targetIndex = index;
    _scrolling.Stop();
    _scrolling = StartCoroutine(Scroll(), "Scroll");
    OnTargetIndexChanged();
}

void BannersSlideshow::SetTargetIndex(int index) {
    if (_limited) index = std::clamp(index, 0, std::max(0, _containersCount - 1));
    _targetIndex = index;
    _scrolling.Stop();
    // A stopped Scroll does not reach its own last line, so the view has to be enabled again here.
    SetScrollEnabled(true);
    SetStripX(-_bannerWidth * _targetIndex);
    OnTargetIndexChanged();
}

Engine::Task<void> BannersSlideshow::Scroll() {
    SetScrollEnabled(false);
    const float from = StripX();
    const float to = -_bannerWidth * _targetIndex;
    // Time grows with distance: at the default 0.3, one banner takes 0.3 seconds and two take 0.6.
    // A zero duration skips the loop, and with it the division by duration.
    const float duration = _bannerWidth > 0 ? _durationPerUnitCoefficient * std::abs(to - from) / _bannerWidth : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime;
        const float share = _animationCurve.Evaluate(elapsed / duration);
        SetStripX(from + (to - from) * share);
    }
    // Lands exactly on the target even when the last frame overshoots or the curve does not end at
    // 1.
    SetStripX(to);
    SetScrollEnabled(true);
}

void BannersSlideshow::OnTargetIndexChanged() {
    // Also keeps LoopIndex from logging its error for a count of zero.
    if (_toggles.empty()) return;
    const int on = LoopIndex(_targetIndex, static_cast<int>(_toggles.size()));
    for (size_t i = 0; i < _toggles.size(); ++i)
        if (Engine::Toggle* toggle = _toggles[i].Get()) toggle->SetIsOnWithoutNotify(static_cast<int>(i) == on);
}

// ---- swipes and lifecycle -------------------------------------------------------------------

void BannersSlideshow::OnBeginDrag(Engine::PointerEventData& data) {
    Engine::Debug::LogWarning("OnBeginDrag");
    // Drags are ignored during an animated scroll and in still mode. _isDragging then stays false,
    // which makes OnEndDrag ignore the matching release.
    if (!ScrollEnabled() || _limited) return;
    _isDragging = true;
    _beginPositionDrag = data.position;
    _beginDragIndex = GetCurrentIndex();
}

void BannersSlideshow::OnEndDrag(Engine::PointerEventData& data) {
    Engine::Debug::LogWarning("OnEndDrag");
    if (!_isDragging) return;
    _isDragging = false;
    const float d = data.position.x - _beginPositionDrag.x;
    int step = 0;
    // Moves one banner at most, however long the swipe, counted from where the drag began.
    // Starting at banner 2, a move of -120 goes to 3, +120 goes to 1, and 30 returns to 2.
    if (std::abs(d) > _dragThresholdX) step = d > 0 ? -1 : 1;
    ScrollToTargetIndex(_beginDragIndex + step);
}

void BannersSlideshow::OnEnable() {
    // A scroll cut off by a disable is finished.
    if (_started && _scrollRect && !ScrollEnabled()) ScrollToTargetIndex(_targetIndex);
}

void BannersSlideshow::OnDestroy() {
    // These callbacks and the toggle loads capture this directly, so their subscriptions are
    // dropped with the component.
    _subscriptions.Clear();
    _toggleLoads.clear();
}

float BannersSlideshow::StripX() const {
    const Engine::RectTransform* strip = _contentContainer.Get();
    return strip ? strip->anchoredPosition().x : 0.0f;
}

void BannersSlideshow::SetStripX(float x) {
    // Changes x alone; the strip keeps its vertical position.
    if (Engine::RectTransform* strip = _contentContainer.Get()) strip->SetAnchoredPosition({x, strip->anchoredPosition().y});
}

// Doubles as the sign that no Scroll is running. A missing scroll view counts as disabled, which
// also stops the automatic slides.
bool BannersSlideshow::ScrollEnabled() const {
    const UI::ScrollRectNested* scroll = _scrollRect.Get();
    return scroll && scroll->enabled();
}

void BannersSlideshow::SetScrollEnabled(bool enabled) {
    if (UI::ScrollRectNested* scroll = _scrollRect.Get()) scroll->SetEnabled(enabled);
}

}  // namespace Tavrick::Promo
