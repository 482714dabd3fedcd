/*
 * Builds tab buttons for a pager's pages and keeps their look in step with the focused page. Both
 * tab containers read the page list at once if the pager has finished loading, or else wait for
 * its InitedEvent. One then instantiates a tab per page, while the other feeds a list view that
 * asks for items by index. Each button subscribes to the pager's focus event and sends clicks back
 * through GoToPage, so its highlight follows the pager's state and not the click itself.
 */
#include "ui/lists/PagesScrollTabs.h"

#include <algorithm>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/lists/LoopListView.h"
#include "ui/lists/Page.h"
#include "ui/lists/PagesScrollList.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::UI {

bool PagesScrollTabButton::IsOwnPageFocused() const {
    auto* pager = _pagesScrollList.Get();
    // The _page test matters: with no focused page, a tab without a page would otherwise compare
    // null with null and count as focused.
    return pager && _page && pager->FocusedPage() == _page.Get();
}

void PagesScrollTabButton::Init(Page* page, PagesScrollList* pagesScrollList) {
    // Run again (a recycled tab), it follows its new page only.
    _subscriptions.Clear();
    _page = page;
    _pagesScrollList = pagesScrollList;
    Engine::Ref<PagesScrollTabButton> self = this;
    if (pagesScrollList)
        _subscriptions += pagesScrollList->PageFocusedEvent.Subscribe([self](Page*) {
            // The event's page is ignored, since the tab losing focus has to redraw too. This
            // relies on the pager setting its focused page before it raises the event.
            if (auto* me = self.Get()) me->UpdateView(me->IsOwnPageFocused());
        });
    if (_tabHeaderText) {
        if (auto* loc = ServiceLocator::Get<Localisation::ILocalisationManager>()) {
            ApplyHeader();
            _subscriptions += loc->CurrentLanguageChanged().Subscribe([self] {
                if (auto* me = self.Get()) me->ApplyHeader();
            });
        }
    }
    // Comes after ApplyHeader so that the translated text is measured. The header's insets are
    // added to the width: a preferred width of 100 with offsets 10 and -10 gives 120.
    if (_scaleWidthByTextSize && _tabHeaderText) {
        Engine::GameObject* header = _tabHeaderText->gameObject();
        auto* headerRect = dynamic_cast<Engine::RectTransform*>(header->transform());
        auto* own = dynamic_cast<Engine::RectTransform*>(transform());
        if (auto* text = header->GetComponent<Engine::Text>(); text && headerRect && own)
            own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                           text->preferredWidth() + headerRect->offsetMin().x - headerRect->offsetMax().x);
    }
    if (auto* loader = _tabIconLoader.Get()) {
        _iconBaseScale = loader->transform()->localScale();
        // The first view update waits for the load callback, because the tint goes to the icon
        // object created under the loader.
        loader->LoadAsync(std::string(ICONS_PATH) + (page ? page->UniqueID() : std::string()), [self] {
            if (auto* me = self.Get()) me->UpdateView(me->IsOwnPageFocused());
        });
    } else {
        UpdateView(IsOwnPageFocused());
    }
}

void PagesScrollTabButton::ApplyHeader() {
    auto* loc = ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    // The page's id doubles as its translation key.
    if (loc && _tabHeaderText && _page) _tabHeaderText->SetText(loc->GetTranslation(_page->UniqueID()));
}

void PagesScrollTabButton::UpdateView(bool focused) {
    Engine::Color color = focused ? _focusedColor : _defaultColor;
    if (_tabHeaderText && _changeColor) _tabHeaderText->SetColor(color);
    // Without a child there is no icon yet to tint or scale.
    if (auto* loader = _tabIconLoader.Get(); loader && !loader->gameObject()->Children().empty()) {
        if (_changeColor)
            if (auto* image = loader->gameObject()->Children().front()->GetComponent<Engine::Image>()) image->SetColor(color);
        // Computed from the stored base scale, not the current one, so repeated updates do not
        // multiply the enlargement.
        loader->transform()->SetLocalScale(focused ? _iconBaseScale * _changeIconSize : _iconBaseScale);
    }
    if (auto* element = _focusedElement.Get()) element->SetActive(focused);
}

