/*
 * Builds the game scene entirely in code: light, camera, city, levels manager, controller, and a
 * canvas with the tap overlay, views, meta room and cat. Other modules add named builders to lists
 * shared by the whole process; BuildScene runs them at fixed points, so they have to be registered
 * before the scene loads. RegisterGameScene only registers two prefabs and the scene itself, and
 * the building happens when the scene manager calls BuildScene. Parts that need each other are
 * linked at once where both exist, and the controller receives its references near the end, when
 * everything it points to has been made.
 */
#include "game/levels/flow/GameScene.h"

#include <vector>

#include "economy/metaroom/MetaRoomController.h"
#include "economy/metaroom/MetaRoomTemplates.h"
#include "economy/metaroom/cats/MoveCat.h"
#include "economy/skins/themes/ThemedObjects.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/overlay/WeekCounterPanel.h"
#include "game/levels/progression/LevelsManager.h"
#include "game/levels/states/CrossViewUI.h"
#include "game/levels/states/InGameUI.h"
#include "game/levels/states/LevelFailedUI.h"
#include "game/levels/states/MainUIStatesController.h"
#include "ui/effects/Confetti.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/panels/CurrencyPanel.h"
#include "ui/panels/SettingsPanels.h"
#include "ui/widgets/ButtonIndicator.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Levels {

namespace {

// These two keys are registered by RegisterGameScene and looked up again while the scene is built.
// The upgrade panel key is only looked up here, and the panel is left out when the lookup gives
// null.
constexpr const char* kConfettiBurst = "Levels/ConfettiBurst";
constexpr const char* kFlyCoin = "Levels/FlyCoin";
constexpr const char* kUpgradePanel = "Levels/UpgradePanel";

// One contribution to the scene: the name serves both as the key for replacement and as the name
// of the object made for it, and the builder fills that object.
struct Extra {
    std::string name;
    GameSceneBuilder build;
};

// A separate list for each place in the scene where contributions are built. BuildScene and
// BuildTapToPlay walk these vectors while calling the builders, so a builder must not register
// into the list being walked: growth would invalidate the loop's iterators.
struct Extras {
    std::vector<Extra> levels, views, city, mainScreen, objects;
};

// A function-local static is constructed on the first call, so registration also works from
// another file's static initialiser, whatever order those run in.
Extras& Registered() {
    static Extras extras;
    return extras;
}

// Keeps names unique within one list and preserves the build order. Registering A, B and then A
// again leaves two entries: A still first, now with the second builder, and B after it.
void AddOrReplace(std::vector<Extra>& list, std::string name, GameSceneBuilder build) {
    for (Extra& extra : list)
        if (extra.name == name) {
            extra.build = std::move(build);
            return;
        }
    list.push_back({std::move(name), std::move(build)});
}

using Tavrick::UI::UiChild;
using Tavrick::UI::UniversalText;

UniversalText* Label(const char* name, Engine::Transform* parent, const std::string& text, Engine::Vector2 size) {
    Engine::GameObject* go = UiChild(name, parent, size);
    go->AddComponent<Engine::Text>();
    auto* label = go->AddComponent<UniversalText>();
    label->SetText(text);
    return label;
}

/// An engine button with its label child (what the player reads on it).
Engine::Button* PlainButton(const char* name, Engine::Transform* parent, const std::string& text,
                            Engine::Vector2 size = {240, 90}) {
    // The label is 20 units smaller than the button in each direction, so the default 240 by 90
    // button gets a 220 by 70 label.
    Engine::GameObject* go = UiChild(name, parent, size);
    go->AddComponent<Engine::Image>();
    Label("Label", go->transform(), text, {size.x - 20, size.y - 20});
    return go->AddComponent<Engine::Button>();
}

// Puts a program button component on top of an engine button and links the two. T can be any
// component with a _button field that accepts an engine button; the size is the default one of
// PlainButton.
template <class T = Tavrick::UI::CustomButton::CustomButton>
T* ProgramButton(const char* name, Engine::Transform* parent, const std::string& text) {
    Engine::Button* selectable = PlainButton(name, parent, text);
    auto* button = selectable->gameObject()->template AddComponent<T>();
    button->_button = selectable;
    return button;
}

// Coordinates are screen pixels, not offsets from the parent, so nested controls are placed with
// the same screen fractions as top-level ones.
void Place(Engine::GameObject* go, float x, float y) {
    go->transform()->SetPosition({x, y, 0});
}

// Read at the moment of the call. Positions computed from these two therefore reflect the screen
// size at the time the scene is built.
float ScreenW() { return static_cast<float>(Engine::Screen::width); }
float ScreenH() { return static_cast<float>(Engine::Screen::height); }

/// Keeps `follower` shown exactly while `leader` is (checked each frame after the updates).
class ShownWhileShown : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> leader;
    Engine::Ref<Engine::GameObject> follower;

protected:
    // Works on the objects' own active flags and calls SetActive only when they differ, so the
    // follower is not switched again every frame. If either object is gone, nothing happens.
    void LateUpdate() override {
        Engine::GameObject* lead = leader.Get();
        Engine::GameObject* follow = follower.Get();
        if (!lead || !follow) return;
        if (follow->activeSelf() != lead->activeSelf()) follow->SetActive(lead->activeSelf());
    }
};

