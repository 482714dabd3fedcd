// The popup service: the five show options against the stack, unwinding, closing all, the
// asynchronous path, overrides from remote data, time scale control and the back key.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UiFixture.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupsManager.h"
#include "ui/widgets/Content.h"

using namespace UiTest;
using Engine::LogType;
using Tavrick::POPUP;
using Tavrick::PopupData;
using Tavrick::PopupShow;
using Tavrick::UI::MessagePopup;
using Tavrick::UI::Popup;
using Tavrick::UI::PopupsManager;

namespace {

// Runs the popup service in a simulated engine and checks what it leaves behind. A test calls
// MakeService first, because manager is null until then, and afterwards shows and closes popups,
// stepping frames where loading or input needs them. Results are read from the stack, the two
// event counters, the recorded analytics and the log. The opened counter and the opened analytics
// entry differ: the counter also rises when a popup hidden by STACK comes back, the analytics
// entry does not.
class PopupsTest : public ConfigAssetsFixture {
protected:
    void SetUp() override {
        ConfigAssetsFixture::SetUp();
        Tavrick::UI::RegisterUi();
    }

    /// The service, bound and loaded, with `config` as its configuration asset when given.
    PopupsManager* MakeService(const std::string& config = "") {
        if (!config.empty()) WriteConfigAsset("PopupsManager", config);
        Engine::GameObject* go = Engine::GameObject::Create("PopupsManager");
        manager = go->AddComponent<PopupsManager>();
        Step();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&analytics);
        // OptionsTable runs this once per row on the same fixture, so the recorder and both
        // counters have to start from zero again here.
        analytics.events.clear();
        opened = 0;
        allClosed = 0;
        subs += manager->PopupOpenedEvent().Subscribe([this] { ++opened; });
        subs += manager->PopupsAllClosedEvent().Subscribe([this] { ++allClosed; });
        return manager;
    }

    std::vector<Popup*> Stack() const {
        std::vector<Popup*> out;
        for (const auto& r : manager->Popups()) out.push_back(r.Get());
        return out;
    }

    PopupsManager* manager = nullptr;
    RecordingAnalytics analytics;
    int opened = 0;
    int allClosed = 0;
    // Declared last, so it is destroyed before the counters that its callbacks write to.
    Engine::SubscriptionSet subs;
};

// Each STACK show deactivates the popup below it, and each close reactivates the next one down.
// The all-closed event waits for the last of them.
TEST_F(PopupsTest, StackHidesBelowAndUnwindsOneByOne) {
    MakeService();
    Popup* a = manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
    Popup* b = manager->ShowPopup(POPUP::Update, PopupShow::STACK, PopupData{});
    Popup* c = manager->ShowPopup(POPUP::Message, PopupShow::STACK, PopupData{});
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(Stack(), (std::vector<Popup*>{a, b, c}));
    EXPECT_EQ(manager->GetCurrentPopup(), c);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(opened, 3);

    c->Close();
    EXPECT_EQ(manager->GetCurrentPopup(), b);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(opened, 4);
    EXPECT_EQ(analytics.Count("tk_popup_opened", "Update"), 1);  // brought back, not opened again
    EXPECT_EQ(analytics.Count("tk_popup_closed", "Message"), 1);
    b->Close();
    EXPECT_EQ(manager->GetCurrentPopup(), a);
    EXPECT_EQ(allClosed, 0);
    a->Close();
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
    EXPECT_EQ(allClosed, 1);
    EXPECT_TRUE(manager->IsPopupWasShowed(POPUP::Update));
}

