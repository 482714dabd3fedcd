// The paged scroll list, its tabs, the nested scroll rects and the snap pager.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/contracts/IPromoManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/lists/NestedScrollRects.h"
#include "ui/lists/Page.h"
#include "ui/lists/PageSnapScroller.h"
#include "ui/lists/PagesScrollList.h"

using namespace UiTest;
using Engine::LogType;
using Tavrick::UI::Page;
using Tavrick::UI::PagesScrollList;

namespace {

// Drives the paged scroll list, the snap pager and a nested scroll strip through their public
// calls, then checks which page has the focus, where the content rests and which events were
// raised. The fixtures assemble each widget from bare game objects and step frames until it has
// loaded. Drags are made by calling the drag handlers directly and moving the content in between,
// so no pointer input is routed. The pager tests load their pages from prefabs registered in the
// setup under "Pages/" plus the page ID, and a recording promo manager keeps the placements it is
// asked to check.
class PromoRecorder : public Tavrick::IPromoManager {
public:
    Engine::Event<const Tavrick::PromoConfig&> started, completed;
    Engine::Event<const Tavrick::PromoConfig&>& PromoStarted() override { return started; }
    Engine::Event<const Tavrick::PromoConfig&>& PromoCompleted() override { return completed; }
    Engine::DateTime InstallDate() override { return {}; }
    // The one override that leaves a trace. Order and repeats are kept, so a test can compare the
    // whole sequence of checks.
    void CheckPromoPlacement(Tavrick::PLACE placement) override { checked.push_back(placement); }
    void CompletePromo(const Tavrick::PromoConfig&) override {}
    std::vector<const Tavrick::PromoConfig*> GetAllPromoMainBanners() override { return {}; }
    std::vector<const Tavrick::PromoConfig*> GetAllPromoShopBanners() override { return {}; }
    const Tavrick::PromoConfig* GetPromoConfigByID(const std::string&) override { return nullptr; }
    Engine::DateTime GetPromoEndDate(const Tavrick::PromoConfig&) override { return {}; }
    bool IsPromoCanBeShowed(const Tavrick::PromoConfig&) override { return false; }
    void ResetCompleteCounterByID(const std::string&) override {}
    void ShowPromo(const std::string&) override {}
    void ShowPromo(const Tavrick::PromoConfig&) override {}
    std::vector<Tavrick::PLACE> checked;
};

class PagersTest : public UiFixture {
protected:
    // "Shop" and "shop" differ in case alone, which gives the placement test a near match that
    // must not count. "Missing" is deliberately absent from this list: a later test needs an
    // address that fails to load.
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* id : {"Shop", "shop", "Rooms", "Skins"})
            Tavrick::UI::RegisterUiPrefab(std::string("Pages/") + id, [](Engine::GameObject& root) { root.AddComponent<Page>(); });
    }

    /// A 400 x 300 pager with a viewport and a content, loading `ids`.
    PagesScrollList* MakePager(std::vector<std::string> ids, bool promo = false) {
        PagesScrollList* pager;
        {
            // The scope ends before Init is called, so the viewport, the content and the promo
            // flag are all assigned by the time pages load.
            Engine::BuildScope build;
            Engine::GameObject* go = UiChildWith("Pager");
            RectOf(go)->SetSizeDelta({400, 300});
            auto* scroll = go->AddComponent<Engine::ScrollRect>();
            scroll->vertical = false;
            // Without inertia a released drag adds no momentum, so the place where the content
            // comes to rest is the pager's doing.
            scroll->inertia = false;
            Engine::GameObject* viewport = UiChildWith("Viewport", go->transform());
            RectOf(viewport)->SetAnchorMin({0, 0});
            RectOf(viewport)->SetAnchorMax({1, 1});
            RectOf(viewport)->SetSizeDelta({0, 0});
            Engine::GameObject* content = UiChildWith("Content", viewport->transform());
            // Anchored and pivoted at the left edge with full height and no width yet: as the
            // content widens it grows to the right, and the first page stays at the left.
            RectOf(content)->SetAnchorMin({0, 0});
            RectOf(content)->SetAnchorMax({0, 1});
            RectOf(content)->SetPivot({0, 0.5f});
            RectOf(content)->SetSizeDelta({0, 0});
            scroll->viewport = RectOf(viewport);
            scroll->content = RectOf(content);
            pager = go->AddComponent<PagesScrollList>();
            pager->checkPromoPlaceIfPageChanged = promo;
        }
        pager->Init(ids);
        // Loading takes frames, so step until the pager reports it is ready. The extra second lets
        // any movement started by the load finish before a test reads a position.
        StepUntil([&] { return pager->IsInited(); }, 20);
        StepSeconds(1);
        return pager;
    }

    static Engine::ScrollRect* Scroll(PagesScrollList* pager) { return pager->GetComponent<Engine::ScrollRect>(); }

    /// A drag that moves the content by `pages` page widths (positive: towards later pages).
    void Drag(PagesScrollList* pager, float pages) {
        Engine::PointerEventData data;
        pager->OnBeginDrag(data);
        auto* scroll = Scroll(pager);
        // The normalized position runs from 0 to 1 over the whole scrollable span, and
        // PageScrollWidth is one page's share of it. With two loaded pages that share is 1, so a
        // drag of 0.2 pages moves the position from 0 to 0.2.
        scroll->SetHorizontalNormalizedPosition(scroll->horizontalNormalizedPosition() + pages * pager->PageScrollWidth());
        pager->OnEndDrag(data);
        // The release starts the move to the chosen page; stepping past it lets callers check the
        // resting position.
        StepSeconds(1.5);
    }
};

