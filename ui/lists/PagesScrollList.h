#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/ui/EventData.h"
#include "ui/widgets/Content.h"

namespace Engine {
class ScrollRect;
}

namespace Tavrick::UI {

class Page;

/// A horizontal pager: pages loaded by id from "Pages/" + id, side by side and one pager wide,
/// switched by dragging (with a glide to the chosen page), by tabs, by code, or by the
/// process-wide `GoToPageGlobal`.
class PagesScrollList : public Content, public Engine::IBeginDragHandler, public Engine::IEndDragHandler {
public:
    static constexpr float MIN_SPEED = 0.2f;
    static constexpr float SLIDE_OF_PAGE = 0.85f;

    /// What a caller hands to `Show`: the page to open and the data for it.
    struct ContentShowData {
        std::string PageID;
        std::any PageShowData;
    };

    /// Loads the pages once in the pager's life; `customPageID` (may be empty) renames them.
    void Init(const std::vector<std::string>& pagesIDList, const std::vector<std::string>& customPageID = {});
    void GoToPage(const std::string& pageID, bool byScroll, bool scrollAnimation, const std::any& data = {});
    void GoToPage(int pageIndex, bool byScroll, bool scrollAnimation, const std::any& data = {});
    /// Every live, initialised pager holding a page of that id goes to it.
    static void GoToPageGlobal(const std::string& pageID) { PageGoGlobalEvent().Invoke(pageID); }
    static Engine::Event<std::string>& PageGoGlobalEvent();

    void Show(const PopupData& data) override;
    void Refresh() override;
    void RefreshLayout();
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    bool IsInited() const { return _isInited; }
    const std::vector<Engine::Ref<Page>>& Pages() const { return _pages; }
    const std::vector<std::string>& PredefinedPages() const { return _predefinedPages; }
    Page* FocusedPage() const { return _focusedPage.Get(); }
    int DefaultPageIndex() const { return _defaultPageIndex; }
    void SetDefaultPageIndex(int index) { _defaultPageIndex = index; }
    float PageScrollWidth() const { return _pageScrollWidth; }

    Engine::Event<const std::vector<Engine::Ref<Page>>&> InitedEvent;
    Engine::Event<Page*> PageFocusedEvent;
    Engine::Event<Page*> PageUnFocusedEvent;
    Engine::Event<Page*> PageFocusedByClickEvent;
    Engine::Event<Page*> PageFocusedByScrollEvent;

    bool _debugMode = false;
    std::vector<std::string> _predefinedPages;
    int _defaultPageIndex = 0;
    bool _refreshPageEveryShow = true;
    float _elasticSpeed = 10.0f;
    bool checkPromoPlaceIfPageChanged = false;
    bool checkPromoPlaceIfPageClose = false;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Task<void> LoadPages(std::vector<std::string> ids, std::vector<std::string> customIds);
    Engine::Task<void> Glide(float target);
    static Engine::Task<void> WatchLayout(Engine::Ref<PagesScrollList> self);
    void ClearPages();
    void HideUnfocusedPages();
    /// The last loaded page with that id, or -1.
    int IndexOf(const std::string& pageID) const;
    void CheckPromo(Page* page, bool closing);

    Engine::Ref<Engine::ScrollRect> _scrollRect;
    std::vector<Engine::Ref<Page>> _pages;
    float _pageScrollWidth = 0.0f;
    int _pagesCount = 0;
    float _lastScrollXPosition = 0.0f;
    Engine::Ref<Page> _focusedPage;
    bool _isInited = false;
    bool _loading = false;
    Engine::Subscription _goGlobal;
    Engine::SubscriptionSet _promoChecks;
    Engine::RoutineHandle _glide;
};

}  // namespace Tavrick::UI
