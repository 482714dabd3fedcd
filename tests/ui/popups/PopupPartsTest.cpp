// The overlay, the message popup and its button, an animated close with time stopped, and the
// animator switch that follows the popups.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/ui/UiFixture.h"
#include "ui/panels/CanvasHelpers.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/PopupOverlay.h"
#include "ui/popups/PopupsManager.h"
#include "ui/widgets/UniversalText.h"

using namespace UiTest;
using Tavrick::POPUP;
using Tavrick::PopupData;
using Tavrick::PopupShow;
using Tavrick::UI::Popup;
using Tavrick::UI::PopupsManager;

namespace {

// Checks the parts around a popup: its animated close, the overlay behind it, the message popup
// with the button that opens it, and an animator that switches as popups come and go. The tests
// create a popups manager, show popups through it and read the outcome from the open count, the
// time scale or animator parameters. The setup builds two small animator controllers by hand, so
// the timing of the close is known exactly.
class PopupPartsTest : public ConfigAssetsFixture {
protected:
    void SetUp() override {
        ConfigAssetsFixture::SetUp();
        Tavrick::UI::RegisterUi();
        // Idle -> Show while "isShow"; Shown -> Hide when it clears, whose end calls DestroyPopup.
        popupAnim.AddBool("isShow");
        popupAnim.AddState("Idle").AddTransition("Show").When("isShow", Engine::AnimatorConditionMode::If);
        // Exit time 1.0 is the end of the clip, so Shown is reached 0.2 s after Show starts. Hide
        // can be entered from Shown alone.
        popupAnim.AddState("Show", 0.2f).AddTransition("Shown").AtExitTime(1.0f);
        popupAnim.AddState("Shown", 1.0f, true).AddTransition("Hide").When("isShow", Engine::AnimatorConditionMode::IfNot);
        // The event sits at the very end of the 0.25 s clip, so the popup goes away once its
        // closing animation has played out.
        popupAnim.AddState("Hide", 0.25f).motion->AddEvent(0.25f, "DestroyPopup");
        overlayAnim.AddBool("IsEnabled");
        // One state without transitions is enough, since the tests read the parameter and not the
        // pose.
        overlayAnim.AddState("Off");
    }

    // A given config is written before the manager is created, so it is already there when the
    // manager starts. Without one, no asset is written.
    PopupsManager* MakeService(const std::string& config = "") {
        if (!config.empty()) WriteConfigAsset("PopupsManager", config);
        manager = Engine::GameObject::Create("PopupsManager")->AddComponent<PopupsManager>();
        Step();
        return manager;
    }

