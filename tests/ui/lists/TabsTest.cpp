// The tab strips of the pager and the recycled list view under one of them.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/lists/LoopListView.h"
#include "ui/lists/Page.h"
#include "ui/lists/PagesScrollList.h"
#include "ui/lists/PagesScrollTabs.h"
#include "ui/widgets/UniversalText.h"

using namespace UiTest;
using Tavrick::UI::LoopListView;
using Tavrick::UI::Page;
using Tavrick::UI::PagesScrollList;
using Tavrick::UI::PagesScrollTabButton;

namespace {

// Checks that a tab strip makes one tab per page, that tabs and pager follow each other, and that
// the recycled list keeps just a window of its items alive. The setup registers page and tab
// prefabs and binds a localisation and an analytics recorder, which the tabs use for their headers
// and clicks. Pages and tabs appear over several frames, so the tests step until they exist before
// touching them. A click on a tab turns the pager, and the pager's focus in turn recolours the
// tabs.
class TabsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* id : {"Shop", "Rooms", "Skins"})
            Tavrick::UI::RegisterUiPrefab(std::string("Pages/") + id, [](Engine::GameObject& root) { root.AddComponent<Page>(); });
        Tavrick::UI::RegisterUiPrefab("Tabs/Tab", [](Engine::GameObject& root) {
            root.AddComponent<Engine::Button>();
            auto* tab = root.AddComponent<PagesScrollTabButton>();
            Engine::GameObject* header = Tavrick::UI::UiChild("Header", root.transform());
            header->AddComponent<Engine::Text>();
            tab->_tabHeaderText = header->AddComponent<Tavrick::UI::UniversalText>();
            // Red stands apart from the white of a tab out of focus, so the header colour alone
            // tells which tab is focused.
            tab->_focusedColor = Engine::Color::red();
        });
        loc.loaded = true;
        // Just Shop has a translation. Its header becomes "Store", while Rooms shows as "!Rooms",
        // the mark of a missing key.
        loc.table = {{"Shop", "Store"}};
        Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&loc);
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&analytics);
    }

    // Init is not called here: the page IDs are left in _predefinedPages, and the pager loads them
    // by itself as frames are stepped.
    PagesScrollList* MakePager() {
        Engine::BuildScope build;
        Engine::GameObject* go = UiChildWith("Pager");
        RectOf(go)->SetSizeDelta({400, 300});
        auto* scroll = go->AddComponent<Engine::ScrollRect>();
        Engine::GameObject* content = UiChildWith("Content", go->transform());
        RectOf(content)->SetAnchorMin({0, 0});
        RectOf(content)->SetAnchorMax({0, 1});
        RectOf(content)->SetPivot({0, 0.5f});
        scroll->content = RectOf(content);
        auto* pager = go->AddComponent<PagesScrollList>();
        pager->_predefinedPages = {"Shop", "Rooms", "Skins"};
        return pager;
    }

    // Both are bound by address, so they live in the fixture and last for the whole test body.
    FakeLocalisation loc;
    RecordingAnalytics analytics;
};

TEST_F(TabsTest, PlainStripMakesOneTabPerPageAndClicksTurnPages) {
    PagesScrollList* pager = MakePager();
    Tavrick::UI::PagesScrollTabs* strip;
    {
        Engine::BuildScope build;
        strip = UiChildWith("Strip")->AddComponent<Tavrick::UI::PagesScrollTabs>();
        strip->_pagesScrollList = pager;
        strip->_tabResource = "Tabs/Tab";
    }
    // Tabs can appear only after the pages have loaded. This is an assertion because the tab
    // helper below indexes the children without a check.
    ASSERT_TRUE(StepUntil([&] { return strip->gameObject()->Children().size() == 3; }, 30));
    StepSeconds(1);
    auto tab = [&](int i) { return strip->gameObject()->Children()[static_cast<size_t>(i)]->GetComponent<PagesScrollTabButton>(); };
    EXPECT_EQ(tab(0)->_tabHeaderText->text(), "Store");
    EXPECT_EQ(tab(1)->_tabHeaderText->text(), "!Rooms");
    EXPECT_EQ(tab(0)->_tabHeaderText->color(), Engine::Color::red());  // the default page is focused
    tab(2)->OnButtonClick();
    StepSeconds(1);
    EXPECT_EQ(pager->FocusedPage()->UniqueID(), "Skins");
    EXPECT_EQ(tab(0)->_tabHeaderText->color(), Engine::Color::white());
    tab(2)->OnButtonClick();  // the focused page's tab still reports its click
    EXPECT_EQ(analytics.Count("tk_btn_click", "tab_Skins"), 2);
}

TEST_F(TabsTest, ATabInitialisedAgainFollowsTheFocusOnce) {
    // Counts the view updates and then passes them on, so the tab still behaves as usual.
    struct CountingTab : PagesScrollTabButton {
        void UpdateView(bool focused) override {
            ++views;
            PagesScrollTabButton::UpdateView(focused);
        }
        int views = 0;
    };
    PagesScrollList* pager = MakePager();
    ASSERT_TRUE(StepUntil([&] { return pager->IsInited(); }, 30));
    Engine::GameObject* go = UiChildWith("Tab");
    go->AddComponent<Engine::Button>();
    auto* tab = go->AddComponent<CountingTab>();
    // Each Init has to replace the previous link to the pager. If the links piled up, one page
    // change would update the view five times.
    for (int run = 0; run < 5; ++run) tab->Init(pager->Pages()[1].Get(), pager);
    // Cleared after the Init calls, so whatever they drew themselves is left out of the count.
    tab->views = 0;
    pager->GoToPage("Rooms", false, false);
    EXPECT_EQ(tab->views, 1);
}

TEST_F(TabsTest, RecycledListMakesOnlyItemsInViewAndReusesThem) {
    auto tabPrefab = Tavrick::UI::MakeUiPrefab("Item", [](Engine::GameObject&) {});
    LoopListView* list = UiChildWith("List")->AddComponent<LoopListView>();
    // The template keeps a plain pointer, so tabPrefab has to stay alive as long as the list makes
    // items.
    list->itemTemplates = {{"Item", tabPrefab.get(), 100}};
    list->viewWidth = 250;
    int made = 0;
    list->InitListView(20, [&](LoopListView* view, int index) -> Engine::GameObject* {
        // Null tells the list that there is no item at this index.
        if (index < 0 || index >= 20) return nullptr;
        // Counts requests, not new objects, since NewListViewItem may hand back a recycled item.
        ++made;
        return view->NewListViewItem("Item");
    });
    EXPECT_NE(list->GetShownItemByIndex(0), nullptr);
    // Items 0 to 2 already span 300 and cover the view of 250, yet item 3 exists as well: the list
    // prepares a little beyond the edge. Item 5, starting at 500, is too far out.
    EXPECT_NE(list->GetShownItemByIndex(3), nullptr);
    EXPECT_EQ(list->GetShownItemByIndex(5), nullptr);
    size_t children = list->gameObject()->Children().size();
    // Jumping to 15 moves the whole window, so item 0 has to be given back.
    list->MovePanelToItemIndex(15, 0);
    EXPECT_NE(list->GetShownItemByIndex(15), nullptr);
    EXPECT_EQ(list->GetShownItemByIndex(0), nullptr);
    // The scrolled-out items were handed out again: the list holds a window, not all twenty.
    EXPECT_LE(list->gameObject()->Children().size(), children + 1);
    EXPECT_GT(made, 4);
}

}  // namespace
