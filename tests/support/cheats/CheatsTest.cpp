/*
 * Covers the cheat tools: number parsing, the cheats panel with its level jump and tuning fields,
 * currency cheats, data wiping and two scene cheats. Most panel tests place the entry, switch its
 * toggle on to open the panel, act through the panel's own widgets, and then check the tuning
 * values, the wallet or the log. Whether the build is a development one decides if the entry is
 * visible and if the console action does anything, so tests set that flag before the step that
 * reads it. The tuning values and service bindings are static and are reset around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/assets/Caching.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/saves/SaveService.h"
#include "game/levels/flow/GameScene.h"
#include "engine/core/Scene.h"
#include "game/levels/settings/CheatsHelper.h"
#include "platform/DebugConsole.h"
#include "support/cheats/AddCustomCheatsPanel.h"
#include "support/cheats/ButtonAddCurrencyCheat.h"
#include "support/cheats/CheatNumbers.h"
#include "support/cheats/CheatsPanel.h"
#include "support/cheats/CheatsRegistration.h"
#include "support/cheats/ClearCheats.h"
#include "support/cheats/ConsoleCheats.h"
#include "support/cheats/ShowColorPickerCheat.h"
#include "support/cheats/ShowHideSceneElementByTagCheat.h"
#include "platform/ColorPicker.h"
#include "framework/helpers/ChangeMaterialColor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/framework/StartupFixture.h"
#include "tests/game/levels/LevelDoubles.h"
#include "tests/ui/UiFixture.h"

using Engine::LogType;
using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;

namespace {

/// A wallet that keeps every addition with its reason, item and place.
class RecordingWallet : public UiTest::FakeWallet {
public:
    struct Add {
        OptionalCurrency currency;
        int value;
        REASON reason;
        std::string itemId;
        PLACE place;
        // Lets a test compare a whole addition, or a list of them, in one expectation.
        bool operator==(const Add&) const = default;
    };
    // Records first, then forwards, so the fake wallet underneath still handles the addition as
    // usual.
    void AddCurrency(OptionalCurrency c, int value, REASON reason, const std::string& itemId, PLACE place) override {
        adds.push_back({c, value, reason, itemId, place});
        FakeWallet::AddCurrency(c, value, reason, itemId, place);
    }
    std::vector<Add> adds;
};

/// Runs `call` in every frame's update.
class CallOnUpdate : public Engine::Behaviour {
public:
    std::function<void()> call;

protected:
    void Update() override {
        // Calling an empty std::function throws, so frames that run before a test assigns the
        // callback must be skipped.
        if (call) call();
    }
};

/// The game's level manager, keeping the levels it was asked to jump to.
class JumpRecordingManager : public Tavrick::Game::Levels::LevelsManager {
public:
    std::vector<int> jumps;
    // Notes the request and still performs the real jump, so a test can check both the number
    // asked for and the level that results.
    void LoadLevel(int level) override {
        jumps.push_back(level);
        LevelsManager::LoadLevel(level);
    }
};

class CheatsTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiTest::UiFixture::SetUp();
        Tavrick::CheatsHelper::ResetForTests();
        Tavrick::Debuging::VarloCurrencyCheatVars::ResetForTests();
        Tavrick::Cheats::RegisterCheats();
        // The locator is given the address of a fixture member, so the binding must not outlive
        // the fixture.
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
    }
    // The bindings are dropped here while the wallet still exists; left in place, the locator
    // would point at a destroyed object in the next test.
    void TearDown() override {
        Tavrick::CheatsHelper::ResetForTests();
        Tavrick::ServiceLocator::ResetForTests();
        UiTest::UiFixture::TearDown();
    }
    /// The cheat entry as the game scene places it, its toggle, and the panel it opened.
    Engine::Toggle* PlaceEntry() {
        entry = Tavrick::Cheats::AddCheatsEntry(*canvasGo->transform());
        Step();
        return entry->transform()->Find("CheatsToggle")->gameObject()->GetComponent<Engine::Toggle>();
    }
    // Goes through the toggle as a player would, and gives the opener a frame before reading its
    // panel. Needs PlaceEntry to have run, and returns null when no panel was opened.
    Tavrick::Cheats::CheatsPanel* OpenPanel(Engine::Toggle* toggle) {
        toggle->SetIsOn(true);
        Step();
        auto* opener = entry->GetComponent<Tavrick::Cheats::AddCustomCheatsPanel>();
        return opener->_cheatsPanel ? opener->_cheatsPanel->GetComponent<Tavrick::Cheats::CheatsPanel>() : nullptr;
    }
    // The name must belong to a direct child that exists: the result of Find is used without a
    // check.
    Engine::InputField* Field(Tavrick::Cheats::CheatsPanel* panel, const char* name) {
        return panel->transform()->Find(name)->gameObject()->GetComponent<Engine::InputField>();
    }

    RecordingWallet wallet;
    // Null until PlaceEntry runs. In OpenPanel(PlaceEntry()) the argument is evaluated first, so
    // the entry is set by the time OpenPanel uses it.
    Engine::GameObject* entry = nullptr;
};

// Outer spaces and a single sign are accepted, but trailing characters are not, and 2147483648
// fails because it is one past the largest 32-bit int.
TEST(CheatNumbers, ParseAsTheDeviceNumberFormatDoes) {
    EXPECT_EQ(Tavrick::Cheats::ParseInt32(" 12 "), 12);
    EXPECT_EQ(Tavrick::Cheats::ParseInt32("+7"), 7);
    EXPECT_EQ(Tavrick::Cheats::ParseInt32("-3"), -3);
    for (const char* bad : {"", "abc", "5x", "1.5", "2147483648", "++1", "+-1"})
        EXPECT_EQ(Tavrick::Cheats::ParseInt32(bad), std::nullopt) << bad;
    EXPECT_FLOAT_EQ(*Tavrick::Cheats::ParseFloat("0.25"), 0.25f);
    EXPECT_FLOAT_EQ(*Tavrick::Cheats::ParseFloat(" -1e-1 "), -0.1f);
    EXPECT_FLOAT_EQ(*Tavrick::Cheats::ParseFloat(".5"), 0.5f);
    // The refusals include texts a plain C conversion would take, such as "nan", "inf" and
    // hexadecimal, as well as 1e99, which overflows a float, and the decimal comma.
    for (const char* bad : {"", "5x", "nan", "inf", "1e99", "0x1p3", "1,5"})
        EXPECT_EQ(Tavrick::Cheats::ParseFloat(bad), std::nullopt) << bad;
    EXPECT_EQ(Tavrick::Cheats::FormatF2(0.1f), "0.10");
    EXPECT_EQ(Tavrick::Cheats::FormatF2(2.0f), "2.00");
}

// Only a positive number jumps. "0" and "-3" parse but are ignored without a word, while "abc"
// does not parse and logs a warning.
TEST_F(CheatsTest, LevelJumpTable) {
    using LevelsTest::LevelRemoteData;
    using LevelsTest::LevelType;
    struct Case {
        const char* text;
        bool jumps;
        bool warns;
    };
    for (const Case& c : {Case{"12", true, false}, Case{"0", false, false}, Case{"-3", false, false},
                          Case{"abc", false, true}}) {
        SCOPED_TRACE(c.text);
        // Each row starts from a fresh engine, locator and log, so neither a previous jump nor a
        // previous warning can satisfy the next row.
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        logs.Clear();
        // The saves live for one pass of the loop, so the locator is reset at the end of the body
        // before they go out of scope.
        LevelsTest::MemorySaves saves;
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
        auto* manager = LevelsTest::MakeManager<JumpRecordingManager>(
            {{{LevelType::Main, 5}, {LevelType::Sorter, 20}},
             {LevelRemoteData("Main", "0,1,2,3,4"), LevelRemoteData("Sorter", "0,1,2")}});
        int loaded = 0;
        // Subscribed after the manager is made, so the counter sees only a load caused by
        // GotoLevel.
        auto sub = manager->OnLevelLoaded.Subscribe([&] { ++loaded; });
        auto* panelGo = Engine::Instantiate(*Engine::Resources::Load<Engine::Prefab>(Tavrick::Cheats::kCheatsPanelPath));
        auto* panel = panelGo->GetComponent<Tavrick::Cheats::CheatsPanel>();
        // The dropdown position is the numeric value of the level type, so the option order has to
        // follow the enum.
        panel->_levelType->SetValue(static_cast<int>(LevelType::Sorter));
        panel->_levelField->SetText(c.text);
        panel->GotoLevel();

        EXPECT_EQ(loaded, c.jumps ? 1 : 0);
        EXPECT_EQ(LevelsTest::Current(manager)->kind, c.jumps ? LevelType::Sorter : LevelType::Main);
        EXPECT_EQ(manager->subLevelData->levelTypeOrderIndex, c.jumps ? 1 : 0);
        // The recorded requests separate the cases: for "0", "-3" and "abc" LoadLevel is never
        // called, so the refusal happens in the panel and not in the manager.
        EXPECT_EQ(manager->jumps, c.jumps ? std::vector<int>{12} : std::vector<int>{});
        // Past the two counted levels the jump still shows the level asked.
        EXPECT_EQ(manager->CurrentLastLevel(), c.jumps ? 12 : 1);
        EXPECT_EQ(LevelsTest::Current(manager)->currentLastLevel, c.jumps ? 12 : 1);
        EXPECT_EQ(logs.Has(LogType::Warning, "CheatsPanel: level is no number: \"abc\""), c.warns);
        Tavrick::ServiceLocator::ResetForTests();
    }
}

TEST_F(CheatsTest, PanelOpensOnceAndShowsTheDefaultSteeringAtEveryOpen) {
    // Set before the entry is placed, because in a release build the entry stays hidden.
    Engine::Application::SetDevelopmentBuild(true);
    Engine::Toggle* toggle = PlaceEntry();
    ASSERT_TRUE(entry->activeSelf());
    Tavrick::Cheats::CheatsPanel* panel = OpenPanel(toggle);
    ASSERT_NE(panel, nullptr);
    // Kept to prove later that a second open shows the same panel instead of building another.
    const int panelId = panel->gameObject()->GetInstanceID();
    EXPECT_EQ(panel->transform()->parent()->gameObject()->name, "CheatsHolder");

    Engine::InputField* steering = Field(panel, "SteeringFactor");
    EXPECT_EQ(steering->text(), "0.10");
    // Setting the text is enough: the field passes its value to the static tuning at once, with no
    // confirm step.
    steering->SetText("0.25");
    EXPECT_FLOAT_EQ(Tavrick::CheatsHelper::steerSmoothMultiplier, 0.25f);
    EXPECT_EQ(Field(panel, "MoveTruckTapticDelay")->text(), "0.15");
    EXPECT_EQ(Field(panel, "FireWaterTapticDelay")->text(), "0.05");

    // A text that is no number is logged and changes nothing.
    Field(panel, "MoveTruckTapticDelay")->SetText("5x");
    // The delay keeps its previous 0.15; a rejected text must not fall back to zero.
    EXPECT_FLOAT_EQ(Tavrick::CheatsHelper::TruckMoveTapticDelay, 0.15f);
    EXPECT_TRUE(logs.Has(LogType::Warning, "CheatsPanel: truck haptic delay is no number: \"5x\""));
    Field(panel, "FireWaterTapticDelay")->SetText("0.5");
    EXPECT_FLOAT_EQ(Tavrick::CheatsHelper::FirePumpTapticDelay, 0.5f);
    panel->transform()->Find("TapticType")->gameObject()->GetComponent<Engine::Toggle>()->SetIsOn(false);
    EXPECT_FALSE(Tavrick::CheatsHelper::LightTaptic);

    // Closing deactivates the panel but does not destroy it, which is why the pointers taken
    // earlier are still used below.
    toggle->SetIsOn(false);
    Step();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Closed, the fields no longer reach the tuning.
    steering->SetText("0.75");
    EXPECT_FLOAT_EQ(Tavrick::CheatsHelper::steerSmoothMultiplier, 0.25f);

    Tavrick::Cheats::CheatsPanel* again = OpenPanel(toggle);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->GetInstanceID(), panelId);
    // The steering field goes back to its default text at every open, while the tuning keeps 0.25:
    // filling the field on open must not write to the tuning. The haptic delay below differs,
    // showing the current value, 0.50.
    EXPECT_EQ(steering->text(), "0.10");
    EXPECT_FLOAT_EQ(Tavrick::CheatsHelper::steerSmoothMultiplier, 0.25f);
    EXPECT_FALSE(panel->_tapticType->isOn());
    EXPECT_EQ(Field(panel, "FireWaterTapticDelay")->text(), "0.50");
}

TEST_F(CheatsTest, CurrencyButtonAddsTheTypedAmountOrNothing) {
    Engine::Application::SetDevelopmentBuild(true);
    Tavrick::Cheats::CheatsPanel* panel = OpenPanel(PlaceEntry());
    ASSERT_NE(panel, nullptr);
    Engine::GameObject* buttonGo = panel->transform()->Find("AddCurrency")->gameObject();
    auto* cheat = buttonGo->GetComponent<Tavrick::UI::ButtonAddCurrencyCheat>();
    std::vector<std::string> names;
    for (const auto& option : cheat->_currencyDropdown->options) names.push_back(option.text);
    // The order matters as well as the names, since the cheat is driven by position: index 4,
    // chosen below, is Coins.
    EXPECT_EQ(names, (std::vector<std::string>{"Noads", "Vip", "Level", "Project", "Coins", "MetaRoomElement"}));

    cheat->_currencyDropdown->SetValue(4);
    cheat->_currencyInputField->SetText("500");
    // Invoking the button's own event also checks that the prefab's click is connected to the
    // cheat.
    buttonGo->GetComponent<Engine::Button>()->onClick.Invoke();
    ASSERT_EQ(wallet.adds.size(), 1u);
    EXPECT_EQ(wallet.adds[0], (RecordingWallet::Add{CURRENCY::Coins, 500, REASON::Cheat, "Cheat", PLACE::Project}));

    cheat->_currencyInputField->SetText("5x");
    buttonGo->GetComponent<Engine::Button>()->onClick.Invoke();
    // The bad amount adds nothing, not even the 500 from the previous click; the user gets a
    // warning instead of an error or exception.
    EXPECT_EQ(wallet.adds.size(), 1u);
    EXPECT_TRUE(logs.Has(LogType::Warning, "ButtonAddCurrencyCheat: amount is no whole number: \"5x\""));
    EXPECT_EQ(logs.CountOfType(LogType::Exception), 0);
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0);
}

TEST_F(CheatsTest, ConsoleActionAddsOnlyInADevelopmentBuild) {
    using Tavrick::Debuging::VarloCurrencyAddCheats;
    auto* cheat = Engine::GameObject::Create("ConsoleCheats")->AddComponent<VarloCurrencyAddCheats>();
    // Registration waits for the component's first frame, so the action is missing right after
    // AddComponent.
    EXPECT_FALSE(Platform::DebugConsole::HasAction("Add Currency"));
    Step();
    ASSERT_TRUE(Platform::DebugConsole::HasAction("Add Currency"));
    auto* currency = Platform::DebugConsole::FindVariable("Currency");
    auto* count = Platform::DebugConsole::FindVariable("CurrencyCount");
    ASSERT_NE(currency, nullptr);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(currency->Options()[static_cast<size_t>(currency->Value())], "Noads");
    EXPECT_EQ(count->Value(), 50);

    // The action is registered in a release build too; the build is checked when it runs, which is
    // why the same action works after the flag changes.
    Platform::DebugConsole::RunAction("Add Currency");  // release build
    EXPECT_TRUE(wallet.adds.empty());

    Engine::Application::SetDevelopmentBuild(true);
    // Runs with the untouched variables, giving the first expected entry, Noads and 50; the second
    // run uses the values typed as text.
    Platform::DebugConsole::RunAction("Add Currency");
    ASSERT_TRUE(currency->SetFromText("Coins"));
    ASSERT_TRUE(count->SetFromText("7"));
    Platform::DebugConsole::RunAction("Add Currency");
    // Here the item id is the currency's name, whereas the panel's button reports "Cheat" as the
    // item.
    EXPECT_EQ(wallet.adds, (std::vector<RecordingWallet::Add>{
                               {CURRENCY::Noads, 50, REASON::Cheat, "Noads", PLACE::Project},
                               {CURRENCY::Coins, 7, REASON::Cheat, "Coins", PLACE::Project},
                           }));

    Engine::Destroy(cheat->gameObject());
    // Destroy takes effect with the frame, so the action is checked for removal only after a step.
    Step();
    EXPECT_FALSE(Platform::DebugConsole::HasAction("Add Currency"));
}

// Leaves the build flag as the fixture sets it up, which is the release case.
TEST_F(CheatsTest, ReleaseBuildKeepsTheEntryHidden) {
    PlaceEntry();
    EXPECT_FALSE(entry->activeSelf());
}

TEST_F(CheatsTest, TheGameSceneCarriesTheEntryBehindItsGate) {
    for (bool development : {true, false}) {
        SCOPED_TRACE(development);
        // The scene and the cheats are registered again for each row, after the reset, so both
        // rows load the scene from the same start.
        Engine::Reset();
        Tavrick::Game::Levels::ResetGameSceneForTests();
        Tavrick::Game::Levels::RegisterGameScene();
        Tavrick::Cheats::RegisterCheats();
        // Set before the scene loads, because the gate is applied while the scene comes up.
        Engine::Application::SetDevelopmentBuild(development);
        Engine::SceneManager::LoadScene(1);
        StepFrames(2);
        Engine::GameObject* cheats = Engine::GameObject::Find("Cheats");
        ASSERT_NE(cheats, nullptr);
        // The lookup goes through the parent's transform, so it must find the entry in both rows:
        // in a release build it exists but is inactive.
        Engine::Transform* found = cheats->transform()->Find("CheatsCanvas/CheatsEntry");
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->gameObject()->activeSelf(), development);
    }
    Tavrick::Game::Levels::ResetGameSceneForTests();
}

TEST_F(CheatsTest, ThrownTestErrorReachesTheLogAndTheGameGoesOn) {
    Engine::Application::SetDevelopmentBuild(true);
    Tavrick::Cheats::CheatsPanel* panel = OpenPanel(PlaceEntry());
    ASSERT_NE(panel, nullptr);
    // Called from a frame callback, as a button's click is.
    auto* caller = Engine::GameObject::Create("Caller")->AddComponent<CallOnUpdate>();
    caller->call = [panel] { panel->ThrowTextException(); };
    Step();
    EXPECT_TRUE(logs.HasSubstring(LogType::Exception, "Text Exception from cheats"));
    // Replaced by a callback that does nothing, otherwise the next frame would throw again and the
    // recovery could not be observed.
    caller->call = [] {};
    const int64_t frame = Engine::Time::frameCount;
    Step();
    // One step advances exactly one frame after the exception, so the loop neither stopped nor
    // skipped.
    EXPECT_EQ(Engine::Time::frameCount, frame + 1);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
}

class ClearCheatsTest : public StartupTest::StartupFixture {};

// Fills each kind of local data, wipes it with quitting turned off, and then gives the running
// game several chances to write the old data back.
TEST_F(ClearCheatsTest, ClearWithoutQuittingLeavesNoDataAndNoLaterSave) {
    Tavrick::Saves::SaveService* save = nullptr;
    MakeLoader([&](Engine::GameObject& loader) { save = Child(loader, "SaveService").AddComponent<Tavrick::Saves::SaveService>(); });
    save->RegisterAndLoad("catSave", std::make_shared<StartupTest::CatSave>());
    save->Save(true);
    Engine::PlayerPrefs::SetInt("TapticOn", 1);
    Engine::PlayerPrefs::Save();
    std::filesystem::create_directories(dataDir + "/cache/bundles");
    std::ofstream(dataDir + "/cache/bundles/a.bin") << "x";
    // A link out of the folder is removed, never followed.
    const std::string outside = dataDir + "_outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside + "/keep.txt") << "keep";
    std::filesystem::create_directory_symlink(outside, dataDir + "/link");
    // Without this precondition, the later check that the save is gone would pass even if it had
    // never been written.
    ASSERT_TRUE(std::filesystem::exists(dataDir + "/save.json"));
    // The cloud saved game is not local data: it stays.
    std::filesystem::create_directories(dataDir + "/PlayGames");
    std::ofstream(dataDir + "/PlayGames/cloud.json") << "{}";

    auto* cheat = Engine::GameObject::Create("Clear")->AddComponent<Tavrick::Cheats::ClearAllLocalCache>();
    // Must be switched off before ClearAll, since the test goes on to use the running game.
    cheat->_quitAfterClearAll = false;
    // Clears are counted from here, so the check does not depend on any made during start-up.
    const int clearsBefore = Engine::Caching::ClearCount();
    cheat->ClearAll();

    EXPECT_EQ(Engine::Caching::ClearCount(), clearsBefore + 1);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("TapticOn"));
    EXPECT_FALSE(Engine::Application::quitRequested());
    // prefs.json may remain as a file because its content is checked through the keys; apart from
    // it and the PlayGames folder, nothing may be left, the link included.
    for (const auto& item : std::filesystem::directory_iterator(dataDir))
        EXPECT_TRUE(item.path().filename() == "prefs.json" || item.path().filename() == "PlayGames")
            << "left: " << item.path();
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/PlayGames/cloud.json"));
    EXPECT_TRUE(std::filesystem::exists(outside + "/keep.txt"));

    // The game keeps running; nothing it saves brings the wiped save back.
    save->Save(true);
    StepSeconds(1);
    Engine::SendApplicationQuit();
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/save.json"));
    // Reload reads the preferences again from disk, so a key cleared only in memory would reappear
    // here.
    Engine::PlayerPrefs::Reload();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("TapticOn"));
    // This folder lies beside the data folder, not in it, so the test has to remove it itself.
    std::filesystem::remove_all(outside);
}

// A cache that is not ready gives a warning and no clear, and ClearAllDataCheat removes the save
// and requests the quit without any flag being set.
TEST_F(ClearCheatsTest, ClearAllDataQuitsAndACacheNotReadyIsSkipped) {
    Engine::Caching::SetReadyForTests(false);
    auto* local = Engine::GameObject::Create("Clear")->AddComponent<Tavrick::Cheats::ClearAllLocalCache>();
    local->ClearBundlesCache();
    EXPECT_EQ(Engine::Caching::ClearCount(), 0);
    EXPECT_TRUE(logs.Has(LogType::Warning, "Cheats: the downloaded-asset cache is not ready; not cleared"));

    std::ofstream(dataDir + "/save.json") << "{}";
    Engine::GameObject::Create("ClearAll")->AddComponent<Tavrick::Cheats::ClearAllDataCheat>()->ClearAll();
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/save.json"));
    EXPECT_TRUE(Engine::Application::quitRequested());
}

}  // namespace

namespace {

class SceneCheatsTest : public ServiceFixture {};

// The picker's colour goes to the changers whose id matches the cheat's. Both renderers start from
// one shared material, so the roof staying white also shows that the wall was coloured through its
// own instance.
TEST_F(SceneCheatsTest, PickerRecoloursOnlyTheChangersOfItsId) {
    Engine::Material material;
    auto makeChanger = [&](const char* name, const char* id) {
        auto* renderer = Engine::GameObject::Create(name)->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(&material);
        auto* changer = renderer->gameObject()->AddComponent<Tavrick::Helpers::ChangeMaterialColor>();
        changer->_id = id;
        return renderer;
    };
    Engine::Renderer* wall = makeChanger("Wall", "walls");
    Engine::Renderer* roof = makeChanger("Roof", "roofs");

    Engine::GameObject* pickerGo = Engine::GameObject::Create("Picker");
    auto* picker = pickerGo->AddComponent<Platform::ColorPicker>();
    Engine::GameObject* cheatGo = Engine::GameObject::Create("ColorCheat");
    // The object is kept inactive while its fields are filled, because the cheat reads them on
    // activation; added to an active object, it would start without a picker or id.
    cheatGo->SetActive(false);
    auto* cheat = cheatGo->AddComponent<Tavrick::Cheats::ShowColorPickerCheat>();
    cheat->_picker = picker;
    cheat->_changeMaterialId = "walls";
    cheat->_selectedColor = 1;
    cheatGo->SetActive(true);
    EXPECT_FALSE(picker->IsShown());
    // Activation alone hands the chosen preset to the picker, with no frame stepped, but leaves
    // the picker hidden until ShowPicker.
    EXPECT_EQ(picker->CurrentColor(), Platform::ColorPicker::DefaultPresets()[1]);

    cheat->ShowPicker(true);
    EXPECT_TRUE(picker->IsShown());
    picker->Pick(Engine::Color::blue());
    EXPECT_EQ(wall->material()->color(), Engine::Color::blue());
    EXPECT_EQ(roof->material()->color(), Engine::Color::white());
    // The list holds every changer found, the roof's included; the id is compared when a colour is
    // picked.
    ASSERT_EQ(cheat->_colorChangers.size(), 2u);

    // A changer that went away is skipped; the list is not searched again.
    Engine::DestroyImmediate(wall->gameObject());
    makeChanger("NewWall", "walls");
    picker->Pick(Engine::Color::green());
    EXPECT_EQ(cheat->_colorChangers.size(), 2u);

    // Deactivating the cheat hides the picker too, so it does not stay open without its owner.
    cheatGo->SetActive(false);
    EXPECT_FALSE(picker->IsShown());
    picker->Pick(Engine::Color::red());
    EXPECT_EQ(roof->material()->color(), Engine::Color::white());
}

TEST_F(SceneCheatsTest, TaggedObjectHiddenStaysHeldAndCanBeShownAgain) {
    Engine::GameObject* city = Engine::GameObject::Create("City");
    city->tag = "CityProps";
    auto* cheat = Engine::GameObject::Create("TagCheat")->AddComponent<Tavrick::Cheats::ShowHideSceneElementByTagCheat>();
    cheat->_objectTag = "CityProps";
    // Applied in the first frame, so the tagged object is already hidden after the step.
    cheat->_active = false;
    Step();
    EXPECT_FALSE(city->activeSelf());
    // Works on the reference taken at the start, so the object can be shown again even though it
    // is inactive by now.
    cheat->ToggleVisibility();
    EXPECT_TRUE(city->activeSelf());
    cheat->ChangeVisible(false);
    // Hiding and showing back to back within one frame ends with the last request.
    cheat->ChangeVisible(true);
    EXPECT_TRUE(city->activeSelf());

    // No object of the tag: nothing happens.
    auto* none = Engine::GameObject::Create("NoTag")->AddComponent<Tavrick::Cheats::ShowHideSceneElementByTagCheat>();
    none->_objectTag = "Missing";
    Step();
    // With no object found, _go stays empty, and the toggle has to return without touching it.
    none->ToggleVisibility();
    EXPECT_FALSE(none->_go);
    EXPECT_FALSE(none->_active);
}

}  // namespace