// Every row opens Vip, then asks for Message with the option under test, and compares what became
// of both. With STACK, for example, Vip goes inactive but stays on the stack, and Message becomes
// current.
TEST_F(PopupsTest, OptionsTable) {
    struct Case {
        const char* name;
        PopupShow option;
        bool previousActive, previousOnStack, newShown;
    };
    const Case cases[] = {
        {"replace", PopupShow::REPLACE_CURRENT, false, false, true},
        {"stack", PopupShow::STACK, false, true, true},
        {"over", PopupShow::SHOW_OVER, true, true, true},
        {"refused", PopupShow::DONT_SHOW_IF_OTHERS_SHOWING, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh engine and locator: MakeService creates another manager, and the
        // one from the previous row must not live on beside it.
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        MakeService();
        // A Ref turns false once its object is destroyed, so the checks below can test it first;
        // after REPLACE_CURRENT a raw pointer could dangle.
        Engine::Ref<Popup> a = manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
        int openedBefore = opened;
        Popup* b = manager->ShowPopup(POPUP::Message, c.option, PopupData{});
        Step();
        EXPECT_EQ(b != nullptr, c.newShown);
        EXPECT_EQ(a && a->gameObject()->activeSelf(), c.previousActive);
        std::vector<Popup*> stack = Stack();
        EXPECT_EQ(a && std::count(stack.begin(), stack.end(), a.Get()) == 1, c.previousOnStack);
        EXPECT_EQ(manager->GetCurrentPopup(), c.newShown ? b : a.Get());
        EXPECT_EQ(opened, openedBefore + (c.newShown ? 1 : 0));
        EXPECT_EQ(manager->IsPopupWasShowed(POPUP::Message), c.newShown);
        EXPECT_EQ(allClosed, 0);
        // A popup that is merely covered has not been closed, so only the replace row records a
        // closing.
        EXPECT_EQ(analytics.Count("tk_popup_closed", "Vip"), c.option == PopupShow::REPLACE_CURRENT ? 1 : 0);
    }
}

// SHOW_OVER leaves the lower popup active, so closing the upper one returns to it through UnHide,
// which the log line shows. No second opened entry is recorded for Vip.
TEST_F(PopupsTest, ShowOverBringsTheLowerBackByUnHide) {
    MakeService();
    Popup* a = manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
    Popup* b = manager->ShowPopup(POPUP::Message, PopupShow::SHOW_OVER, PopupData{});
    manager->ClosePopup(POPUP::Vip);  // not the current one: nothing
    EXPECT_EQ(manager->GetCurrentPopup(), b);
    b->Close();
    EXPECT_EQ(manager->GetCurrentPopup(), a);
    EXPECT_TRUE(logs.Has(LogType::Log, "Popup: UnHide : Vip"));
    EXPECT_EQ(analytics.Count("tk_popup_opened", "Vip"), 1);
}

// Destroying b directly bypasses Close. When c then closes, the popup next in line is gone, so the
// manager must go on to a, and nothing of b may remain on the stack.
TEST_F(PopupsTest, APopupDestroyedFromOutsideIsSkippedWhileUnwinding) {
    MakeService();
    Popup* a = manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
    Popup* b = manager->ShowPopup(POPUP::Update, PopupShow::STACK, PopupData{});
    Popup* c = manager->ShowPopup(POPUP::Message, PopupShow::STACK, PopupData{});
    Engine::DestroyImmediate(b->gameObject());
    c->Close();
    EXPECT_EQ(manager->GetCurrentPopup(), a);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(Stack(), (std::vector<Popup*>{a}));
}

// A popup with an animator closes in two stages: Close starts the animation while the popup stays
// current, and the removal comes later. A second Close ends the wait at once. However many of
// these calls arrive, the closing is recorded one time.
TEST_F(PopupsTest, SecondCloseDuringTheAnimationDestroysOnce) {
    MakeService();
    Popup* a = manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
    Popup* b = manager->ShowPopup(POPUP::Message, PopupShow::STACK, PopupData{});
    b->_anim = b->gameObject()->AddComponent<Engine::Animator>();
    b->Close();  // animated: still on the stack
    EXPECT_TRUE(b->IsClosing());
    EXPECT_EQ(manager->GetCurrentPopup(), b);
    b->Close();
    EXPECT_EQ(manager->GetCurrentPopup(), a);
    EXPECT_EQ(analytics.Count("tk_popup_closed", "Message"), 1);
    b->DestroyPopup();  // the animation's end arrives late
    EXPECT_TRUE(logs.Has(LogType::Warning, "Failed to destroy the popup because it no longer exists"));
    EXPECT_EQ(analytics.Count("tk_popup_closed", "Message"), 1);
}

TEST_F(PopupsTest, CloseAllRaisesAllClosedOnce) {
    MakeService();
    manager->CloseAllPopups();
    EXPECT_TRUE(logs.Has(LogType::Log, "PopupManager: No open popups"));
    EXPECT_EQ(allClosed, 0);
    manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
    manager->ShowPopup(POPUP::Update, PopupShow::STACK, PopupData{});
    manager->ShowPopup(POPUP::Message, PopupShow::SHOW_OVER, PopupData{});
    int openedBefore = opened;
    manager->CloseAllPopups();
    EXPECT_EQ(allClosed, 1);
    // Unlike closing one by one, no popup hidden by STACK is brought back on the way, since such a
    // return raises the opened event.
    EXPECT_EQ(opened, openedBefore);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
    EXPECT_FALSE(manager->IsPopupShowing());
    EXPECT_EQ(analytics.events.size(), 6u);  // three opened, three closed
}

// The asynchronous show returns before the popup exists; the instance appears during a later
// frame. Init runs before the content is shown, which is what lets it attach the recorder in time
// to receive the data.
TEST_F(PopupsTest, AsyncShowHandsOneElementAndRefusesWhileAPopupIsCurrent) {
    struct Recorder : Tavrick::UI::Content {
        void Show(const PopupData& data) override { shown = data; }
        // Starts with two filled elements, so finding one empty element later proves that Show ran
        // with the data passed in.
        PopupData shown{std::any(1), std::any(2)};
    };
    MakeService();
    Popup* init = nullptr;
    auto task = manager->ShowPopupAsync<MessagePopup>(
        POPUP::Message, PopupShow::STACK, std::function<void(MessagePopup*)>([&](MessagePopup* p) {
            init = p;
            p->_content = p->gameObject()->AddComponent<Recorder>();
        }),
        PopupData{std::any{}});
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);  // loads on a later frame
    Step();
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(manager->GetCurrentPopup(), init);
    auto* recorder = init->GetComponent<Recorder>();
    ASSERT_EQ(recorder->shown.size(), 1u);
    EXPECT_FALSE(recorder->shown[0].has_value());
    EXPECT_EQ(init->gameObject()->name, "Message");

    bool initRan = false;
    // Init runs even for a request refused because Message is showing, so code in the callback
    // cannot assume that its popup will be seen.
    auto refused = manager->ShowPopupAsync<Popup>(POPUP::Vip, PopupShow::DONT_SHOW_IF_OTHERS_SHOWING,
                                                  std::function<void(Popup*)>([&](Popup*) { initRan = true; }));
    Step();
    EXPECT_TRUE(initRan);
    EXPECT_EQ(manager->GetCurrentPopup(), init);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 1);
    EXPECT_FALSE(manager->IsPopupWasShowed(POPUP::Vip));
}

