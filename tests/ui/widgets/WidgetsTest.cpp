// Text, button and icon widgets.

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/widgets/ButtonIndicator.h"
#include "engine/render/Material.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/EnabledFollowers.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/OpenLinkButton.h"
#include "ui/widgets/UniversalText.h"

using namespace UiTest;
using Engine::LogType;
using Tavrick::UI::ButtonIndicator;
using Tavrick::UI::IconLoader;
using Tavrick::UI::IndicatorState;
using Tavrick::UI::LocalizedText;
using Tavrick::UI::UniversalText;
using Tavrick::UI::CustomButton::CustomButton;
using Tavrick::UI::CustomButton::CustomToggle;

namespace {

// Gives the widget tests their own suite over the shared fixture and adds no state. The tests
// build small objects, call the widgets directly or step frames, and read the result back from the
// widgets, the engine components and the log. Where a widget works through another component on
// the same object, that component is added first.
class WidgetsTest : public UiFixture {};

// When several text components share an object, the widget writes to one of them only: Text comes
// before TextMesh, and TextMesh before TextMeshUI.
TEST_F(WidgetsTest, UniversalTextPrefersToolkitTextThenMeshThenRendererText) {
    Engine::GameObject* both = UiChildWith("Both");
    auto* toolkit = both->AddComponent<Engine::Text>();
    auto* rendered = both->AddComponent<Engine::TextMeshUI>();
    auto* text = both->AddComponent<UniversalText>();
    text->SetText("hello");
    EXPECT_EQ(toolkit->text(), "hello");
    EXPECT_EQ(rendered->text(), "");
    EXPECT_EQ(text->text(), "hello");

    Engine::GameObject* meshOnly = UiChildWith("Mesh");
    auto* mesh = meshOnly->AddComponent<Engine::TextMesh>();
    meshOnly->AddComponent<Engine::TextMeshUI>();
    auto* meshText = meshOnly->AddComponent<UniversalText>();
    meshText->SetColor(Engine::Color::red());
    EXPECT_EQ(mesh->color, Engine::Color::red());

    // With no text component, reading gives an empty string and magenta, and writing has no effect
    // but a warning. Each SetText warns again, so two calls leave two entries.
    Engine::GameObject* none = UiChildWith("Bare");
    auto* bare = none->AddComponent<UniversalText>();
    EXPECT_EQ(bare->text(), "");
    EXPECT_EQ(bare->color(), Engine::Color(1, 0, 1, 1));
    bare->SetText("a");
    bare->SetText("b");
    EXPECT_EQ(logs.Count(LogType::Warning, "UniversalText : no any text component found on object: Bare"), 2);
}

// SetKey before the table has loaded stores the term and leaves the text empty. The widget then
// checks at short intervals, so the text appears at the first check after loading, not at the
// moment loading ends.
TEST_F(WidgetsTest, LocalizedTextSetBeforeLoadingShowsAtTheFirstCheckAfterIt) {
    FakeLocalisation loc;
    loc.table = {{"hello", "Hello"}, {"bye", "Bye"}};
    Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&loc);
    Engine::GameObject* go = UiChildWith("Label");
    go->AddComponent<Engine::Text>();
    auto* text = go->AddComponent<UniversalText>();
    auto* localized = go->AddComponent<LocalizedText>();
    localized->SetKey("hello");
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(localized->Term(), "hello");
    StepSeconds(0.25);
    EXPECT_EQ(text->text(), "");
    loc.loaded = true;
    StepSeconds(0.11);
    EXPECT_EQ(text->text(), "Hello");

    localized->SetKey("");  // after loading: nothing changes
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_EQ(localized->Term(), "hello");
    // The table is changed before the language is set, since setting it is what makes the label
    // look up its stored term again.
    loc.table["hello"] = "Hallo";
    loc.SetCurrentLanguage("de");
    EXPECT_EQ(text->text(), "Hallo");
    // A key with no entry is shown as the key itself behind an exclamation mark.
    localized->SetKey("missing");
    EXPECT_EQ(text->text(), "!missing");
}

// Deactivating the object must not lose the wait for loading. The two cases cover both orders:
// loading done while the object is off, so the text can be looked up once it is active, and
// loading done just after activation, so the widget has to be waiting again by then.
TEST_F(WidgetsTest, LocalizedTextDeactivatedWhileWaitingShowsItsTermOnceActiveAgain) {
    FakeLocalisation loc;
    loc.table = {{"hello", "Hello"}};
    Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&loc);
    struct Case {
        const char* name;
        bool loadedWhileInactive;
    };
    for (const Case& c : {Case{"LoadedWhileInactive", true}, Case{"LoadedAfterActivation", false}}) {
        // The first case leaves loaded set, so it is cleared here for the second case to start out
        // waiting.
        loc.loaded = false;
        Engine::GameObject* go = UiChildWith(c.name);
        go->AddComponent<Engine::Text>();
        auto* text = go->AddComponent<UniversalText>();
        go->AddComponent<LocalizedText>()->SetKey("hello");
        StepSeconds(0.15);
        go->SetActive(false);
        StepSeconds(0.3);
        if (c.loadedWhileInactive) loc.loaded = true;
        StepSeconds(0.3);
        go->SetActive(true);
        // Changes nothing in the first case; in the second, loading ends here, after activation.
        loc.loaded = true;
        StepSeconds(0.15);
        EXPECT_EQ(text->text(), "Hello") << c.name;
    }
}