TEST_F(PagersTest, DragThresholds) {
    struct Case {
        float drag;
        const char* focused;
        int byScroll;
    };
    // A tenth of a page springs back to Shop and a fifth turns to Rooms, so the turning point lies
    // between the two. The zero case is a press and release without movement, which must not be
    // reported as a scroll.
    for (const Case& c : {Case{0.10f, "Shop", 0}, Case{0.20f, "Rooms", 1}, Case{0.0f, "Shop", 0}}) {
        SCOPED_TRACE(c.drag);
        PagesScrollList* pager = MakePager({"Shop", "Rooms"});
        int scrolled = 0;
        // Subscribed once the pager has loaded, so focusing the first page is not counted.
        Engine::Subscription s = pager->PageFocusedByScrollEvent.Subscribe([&](Page*) { ++scrolled; });
        Drag(pager, c.drag);
        ASSERT_NE(pager->FocusedPage(), nullptr);
        EXPECT_EQ(pager->FocusedPage()->UniqueID(), c.focused);
        EXPECT_EQ(scrolled, c.byScroll);
        // With two pages, index 0 rests at position 0 and index 1 at position 1.
        float expected = c.byScroll ? 1.0f : 0.0f;
        EXPECT_NEAR(Scroll(pager)->horizontalNormalizedPosition(), expected, 1e-4);
        // Each case gets a pager of its own, so the page reached by one drag is not the starting
        // point of the next.
        Engine::DestroyImmediate(pager->gameObject());
    }
}

TEST_F(PagersTest, GoingToPagesClampsAndRefocuses) {
    PagesScrollList* pager = MakePager({"Shop", "Rooms", "Skins"});
    EXPECT_EQ(pager->Pages().size(), 3u);
    // Three pages have indexes 0 to 2, so 7 is clamped to 2, which is Skins.
    pager->GoToPage(7, false, false);
    EXPECT_EQ(pager->FocusedPage()->UniqueID(), "Skins");
    int focused = 0, unfocused = 0;
    Engine::SubscriptionSet subs;
    subs += pager->PageFocusedEvent.Subscribe([&](Page*) { ++focused; });
    subs += pager->PageUnFocusedEvent.Subscribe([&](Page*) { ++unfocused; });
    // Going to the page already in focus raises the unfocused event once and the focused event not
    // at all. Listeners therefore can't rely on the two arriving as a pair.
    pager->GoToPage("Skins", false, false);
    EXPECT_EQ(focused, 0);
    EXPECT_EQ(unfocused, 1);
    // An unknown ID logs an error and leaves the pager where it was; the visibility checks below
    // still find Skins shown.
    pager->GoToPage("Nowhere", false, false);
    EXPECT_TRUE(logs.Has(LogType::Error, "PagesScrollList : can't find page with ID name Nowhere"));
    pager->Init({"Shop"});  // a pager loads once
    EXPECT_EQ(pager->Pages().size(), 3u);
    // Pages out of focus are hidden, and the focused one at index 2 is not.
    EXPECT_TRUE(pager->Pages()[0]->IsHidden());
    EXPECT_FALSE(pager->Pages()[2]->IsHidden());
}