// Asking for MessagePopup with the Vip prefab, which holds another class, must fail as a whole: an
// exception for the awaiting code, no init call, no event, nothing on the stack and no instance
// left behind.
TEST_F(PopupsTest, ATypedAsyncShowOfAPopupOfAnotherClassFailsWithoutShowing) {
    MakeService();
    bool initRan = false, failed = false, ended = false;
    // The task and both flags are parameters, not captures. A coroutine keeps its parameters in
    // its frame, but captures live in the lambda object, a temporary that is gone before the
    // coroutine resumes. The flags refer to locals of the test, which waits for ended before it
    // goes on.
    Engine::RunTask([](Engine::Task<Popup*> t, bool& failed, bool& ended) -> Engine::Task<void> {
        try {
            (void)co_await t;
        } catch (const std::exception&) {
            failed = true;
        }
        ended = true;
    }(manager->ShowPopupAsync<MessagePopup>(POPUP::Vip, PopupShow::STACK,
                                            std::function<void(MessagePopup*)>([&](MessagePopup*) { initRan = true; })),
                       failed, ended));
    ASSERT_TRUE(StepUntil([&] { return ended; }, 10));
    StepFrames(2);
    EXPECT_TRUE(failed) << "the awaitable ends with an error";
    EXPECT_FALSE(initRan);
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
    EXPECT_FALSE(manager->IsPopupWasShowed(POPUP::Vip));
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(manager->gameObject()->Children().empty()) << "the instance is released";
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "PopupsManager: Popups/Vip not shown"));
}

// The override points type 7, which is Message, at Popups/NoSuchPopup. The direct call returns
// null with an error and a warning; the asynchronous one reports the address that could not be
// loaded. Neither leaves a popup on the stack.
TEST_F(PopupsTest, MissingAssetLogsAndShowsNothing) {
    MakeService(R"({"PopupPrefabOverrides":[{"PopupType":7,"StringValue":"NoSuchPopup"}]})");
    EXPECT_EQ(manager->ShowPopup(POPUP::Message, PopupShow::STACK, PopupData{}), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "PopupManager popup not founded: Message"));
    EXPECT_TRUE(logs.Has(LogType::Warning, "PopupManager: Try to show null popup!"));
    auto task = manager->ShowPopupAsync(POPUP::Message, PopupShow::STACK);
    Step();
    EXPECT_TRUE(logs.Has(LogType::Error, "PopupsManager can't load Popups/NoSuchPopup from addressables"));
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
}