// Builds the overlay with the level label, coins, keys, room button and settings. It needs the
// controller to exist already, and it returns the component so that BuildScene can share its coin
// panel with the meta room.
UI::States::CrossViewUI* BuildCrossView(Engine::Transform* parent, GameController* controller) {
    Engine::GameObject* root = UiChild("CrossView", parent, {ScreenW(), ScreenH()});
    Engine::GameObject* background = UiChild("Background", root->transform(), {ScreenW(), ScreenH()});
    // The background covers the whole screen, so it must not be a raycast target, or it would take
    // taps meant for what lies beneath.
    background->AddComponent<Engine::Image>()->raycastTarget = false;
    background->SetActive(false);

    Engine::GameObject* levelsPanel = UiChild("LevelsPanel", root->transform(), {400, 80});
    Place(levelsPanel, ScreenW() * 0.5f, ScreenH() - 120);
    UniversalText* levelLabel = Label("LevelLabel", levelsPanel->transform(), "LEVEL 1", {380, 70});

    Engine::GameObject* coins = UiChild("CurrencyPanel", root->transform(), {300, 80});
    Place(coins, ScreenW() - 180, ScreenH() - 60);
    coins->AddComponent<Engine::Text>();
    auto* coinLabel = coins->AddComponent<UniversalText>();
    Engine::GameObject* coinIcon = UiChild("Icon", coins->transform(), {64, 64});
    auto* panel = coins->AddComponent<Tavrick::UI::CurrencyPanel>();
    panel->_label = coinLabel;
    panel->_icon = coinIcon->AddComponent<Engine::Image>();
    Skins::AddCoinTheme(*coinIcon);

    Engine::GameObject* keys = UiChild("KeysPanel", root->transform(), {300, 80});
    Place(keys, 180, ScreenH() - 60);

    auto* openMeta = ProgramButton<Tavrick::UI::CustomButton::CustomIndicatorButton>("OpenMetaGameButton",
                                                                                    root->transform(), "ROOM");
    Place(openMeta->gameObject(), 160, ScreenH() * 0.5f);
    openMeta->_indicator = UiChild("Indicator", openMeta->transform(), {24, 24})->AddComponent<Tavrick::UI::ButtonIndicator>();

    Engine::GameObject* settingsRoot = UiChild("DropDownSettings", root->transform(), {120, 120});
    Place(settingsRoot, ScreenW() - 90, ScreenH() - 200);
    auto* settings = settingsRoot->AddComponent<Tavrick::UI::DropDownSettingsPanel>();
    settings->settingsButton = ProgramButton("SettingsButton", settingsRoot->transform(), "SETTINGS");
    settings->tapticToggle =
        ProgramButton<Tavrick::UI::CustomButton::CustomToggle>("TapticToggle", settingsRoot->transform(), "VIBRATION");
    settings->soundsToggle =
        ProgramButton<Tavrick::UI::CustomButton::CustomToggle>("SoundsToggle", settingsRoot->transform(), "SOUND");

    Engine::GameObject* fly = UiChild("FlyCoins", root->transform(), {ScreenW(), ScreenH()});
    auto* effect = fly->AddComponent<Tavrick::Effects::FlyUIElements::FlyUIElementLinearEffect>();
    // Must stay a reference: the assignments below write into the effect's own parameters, and a
    // copy would drop them.
    auto& parameters = effect->FlyParameters();
    parameters.startTarget = root->transform();
    // The coins fly from the centre of the view to the icon of the coin panel built above, which
    // is why that panel has to come first.
    parameters.flyTarget = coinIcon->transform();
    parameters.flyElementPrefab = Engine::Resources::TryLoad<Engine::Prefab>(kFlyCoin);
    parameters.duration = 0.8f;
    parameters.elementInsertTimeMultipler = 0.6f;

    auto* cross = root->AddComponent<UI::States::CrossViewUI>();
    cross->_dropDownSettings = settings;
    cross->_gameController = controller;
    cross->_keysPanel = keys;
    cross->_background = background;
    cross->_currencyPanel = panel;
    cross->_levelsPanel = levelsPanel;
    cross->_levelLabel = levelLabel;
    cross->_openMetaGameButton = openMeta;
    return cross;
}

