#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::UI {

class IconLoader;
class LoopListView;
class Page;
class PagesScrollList;
class UniversalText;

/// The tab of one page: shows the page's translated id and icon, follows its focus, and goes to
/// the page on click.
class PagesScrollTabButton : public ButtonClickListener {
public:
    static constexpr const char* ICONS_PATH = "Pages/TabIcons/";

    void OnButtonClick() override;
    virtual void Init(Page* page, PagesScrollList* pagesScrollList);
    virtual void UpdateView(bool focused);

    Engine::Ref<UniversalText> _tabHeaderText;
    Engine::Ref<IconLoader> _tabIconLoader;
    float _changeIconSize = 1.0f;
    bool _changeColor = true;
    Engine::Color _defaultColor = Engine::Color::white();
    Engine::Color _focusedColor = Engine::Color::white();
    Engine::Ref<Engine::GameObject> _focusedElement;
    bool _scaleWidthByTextSize = false;

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void ApplyHeader();
    bool IsOwnPageFocused() const;

    Engine::Ref<Page> _page;
    Engine::Ref<PagesScrollList> _pagesScrollList;
    Engine::Vector3 _iconBaseScale{1, 1, 1};
    Engine::SubscriptionSet _subscriptions;
};

/// One tab per page, instantiated from `_tabResource` once the pager has loaded.
class PagesScrollTabs : public Engine::Behaviour {
public:
    Engine::Ref<PagesScrollList> _pagesScrollList;
    std::string _tabResource;

protected:
    void Awake() override;

private:
    Engine::Task<void> BuildTabs();
    Engine::Subscription _inited;
};

/// Tabs in a recycled list view; the strip scrolls to the page a drag focused.
class PagesScrollTabsLoopList : public Engine::Behaviour {
public:
    Engine::Ref<PagesScrollList> _pagesScrollList;

protected:
    void Awake() override;

private:
    void TakePages();
    Engine::Ref<LoopListView> _loopListView;
    std::vector<Engine::Ref<Page>> _pages;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::UI