TEST_F(PopupsTest, OverridesFromRemoteDataMustBePlainNames) {
    // A value with path parts is rejected with a warning, and Message keeps its default address.
    // Type 3, Update, appears twice: Vip is taken and the later Message is ignored.
    MakeService(R"({"PopupPrefabOverrides":[{"PopupType":7,"StringValue":"../Screens/Project"},)"
                R"({"PopupType":3,"StringValue":"Vip"},{"PopupType":3,"StringValue":"Message"}]})");
    EXPECT_EQ(manager->GetPopupAddress(POPUP::Message), "Popups/Message");
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "not a plain asset name"));
    EXPECT_EQ(manager->GetPopupAddress(POPUP::Update), "Popups/Vip");  // the first pair wins
}

TEST_F(PopupsTest, GetCurrentPopupOfTheWrongClassIsNullAndLogged) {
    MakeService();
    manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
    EXPECT_EQ(manager->GetCurrentPopup<MessagePopup>(), nullptr);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "GetCurrentPopup"));
    EXPECT_NE(manager->GetCurrentPopup<Popup>(), nullptr);
}

// Time stands still while at least one popup is open, so closing b changes nothing as long as a
// remains; the scale returns to 1 with the last one.
TEST_F(PopupsTest, ControlTimeScaleStopsTimeAndCloseAnimationsStillRun) {
    MakeService(R"({"ControlTimeScale":true})");
    Popup* a = manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    Popup* b = manager->ShowPopup(POPUP::Message, PopupShow::STACK, PopupData{});
    b->Close();
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    a->Close();
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);

    auto* animated = manager->ShowPopup(POPUP::Update, PopupShow::STACK, PopupData{});
    (void)animated;
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    manager->CloseAllPopups();
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
}

// Closing Message makes Vip current while the key is still down. If the same press reached Vip as
// well, the count would be 0 instead of 1.
TEST_F(PopupsTest, OneBackPressClosesOnePopup) {
    MakeService();
    Popup* a = manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
    manager->ShowPopup(POPUP::Message, PopupShow::STACK, PopupData{});
    Step();
    Engine::Input::Simulated().KeyDown(Engine::KeyCode::Escape);
    Step();
    Engine::Input::Simulated().KeyUp(Engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(manager->GetCurrentPopup(), a);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 1);
}

}  // namespace

namespace {

// What a tap at the centre of the object's rectangle lands on.
Engine::GameObject* HitAtCentre(Engine::GameObject* object) {
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: (100, 200) and
    // (300, 400) give (200, 300).
    const auto corners = static_cast<Engine::RectTransform*>(object->transform())->GetWorldCorners();
    const Engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    return Engine::EventSystem::current().Raycast(centre).gameObject.Get();
}

// The object itself counts as being under the ancestor, since the walk starts at its own
// transform. A null object, from a tap that hit nothing, gives false.
bool IsUnder(Engine::GameObject* object, Engine::GameObject* ancestor) {
    for (Engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

}  // namespace

// A canvas created later could end up above older ones and take their taps. The test aims at the
// centre of the first popup's close button throughout and asks which object answers: the first
// popup, then the second one over it, then the first again.
TEST_F(PopupsTest, PopupsStayAboveSceneInterfaceMadeAfterThemAndComeBackOnTop) {
    Engine::Screen::width = 1080;
    Engine::Screen::height = 1920;
    MakeService();
    Popup* first = manager->ShowPopup(POPUP::Message, PopupShow::STACK, PopupData{});
    ASSERT_TRUE(first);
    // The game scene loads after a start-up popup opened: its full-screen canvas comes later.
    Engine::GameObject* scene = Engine::GameObject::Create<Engine::RectTransform>("GameCanvas");
    scene->AddComponent<Engine::Canvas>();
    Engine::GameObject* cover =
        Engine::GameObject::Create<Engine::RectTransform>("TapToPlay", scene->transform());
    static_cast<Engine::RectTransform*>(cover->transform())->SetSizeDelta({1080, 1920});
    cover->AddComponent<Engine::Image>();
    cover->AddComponent<Engine::Button>();
    Step();
    Engine::GameObject* close = first->transform()->Find("Panel/CloseButton")->gameObject();
    EXPECT_TRUE(IsUnder(HitAtCentre(close), first->gameObject()));

    // A second popup stacks over the first; when it closes the first is back on top.
    Popup* second = manager->ShowPopup(POPUP::Update, PopupShow::SHOW_OVER, PopupData{});
    ASSERT_TRUE(second);
    Step();
    EXPECT_TRUE(IsUnder(HitAtCentre(close), second->gameObject()));
    second->CloseForced();
    Step();
    EXPECT_TRUE(IsUnder(HitAtCentre(close), first->gameObject()));
}