// Down, up and click pass through the same gate, so a row yields either all 3 or 0. Dragging
// blocks them, and so does a disabled button unless _pointerInputOnDisabled is set.
TEST_F(WidgetsTest, CustomButtonGating) {
    struct Case {
        const char* name;
        bool interactable, pointerOnDisabled, dragging;
        int expected;  // down, up and click each count
    };
    const Case cases[] = {
        {"interactable", true, false, false, 3},
        {"dragging", true, false, true, 0},
        {"disabled", false, false, false, 0},
        {"disabled but passing", false, true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* go = UiChildWith(c.name);
        go->AddComponent<Engine::Image>();
        auto* selectable = go->AddComponent<Engine::Button>();
        auto* button = go->AddComponent<CustomButton>();
        selectable->SetInteractable(c.interactable);
        button->_pointerInputOnDisabled = c.pointerOnDisabled;
        int count = 0;
        std::vector<std::string> order;
        button->SetCallback([&] { order.push_back("first"); });
        // A second SetCallback replaces the first, so "first" never shows up in order. A click
        // runs the callback and then raises OnClick.
        button->SetCallback([&] { order.push_back("callback"); });
        Engine::Subscription s1 = button->OnDownEvent.Subscribe([&] { ++count; });
        Engine::Subscription s2 = button->OnUpEvent.Subscribe([&] { ++count; });
        Engine::Subscription s3 = button->OnClick.Subscribe([&](CustomButton* b) {
            EXPECT_EQ(b, button);
            order.push_back("event");
            ++count;
        });
        Engine::PointerEventData data;
        data.dragging = c.dragging;
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
        EXPECT_EQ(count, c.expected);
        if (c.expected) {
            EXPECT_EQ(order, (std::vector<std::string>{"callback", "event"}));
        }
    }
}

// SetIsOn changes the state silently. SelectAndNotify calls back even when the value stays the
// same, here false after false. A click flips the toggle and calls back.
TEST_F(WidgetsTest, CustomToggleNotifiesOnlyWhenAsked) {
    Engine::GameObject* go = UiChildWith("Toggle");
    go->AddComponent<Engine::Image>();
    auto* selectable = go->AddComponent<Engine::Button>();
    auto* toggle = go->AddComponent<CustomToggle>();
    std::vector<bool> calls;
    toggle->SetToggleCallback([&](bool v) { calls.push_back(v); });
    toggle->SetIsOn(false);
    EXPECT_TRUE(calls.empty());
    toggle->SelectAndNotify(false);
    EXPECT_EQ(calls, (std::vector<bool>{false}));
    Engine::PointerEventData data;
    toggle->OnPointerClick(data);
    EXPECT_TRUE(toggle->IsOn());
    // When clicks on a disabled toggle are let through, OnClick is raised but the state stays as
    // it was and the toggle callback is not called.
    selectable->SetInteractable(false);
    toggle->_pointerInputOnDisabled = true;
    int clicks = 0;
    Engine::Subscription s = toggle->OnClick.Subscribe([&](CustomButton*) { ++clicks; });
    toggle->OnPointerClick(data);
    EXPECT_TRUE(toggle->IsOn());  // reported, not flipped
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
}

// With _chargeWhenEmptyCounter set, a request for Active turns into Charge if the counter text is
// empty or "0". The text is compared as written and not as a number, so "00" remains Active.
TEST_F(WidgetsTest, IndicatorChargesOnEmptyCounter) {
    struct Case {
        const char* counter;
        IndicatorState expected;
    };
    for (const Case& c : {Case{"0", IndicatorState::Charge}, Case{"", IndicatorState::Charge},
                          Case{"00", IndicatorState::Active}}) {
        SCOPED_TRACE(c.counter);
        Engine::GameObject* go = UiChildWith("Badge");
        Engine::GameObject* counterGo = UiChildWith("Counter", go->transform());
        counterGo->AddComponent<Engine::Text>()->SetText(c.counter);
        auto* indicator = go->AddComponent<ButtonIndicator>();
        indicator->_counter = counterGo->AddComponent<UniversalText>();
        indicator->_icon = UiChildWith("Icon", go->transform())->AddComponent<Engine::Image>();
        indicator->_chargeStateIcon = UiChildWith("Charge", go->transform())->AddComponent<Engine::Image>();
        indicator->_chargeWhenEmptyCounter = true;
        indicator->SetState(IndicatorState::Active);
        EXPECT_EQ(indicator->State(), c.expected);
        EXPECT_EQ(indicator->_chargeStateIcon->gameObject()->activeSelf(), c.expected == IndicatorState::Charge);
        EXPECT_EQ(indicator->_icon->gameObject()->activeSelf(), c.expected == IndicatorState::Active);
    }
}

// A request made while the slot is inactive waits; a later request takes its place, and the
// replaced one does not call back. So firstDone stays 0 and only B ends up under the slot.
TEST_F(WidgetsTest, IconLoaderKeepsOnlyTheLastIconAndReportsFailures) {
    Engine::Addressables::RegisterPrefab("Icons/A", [](Engine::GameObject&) {});
    Engine::Addressables::RegisterPrefab("Icons/B", [](Engine::GameObject&) {});
    Engine::GameObject* go = UiChildWith("Slot");
    go->SetActive(false);
    auto* loader = go->AddComponent<IconLoader>();
    int done = 0, firstDone = 0;
    loader->LoadAsync("Icons/A", [&] { ++firstDone; });
    Step();
    EXPECT_TRUE(go->Children().empty());  // waits for the next enable
    go->SetActive(true);
    loader->LoadAsync("Icons/B", [&] { ++done; });  // replaces the first while it loads
    Step();
    Step();
    ASSERT_EQ(go->Children().size(), 1u);
    EXPECT_EQ(go->Children()[0]->name, "B(Clone)");
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(done, 1);

    // A failed load calls back as well, so done counts finished requests and not successes: 1 for
    // B, 2 with this one. The previous icon is removed even though nothing replaces it.
    loader->LoadAsync("Icons/Missing", [&] { ++done; });
    Step();
    Step();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "IconLoader OnIconLoadedCallback: icon with Icons/Missing NOT loaded on GO Slot status Failed"));
    EXPECT_TRUE(go->Children().empty());
}