TEST_F(PagersTest, OnePageOrMissingPagesNeverAddressAMissingPage) {
    PagesScrollList* single = MakePager({"Shop"});
    // There is no neighbour to turn to, so half a page of drag must end on the same page and at
    // exactly 0.
    Drag(single, 0.5f);
    EXPECT_EQ(single->FocusedPage()->UniqueID(), "Shop");
    EXPECT_EQ(Scroll(single)->horizontalNormalizedPosition(), 0.0f);
    Engine::DestroyImmediate(single->gameObject());

    // Three IDs are asked for and two load. The failed one is reported as a warning and takes no
    // slot, so Rooms moves up to index 1.
    PagesScrollList* gappy = MakePager({"Shop", "Missing", "Rooms"});
    EXPECT_TRUE(logs.Has(LogType::Warning, "PagesScrollList: can't find address Pages/Missing"));
    ASSERT_EQ(gappy->Pages().size(), 2u);
    // Index 2 would fit the requested IDs but is one past the loaded pages, so it is clamped to
    // Rooms.
    gappy->GoToPage(2, false, false);
    EXPECT_EQ(gappy->FocusedPage()->UniqueID(), "Rooms");
    // The last loaded page stands fully in view: the step follows the loaded pages.
    EXPECT_FLOAT_EQ(gappy->PageScrollWidth(), 1.0f);
    EXPECT_FLOAT_EQ(Scroll(gappy)->horizontalNormalizedPosition(), 1.0f);
    // One page back is the full width of 1, from position 1 to 0, which lands on Shop with nothing
    // left in the gap.
    Drag(gappy, -1.0f);
    EXPECT_EQ(gappy->FocusedPage()->UniqueID(), "Shop");
    EXPECT_FLOAT_EQ(Scroll(gappy)->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(PagersTest, GlobalGoToTurnsOnlyPagersHoldingThePage) {
    PagesScrollList* a = MakePager({"Rooms", "Shop"});
    PagesScrollList* b = MakePager({"Rooms", "Skins"});
    // The static call reaches both pagers. The one without Shop must stay on Rooms silently,
    // whereas asking a single pager for an unknown ID logs an error.
    PagesScrollList::GoToPageGlobal("Shop");
    StepSeconds(1);
    EXPECT_EQ(a->FocusedPage()->UniqueID(), "Shop");
    EXPECT_EQ(b->FocusedPage()->UniqueID(), "Rooms");
    EXPECT_FALSE(logs.HasSubstring(LogType::Error, "can't find page"));
}

TEST_F(PagersTest, PromotionCheckOnlyForExactPlacementNames) {
    PromoRecorder promo;
    // Bound before the pager is built, so a lookup at any point of the pager's life finds the
    // recorder.
    Tavrick::ServiceLocator::Bind<Tavrick::IPromoManager>(&promo);
    PagesScrollList* pager = MakePager({"Rooms", "Shop", "shop"}, true);
    pager->GoToPage("Shop", false, false);
    // Turning to "shop" between the two "Shop" jumps makes the second one a real page change. The
    // expected list is therefore Shop twice, with no entry for "shop" or for the opening page
    // Rooms.
    pager->GoToPage("shop", false, false);
    pager->GoToPage("Shop", false, false);
    EXPECT_EQ(promo.checked, (std::vector<Tavrick::PLACE>{Tavrick::PLACE::Shop, Tavrick::PLACE::Shop}));
    EXPECT_TRUE(logs.Has(LogType::Log, "PagesScrollList: CheckPromo: Shop check placement"));
}

TEST_F(PagersTest, ShowWithContentShowDataJumpsToThePage) {
    PagesScrollList* pager = MakePager({"Rooms", "Shop"});
    // No frame is stepped after this call, so both the focus and the scroll position must have
    // changed by the time Show returns.
    pager->Show({std::any(PagesScrollList::ContentShowData{"Shop", {}})});
    EXPECT_EQ(pager->FocusedPage()->UniqueID(), "Shop");
    EXPECT_EQ(Scroll(pager)->horizontalNormalizedPosition(), 1.0f);
}

// ---- snap pager ---------------------------------------------------------------------------------

class SnapTest : public UiFixture {
protected:
    // Builds a snap pager whose view is 200 wide and whose content has 200 for each item, so three
    // items make a content 600 wide.
    Tavrick::Game::Helpers::PageSnapScroller* MakeSnap(int items) {
        Tavrick::Game::Helpers::PageSnapScroller* snap;
        {
            Engine::BuildScope build;
            Engine::GameObject* go = UiChildWith("Snap");
            RectOf(go)->SetSizeDelta({200, 100});
            auto* scroll = go->AddComponent<Engine::ScrollRect>();
            scroll->vertical = false;
            scroll->inertia = false;
            Engine::GameObject* content = UiChildWith("Content", go->transform());
            RectOf(content)->SetSizeDelta({200.0f * static_cast<float>(items), 100});
            for (int i = 0; i < items; ++i) UiChildWith("Item", content->transform())->AddComponent<Tavrick::Game::Helpers::PageSnapperContentItem>();
            scroll->content = RectOf(content);
            // Added last, when the content and its items are already in place to be measured.
            snap = go->AddComponent<Tavrick::Game::Helpers::PageSnapScroller>();
        }
        // Reset and subscribed before the first step, because that step rebuilds the positions and
        // reports one completion. A second MakeSnap in the same test starts the count over.
        completes = 0;
        sub = snap->OnScrollSnapComplete.Subscribe([this] { ++completes; });
        Step();
        return snap;
    }
    int completes = 0;
    Engine::Subscription sub;
};

TEST_F(SnapTest, ATieBetweenTwoItemsPicksTheLowerOne) {
    auto* snap = MakeSnap(3);
    auto* content = snap->GetComponent<Engine::ScrollRect>()->content.Get();
    Engine::Vector3 p1 = content->localPosition();
    snap->SetSelectedPage(1);
    p1 = content->localPosition();
    // Page 2 is selected when the drag starts, so ending on page 1 can't be a selection that
    // simply never changed.
    snap->SetSelectedPage(2);
    Engine::Vector3 p2 = content->localPosition();
    Engine::PointerEventData data;
    snap->OnBeginDrag(data);
    // Exactly halfway between the two resting places, so neither item is nearer.
    content->SetLocalPosition((p1 + p2) * 0.5f);
    snap->OnDrag(data);
    snap->OnEndDrag(data);
    // The target is chosen on release, before any frame has moved the content.
    EXPECT_EQ(snap->SelectedPage(), 1);
    // Taken after the release, so the one extra completion expected below belongs to the content
    // arriving.
    int before = completes;
    StepSeconds(1, 0.1f);  // long frames: the step is capped, the content still comes to rest
    EXPECT_FALSE(snap->IsSnapping());
    EXPECT_NEAR(content->localPosition().x, p1.x, 0.02);
    EXPECT_EQ(completes, before + 1);
}

TEST_F(SnapTest, ArrowsClampAndAlwaysReport) {
    auto* snap = MakeSnap(3);
    EXPECT_EQ(completes, 1);  // the rebuild
    snap->NextPage();
    snap->NextPage();
    // The selection goes 1, 2, 2: the third press has nowhere to go but still reports. One
    // completion from the rebuild and three from the presses make 4.
    snap->NextPage();
    EXPECT_EQ(snap->SelectedPage(), 2);
    EXPECT_EQ(completes, 4);
    // A rebuild puts the selection back on the first page, where PrevPage has nothing before it
    // and stays at 0.
    snap->RebuildPositions();
    EXPECT_EQ(snap->SelectedPage(), 0);
    snap->PrevPage();
    EXPECT_EQ(snap->SelectedPage(), 0);
    auto* single = MakeSnap(1);
    EXPECT_EQ(single->GetComponent<Engine::ScrollRect>()->horizontalNormalizedPosition(), 0.0f);
    // With one item this is 0, so it is not a count of the items.
    EXPECT_EQ(single->MaxPages(), 0);
}

// ---- nested scroll rects ----------------------------------------------------------------------------

TEST_F(PagersTest, NestedStripPassesCrossDragsToTheList) {
    // Stands in the parent as a drag handler and notes which calls reach it, and in what order.
    struct ListRecorder : Engine::Behaviour, Engine::IBeginDragHandler, Engine::IDragHandler, Engine::IEndDragHandler {
        void OnBeginDrag(Engine::PointerEventData&) override { calls.push_back("begin"); }
        void OnDrag(Engine::PointerEventData&) override { calls.push_back("drag"); }
        void OnEndDrag(Engine::PointerEventData&) override { calls.push_back("end"); }
        std::vector<std::string> calls;
    };
    Engine::GameObject* list = UiChildWith("List");
    auto* recorder = list->AddComponent<ListRecorder>();
    Tavrick::UI::ScrollRectNested* strip;
    {
        Engine::BuildScope build;
        // The strip is a child of the list, so the drags it does not want have a parent handler to
        // go to.
        strip = UiChildWith("Strip", list->transform())->AddComponent<Tavrick::UI::ScrollRectNested>();
        strip->vertical = false;
    }
    // Counts the strip's own three events together. They are raised in both directions, once per
    // call, whether the strip or the list handles the drag.
    int events = 0;
    Engine::SubscriptionSet subs;
    subs += strip->BeginDragEvent.Subscribe([&](Engine::PointerEventData&) { ++events; });
    subs += strip->DragEvent.Subscribe([&](float, float) { ++events; });
    subs += strip->EndDragEvent.Subscribe([&](Engine::PointerEventData&) { ++events; });
    Engine::PointerEventData vertical;
    // Mostly vertical, 8 against 1, across a strip that scrolls horizontally: this drag goes to
    // the list. The later {8, 1} runs along the strip and stays with it.
    vertical.delta = {1, 8};
    strip->OnBeginDrag(vertical);
    strip->OnDrag(vertical);
    strip->OnEndDrag(vertical);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"begin", "drag", "end"}));
    EXPECT_EQ(events, 3);
    Engine::PointerEventData horizontal;
    horizontal.delta = {8, 1};
    strip->OnBeginDrag(horizontal);
    strip->OnDrag(horizontal);
    strip->OnEndDrag(horizontal);
    EXPECT_EQ(recorder->calls.size(), 3u);  // the strip scrolled itself
    EXPECT_EQ(events, 6);
}

}  // namespace
