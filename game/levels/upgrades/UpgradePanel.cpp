/*
 * Builds the two upgrade buttons of the overlay in code. BuildUpgradePanel picks the ids and
 * places the buttons, while BuildUpgradeButton creates each one's labels and faces and hands them
 * to an `UpgradeObject`, which later decides what shows. The nesting matters: the hint is
 * positioned by climbing from the price text to the stand two levels up.
 */
#include "game/levels/upgrades/UpgradePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/data/IGameData.h"
#include "game/levels/upgrades/UpgradeObject.h"

namespace Tavrick::Game::Levels {

namespace {

// Creates the object with a `RectTransform` from the start, which is what makes the static cast
// below valid.
Engine::GameObject* Ui(const std::string& name, Engine::Transform* parent, Engine::Vector2 at = {},
                       Engine::Vector2 size = {100, 40}) {
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
    auto* rect = static_cast<Engine::RectTransform*>(go->transform());
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return go;
}

Engine::Text* Label(const std::string& name, Engine::Transform* parent, Engine::Vector2 at) {
    return Ui(name, parent, at)->AddComponent<Engine::Text>();
}

}  // namespace

std::string SpeedUpgradeId() {
    // With ids "FIRE HOSE" and "ENGINE" in the data this returns "ENGINE"; data order decides when
    // several others exist.
    if (IGameData* data = ServiceLocator::Get<IGameData>(true))
        for (const UpgradeModel& m : data->GetUpgrades())
            if (m.Id != FireHoseUpgradeId) return m.Id;
    return DefaultSpeedUpgradeId;
}

UpgradeObject* BuildUpgradeButton(Engine::GameObject& parent, const std::string& id) {
    Engine::GameObject* go = Ui("Upgrade " + id, parent.transform(), {}, {220, 240});
    go->AddComponent<Engine::Image>();
    auto* button = go->AddComponent<Engine::Button>();
    auto* upgrade = go->AddComponent<UpgradeObject>();
    upgrade->Id = id;
    Label("Title", go->transform(), {0, 90})->SetText(id);
    upgrade->LvlText = Label("Level", go->transform(), {0, 50});
    // The stand holds only the price face; the free and maximum faces sit beside it at the same
    // place and size, so they cover the same spot.
    Engine::GameObject* stand = Ui("PriceStand", go->transform(), {0, -70}, {180, 60});
    Engine::GameObject* priceFace = Ui("PricePanel", stand->transform(), {}, {180, 60});
    upgrade->PricePanel = priceFace;
    upgrade->PriceText = Label("Price", priceFace->transform(), {20, 0});
    Engine::GameObject* freeFace = Ui("FreePanel", go->transform(), {0, -70}, {180, 60});
    Label("Free", freeFace->transform(), {})->SetText("FREE");
    upgrade->FreePanel = freeFace;
    Engine::GameObject* maxFace = Ui("MaxPanel", go->transform(), {0, -70}, {180, 60});
    Label("Max", maxFace->transform(), {})->SetText("MAX");
    upgrade->MaxPanel = maxFace;
    upgrade->MoveFromPoint = static_cast<Engine::RectTransform*>(Ui("AddFrom", go->transform(), {0, 20})->transform());
    upgrade->MoveTime = 1.0f;
    upgrade->MoveSpeed = 100.0f;
    Engine::Text* add = Label("Add", go->transform(), {0, 20});
    // Kept inactive because it is only a template: each purchase copies its font, colour and
    // rectangle into a new label.
    add->gameObject()->SetActive(false);
    upgrade->AddPrefab = add;
    Engine::GameObject* hint = Ui("Hint", go->transform(), {}, {80, 80});
    hint->AddComponent<Engine::Image>();
    // Hidden until the upgrade finds that the first level can be paid for.
    hint->SetActive(false);
    upgrade->Helper = hint;
    // The subscription is never removed, so the handler goes through a reference and does nothing
    // once the upgrade is gone.
    Engine::Ref<UpgradeObject> self(upgrade);
    button->onClick.SubscribeForever([self] {
        if (UpgradeObject* u = self.Get()) u->OnClick();
    });
    return upgrade;
}

void BuildUpgradePanel(Engine::GameObject& panel) {
    UpgradeObject* speed = BuildUpgradeButton(panel, SpeedUpgradeId());
    // Buttons 220 wide centred at -130 and 130 have inner edges at -20 and 20, leaving a gap of
    // 40.
    static_cast<Engine::RectTransform*>(speed->transform())->SetAnchoredPosition({-130, 0});
    UpgradeObject* hose = BuildUpgradeButton(panel, FireHoseUpgradeId);
    static_cast<Engine::RectTransform*>(hose->transform())->SetAnchoredPosition({130, 0});
}

}  // namespace Tavrick::Game::Levels
