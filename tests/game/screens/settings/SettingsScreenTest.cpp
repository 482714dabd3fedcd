/*
 * Drives the settings screen through its own controls and checks that each change reaches the
 * service or the storage behind it. The fixture registers the screen's builder and binds fake
 * texts and popups; tests that need sound, music, vibration or languages start the real services
 * first, with StartServices. Controls are found by name on the opened screen, pressed through the
 * event system, and their labels read back. Closing, reopening and rebuilding the screen shows
 * whether it reads the stored state or only remembers its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/files/FilesLoadService.h"
#include "content/localisation/POEditorLocalisationManager.h"
#include "content/sound/MusicService.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/config/GameSettings.h"
#include "framework/contracts/IAdsManager.h"
#include "game/levels/settings/VibrationTapticService.h"
#include "game/screens/OverlayScreens.h"
#include "game/screens/settings/SettingsScreen.h"
#include "platform/Haptics.h"
#include "tests/framework/ServiceFakes.h"
#include "tests/framework/ServiceFixture.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/UniversalText.h"

namespace {

using namespace Tavrick::Game::Screens;

/// The game's texts, remembering each language they were switched to.
class RecordingTexts : public ServiceFakes::KeyTexts {
public:
    // Only records the code, so a test can tell one switch from none or from several.
    void SetCurrentLanguage(const std::string& code) override { chosen.push_back(code); }
    std::vector<std::string> chosen;
};

/// An ads service that only keeps whether a banner shows, and of which placement.
class BannerAds : public ServiceFakes::AdsManagerStub {
public:
    void ShowBanner(Tavrick::PLACE place) override {
        showing = true;
        // The parameter hides the field of the same name, hence the explicit this.
        this->place = place;
    }
    // Leaves the placement as it was, so a test has to look at showing and place together.
    void HideBanners() override { showing = false; }
    bool IsBannerShowed() override { return showing; }
    Tavrick::PLACE GetCurrentBannerAdsPlace() override { return place; }
    bool showing = false;
    Tavrick::PLACE place = Tavrick::PLACE::Loading;
};

class SettingsScreenTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Tavrick::GameSettings::ResetForTests();
        // Opening the screen goes through the registered builder, so this has to come before any
        // Open.
        Tavrick::UI::RegisterUiPrefab(kSettingsScreen, BuildSettingsScreen);
        Engine::Application::SetVersion("1.4.2");
        // No playlist: only the switch matters here.
        Engine::Resources::Register("ServiceConfigs/MusicService",
                                    std::make_unique<Tavrick::Audio::MusicServiceConfig>());
        Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&texts);
        Tavrick::ServiceLocator::Bind<Tavrick::IPopupsManager>(&popups);
    }
    void TearDown() override {
        // Resources are unloaded while the fixture's services still stand; the fixture's own
        // cleanup follows.
        Engine::Resources::UnloadAll();
        ServiceFixture::TearDown();
    }

    /// The services the screen's controls speak to, as the start-up binds them.
    void StartServices() {
        auto* files =
            Engine::GameObject::Create("FilesLoadService")->AddComponent<Tavrick::Files::FilesLoadService>();
        ASSERT_TRUE(StepUntil([&] { return files->IsLoaded(); }, 60));
        Tavrick::ServiceLocator::Bind<Tavrick::IFilesLoader>(files);
        music = Engine::GameObject::Create("MusicService")->AddComponent<Tavrick::Audio::MusicService>();
        ASSERT_TRUE(StepUntil([&] { return music->IsLoaded(); }, 60));
        Tavrick::ServiceLocator::Bind<Tavrick::Audio::IMusicService>(music);
        auto* haptics =
            Engine::GameObject::Create("Haptics")->AddComponent<Tavrick::VibrationTapticService>();
        Tavrick::ServiceLocator::Bind<Tavrick::IVibrationService>(haptics);
        languages = Engine::GameObject::Create("POEditorLocalisationManager")
                        ->AddComponent<Tavrick::Localisation::POEditorLocalisationManager>();
        ASSERT_TRUE(StepUntil([&] { return languages->IsLoaded(); }, 600));
        // Bound under its own type, beside the fake texts that SetUp bound as
        // ILocalisationManager. A chosen language can thus be checked in both places: stored by
        // the real manager and passed on to the fake.
        Tavrick::ServiceLocator::Bind<Tavrick::Localisation::POEditorLocalisationManager>(languages);
    }

    Engine::GameObject* Open() {
        Engine::GameObject* screen = OpenScreen(kSettingsScreen);
        // The steps let the opened screen start and fill its controls before a test reads them.
        Step();
        Step();
        return screen;
    }
    // Looks the screen up on every call, because a test may have destroyed and rebuilt it since
    // the last one. Gives null when the screen is not open or has no such child.
    Engine::GameObject* Control(const char* name) const {
        Engine::GameObject* screen = OpenedScreen(kSettingsScreen);
        Engine::Transform* found = screen ? screen->transform()->Find(name) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    std::string LabelOf(const char* name) const {
        Engine::GameObject* control = Control(name);
        Engine::Transform* label = control ? control->transform()->Find("Label") : nullptr;
        auto* text = label ? label->gameObject()->GetComponent<Tavrick::UI::UniversalText>() : nullptr;
        return text ? text->text() : "<none>";
    }
    bool Press(const char* name) {
        Engine::GameObject* control = Control(name);
        // Selectable is the common base of buttons and dropdowns, so one helper presses both. A
        // missing control gives false instead of a crash.
        bool clicked = control && Engine::EventSystem::Click(control->GetComponent<Engine::Selectable>());
        Step();
        return clicked;
    }

    RecordingTexts texts;
    ServiceFakes::RecordingPopups popups;
    Tavrick::Audio::MusicService* music = nullptr;
    Tavrick::Localisation::POEditorLocalisationManager* languages = nullptr;
};

TEST_F(SettingsScreenTest, EachSwitchChangesItsSettingAndShowsItAfterTheScreenOpensAgain) {
    StartServices();
    struct Case {
        const char* control;
        const char* caption;
        // Reads the setting from where the game keeps it and never from the screen, so that label
        // and setting are checked against each other.
        std::function<bool()> setting;
    };
    const std::vector<Case> cases = {
        {kSoundToggleName, "SOUND",
         [] {
             // What the game applies is what is stored.
             Tavrick::GameSettings::Instance().LoadSettings();
             return Tavrick::GameSettings::Instance().SfxOn();
         }},
        {kMusicToggleName, "MUSIC",
         [] { return Engine::PlayerPrefs::GetInt(Tavrick::Audio::MusicService::PREF_KEY, 0) == 0; }},
        {kVibrationToggleName, "VIBRATION",
         [] { return Platform::Haptics::IsHapticsOn() && Engine::PlayerPrefs::GetInt("TapticOn", -1) == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Open();
        // The starting state is read rather than assumed. If the sound is on, the label must go
        // from "SOUND ON" to "SOUND OFF"; if it is off, the other way round.
        const bool before = c.setting();
        EXPECT_EQ(LabelOf(c.control), std::string(c.caption) + (before ? " ON" : " OFF"));
        ASSERT_TRUE(Press(c.control));
        EXPECT_EQ(c.setting(), !before);
        EXPECT_EQ(LabelOf(c.control), std::string(c.caption) + (before ? " OFF" : " ON"));

        // Shown again, and built anew as the next game scene does.
        ASSERT_TRUE(Press(kSettingsBackButtonName));
        EXPECT_EQ(OpenedScreen(kSettingsScreen), nullptr);
        Open();
        EXPECT_EQ(LabelOf(c.control), std::string(c.caption) + (before ? " OFF" : " ON"));
        // Removes the object at once, so the next Open has nothing to show again and must build
        // the screen anew. Its label can then come only from the stored setting.
        Engine::DestroyImmediate(OpenedScreen(kSettingsScreen));
        Open();
        EXPECT_EQ(LabelOf(c.control), std::string(c.caption) + (before ? " OFF" : " ON"));
        EXPECT_EQ(c.setting(), !before);
        // The next case has to open the screen itself, with no control left from this one.
        CloseScreen(kSettingsScreen);
        Step();
    }
}

TEST_F(SettingsScreenTest, TheLanguageDropdownOffersTheShippedLanguagesAndSwitchesTheGamesTexts) {
    StartServices();
    Open();
    auto* dropdown = Control(kLanguageDropdownName)->GetComponent<Engine::Dropdown>();
    ASSERT_EQ(dropdown->options.size(), 2u);
    EXPECT_EQ(dropdown->options[0].text, "English");
    EXPECT_EQ(dropdown->options[1].text, "Russian");
    EXPECT_EQ(dropdown->captionText->text(), "English");

    // Chosen through the open list, as a finger does.
    ASSERT_TRUE(Press(kLanguageDropdownName));
    ASSERT_NE(dropdown->List(), nullptr);
    // The item's name is made of its index and its caption, so this one is option 1.
    Engine::Transform* russian = dropdown->List()->transform()->Find("Item 1: Russian");
    ASSERT_NE(russian, nullptr);
    Engine::PointerEventData click;
    click.button = Engine::InputButton::Left;
    // The event is handed to each click handler on the item, since the item itself need not carry
    // the component that reacts.
    for (auto* handler : russian->gameObject()->GetComponents<Engine::IPointerClickHandler>())
        handler->OnPointerClick(click);
    Step();
    // The short code is stored, not the caption "Russian" that the player sees.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Tavrick::Localisation::POEditorLocalisationManager::PREF_KEY),
              "ru");
    EXPECT_EQ(texts.chosen, std::vector<std::string>{"ru"});

    // Opened again, it shows the language in use, not the first one.
    CloseScreen(kSettingsScreen);
    Step();
    Open();
    // The pointer taken before closing is still used here: CloseScreen keeps the screen's object,
    // unlike the DestroyImmediate in the switches test.
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text(), "Russian");
    // Setting the dropdown to the current language on opening must not count as a choice, or the
    // list would hold "ru" twice.
    EXPECT_EQ(texts.chosen, std::vector<std::string>{"ru"}) << "opening chooses nothing";
}

TEST_F(SettingsScreenTest, TheVersionTextShowsTheAppsVersionAndForgetMeOnlyAsksForConfirmation) {
    Open();
    auto* version = Control(kVersionTextName)->GetComponent<Tavrick::UI::UniversalText>();
    // The number is the one given to the application in SetUp; the part before it is a text key as
    // the fake texts return it.
    EXPECT_EQ(version->text(), "<AppVersion>: 1.4.2");

    // A marker that would vanish if the button deleted the stored data by itself.
    Engine::PlayerPrefs::SetInt("kept", 1);
    ASSERT_TRUE(Press(kForgetMeButtonName));
    StepFrames(3);
    // Comparing the whole list also proves that no other popup was shown and that this one was
    // shown once.
    EXPECT_EQ(popups.shown, std::vector<Tavrick::POPUP>{Tavrick::POPUP::GDPRForget});
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("kept", 0), 1) << "nothing is deleted before the player confirms";
}

TEST_F(SettingsScreenTest, TheScreensBannerShowsWhileItIsOpenAndTheOneItReplacedComesBack) {
    BannerAds ads;
    Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
    // A banner of another placement is already up before the screen opens, which gives the screen
    // something to replace and bring back.
    ads.ShowBanner(Tavrick::PLACE::LevelComplete);
    Open();
    EXPECT_TRUE(ads.showing);
    EXPECT_EQ(ads.place, Tavrick::PLACE::Banner);
    ASSERT_TRUE(Press(kSettingsBackButtonName));
    // Leaving the screen must not merely hide its banner: the earlier placement has to be showing
    // again.
    EXPECT_TRUE(ads.showing);
    EXPECT_EQ(ads.place, Tavrick::PLACE::LevelComplete);
}

}  // namespace
