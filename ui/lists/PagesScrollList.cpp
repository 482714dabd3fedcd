/*
 * Loads page instances one after another into a scroll rect's content, lays them out in a single
 * row and maps page index to normalized scroll position through one step width. Init starts the
 * load, and navigation is refused until the load has set _isInited. Tabs, drags, popup data and
 * the global event all end in the index form of GoToPage, which moves the focus, raises the events
 * and then jumps or glides. A separate watcher follows viewport size changes and brings the
 * focused page back into place.
 */
#include "ui/lists/PagesScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/extensions/EngineExtensions.h"
#include "framework/services/ServiceLocator.h"
#include "ui/lists/Page.h"

namespace Tavrick::UI {

// A function-local static is built on first use, so the one event shared by all pagers exists
// whenever the first subscriber or caller needs it.
Engine::Event<std::string>& PagesScrollList::PageGoGlobalEvent() {
    static Engine::Event<std::string> event;
    return event;
}

void PagesScrollList::OnEnable() {
    if (!_predefinedPages.empty()) Init(_predefinedPages);
}

void PagesScrollList::Init(const std::vector<std::string>& pagesIDList, const std::vector<std::string>& customPageID) {
    // An inactive pager is left alone, and a second call during or after a load is ignored;
    // OnEnable can therefore call Init on each activation.
    if (!gameObject()->activeInHierarchy() || _isInited || _loading) return;
    StartCoroutine(LoadPages(pagesIDList, customPageID), "LoadPages");
}

void PagesScrollList::ClearPages() {
    _goGlobal.Reset();
    _pages.clear();
    _focusedPage = nullptr;
    Engine::RectTransform* content = _scrollRect ? _scrollRect->content.Get() : nullptr;
    if (!content) return;
    const auto& children = content->gameObject()->Children();
    // Goes backwards so that a child leaving the list on release does not shift the ones still to
    // be visited.
    for (size_t i = children.size(); i-- > 0;) Engine::Addressables::ReleaseInstance(children[i].get());
    // Children that are still there after the release are destroyed directly.
    if (!content->gameObject()->Children().empty()) EngineExtensions::DestroyChildren(content);
}

Engine::Task<void> PagesScrollList::LoadPages(std::vector<std::string> ids, std::vector<std::string> customIds) {
    _loading = true;
    // The flag goes down however the routine ends, so a pager cut short can load again.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_loading};
    _scrollRect = GetComponent<Engine::ScrollRect>();
    ClearPages();
    Engine::Ref<PagesScrollList> self = this;
    _goGlobal = PageGoGlobalEvent().Subscribe([self](const std::string& id) {
        auto* me = self.Get();
        // An id this pager does not hold is dropped quietly here, because GoToPage would log an
        // error for it.
        if (!me || !me->_isInited || !me->gameObject()->activeInHierarchy() || me->IndexOf(id) < 0) return;
        me->GoToPage(id, false, true);
    });
    // Until loading ends, RefreshLayout takes its step from this count, so it is set first.
    _pagesCount = static_cast<int>(ids.size());
    RefreshLayout();
    (void)Engine::RunTask(WatchLayout(self));
    Engine::RectTransform* viewport = _scrollRect ? _scrollRect->viewRect() : nullptr;
    // Pages lie side by side in the content, so the viewport needs some mask to clip the
    // neighbours; one that is already there is kept.
    if (viewport && !viewport->gameObject()->GetComponent<Engine::RectMask2D>() &&
        !viewport->gameObject()->GetComponent<Engine::Mask>())
        viewport->gameObject()->AddComponent<Engine::RectMask2D>();
    Engine::RectTransform* content = _scrollRect ? _scrollRect->content.Get() : nullptr;
    for (size_t i = 0; i < ids.size(); ++i) {
        std::string address = "Pages/" + ids[i];
        Engine::Vector3 at = viewport ? viewport->position() : Engine::Vector3{};
        Engine::Quaternion rotation = viewport ? viewport->rotation() : Engine::Quaternion::identity();
        auto handle = Engine::Addressables::InstantiateAsync(address, at, rotation, content);
        Engine::GameObject* instance = co_await handle;
        if (handle.Status() != Engine::AsyncOperationStatus::Succeeded || !instance) {
            Engine::Debug::LogWarning("PagesScrollList: can't find address " + address);
            continue;
        }
        Page* page = instance->GetComponent<Page>();
        if (!page) {
            Engine::Debug::LogError("PagesScrollList: object " + instance->name + " has not attached Page component");
            continue;
        }
        // The name becomes the page's id, which IndexOf compares. Custom names are matched by
        // position in ids, not by loaded pages: if the second of three fails, the third still
        // takes customIds[2].
        instance->name = i < customIds.size() ? customIds[i] : ids[i];
        _pages.emplace_back(page);
    }
    if (content) {
        auto* fitter = content->gameObject()->GetComponent<Engine::ContentSizeFitter>();
        if (!fitter) fitter = content->gameObject()->AddComponent<Engine::ContentSizeFitter>();
        fitter->horizontalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
        // Rebuilt at once because the first GoToPage below sets a normalized position, which
        // depends on the content's width.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
    // Must precede RefreshLayout, which then counts loaded pages instead of requested ids, and
    // GoToPage, which refuses to run without it.
    _isInited = true;
    RefreshLayout();
    InitedEvent.Invoke(_pages);
    // The promo handlers are attached before the first GoToPage, so the opening page is checked as
    // well.
    _promoChecks.Clear();
    if (checkPromoPlaceIfPageChanged)
        _promoChecks += PageFocusedEvent.Subscribe([self](Page* p) {
            if (auto* me = self.Get()) me->CheckPromo(p, false);
        });
    if (checkPromoPlaceIfPageClose)
        _promoChecks += PageUnFocusedEvent.Subscribe([self](Page* p) {
            if (auto* me = self.Get()) me->CheckPromo(p, true);
        });
    GoToPage(_defaultPageIndex, false, true);
}

void PagesScrollList::RefreshLayout() {
    _scrollRect = GetComponent<Engine::ScrollRect>();
    // Once loaded, the step follows the pages that did load: a page that failed has no place.
    const int pages = _isInited ? static_cast<int>(_pages.size()) : _pagesCount;
    // Normalized distance between neighbours: four pages give 1/3, so index 2 sits at 2/3. With
    // fewer than two pages there is nothing to scroll.
    _pageScrollWidth = pages >= 2 ? 1.0f / static_cast<float>(pages - 1) : 0.0f;
    Engine::RectTransform* content = _scrollRect ? _scrollRect->content.Get() : nullptr;
    if (!content) return;
    auto* grid = content->gameObject()->GetComponent<Engine::GridLayoutGroup>();
    if (!grid) grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    // Each cell takes the pager's own size, so one page fills it.
    if (auto* own = dynamic_cast<Engine::RectTransform*>(transform())) grid->cellSize = own->rect().size();
}

int PagesScrollList::IndexOf(const std::string& pageID) const {
    for (size_t i = _pages.size(); i-- > 0;)
        if (Page* page = _pages[i].Get(); page && page->UniqueID() == pageID) return static_cast<int>(i);
    return -1;
}

void PagesScrollList::GoToPage(const std::string& pageID, bool byScroll, bool scrollAnimation, const std::any& data) {
    if (!_isInited) {
        Engine::Debug::LogError("PagesScrollList can't go to page before init completed! ", gameObject());
        return;
    }
    int index = IndexOf(pageID);
    if (index < 0) {
        Engine::Debug::LogError("PagesScrollList : can't find page with ID name " + pageID, gameObject());
        return;
    }
    GoToPage(index, byScroll, scrollAnimation, data);
}

void PagesScrollList::GoToPage(int pageIndex, bool byScroll, bool scrollAnimation, const std::any& data) {
    if (!_isInited) {
        Engine::Debug::LogError("PagesScrollList can't go to page before init completed! ", gameObject());
        return;
    }
    if (!gameObject()->activeInHierarchy()) {
        Engine::Debug::LogWarning("PagesScrollList can't go to page because the gameobject is disabled");
        return;
    }
    // Clamped to the pages that loaded: a page that failed leaves fewer pages than ids.
    int last = std::min(_pagesCount, static_cast<int>(_pages.size())) - 1;
    if (last < 0) return;
    pageIndex = std::clamp(pageIndex, 0, last);
    if (_debugMode && Engine::Application::isDevelopmentBuild())
        Engine::Debug::Log("PagesScrollList : " + gameObject()->name + " : GoToPage = " + std::to_string(pageIndex));
    Page* targetPage = _pages[static_cast<size_t>(pageIndex)].Get();
    // Focus handlers run inside the loop, so it walks a copy that stays valid if one of them
    // changes _pages.
    std::vector<Engine::Ref<Page>> pages = _pages;
    for (const auto& ref : pages) {
        Page* page = ref.Get();
        if (!page) continue;
        if (page->IsFocused()) PageUnFocusedEvent.Invoke(page);
        page->SetIsFocused(page == targetPage);
    }
    // Going to the page that is already focused raises no focused event and does not show it
    // again, but the scroll below still runs. A short drag that stays on the same page thus glides
    // back into place.
    if (targetPage && targetPage != _focusedPage.Get()) {
        targetPage->Show(data, _refreshPageEveryShow);
        _focusedPage = targetPage;
        PageFocusedEvent.Invoke(targetPage);
        if (byScroll) PageFocusedByScrollEvent.Invoke(targetPage);
        else PageFocusedByClickEvent.Invoke(targetPage);
    }
    // An earlier glide would otherwise keep pulling towards its old target alongside the new
    // movement.
    _glide.Stop();
    float target = _pageScrollWidth * static_cast<float>(pageIndex);
    if (scrollAnimation && gameObject()->activeInHierarchy()) {
        _glide = StartCoroutine(Glide(target), "Glide");
    } else {
        if (auto* scroll = _scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(target);
        // Pages left behind are hidden after the position is set; with a glide this waits until
        // its end, so they are not hidden while still sliding out.
        HideUnfocusedPages();
    }
}

Engine::Task<void> PagesScrollList::Glide(float target) {
    if (!_isInited) co_return;
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) co_return;
    // Lower bound for the step, shrinking with the page count: four pages give 0.05.
    float minStep = MIN_SPEED / static_cast<float>(std::max(_pagesCount, 1));
    while (scroll->horizontalNormalizedPosition() != target) {
        float position = scroll->horizontalNormalizedPosition();
        float d = target - position;
        // The step is proportional to the distance left, which slows the glide near its end, but
        // the minimum keeps it from crawling. The sign follows the direction.
        float step = d > 0 ? std::max(minStep, d) : std::min(-minStep, d);
        // Unscaled time keeps the glide running at its normal pace when the time scale is changed
        // or zero.
        float move = step * _elasticSpeed * Engine::Time::unscaledDeltaTime;
        // Once two such moves would overshoot, it lands exactly on the target, which also ends the
        // loop. With four pages, speed 10 and a 1/60 s frame, the minimum move is about 0.0083, so
        // the last 0.0167 is taken in one go.
        if (std::fabs(2 * move) > std::fabs(d)) {
            scroll->SetHorizontalNormalizedPosition(target);
            break;
        }
        scroll->SetHorizontalNormalizedPosition(position + move);
        co_await Engine::EndOfFrame();
    }
    HideUnfocusedPages();
}

void PagesScrollList::HideUnfocusedPages() {
    for (const auto& ref : _pages)
        if (Page* page = ref.Get(); page && !page->IsHidden() && !page->IsFocused()) page->Hide();
}

void PagesScrollList::OnBeginDrag(Engine::PointerEventData&) {
    if (!_isInited) return;
    _glide.Stop();
    // OnEndDrag compares against this starting point to tell the direction of the drag.
    if (auto* scroll = _scrollRect.Get()) _lastScrollXPosition = scroll->horizontalNormalizedPosition();
}

void PagesScrollList::OnEndDrag(Engine::PointerEventData&) {
    if (!_isInited) return;
    Engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    // A drag turns the page once it passes 15% of a page width. With five pages w is 0.25: from
    // page 1 at 0.25, ending at 0.30 gives floor(2.05) = 2, while 0.28 gives floor(1.97) = 1.
    // Ending at 0.20 gives ceil(-0.05) = 0. Results outside the range are clamped by GoToPage.
    float p = scroll->horizontalNormalizedPosition();
    float w = _pageScrollWidth;
    // One page (or none): there is nowhere to turn to, and the formula would divide by zero.
    int index = 0;
    if (w > 0)
        index = p - _lastScrollXPosition < 0 ? static_cast<int>(std::ceil((p - SLIDE_OF_PAGE * w) / w))
                                            : static_cast<int>(std::floor((p + SLIDE_OF_PAGE * w) / w));
    GoToPage(index, true, true);
}

void PagesScrollList::Show(const PopupData& data) {
    // The first ContentShowData in the list decides and the rest are ignored; without one the
    // pager stays where it is.
    for (const std::any& item : data)
        if (const auto* show = std::any_cast<ContentShowData>(&item)) {
            GoToPage(show->PageID, false, false, show->PageShowData);
            return;
        }
}

void PagesScrollList::Refresh() {
    RefreshLayout();
    if (Page* page = _focusedPage.Get(); page && _isInited) page->Refresh();
}

void PagesScrollList::CheckPromo(Page* page, bool closing) {
    if (!page) return;
    // The id is matched against PLACE member names: a page called "Shop" looks for "Shop" on focus
    // and "ShopClose" on closing. A page without such a member is skipped without a log line.
    std::string name = page->UniqueID() + (closing ? "Close" : "");
    for (const auto& member : EnumMembers<PLACE>()) {
        if (member.name != name) continue;
        Engine::Debug::Log(closing ? "PagesScrollList: CheckPromoClose: " + name + " check placement"
                                   : "PagesScrollList: CheckPromo: " + name + " check placement");
        if (auto* promo = ServiceLocator::Get<IPromoManager>()) promo->CheckPromoPlacement(member.value);
        return;
    }
}

// Static and given a Ref, so the loop holds no raw this across its waits; it looks the pager up
// again after each one and ends when the pager is gone.
Engine::Task<void> PagesScrollList::WatchLayout(Engine::Ref<PagesScrollList> self) {
    auto viewSize = [&self]() -> Engine::Vector2 {
        auto* me = self.Get();
        Engine::ScrollRect* scroll = me ? me->_scrollRect.Get() : nullptr;
        Engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
        return view ? view->rect().size() : Engine::Vector2{};
    };
    Engine::Vector2 recorded = viewSize();
    while (self) {
        Engine::Vector2 now = viewSize();
        auto* me = self.Get();
        // While the pager is inactive a new size is not recorded, so the difference is still there
        // to be handled once it is active again.
        bool live = me && me->_scrollRect && me->isActiveAndEnabled();
        if (live && now.x != recorded.x) {
            recorded = now;
            co_await Engine::EndOfFrame();
            if (auto* m = self.Get()) m->RefreshLayout();
            co_await Engine::EndOfFrame();
            if (auto* m = self.Get(); m && m->_isInited && m->_focusedPage) {
                Page* page = m->_focusedPage.Get();
                page->Refresh();
                std::string id = page->UniqueID();
                // Cleared so that GoToPage treats the same page as a new target: it is shown
                // again, raises its focused events and glides to the position for the new width.
                m->_focusedPage = nullptr;
                m->GoToPage(id, false, true);
            }
        } else if (live && now.y != recorded.y) {
            // Height affects the cell size but not the horizontal step, so refreshing the layout
            // is enough and the page is not reopened.
            recorded.y = now.y;
            co_await Engine::EndOfFrame();
            if (auto* m = self.Get()) m->RefreshLayout();
        }
        co_await Engine::EndOfFrame();
    }
}

void PagesScrollList::OnDestroy() {
    _goGlobal.Reset();
    _promoChecks.Clear();
    ClearPages();
}

}  // namespace Tavrick::UI
