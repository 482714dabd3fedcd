/*
 * Builds the cheat interface in code and hooks it into the game scene. RegisterCheats registers
 * BuildCheatsPanel as the template under `kCheatsPanelPath` and adds a scene object whose callback
 * makes a canvas and calls AddCheatsEntry. The entry loads that template by the same path and
 * hands it to the opener, which makes the panel when the toggle is first switched on. Buttons get
 * their action in two ways: Wire binds a click to a method, or a component derived from
 * `ButtonClickListener` brings its own handler.
 */
#include "support/cheats/CheatsRegistration.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/EnumNames.h"
#include "game/levels/flow/GameScene.h"
#include "game/levels/progression/LevelType.h"
#include "support/cheats/AddCustomCheatsPanel.h"
#include "support/cheats/ButtonAddCurrencyCheat.h"
#include "support/cheats/CheatButtons.h"
#include "support/cheats/CheatsPanel.h"
#include "support/cheats/ConsoleCheats.h"
#include "support/cheats/DisableAdsOnceCheat.h"
#include "support/cheats/VersionLabels.h"
#include "support/debug/ChangeTimeScale.h"
#include "support/debug/DebugMemoryCounter.h"
#include "support/debug/EnableInDebugAndProductionBuild.h"
#include "ui/helpers/UiPrefabs.h"