// Builds the view with restart, skip and the progress bar. Nothing is returned, since BuildScene
// needs no link to it; the view carries its state in _state.
void BuildInGameView(Engine::Transform* parent) {
    Engine::GameObject* root = UiChild("InGame", parent, {ScreenW(), ScreenH()});
    auto* view = root->AddComponent<UI::States::InGameUI>();
    view->_state = UI::States::MainUIState::InGame;
    view->_restartButton = PlainButton("RestartButton", root->transform(), "RESTART");
    Place(view->_restartButton->gameObject(), 160, ScreenH() - 220);
    view->_skipLevelButton = PlainButton("SkipLevelButton", root->transform(), "SKIP");
    Place(view->_skipLevelButton->gameObject(), ScreenW() - 160, 160);
    Engine::GameObject* bar = UiChild("FireQuenchProgressBar", root->transform(), {600, 40});
    Place(bar, ScreenW() * 0.5f, ScreenH() - 260);
    view->fireQuenchProgressBar = bar;
    // The fill has the same 600 by 40 size as the bar, so at full size it covers the bar exactly.
    view->fillProgress = UiChild("Fill", bar->transform(), {600, 40})->AddComponent<Engine::Image>();
    view->_progressLabel = Label("ProgressLabel", bar->transform(), "0%", {200, 40});
    // Comes last, so the layout is applied to a tree whose children all exist and have their
    // initial positions.
    Tavrick::UI::ApplyLayout(*root, "InGame");
}

// Title and button hang under InnerContent rather than the root, so the view can show or hide them
// together while its own object stays active.
void BuildLevelFailedView(Engine::Transform* parent) {
    Engine::GameObject* root = UiChild("LevelFailed", parent, {ScreenW(), ScreenH()});
    auto* view = root->AddComponent<UI::States::LevelFailedUI>();
    view->_state = UI::States::MainUIState::LevelFailed;
    Engine::GameObject* inner = UiChild("InnerContent", root->transform(), {ScreenW(), ScreenH()});
    view->_innerContent = inner;
    Engine::GameObject* title = Label("Title", inner->transform(), "LEVEL FAILED", {600, 120})->gameObject();
    Place(title, ScreenW() * 0.5f, ScreenH() * 0.65f);
    view->_title = title;
    view->_restartButton = PlainButton("RestartButton", inner->transform(), "RESTART", {400, 140});
    Place(view->_restartButton->gameObject(), ScreenW() * 0.5f, ScreenH() * 0.35f);
}

