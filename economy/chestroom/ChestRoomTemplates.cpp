/*
 * Builds the chest-room screen piece by piece and hands that recipe to the UI prefab registry
 * under the screen's template address. The small helpers each create one child object and return
 * the component the builder needs, and the builder stores those in the ChestRoomUI it added to the
 * root. The chests are the exception: they are left in the tree for ChestRoomUI::Awake to find.
 * Prize icons, button callbacks and the fly target are set later by ChestRoomUI, so the recipe
 * holds layout and wiring but no game state.
 */
#include "economy/chestroom/ChestRoomTemplates.h"

#include <algorithm>
#include <string>

#include "economy/chestroom/ChestRoomKeysPanel.h"
#include "economy/chestroom/ChestRoomUI.h"
#include "economy/chestroom/ChestSlot.h"
#include "economy/skins/themes/ThemedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/EnabledFollowers.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::ChestRoom {

namespace {

using Tavrick::UI::UiChild;
using Tavrick::UI::CustomButton::CustomButton;

// With the gap of 20 between chests the grid step is 200 units, so three columns fill the 600-wide
// "Chests" area.
constexpr float kSlotSize = 180.0f;
constexpr int kColumns = 3;

CustomButton* MakeButton(const char* name, Engine::Transform* parent) {
    Engine::GameObject* go = UiChild(name, parent, {280, 90});
    go->AddComponent<Engine::Image>();
    auto* selectable = go->AddComponent<Engine::Button>();
    auto* button = go->AddComponent<CustomButton>();
    button->_button = selectable;
    Engine::GameObject* label = UiChild("Label", go->transform(), {260, 80});
    label->AddComponent<Engine::Text>()->raycastTarget = false;
    label->AddComponent<UI::UniversalText>();
    return button;
}

Engine::Image* Picture(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    auto* image = UiChild(name, parent, size)->AddComponent<Engine::Image>();
    image->raycastTarget = false;
    return image;
}

// Column 1 is the middle one, hence the minus 1.0: chest 5 has row 1 and column 2 and lands at
// (200, -200), chest 0 at (-200, 0). That offset centres exactly three columns and must change
// with kColumns. ChestRoomUI::OnPointerClick compares the object hit with the slot's own object,
// so a child added here that takes raycasts would swallow taps.
ChestSlot* MakeSlot(int index, Engine::Transform* parent) {
    const std::string name = "Chest" + std::to_string(index);
    Engine::GameObject* go = UiChild(name.c_str(), parent, {kSlotSize, kSlotSize});
    const int row = index / kColumns, column = index % kColumns;
    static_cast<Engine::RectTransform*>(go->transform())
        ->SetAnchoredPosition({(static_cast<float>(column) - 1.0f) * (kSlotSize + 20.0f),
                               -static_cast<float>(row) * (kSlotSize + 20.0f)});
    // The slot itself takes the tap: its pictures let it through.
    go->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 1, 1, 0));
    auto* slot = go->AddComponent<ChestSlot>();
    slot->_chestIcon = Picture("ChestIcon", go->transform(), {kSlotSize, kSlotSize});
    slot->_prizeSlot = static_cast<Engine::RectTransform*>(UiChild("PrizeSlot", go->transform(), {120, 120})->transform());
    Engine::GameObject* count = UiChild("Count", go->transform(), {kSlotSize, 40});
    count->AddComponent<Engine::Text>()->raycastTarget = false;
    slot->_countLabel = count->AddComponent<UI::UniversalText>();
    return slot;
}

void BuildScreen(Engine::GameObject& root, int slots, int keys) {
    auto* screen = root.AddComponent<ChestRoomUI>();
    // The room's window in the active window theme, behind everything; it takes no taps.
    Engine::GameObject* window = UiChild("Window", root.transform(), {1000, 1700});
    window->AddComponent<Engine::Image>()->raycastTarget = false;
    Skins::AddWindowTheme(*window);
    Engine::GameObject* chests = UiChild("Chests", root.transform(), {kColumns * (kSlotSize + 20.0f), 900});
    for (int i = 0; i < slots; ++i) MakeSlot(i, chests->transform());

    Engine::GameObject* keyRow = UiChild("Keys", root.transform(), {400, 80});
    auto* panel = keyRow->AddComponent<ChestRoomKeysPanel>();
    // One icon per key of a single full room, not per chest: a reopen fills the same icons again.
    for (int i = 0; i < keys; ++i) {
        const std::string name = "Key" + std::to_string(i);
        Engine::Image* icon = Picture(name.c_str(), keyRow->transform(), {64, 64});
        auto* grey = icon->gameObject()->AddComponent<Effects::GrayscaleUI>();
        grey->_image = icon;
        panel->_keys.emplace_back(grey);
    }
    screen->_chestKeysPanel = panel;

    Engine::GameObject* best = UiChild("BestReward", root.transform(), {300, 300});
    // The prize slot and the collected mark are children of this area, so hiding it hides both.
    screen->_bestRewardArea = best;
    screen->_mainRewardSlot = static_cast<Engine::RectTransform*>(UiChild("MainRewardSlot", best->transform(), {160, 160})->transform());
    screen->_bestRewardCollected = Picture("Collected", best->transform(), {80, 80})->gameObject();

    Engine::GameObject* offer = UiChild("RewardArea", root.transform(), {600, 200});
    screen->_rewardButtonArea = offer;
    screen->_openForRewardButton = MakeButton("OpenForReward", offer->transform());
    // Placed under the root, not under the offer area, so ChestRoomUI::ShowOffer has to switch it
    // separately.
    screen->_noThanksButton = MakeButton("NoThanks", root.transform());

    Engine::GameObject* fly = UiChild("Fly", root.transform(), {1080, 1920});
    fly->AddComponent<Engine::Canvas>();
    auto* effect = fly->AddComponent<Effects::FlyUIElements::FlyUIElementLinearEffect>();
    auto& parameters = effect->FlyParameters();
    parameters.flyElementPrefab = Engine::Resources::TryLoad<Engine::Prefab>("Currency/Coins");
    parameters.duration = 0.8f;
    parameters.elementInsertTimeMultipler = 0.6f;
    // The effect has no start or target yet: ChestRoomUI::Init sets the target from the currency
    // panel, and OpenSlot sets the start for each flight.
    screen->_flyElementEffect = effect;
    // The reopen offer and the way out stand apart, below the chests.
    UI::ApplyLayout(root, "ChestRoom");
}

}  // namespace

// Three keys and two reopens give 3 * (1 + 2) = 9 chests; ten keys and nine reopens would give 100
// and are cut to 64. A key count below 1 counts as 1 and a negative reopen count as 0, so the
// result is at least 1.
int ChestSlotsFor(int minKeysToOpen, int maxReopenCount) {
    const long slots = static_cast<long>(std::max(minKeysToOpen, 1)) * (1L + std::max(maxReopenCount, 0));
    return static_cast<int>(std::min<long>(slots, kMaxChestSlots));
}

// Clamped here as well, since callers may pass counts that did not come from ChestSlotsFor. At
// least one chest must exist: ChestRoomUI takes a screen without slots as fully opened. The
// builder captures both counts by value, so it does not depend on this call's locals.
void RegisterChestRoomTemplates(int slots, int keys) {
    slots = std::clamp(slots, 1, kMaxChestSlots);
    keys = std::clamp(keys, 1, kMaxChestSlots);
    UI::RegisterUiPrefab(kChestRoomScreenTemplate,
                         [slots, keys](Engine::GameObject& root) { BuildScreen(root, slots, keys); });
}

}  // namespace Tavrick::ChestRoom