namespace Tavrick::Cheats {

namespace {

Engine::Text* TextChild(const char* name, Engine::Transform* parent, Engine::Vector2 size = {300, 50}) {
    return UI::UiChild(name, parent, size)->AddComponent<Engine::Text>();
}

Engine::InputField* FieldChild(const char* name, Engine::Transform* parent) {
    Engine::GameObject* go = UI::UiChild(name, parent, {300, 60});
    go->AddComponent<Engine::Image>();
    auto* field = go->AddComponent<Engine::InputField>();
    field->textComponent = TextChild("Text", go->transform(), {280, 50});
    return field;
}

// The name serves twice, as the object's name and as the visible label. The label is the button's
// first child, and the time-scale button depends on that position.
Engine::Button* ButtonChild(const char* name, Engine::Transform* parent) {
    Engine::GameObject* go = UI::UiChild(name, parent, {300, 60});
    go->AddComponent<Engine::Image>();
    TextChild("Label", go->transform(), {280, 50})->SetText(name);
    return go->AddComponent<Engine::Button>();
}

// The options are left empty: BuildCheatsPanel adds the level kinds itself, and
// ButtonAddCurrencyCheat fills its own list when enabled.
Engine::Dropdown* DropdownChild(const char* name, Engine::Transform* parent) {
    Engine::GameObject* go = UI::UiChild(name, parent, {300, 60});
    go->AddComponent<Engine::Image>();
    auto* dropdown = go->AddComponent<Engine::Dropdown>();
    dropdown->captionText = TextChild("Label", go->transform(), {280, 50});
    return dropdown;
}

// Binds a click to a method without arguments. The subscription has no handle to end it, so the
// lambda keeps a Ref and not the bare pointer: a click after the target is gone finds null and
// does nothing.
template <class T>
void Wire(Engine::Button* button, T* target, void (T::*operation)()) {
    Engine::Ref<T> ref = target;
    button->onClick.SubscribeForever([ref, operation] {
        if (T* t = ref.Get()) (t->*operation)();
    });
}

// Fills the given root with the whole panel. The controls become its children, and the
// `CheatsPanel` on the root receives references to the ones it reads.
void BuildCheatsPanel(Engine::GameObject& root) {
    Engine::Transform* t = root.transform();
    root.AddComponent<Engine::Image>();
    auto* panel = root.AddComponent<CheatsPanel>();
    panel->_levelField = FieldChild("LevelField", t);
    Engine::Dropdown* kinds = DropdownChild("LevelType", t);
    std::vector<std::string> kindNames;
    // GotoLevel casts the chosen index to `LevelType`, so the members must be listed in the order
    // of their values, counting from 0.
    for (const auto& m : EnumMembers<LevelType>()) kindNames.emplace_back(m.name);
    kinds->AddOptions(kindNames);
    panel->_levelType = kinds;
    Wire(ButtonChild("GotoLevel", t), panel, &CheatsPanel::GotoLevel);
    Wire(ButtonChild("CompleteLevel", t), panel, &CheatsPanel::CompleteLevel);
    Wire(ButtonChild("CollectChestRoomKey", t), panel, &CheatsPanel::CollectChestRoomKey);
    Wire(ButtonChild("ClearAll", t), panel, &CheatsPanel::ClearAll);
    Wire(ButtonChild("ThrowTextException", t), panel, &CheatsPanel::ThrowTextException);
    panel->_steeringFactor = FieldChild("SteeringFactor", t);
    Engine::GameObject* toggle = UI::UiChild("TapticType", t, {60, 60});
    toggle->AddComponent<Engine::Image>();
    panel->_tapticType = toggle->AddComponent<Engine::Toggle>();
    panel->_moveTruckTapticDelay = FieldChild("MoveTruckTapticDelay", t);
    panel->_fireWaterTapticDelay = FieldChild("FireWaterTapticDelay", t);

    Engine::Button* addCurrency = ButtonChild("AddCurrency", t);
    auto* currencyCheat = addCurrency->gameObject()->AddComponent<UI::ButtonAddCurrencyCheat>();
    currencyCheat->_currencyDropdown = DropdownChild("Currency", t);
    currencyCheat->_currencyInputField = FieldChild("CurrencyAmount", t);
    // These buttons get no Wire call, since each added component carries its action in
    // OnButtonClick.
    ButtonChild("AdsDebugger", t)->gameObject()->AddComponent<UI::ButtonAdsDebugger>();
    ButtonChild("ClearCache", t)->gameObject()->AddComponent<UI::ButtonClearCache>();
    ButtonChild("ClearPlayerPrefs", t)->gameObject()->AddComponent<UI::ButtonClearPlayerPrefs>();
    ButtonChild("DeleteSave", t)->gameObject()->AddComponent<UI::ButtonDeleteSave>();
    ButtonChild("ShowConsole", t)->gameObject()->AddComponent<UI::ButtonShowVarloConsole>();
    Engine::Button* disableAds = ButtonChild("DisableAds", t);
    Wire(disableAds, disableAds->gameObject()->AddComponent<DisableAdsOnceCheat>(), &DisableAdsOnceCheat::Disable);
    Engine::Button* timeScale = ButtonChild("TimeScale", t);
    auto* changeTimeScale = timeScale->gameObject()->AddComponent<Debuging::ChangeTimeScale>();
    // Child 0 is the "Label" text that ButtonChild made. Adding another child before it would
    // break this lookup.
    changeTimeScale->_buttonLabel = timeScale->gameObject()->transform()->GetChild(0)->GetComponent<Engine::Text>();
    Wire(timeScale, changeTimeScale, &Debuging::ChangeTimeScale::SetTimeScale);

    TextChild("BuildNumber", t)->gameObject()->AddComponent<UI::BuildNumberLabel>();
    TextChild("FBVersion", t)->gameObject()->AddComponent<UI::FBVersionLabel>();
    TextChild("Memory", t)->gameObject()->AddComponent<Debuging::DebugMemoryCounter>();
}

}  // namespace

void RegisterCheats() {
    // The template has to be registered before AddCheatsEntry loads it by this path.
    UI::RegisterUiPrefab(kCheatsPanelPath, BuildCheatsPanel);
    // Over the game's own interface, on a canvas of its own.
    Game::Levels::AddGameSceneObject("Cheats", [](Engine::GameObject& object) {
        // The canvas is created with a `RectTransform`, as the entry below is laid out by anchors
        // relative to its parent.
        Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("CheatsCanvas", object.transform());
        auto* c = canvas->AddComponent<Engine::Canvas>();
        c->overrideSorting = true;
        c->sortingOrder = 1000;
        AddCheatsEntry(*canvas->transform());
    });
}

// Builds the toggle, the holder and the opener under the given canvas and returns their common
// parent. The panel itself is not made here, only its template is loaded.
Engine::GameObject* AddCheatsEntry(Engine::Transform& canvas) {
    Engine::GameObject* entry = UI::UiChild("CheatsEntry", &canvas, {0, 0});
    auto* entryRect = static_cast<Engine::RectTransform*>(entry->transform());
    // With the anchors at opposite corners, the size counts as an addition to the canvas size, so
    // the {0, 0} above makes the entry exactly as large as the canvas.
    entryRect->SetAnchorMin({0, 0});
    entryRect->SetAnchorMax({1, 1});
    entry->AddComponent<Debuging::EnableInDebugAndProductionBuild>();
    entry->AddComponent<Debuging::VarloCurrencyAddCheats>();
    Engine::GameObject* holder = UI::UiChild("CheatsHolder", entry->transform(), {800, 1100});
    auto* opener = entry->AddComponent<AddCustomCheatsPanel>();
    opener->_holder = static_cast<Engine::RectTransform*>(holder->transform());
    opener->_cheatPanelPrefab = Engine::Resources::Load<Engine::Prefab>(kCheatsPanelPath);
    // In the top-left corner, clear of the game's own controls.
    Engine::GameObject* toggleGo = UI::UiChild("CheatsToggle", entry->transform(), {80, 80});
    auto* toggleRect = static_cast<Engine::RectTransform*>(toggleGo->transform());
    toggleRect->SetAnchorMin({0, 1});
    toggleRect->SetAnchorMax({0, 1});
    toggleRect->SetPivot({0, 1});
    // Anchor and pivot are both the top-left corner, so this is the gap between the two corners:
    // 10 to the right and, as y grows upwards, 10 down.
    toggleRect->SetAnchoredPosition({10, -10});
    toggleGo->AddComponent<Engine::Image>();
    auto* toggle = toggleGo->AddComponent<Engine::Toggle>();
    // The toggle starts off to match the panel, which does not exist yet; no notification is sent.
    toggle->SetIsOnWithoutNotify(false);
    // Held as a Ref for the same reason as in Wire, which cannot be used here because TogglePanel
    // takes the toggle's state as an argument.
    Engine::Ref<AddCustomCheatsPanel> ref = opener;
    toggle->onValueChanged.SubscribeForever([ref](bool show) {
        if (AddCustomCheatsPanel* o = ref.Get()) o->TogglePanel(show);
    });
    return entry;
}

}  // namespace Tavrick::Cheats