// Builds the overlay that waits for the first tap. The root stays active while the tap button, the
// upgrade panel, the main-screen parts and the week panel all start hidden.
Helpers::TapToPlay1* BuildTapToPlay(Engine::Transform* parent) {
    Engine::GameObject* root = UiChild("TapToPlay", parent, {ScreenW(), ScreenH()});
    auto* overlay = root->AddComponent<Helpers::TapToPlay1>();
    // Taps on other UI do not count as the start of play.
    overlay->_checkUI = true;
    Engine::Button* tap = PlainButton("TapToPlayUI", root->transform(), std::string(GameConstants::TapToPlayLabel),
                                      {ScreenW(), ScreenH() * 0.6f});
    // The button is 60% of the screen high and centred at 40%, so on a screen 1000 pixels high it
    // spans 100 to 700, leaving the top and a strip at the bottom free.
    Place(tap->gameObject(), ScreenW() * 0.5f, ScreenH() * 0.4f);
    tap->gameObject()->SetActive(false);
    overlay->tapToPlayUI = tap->gameObject();
    // The button was deactivated just above, so the search has to include inactive objects to find
    // its label.
    overlay->label = tap->gameObject()->GetComponentInChildren<UniversalText>(true);
    // The subscription is never removed, so the handler holds a Ref and checks it on each tap
    // instead of keeping a raw pointer that could outlive the overlay.
    Engine::Ref<Helpers::TapToPlay1> ref = overlay;
    tap->onClick.SubscribeForever([ref] {
        if (Helpers::TapToPlay1* o = ref.Get()) o->Hide(true);
    });

    // The truck upgrades sit in the overlay's slot, shown with a fresh attempt of a main level.
    if (auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(kUpgradePanel)) {
        Engine::GameObject* upgrades = Engine::Instantiate(*prefab, root->transform());
        upgrades->name = "UpgradePanel";
        Place(upgrades, ScreenW() * 0.5f, ScreenH() * 0.82f);
        upgrades->SetActive(false);
        overlay->UpgradePanel = upgrades;
    }

    // The main screen's parts over the button, shown while it shows.
    Engine::GameObject* mainScreen = UiChild(kMainScreenName, root->transform(), {ScreenW(), ScreenH()});
    // Each contribution gets its own full-screen child, in registration order, so later ones are
    // placed over earlier ones.
    for (const Extra& extra : Registered().mainScreen)
        extra.build(*UiChild(extra.name.c_str(), mainScreen->transform(), {ScreenW(), ScreenH()}));
    // Sits on the overlay root, the parent of both objects, so it does not depend on the active
    // flag of the object it switches.
    auto* follow = root->AddComponent<ShownWhileShown>();
    follow->leader = tap->gameObject();
    follow->follower = mainScreen;
    // Matches the hidden tap button from the start, so the parts do not show before the first
    // LateUpdate.
    mainScreen->SetActive(false);

    Engine::GameObject* week = UiChild("WeekCounterPanel", root->transform(), {700, 160});
    Place(week, ScreenW() * 0.5f, ScreenH() * 0.75f);
    auto* weekPanel = week->AddComponent<WeekCounterPanel>();
    weekPanel->_weekTitle = Label("WeekTitle", week->transform(), "Week 1", {300, 60});
    // Days are named from 1 but stored from 0: Day1 is _days[0] and Day5 is _days[4]. Each image
    // has its own Check child.
    for (int day = 1; day <= 5; ++day) {
        Engine::GameObject* image = UiChild(("Day" + std::to_string(day)).c_str(), week->transform(), {100, 100});
        auto* dayImage = image->AddComponent<Engine::Image>();
        UiChild("Check", image->transform(), {60, 60})->AddComponent<Engine::Image>();
        weekPanel->_days.emplace_back(dayImage);
    }
    week->SetActive(false);
    overlay->_weeksPanel = weekPanel;
    return overlay;
}

