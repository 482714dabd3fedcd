/*
 * Builds the level-complete screen in code. Small helpers make labels, buttons, panels and the
 * roulette; `BuildLevelCompleteView` arranges them below one content object and stores them in the
 * fields through which `LevelCompleteUI` drives them later. Positions are shares of the screen's
 * size, and parts that belong to a certain moment are created inactive. `RegisterLevelComplete`
 * registers the card template before it adds the view, because building the roulette looks that
 * template up by name.
 */
#include "game/levels/complete/LevelCompleteScene.h"

#include <string>

#include "economy/metaroom/MetaRoomTemplates.h"
#include "economy/metaroom/gift/UnlockMetaElementPromo.h"
#include "economy/skins/themes/ThemedObjects.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/complete/LevelCompleteUI.h"
#include "game/levels/complete/RouletteElement.h"
#include "game/levels/complete/RouletteScript.h"
#include "game/levels/flow/GameScene.h"
#include "game/levels/overlay/WeekCounterPanel.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Levels {

namespace {

using Tavrick::UI::UiChild;
using Tavrick::UI::CustomButton::CustomButton;

float ScreenW() { return static_cast<float>(Engine::Screen::width); }
float ScreenH() { return static_cast<float>(Engine::Screen::height); }

// Sets the position itself, not an offset from the parent as `SetLocalPosition` does for the
// advertisement mark, so callers pass screen coordinates at whatever depth the object hangs.
void Place(Engine::GameObject* go, float x, float y) { go->transform()->SetPosition({x, y, 0}); }

// Carries the engine's text alone, for fields that hold an `Engine::Text`. Button captions also
// get a `UniversalText`, which `ProgramButton` looks up for its label.
Engine::Text* EngineLabel(const char* name, Engine::Transform* parent, const std::string& text, Engine::Vector2 size) {
    auto* label = UiChild(name, parent, size)->AddComponent<Engine::Text>();
    label->SetText(text);
    return label;
}

Engine::Button* PlainButton(const char* name, Engine::Transform* parent, const std::string& text,
                            Engine::Vector2 size = {300, 100}) {
    Engine::GameObject* go = UiChild(name, parent, size);
    go->AddComponent<Engine::Image>();
    // The caption leaves a margin of 10 on each side: a button of 300 by 100 gets a label of 280
    // by 80.
    Engine::GameObject* label = UiChild("Label", go->transform(), {size.x - 20, size.y - 20});
    label->AddComponent<Engine::Text>();
    label->AddComponent<Tavrick::UI::UniversalText>()->SetText(text);
    return go->AddComponent<Engine::Button>();
}

// Puts a `CustomButton` on top of a plain button and wires its parts by hand, since no prefab
// supplies them.
CustomButton* ProgramButton(const char* name, Engine::Transform* parent, const std::string& text, bool icon) {
    Engine::Button* selectable = PlainButton(name, parent, text);
    auto* button = selectable->gameObject()->AddComponent<CustomButton>();
    button->_button = selectable;
    button->_label = selectable->gameObject()->GetComponentInChildren<Tavrick::UI::UniversalText>(true);
    if (icon) {
        // The advertisement mark beside the caption; it never takes the press itself.
        Engine::GameObject* mark = UiChild("AdsIcon", selectable->transform(), {40, 40});
        mark->AddComponent<Engine::Image>()->raycastTarget = false;
        auto* markSelectable = mark->AddComponent<Engine::Selectable>();
        button->_icon = markSelectable;
        mark->transform()->SetLocalPosition({-120, 0, 0});
    }
    return button;
}

// At 140 wide, five cards fill the roulette's window of 700. The amount starts empty because a
// card's content is not known when the template is built.
void BuildCard(Engine::GameObject& root) {
    static_cast<Engine::RectTransform*>(root.transform())->SetSizeDelta({140, 140});
    root.AddComponent<Engine::Image>()->raycastTarget = false;
    auto* card = root.AddComponent<Roulette::RouletteElement>();
    card->Icon = UiChild("Icon", root.transform(), {100, 100})->AddComponent<Engine::Image>();
    card->text = EngineLabel("Amount", root.transform(), "", {120, 50});
}

Roulette::RouletteScript* BuildRoulette(Engine::Transform* parent) {
    // A window of five cards; the marker at its centre.
    Engine::GameObject* root = UiChild("Roulette", parent, {700, 160});
    // Stays hidden until `SetRouletteVisible` switches it on together with its stop button.
    root->SetActive(false);
    Engine::GameObject* strip = UiChild("Strip", root->transform(), {0, 0});
    auto* stripRect = static_cast<Engine::RectTransform*>(strip->transform());
    // Anchors at opposite corners with a zero size difference stretch the strip over its parent,
    // here 700 by 160.
    stripRect->SetAnchorMin({0, 0});
    stripRect->SetAnchorMax({1, 1});
    stripRect->SetSizeDelta({0, 0});
    auto* row = strip->AddComponent<Engine::HorizontalLayoutGroup>();
    // The row decides positions but not sizes, so the cards keep the 140 by 140 of their template.
    // They are lined up from the left edge.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = Engine::TextAnchor::MiddleLeft;
    Engine::GameObject* marker = UiChild("Marker", root->transform(), {8, 180});
    marker->AddComponent<Engine::Image>()->raycastTarget = false;
    auto* roulette = root->AddComponent<Roulette::RouletteScript>();
    roulette->Amounts = {10, 20, 30, 40, 50};
    roulette->ElementPref = Engine::Resources::TryLoad<Engine::Prefab>(kRouletteCardTemplate);
    roulette->rectTransform = stripRect;
    roulette->StopPoint = marker->transform();
    return roulette;
}

// Created inactive; `OnInnerStateChanged` shows the panel while its state lasts.
Engine::GameObject* Panel(const char* name, Engine::Transform* parent, const std::string& text, float y) {
    Engine::GameObject* panel = UiChild(name, parent, {700, 200});
    EngineLabel("Title", panel->transform(), text, {600, 80});
    Place(panel, ScreenW() * 0.5f, y);
    panel->SetActive(false);
    return panel;
}

Tavrick::Game::UI::Promo::UnlockMetaElementPromo* GiftPanel(const char* address, const char* name, Engine::Transform* parent) {
    auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(address);
    // Without a template the result is null and the view's field stays empty. `LevelCompleteUI`
    // tests both unlock panels before using them, so the screen works without them.
    if (!prefab) return nullptr;
    Engine::GameObject* panel = Engine::Instantiate(*prefab, parent);
    panel->name = name;
    Place(panel, ScreenW() * 0.5f, ScreenH() * 0.5f);
    panel->SetActive(false);
    return panel->GetComponent<Tavrick::Game::UI::Promo::UnlockMetaElementPromo>();
}

}  // namespace

