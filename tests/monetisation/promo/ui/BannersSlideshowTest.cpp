/*
 * Builds a carousel from bare objects, drives it with synthetic drag events and stepped time, and
 * checks which slots it lays out, where its strip rests and which toggle is lit. SetUp registers
 * the banner and toggle prefabs, StartBanners starts the promotions, and Make then assembles the
 * carousel around them, so tests call them in that order. Slot and target indexes are plain signed
 * numbers that keep growing past the banner count; wrapping them gives the banner to show.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/contracts/IPromoView.h"
#include "monetisation/promo/ui/BannerContainer.h"
#include "monetisation/promo/ui/BannersSlideshow.h"
#include "tests/monetisation/promo/PromoFixture.h"
#include "ui/lists/NestedScrollRects.h"

using namespace PromoTest;
using namespace Tavrick::Promo;
using Engine::LogType;

namespace {

/// A banner that remembers the promotion it was given.
class RecordingView : public Engine::Behaviour, public Tavrick::IPromoView {
public:
    // Read back to learn which promotion landed in which slot; a view that was never initialised
    // leaves it empty.
    std::string id;
    void Init(const PromoConfig& config) override { id = config.PromoID; }
};

// Also the distance the strip travels per index: target 1 rests at x = -100.
constexpr float kWidth = 100.0f;

class BannersSlideshowTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        // These must match the names registered below, the banner address in StartBanners and the
        // toggle address in Make.
        addresses = {"Banners/Recording", "Toggles/Page"};
        Engine::Addressables::RegisterPrefab("Banners/Recording", [](Engine::GameObject& root) { root.AddComponent<RecordingView>(); });
        Engine::Addressables::RegisterPrefab("Toggles/Page", [](Engine::GameObject& root) { root.AddComponent<Engine::Toggle>(); });
    }

    void StartBanners(int count) {
        std::vector<PromoConfig> promos;
        for (int i = 0; i < count; ++i) {
            PromoConfig p = Promo("b" + std::to_string(i), 10 - i);
            p.MainPromoBanner = "Banners/Recording";
            // One completion is enough to retire a banner, which the rebuild test at the end
            // relies on.
            p.MaxCompleteCount = 1;
            promos.push_back(p);
        }
        Start(promos);
    }

    /// A carousel `viewBanners` banner widths wide.
    BannersSlideshow* Make(float viewBanners, float templateWidth = kWidth) {
        // Widths are given in banners, so 2.5 makes a view 250 wide. A templateWidth of 0 produces
        // the template without a width.
        Engine::GameObject* root = Engine::GameObject::Create<Engine::RectTransform>("Slideshow");
        static_cast<Engine::RectTransform*>(root->transform())->SetSizeDelta({viewBanners * kWidth, 50});
        Engine::GameObject* strip = Engine::GameObject::Create<Engine::RectTransform>("Strip", root->transform());
        Engine::GameObject* templ = Engine::GameObject::Create<Engine::RectTransform>("Template", root->transform());
        static_cast<Engine::RectTransform*>(templ->transform())->SetSizeDelta({templateWidth, 50});
        templ->AddComponent<BannerContainer>();
        templ->SetActive(false);
        Engine::GameObject* toggles = Engine::GameObject::Create<Engine::RectTransform>("Toggles", root->transform());
        scroll = Engine::GameObject::Create<Engine::RectTransform>("Scroll", root->transform())->AddComponent<Tavrick::UI::ScrollRectNested>();
        // The component is added before its references exist, so all of them are filled in before
        // the first frame is stepped.
        slides = root->AddComponent<BannersSlideshow>();
        slides->_contentContainer = static_cast<Engine::RectTransform*>(strip->transform());
        slides->_originalBanner = static_cast<Engine::RectTransform*>(templ->transform());
        slides->_toggleContainer = static_cast<Engine::RectTransform*>(toggles->transform());
        slides->_toggleAddress = "Toggles/Page";
        slides->_scrollRect = scroll;
        slides->_animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        // Callers read slots and toggles straight after Make, so the frames needed for setting up
        // are spent here.
        StepFrames(3);
        return slides;
    }
    float StripX() const { return slides->_contentContainer->anchoredPosition().x; }
    // Sends only the start and end of a drag, so the outcome depends on the distance between them:
    // dx = -60 goes from x = 300 to 240.
    void Swipe(float dx) {
        Engine::PointerEventData data;
        data.position = {300, 10};
        scroll->BeginDragEvent.Invoke(data);
        data.position.x += dx;
        scroll->EndDragEvent.Invoke(data);
    }
    // A missing toggle reads as off; compare the size as well where that difference matters.
    std::vector<bool> ToggleStates() const {
        std::vector<bool> out;
        for (const auto& t : slides->Toggles()) out.push_back(t && t->isOn());
        return out;
    }

    // Both pointers belong to the latest Make; after the carousel is destroyed they must not be
    // used until Make runs again.
    BannersSlideshow* slides = nullptr;
    Tavrick::UI::ScrollRectNested* scroll = nullptr;
};

TEST_F(BannersSlideshowTest, LoopIndexWrapsBothWays) {
    // Negative indexes are the hard part: -4 % 3 is -1 in C++, while the wrapped index has to be
    // 2.
    struct Case {
        int index, count, expected;
    } cases[] = {{-1, 3, 2}, {4, 3, 1}, {0, 3, 0}, {-3, 3, 0}, {-4, 3, 2}, {7, 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(BannersSlideshow::LoopIndex(c.index, c.count), c.expected) << c.index;
    // With no banners there is nothing to wrap to, so the answer is -1 plus a logged error.
    EXPECT_EQ(BannersSlideshow::LoopIndex(2, 0), -1);
    EXPECT_TRUE(logs.Has(LogType::Error, "null - not crush"));
}

// Two banners fit a view of three, so they are laid out once and centred: slots at 0 and 100 have
// their middle at 50, hence a strip at -50. When the banners overfill the view, the slots spread
// evenly around 0 instead. An empty list does not count as limited.
TEST_F(BannersSlideshowTest, SlotsForTheViewWidth) {
    struct Case {
        int banners;
        float viewBanners;
        bool limited;
        std::vector<int> slots;
        float stripX;
    } cases[] = {
        {2, 3.0f, true, {0, 1}, -kWidth / 2},
        {5, 2.5f, false, {-2, -1, 0, 1, 2}, 0},
        {3, 1.0f, false, {-1, 0, 1}, 0},
        {0, 3.0f, false, {}, 0},
    };
    for (const Case& c : cases) {
        StartBanners(c.banners);
        Make(c.viewBanners);
        const std::string name = std::to_string(c.banners) + " in " + std::to_string(c.viewBanners);
        EXPECT_EQ(slides->Limited(), c.limited) << name;
        EXPECT_EQ(slides->SlotIndexes(), c.slots) << name;
        EXPECT_FLOAT_EQ(StripX(), c.stripX) << name;
        EXPECT_EQ(static_cast<int>(slides->Toggles().size()), c.banners) << name;
        // Removed at once, so the old carousel is gone before the next case starts its promotions.
        Engine::DestroyImmediate(slides->gameObject());
    }
    StartBanners(2);
    Make(3.0f, 0.0f);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "BannersSlideshow: the banner template has no width"));
    EXPECT_TRUE(slides->SlotIndexes().empty());
}

// Slots -1, 0 and 1 wrap to banners 2, 0 and 1, which gives the order b2, b0, b1.
TEST_F(BannersSlideshowTest, SlotsShowTheirBannersAndTogglesFollowTheTarget) {
    StartBanners(3);
    Make(1.0f);
    std::vector<std::string> shown;
    for (int i = 0; i < slides->_contentContainer->childCount(); ++i) {
        Engine::Transform* slot = slides->_contentContainer->GetChild(i);
        auto* view = slot->childCount() ? slot->GetChild(0)->gameObject()->GetComponent<RecordingView>() : nullptr;
        // The placeholder keeps an empty slot's position in the list, so a failure shows which
        // slot had no banner.
        shown.push_back(view ? view->id : "?");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"b2", "b0", "b1"})) << "slots -1..1";
    EXPECT_EQ(ToggleStates(), (std::vector<bool>{true, false, false}));
    // The target may lie outside 0..2; its toggle is the wrapped one, so -1 lights the last and 4
    // lights the second.
    slides->SetTargetIndex(-1);
    EXPECT_EQ(ToggleStates(), (std::vector<bool>{false, false, true}));
    slides->SetTargetIndex(4);
    EXPECT_EQ(ToggleStates(), (std::vector<bool>{false, true, false}));
}

TEST_F(BannersSlideshowTest, SwipesSnapAndAutomaticSlides) {
    StartBanners(5);
    Make(2.5f);
    // Zero turns automatic sliding off, leaving swipes as the only thing that moves the target.
    slides->_automaticSlideshowTime = 0;
    // The cases run in sequence on one carousel: a drag of 40 snaps back, one of 60 moves a banner
    // on, and the third case starts from target 1.
    struct Case {
        float dx;
        int target;
    } cases[] = {{-40, 0}, {-60, 1}, {60, 0}, {40, 0}};
    for (const Case& c : cases) {
        Swipe(c.dx);
        EXPECT_EQ(slides->TargetIndex(), c.target) << c.dx;
        StepSeconds(1.0);
        EXPECT_FLOAT_EQ(StripX(), -kWidth * c.target) << c.dx;
    }
    EXPECT_TRUE(logs.Has(LogType::Warning, "OnBeginDrag"));

    slides->_automaticSlideshowTime = 2;
    // 1.9 s and then 0.2 s bracket the two-second interval from both sides.
    StepSeconds(1.9);
    EXPECT_EQ(slides->TargetIndex(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(slides->TargetIndex(), 1) << "slid on after 2 s";
    StepSeconds(0.5);  // the scroll ends

    Engine::PointerEventData data;
    data.position = {300, 10};
    scroll->BeginDragEvent.Invoke(data);
    // Longer than two intervals, yet no slide may happen until the drag ends.
    StepSeconds(5);
    EXPECT_EQ(slides->TargetIndex(), 1) << "held by the swipe";
    scroll->EndDragEvent.Invoke(data);

    // Far to the right the slots wrap, still five of them.
    for (int i = 0; i < 6; ++i) {
        // Six steps from target 1 reach 7, so the five slots become 7 - 2 to 7 + 2. The loop lasts
        // 3 s, longer than the interval; an automatic slide in between would shift that range.
        slides->ScrollToTargetIndex(slides->TargetIndex() + 1);
        StepSeconds(0.5);
    }
    EXPECT_EQ(slides->ContainersCount(), 5);
    EXPECT_EQ(slides->SlotIndexes(), (std::vector<int>{5, 6, 7, 8, 9}));
}

TEST_F(BannersSlideshowTest, LimitedThenEndlessKeepsSlidingAndCompletionsRebuild) {
    StartBanners(2);
    Make(3.0f);
    EXPECT_TRUE(slides->Limited());
    // Farther than the 60 that moves an endless carousel, so the limited state is what stops it.
    Swipe(-80);
    EXPECT_EQ(slides->TargetIndex(), 0) << "no swipes while limited";
    StepSeconds(3);
    EXPECT_FLOAT_EQ(StripX(), -kWidth / 2) << "no automatic slide while limited";

    // Two banners no longer fit a view one banner wide, and Reinit makes the carousel judge that
    // again.
    static_cast<Engine::RectTransform*>(slides->transform())->SetSizeDelta({kWidth, 50});
    slides->Reinit();
    StepFrames(2);
    EXPECT_FALSE(slides->Limited());
    StepSeconds(2.1);
    EXPECT_EQ(slides->TargetIndex(), 1) << "the configured interval still holds";

    // Its single allowed completion retires b0. The carousel must rebuild without a Reinit call,
    // and target 1 falls back to 0 as one banner remains.
    manager->CompletePromo(*manager->GetPromoConfigByID("b0"));
    StepFrames(3);
    EXPECT_EQ(slides->Toggles().size(), 1u) << "rebuilt without the completed one";
    EXPECT_EQ(slides->TargetIndex(), 0);
}

}  // namespace