TEST_F(WidgetsTest, OpenLinkButtonOpensOnlyWebMailAndStoreLinks) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://example.com/privacy", true}, Case{"HTTP://example.com", true},
                          Case{"mailto:support@example.com", true}, Case{"market://details?id=x", true},
                          Case{"file:///data/save.json", false}, Case{"javascript:alert(1)", false},
                          Case{"intent://x", false}, Case{"https://", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Tavrick::Network::OpenLinkButton::IsAllowedLink(c.url), c.allowed);
    }
    RecordingAnalytics analytics;
    Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&analytics);
    Engine::GameObject* go = UiChildWith("Privacy");
    auto* link = go->AddComponent<Tavrick::Network::OpenLinkButton>();
    // The click is recorded even when the link is refused; only the opening is held back.
    link->SetLink("file:///etc/passwd");
    link->OnButtonClick();
    EXPECT_EQ(analytics.Count("tk_btn_click", "Privacy"), 1);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "OpenLinkButton: refused to open"));
}

// One event feeds three followers, and Enable(false) is the state in which they show themselves:
// the lock appears, the grey effect goes to 1 and the image takes swapColor. Enable(true) undoes
// all three.
TEST_F(WidgetsTest, EnabledFollowersTrackTheButtonsState) {
    Engine::GameObject* go = UiChildWith("Buy");
    auto* image = go->AddComponent<Engine::Image>();
    go->AddComponent<Engine::Button>();
    auto* button = go->AddComponent<CustomButton>();
    Engine::GameObject* lock = UiChildWith("Lock", go->transform());
    auto* lockIcon = lock->AddComponent<Tavrick::UI::Templates::TavrickLockIcon>();
    Engine::Material grey;
    {
        // The scope lets _material be set before the setup component starts to use it.
        Engine::BuildScope build;
        go->AddComponent<Tavrick::UI::GrayScaleUIMaterialSetup>()->_material = &grey;
    }
    auto* greyscale = go->AddComponent<Tavrick::Effects::GrayscaleUI>();
    auto* swap = go->AddComponent<Tavrick::Effects::ChangeUIColor>();
    swap->swapColor = Engine::Color::black();
    Engine::Subscription s = button->OnEnabledChanged.Subscribe([&](bool on) {
        lockIcon->Enable(on);
        greyscale->Enable(on);
        swap->Enable(on);
    });
    button->SetEnabled(false);
    EXPECT_FALSE(button->Enabled());
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_TRUE(greyscale->IsGrayScaled());
    // Changing the shared material would grey out every image that uses it, so the effect is set
    // on a copy and the original stays at 0.
    EXPECT_NE(image->material(), &grey);  // its own copy
    EXPECT_EQ(image->material()->GetFloat("_EffectAmount"), 1.0f);
    EXPECT_EQ(grey.GetFloat("_EffectAmount"), 0.0f);
    EXPECT_EQ(image->color(), Engine::Color::black());
    button->SetEnabled(true);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(image->material()->GetFloat("_EffectAmount"), 0.0f);
    EXPECT_EQ(image->color(), Engine::Color::white());
    Step();
    EXPECT_EQ(go->GetComponent<Tavrick::UI::GrayScaleUIMaterialSetup>(), nullptr);  // removed itself
}

}  // namespace