// The parts are made from the window upward and hang below a content object of the screen's size.
// Heights are shares of the screen: at 1920 the header lies at 1689.6 (0.88) and the skip button
// at 326.4 (0.17).
void BuildLevelCompleteView(Engine::GameObject& root) {
    using Tavrick::UI::States::LevelCompleteUI;
    const float w = ScreenW(), h = ScreenH();
    auto* view = root.AddComponent<LevelCompleteUI>();
    view->_state = Tavrick::UI::States::MainUIState::LevelComplete;
    Engine::Transform* inner = UiChild("InnerContent", root.transform(), {w, h})->transform();
    // `OpenChestRoom` also uses this object as the parent of the chest-room screen.
    view->_innerContent = inner->gameObject();

    // The window behind the screen's parts, in the active window theme; it takes no taps.
    Engine::GameObject* window = UiChild("Window", inner, {900, 1500});
    window->AddComponent<Engine::Image>()->raycastTarget = false;
    Skins::AddWindowTheme(*window);

    Engine::GameObject* header = UiChild("DefaultHeader", inner, {700, 120});
    Place(header, w * 0.5f, h * 0.88f);
    view->_defaultHeader = header;
    view->_defaultHeaderTitle = EngineLabel("Title", header->transform(), LevelCompleteUI::DefaultTitle, {600, 100});
    Skins::AddTitleTheme(*view->_defaultHeaderTitle->gameObject());

    Engine::GameObject* week = UiChild("WeekCounterPanel", inner, {700, 160});
    Place(week, w * 0.5f, h * 0.75f);
    auto* weekPanel = week->AddComponent<WeekCounterPanel>();
    Engine::GameObject* weekTitle = UiChild("WeekTitle", week->transform(), {300, 60});
    weekTitle->AddComponent<Engine::Text>();
    weekPanel->_weekTitle = weekTitle->AddComponent<Tavrick::UI::UniversalText>();
    // The images are added in the order of the days, so index 0 of `_days` is `Day1` and index 4
    // is `Day5`.
    for (int day = 1; day <= 5; ++day) {
        Engine::GameObject* image = UiChild(("Day" + std::to_string(day)).c_str(), week->transform(), {100, 100});
        auto* dayImage = image->AddComponent<Engine::Image>();
        dayImage->raycastTarget = false;
        UiChild("Check", image->transform(), {60, 60})->AddComponent<Engine::Image>()->raycastTarget = false;
        weekPanel->_days.emplace_back(dayImage);
    }
    view->_weeksPanel = weekPanel;

    Engine::GameObject* amount = UiChild("AmountArea", inner, {400, 100});
    Place(amount, w * 0.5f, h * 0.62f);
    view->coinsRewardAmountArea = amount;
    // Left empty here; `SetAmountText` fills it, for example with "+50".
    view->coinsRewardAmountText = EngineLabel("Amount", amount->transform(), "", {300, 80});
    // The reward's coin in the active coin theme.
    Engine::GameObject* coin = UiChild("CoinIcon", amount->transform(), {80, 80});
    coin->AddComponent<Engine::Image>()->raycastTarget = false;
    Skins::AddCoinTheme(*coin);

    // Both panels share the middle of the screen. They do not overlap in use, because each belongs
    // to a different inner state.
    view->_weekEndReward = Panel("WeekEndReward", inner, "WEEK IS OVER", h * 0.5f);
    view->_bonusLevelReward = Panel("BonusLevelReward", inner, "BONUS LEVEL", h * 0.5f);
    view->_unlockElementReward = GiftPanel(MetaRoom::kGiftViewTemplate, "UnlockElementReward", inner);
    view->_unlockElementFrimGiftReward = GiftPanel(MetaRoom::kGiftBoxViewTemplate, "UnlockElementGiftReward", inner);

    // The stop button is a sibling of the roulette, not its child, so hiding the roulette does not
    // hide it. The roulette keeps the button component and the view keeps its object, which
    // `SetRouletteVisible` switches along with the roulette.
    Roulette::RouletteScript* roulette = BuildRoulette(inner);
    Place(roulette->gameObject(), w * 0.5f, h * 0.45f);
    view->Roulette = roulette;
    Engine::Button* stop = PlainButton("StopButton", inner, "STOP");
    Place(stop->gameObject(), w * 0.5f, h * 0.3f);
    stop->gameObject()->SetActive(false);
    roulette->stopButton = stop;
    view->StopButton = stop->gameObject();

    CustomButton* rewarded = ProgramButton("RewardedButton", inner, "X2", true);
    // Shares its place with the stop button: `NormalEntry` shows at most one of the two, and a
    // promotion hides the roulette before it shows this one.
    Place(rewarded->gameObject(), w * 0.5f, h * 0.3f);
    view->_rewardedButton = rewarded;
    CustomButton* skip = ProgramButton("SkipButton", inner, LevelCompleteUI::ClaimLabel, false);
    Place(skip->gameObject(), w * 0.5f, h * 0.17f);
    // Hidden until the delayed reveal, so that the rewarded offer stands alone at first.
    skip->gameObject()->SetActive(false);
    view->_skipButton = skip;

    view->_chestRoomPrefab = Engine::Resources::TryLoad<Engine::Prefab>(kChestRoomScreenTemplate);
    // Comes last, when the parts it is to arrange exist.
    Tavrick::UI::ApplyLayout(root, "LevelComplete");
}

// The card goes first: building the view loads this template, and without it `ElementPref` would
// be empty.
void RegisterLevelComplete() {
    Tavrick::UI::RegisterUiPrefab(kRouletteCardTemplate, BuildCard);
    AddGameSceneView(kLevelCompleteViewName, BuildLevelCompleteView);
}

}  // namespace Tavrick::Game::Levels