void PagesScrollTabButton::OnButtonClick() {
    if (!_page) return;
    std::string id = _page->UniqueID();
    // Passing false for byScroll marks this as a click, so the pager raises
    // PageFocusedByClickEvent and the loop list, which listens to the scroll event, does not move
    // its panel.
    if (auto* pager = _pagesScrollList.Get()) pager->GoToPage(id, false, true);
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["pr_content_id"] = "tab_" + id;
        analytics->CustomEvent("tk_btn_click", 0, parameters);
    }
}

// ---- PagesScrollTabs ----------------------------------------------------------------------------

void PagesScrollTabs::Awake() {
    auto* pager = _pagesScrollList.Get();
    if (!pager) return;
    // A pager that has finished loading has already raised InitedEvent, so subscribing now would
    // leave the tabs unbuilt.
    if (pager->IsInited()) {
        (void)StartCoroutine(BuildTabs(), "BuildTabs");
        return;
    }
    Engine::Ref<PagesScrollTabs> self = this;
    _inited = pager->InitedEvent.Subscribe([self](const std::vector<Engine::Ref<Page>>&) {
        if (auto* me = self.Get()) (void)me->StartCoroutine(me->BuildTabs(), "BuildTabs");
    });
}

Engine::Task<void> PagesScrollTabs::BuildTabs() {
    auto* pager = _pagesScrollList.Get();
    if (!pager) co_return;
    // A copy, because the pager may clear its own list while a tab is being loaded.
    std::vector<Engine::Ref<Page>> pages = pager->Pages();
    for (const auto& ref : pages) {
        auto handle = Engine::Addressables::InstantiateAsync(_tabResource, Engine::Vector3{},
                                                             Engine::Quaternion::identity(), transform());
        // Tabs are awaited one at a time, which keeps them in page order; one that fails is
        // skipped and the rest still load.
        Engine::GameObject* tab = co_await handle;
        if (handle.Status() != Engine::AsyncOperationStatus::Succeeded || !tab) {
            Engine::Debug::LogWarning("PagesScrollList: can't find address " + _tabResource);
            continue;
        }
        if (auto* button = tab->GetComponent<PagesScrollTabButton>()) button->Init(ref.Get(), _pagesScrollList.Get());
    }
}

// ---- PagesScrollTabsLoopList ----------------------------------------------------------------------

void PagesScrollTabsLoopList::Awake() {
    auto* pager = _pagesScrollList.Get();
    if (!pager) return;
    Engine::Ref<PagesScrollTabsLoopList> self = this;
    if (pager->IsInited()) TakePages();
    else
        _subscriptions += pager->InitedEvent.Subscribe([self](const std::vector<Engine::Ref<Page>>&) {
            if (auto* me = self.Get()) me->TakePages();
        });
    _subscriptions += pager->PageFocusedByScrollEvent.Subscribe([self](Page* page) {
        auto* me = self.Get();
        if (!me || !me->_loopListView) return;
        // The position in _pages is also the list view's item index, as TakePages sets it up; a
        // page not found there moves nothing.
        auto it = std::find_if(me->_pages.begin(), me->_pages.end(), [page](const auto& r) { return r.Get() == page; });
        if (it != me->_pages.end()) me->_loopListView->MovePanelToItemIndex(static_cast<int>(it - me->_pages.begin()), 0);
    });
}

void PagesScrollTabsLoopList::TakePages() {
    auto* pager = _pagesScrollList.Get();
    if (!pager) return;
    // The item callback indexes this copy long after this call, so its order and size must match
    // the count given to InitListView.
    _pages = pager->Pages();
    _loopListView = GetComponent<LoopListView>();
    auto* list = _loopListView.Get();
    if (!list) return;
    Engine::Ref<PagesScrollTabsLoopList> self = this;
    list->InitListView(static_cast<int>(_pages.size()), [self](LoopListView* view, int index) -> Engine::GameObject* {
        auto* me = self.Get();
        // Returning null tells the list view that there is no item for this index.
        if (!me || index < 0 || index >= static_cast<int>(me->_pages.size()) || view->itemTemplates.empty()) return nullptr;
        Engine::GameObject* item = view->NewListViewItem(view->itemTemplates.front().name);
        if (!item) return nullptr;
        // Items can be reused for other pages, so Init runs on every request and replaces the
        // button's earlier subscriptions.
        if (auto* button = item->GetComponent<PagesScrollTabButton>())
            button->Init(me->_pages[static_cast<size_t>(index)].Get(), me->_pagesScrollList.Get());
        return item;
    });
}

}  // namespace Tavrick::UI
