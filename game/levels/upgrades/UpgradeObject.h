#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/levels/data/UpgradeModel.h"
#include "game/levels/upgrades/UpgradeSave.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Tavrick {
class IGameData;
namespace Currency {
class ICurrencyManager;
}
namespace Saves {
class ISaveService;
}
}  // namespace Tavrick

/// One upgrade button of the tap-to-play overlay: shows the upgrade's level and the price of
/// the next, sells it for coins or, when the player cannot pay and an advertisement is ready,
/// for a rewarded advertisement, and keeps the level in the save under the upgrade's id.
class UpgradeObject : public Engine::Behaviour {
public:
    /// Raised after each level gained.
    Engine::Event<> OnUpgradeAction;
    std::string Id;
    Engine::Ref<Engine::Text> LvlText;
    Engine::Ref<Engine::Text> PriceText;
    Engine::Ref<Engine::GameObject> PricePanel;
    Engine::Ref<Engine::GameObject> FreePanel;
    Engine::Ref<Engine::GameObject> MaxPanel;
    Engine::Ref<Engine::RectTransform> MoveFromPoint;
    float MoveTime = 1.0f;
    float MoveSpeed = 100.0f;
    /// The "+value" label a purchase copies.
    Engine::Ref<Engine::Text> AddPrefab;
    Engine::Ref<Engine::GameObject> Helper;
    Engine::Ref<Tavrick::Currency::ICurrencyManager> Currency;
    Engine::Ref<Tavrick::Saves::ISaveService> Saves;
    Engine::Ref<Tavrick::IGameData> GameData;
    std::shared_ptr<UpgradeSave> SaveModel = std::make_shared<UpgradeSave>();
    /// The definition whose id is the button's; empty id when the data holds none.
    UpgradeModel Model;
    int CurrentPrice = 0;
    float nextValue = 0;
    Engine::Ref<Engine::Text> flyer;

    float GetValue() const;
    void OnClick();
    void SetupView();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void FindServices();
    void Register();
    void PlaceHelper();
    void LevelGained();
    Engine::Task<void> Fly();

    bool _hasModel = false;
    std::string _reportedProblem;
};