    // Animators are given pointers to these controllers, so they are kept in the fixture and
    // outlast the objects a test makes.
    Engine::AnimatorController popupAnim, overlayAnim;
    PopupsManager* manager = nullptr;
};

TEST_F(PopupPartsTest, AnAnimatedCloseEndsWhileTimeStandsStill) {
    MakeService(R"({"ControlTimeScale":true})");
    Popup* popup = nullptr;
    auto task = manager->ShowPopupAsync<Popup>(POPUP::Vip, PopupShow::STACK, std::function<void(Popup*)>([&](Popup* p) {
                                                   popup = p;
                                                   // The animator is attached in the setup callback,
                                                   // before the popup plays its opening.
                                                   p->_anim = p->gameObject()->AddComponent<Engine::Animator>();
                                                   p->_anim->SetRuntimeAnimatorController(&popupAnim);
                                               }));
    Step();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    // With the time scale at 0, an animator on scaled time would stand still: Hide would not
    // advance, DestroyPopup would not fire and the popup would stay open.
    EXPECT_EQ(popup->Animator()->updateMode, Engine::AnimatorUpdateMode::UnscaledTime);
    // Covers the 0.2 s of Show, so the popup is in Shown, the state that leads to Hide, when Close
    // is called.
    StepSeconds(0.5);
    popup->Close();
    // Close merely starts the animation, and the popup counts as open until it ends. The next half
    // second is enough for the 0.25 s of Hide.
    EXPECT_EQ(manager->GetOpenPopupsCount(), 1);
    StepSeconds(0.5);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
    // Closing the last popup lets time run again.
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
}

TEST_F(PopupPartsTest, OverlayFollowsTheCurrentPopupAndItsPressClosesIt) {
    MakeService();
    Engine::GameObject* overlayGo = Engine::GameObject::Create<Engine::RectTransform>("Overlay");
    auto* overlayAnimator = overlayGo->AddComponent<Engine::Animator>();
    overlayAnimator->SetRuntimeAnimatorController(&overlayAnim);
    auto* overlay = overlayGo->AddComponent<Tavrick::UI::PopupOverlay>();
    Step();
    EXPECT_FALSE(overlayAnimator->GetBool("IsEnabled"));
    Popup* plain = manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
    EXPECT_TRUE(overlayAnimator->GetBool("IsEnabled"));
    // This popup opts out of the overlay in its setup callback. It is now the current one, so the
    // overlay goes off although the first popup is still open underneath.
    auto bare = manager->ShowPopupAsync<Popup>(POPUP::Update, PopupShow::STACK,
                                               std::function<void(Popup*)>([](Popup* p) { p->WithoutOverlay = true; }));
    Step();
    EXPECT_FALSE(overlayAnimator->GetBool("IsEnabled"));
    // The first popup becomes current again, and the overlay comes back with it.
    manager->CloseCurrentPopup();
    EXPECT_TRUE(overlayAnimator->GetBool("IsEnabled"));
    Engine::PointerEventData press;
    overlay->OnPointerDown(press);  // the background press closes the popup
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
    EXPECT_FALSE(overlayAnimator->GetBool("IsEnabled"));
    (void)plain;
}

TEST_F(PopupPartsTest, MessageButtonOpensTheTranslatedMessageAndAcceptCloses) {
    MakeService();
    FakeLocalisation loc;
    loc.loaded = true;
    loc.table = {{"title_key", "Hello"}, {"text_key", "World"}};
    Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&loc);
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Open");
    go->AddComponent<Engine::Button>();
    auto* opener = go->AddComponent<Tavrick::UI::ButtonOpenPopupMessage>();
    // The button holds translation keys, not texts. The popup must show "Hello" and "World", so
    // the keys are translated on the way.
    opener->title = "title_key";
    opener->description = "text_key";
    Step();
    opener->OnButtonClick();
    Step();
    auto* message = manager->GetCurrentPopup<Tavrick::UI::MessagePopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->TitleText->text(), "Hello");
    EXPECT_EQ(message->DescriptionText->text(), "World");
    // This popup has no animator added, so it is gone as soon as the call returns.
    message->AcceptClicked();
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);

    manager->ShowPopup(POPUP::Message, PopupShow::STACK, PopupData{});
    Step();
    // Looks the button up by its path under the popup, so renaming either object in the prefab
    // breaks this test.
    Engine::Transform* close = manager->GetCurrentPopup()->transform()->Find("Panel/CloseButton");
    ASSERT_NE(close, nullptr);
    // Sends a click through the event system and not by a direct call, which also proves that the
    // button is wired to close the popup.
    EXPECT_TRUE(Engine::EventSystem::Click(close->gameObject()->GetComponent<Engine::Button>()));
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
}

TEST_F(PopupPartsTest, AnimateSwitcherUsesTheExceptTriggerForListedPopups) {
    MakeService();
    Engine::AnimatorController controller;
    controller.AddBool("hidden").AddBool("special");
    controller.AddState("Idle");
    Tavrick::UI::AnimateSwitcher* switcher;
    Engine::Animator* animator;
    {
        Engine::BuildScope build;
        Engine::GameObject* go = Engine::GameObject::Create("Panel");
        animator = go->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(&controller);
        switcher = go->AddComponent<Tavrick::UI::AnimateSwitcher>();
        // Each trigger is an animator parameter with the value to set: showing a popup sets
        // "hidden", and closing all of them clears it.
        switcher->onPopupShowTrigger = {"hidden", true};
        switcher->onAllPopupsClosedTrigger = {"hidden", false};
        // Message popups are listed here, so they set "special" in place of "hidden".
        switcher->exceptPopups = {{"special", true}, {POPUP::Message}};
    }
    Step();
    manager->ShowPopup(POPUP::Message, PopupShow::STACK, PopupData{});
    EXPECT_TRUE(animator->GetBool("special"));
    EXPECT_FALSE(animator->GetBool("hidden"));
    // Vip is not on the list, so it sets the ordinary trigger and the switcher turns to Hidden,
    // even with the listed popup still open.
    manager->ShowPopup(POPUP::Vip, PopupShow::STACK, PopupData{});
    EXPECT_TRUE(animator->GetBool("hidden"));
    EXPECT_EQ(switcher->CurrentState(), Tavrick::UI::AnimateSwitcher::States::Hidden);
    manager->CloseAllPopups();
    EXPECT_FALSE(animator->GetBool("hidden"));
    EXPECT_EQ(switcher->CurrentState(), Tavrick::UI::AnimateSwitcher::States::Shown);
}

}  // namespace