// The order matters: the controller is made before the canvas because the cross view and the
// get-cat button refer to it, and the canvas children are created from back to front.
void BuildScene(Engine::Scene) {
    Engine::GameObject* light = Engine::GameObject::Create("MainLight");
    light->AddComponent<Engine::Light>()->type = Engine::LightType::Directional;

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Engine::Camera>();

    Engine::GameObject* city = Engine::GameObject::Create(kCityContainerName);
    // The contributions are children of the city container, so hiding that one object hides all
    // the scenery.
    for (const Extra& extra : Registered().city) extra.build(*Engine::GameObject::Create(extra.name, city->transform()));

    Engine::GameObject* levelsObject = Engine::GameObject::Create(kLevelsManagerName);
    auto* levels = levelsObject->AddComponent<LevelsManager>();
    // The scene's own order, used when the game data holds none.
    levels->_remoteLevels = {LevelRemoteData("Main", "")};
    for (const Extra& extra : Registered().levels)
        extra.build(*Engine::GameObject::Create(extra.name, levelsObject->transform()));

    Engine::GameObject* controllerObject = Engine::GameObject::Create(kGameControllerName);
    auto* controller = controllerObject->AddComponent<GameController>();
    // The link runs both ways; the controller gets its reference to the manager further down with
    // the others.
    levels->Game = controller;

    Engine::GameObject* canvasObject = Engine::GameObject::Create<Engine::RectTransform>(kGameCanvasName);
    canvasObject->AddComponent<Engine::Canvas>();
    // Where the canvas stands once enabled (over the screen, its centre at the screen's), so
    // what is placed below in screen pixels stays there; built at the origin, every control
    // moved half a screen up and right when the canvas took its place.
    auto* canvasRect = static_cast<Engine::RectTransform*>(canvasObject->transform());
    canvasRect->SetSizeDelta({ScreenW(), ScreenH()});
    canvasRect->SetPosition({ScreenW() * 0.5f, ScreenH() * 0.5f, 0});

    // The TAP TO PLAY overlay takes the taps that fall on no other control: it lies under the
    // level's views and their buttons (the room button, the settings), which stay pressable
    // while it shows.
    BuildTapToPlay(canvasObject->transform());

    Engine::GameObject* statesObject = UiChild(kMainUIStatesName, canvasObject->transform(), {ScreenW(), ScreenH()});
    UI::States::CrossViewUI* cross = BuildCrossView(statesObject->transform(), controller);
    BuildInGameView(statesObject->transform());
    BuildLevelFailedView(statesObject->transform());
    for (const Extra& extra : Registered().views)
        extra.build(*UiChild(extra.name.c_str(), statesObject->transform(), {ScreenW(), ScreenH()}));
    // Added after the built-in and registered views are in place under the same object. A new view
    // belongs above this line, so that it exists when this component is added.
    auto* states = statesObject->AddComponent<UI::States::MainUIStatesController>();

    // Created after the states object, so it lies over the level's views; the meta room, created
    // later still, lies over this one.
    Engine::GameObject* getCat = UiChild("GetCatView", canvasObject->transform(), {ScreenW(), ScreenH()});
    Engine::Button* getCatButton = PlainButton("GetCatButton", getCat->transform(), "GET", {400, 140});
    Place(getCatButton->gameObject(), ScreenW() * 0.5f, ScreenH() * 0.3f);
    Engine::Ref<GameController> controllerRef = controller;
    getCatButton->onClick.SubscribeForever([controllerRef] {
        if (GameController* c = controllerRef.Get()) c->AfterGetCat(true);
    });
    getCat->SetActive(false);

    // The meta room over the level, counting with the overlay's coin panel.
    Game::MetaRoom::MetaRoomController* metaRoom = nullptr;
    // The meta room is optional. Without the template, or without the component on it, metaRoom
    // stays null and the controller is given null.
    if (auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(Game::MetaRoom::kControllerTemplate)) {
        Engine::GameObject* room = Engine::Instantiate(*prefab, canvasObject->transform());
        room->name = "MetaRoom";
        metaRoom = room->GetComponent<Game::MetaRoom::MetaRoomController>();
        if (metaRoom) metaRoom->_currencyPanel = cross->GetCurrencyPanel();
    }

    Engine::GameObject* confettiObject = Engine::GameObject::Create("Confetti");
    auto* confetti = confettiObject->AddComponent<Effects::CircleAreaBaseConfettiController>();
    confetti->_confettiPrefab = Engine::Resources::TryLoad<Engine::Prefab>(kConfettiBurst);
    confetti->_maxParticles = 6;

    Game::MetaRoom::MoveCat* cat = nullptr;
    // Also optional, and created outside the canvas as an object of the scene itself. Cat stays
    // null if the template or its component is absent.
    if (auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(Game::MetaRoom::kLevelCatTemplate)) {
        Engine::GameObject* catObject = Engine::Instantiate(*prefab);
        catObject->name = "LevelCat";
        cat = catObject->GetComponent<Game::MetaRoom::MoveCat>();
    }

    controller->_mainLight = light;
    controller->_cityContainer = city;
    controller->_levelsManager = levels;
    controller->_mainUiStates = states;
    controller->GetCatView = getCat;
    controller->_confettiController = confetti;
    controller->_metaGameController = metaRoom;
    controller->Cat = cat;

    // Built last, so these contributions find the finished scene with the controller's references
    // already set.
    for (const Extra& extra : Registered().objects) extra.build(*Engine::GameObject::Create(extra.name));
}

}  // namespace

// Takes effect the next time the scene is built; a scene already standing is not changed. The same
// holds for the four functions below, each with its own list, so one name may be used in several
// lists.
void AddGameSceneLevel(std::string name, GameSceneBuilder build) {
    AddOrReplace(Registered().levels, std::move(name), std::move(build));
}

void AddGameSceneView(std::string name, GameSceneBuilder build) {
    AddOrReplace(Registered().views, std::move(name), std::move(build));
}

void AddGameSceneCity(std::string name, GameSceneBuilder build) {
    AddOrReplace(Registered().city, std::move(name), std::move(build));
}

void AddGameSceneMainScreen(std::string name, GameSceneBuilder build) {
    AddOrReplace(Registered().mainScreen, std::move(name), std::move(build));
}

void AddGameSceneObject(std::string name, GameSceneBuilder build) {
    AddOrReplace(Registered().objects, std::move(name), std::move(build));
}

// Empties all five lists at once and destroys the stored builders, so one test's contributions do
// not reach the next. Objects already built stay as they are.
void ResetGameSceneForTests() { Registered() = {}; }

// Has to run before the scene is loaded: the scene must be known by then, and the confetti and
// fly-coin lookups during the build would otherwise find nothing.
void RegisterGameScene() {
    Engine::Resources::RegisterPrefab(kConfettiBurst, [](Engine::GameObject& root) {
        root.AddComponent<Engine::ParticleSystem>();
    });
    Tavrick::UI::RegisterUiPrefab(kFlyCoin, [](Engine::GameObject& root) { root.AddComponent<Engine::Image>(); });
    Engine::SceneManager::RegisterScene(1, kGameSceneName, BuildScene);
}

}  // namespace Tavrick::Game::Levels
