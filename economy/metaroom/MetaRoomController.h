#pragma once

#include <optional>
#include <string>

#include "economy/metaroom/IGameMetaRoomService.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/config/Constants.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/AdsCallbackResult.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/gameplay/StateMachineGeneric.h"
#include "framework/services/InjectService.h"

namespace Engine {
class GameObject;
class Image;
class Prefab;
}  // namespace Engine

namespace Tavrick::UI {
class CurrencyPanel;
}
namespace Tavrick::UI::CustomButton {
class CustomButton;
class CustomIndicatorButton;
}  // namespace Tavrick::UI::CustomButton
namespace Tavrick::Game::MetaRoom::UI {
class MetaRoomStoreUI;
}

namespace Tavrick::Game::MetaRoom {

/// The meta room's screen state; the level flow waits while it is not `None`.
enum class MetaRoomUIStates : int { None = 0, ShowGame = 1, ShowStore = 2 };

}  // namespace Tavrick::Game::MetaRoom

template <>
struct Tavrick::EnumTraits<Tavrick::Game::MetaRoom::MetaRoomUIStates> {
    static constexpr std::string_view name = "MetaRoomUIStates";
    static constexpr EnumMember<Tavrick::Game::MetaRoom::MetaRoomUIStates> members[] = {
        {Tavrick::Game::MetaRoom::MetaRoomUIStates::None, "None"},
        {Tavrick::Game::MetaRoom::MetaRoomUIStates::ShowGame, "ShowGame"},
        {Tavrick::Game::MetaRoom::MetaRoomUIStates::ShowStore, "ShowStore"},
    };
};

namespace Tavrick::Game::MetaRoom {

class MetaGame;

/// Opens and closes the meta room over the level, switches between the room and its store,
/// carries out the store's purchases, plays unlocks handed over by other screens and keeps the
/// can-buy indicators up to date.
class MetaRoomController : public Engine::Behaviour, public Injectable {
public:
    /// True when the room opens, false when it closes.
    Engine::Event<bool> OnMetaGameActivated;
    /// At every affordability update: some product can be bought now.
    Engine::Event<bool> OnNewRoomElementsCanBuy;

    Engine::Ref<Engine::GameObject> _handTutorial;
    Engine::Prefab* _roomPrefab = nullptr;
    Engine::Ref<Tavrick::UI::CustomButton::CustomIndicatorButton> _openStore;
    Engine::Ref<Tavrick::UI::CustomButton::CustomButton> _closeButton;
    Engine::Ref<Tavrick::UI::CustomButton::CustomButton> _rewardAdsButton;
    Engine::Ref<Tavrick::UI::CustomButton::CustomButton> _closeMetaGameButton;
    Engine::Ref<UI::MetaRoomStoreUI> _storeUI;
    /// The HUD's coin panel (wired by the level screens).
    Engine::Ref<Tavrick::UI::CurrencyPanel> _currencyPanel;
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<Services::IGameMetaRoomService> _service{this};
    Engine::Ref<Engine::GameObject> ProgressView;
    Engine::Ref<Engine::Image> Progress;
    Engine::Ref<MetaGame> _game;

    Gameplay::StateMachineGeneric<MetaRoomUIStates>& State() { return _state; }

    void OpenMetaGame(bool showStoreTutorial);
    void CloseMetaGame();
    void OpenStore();
    void CloseStore();
    void UnlockElement(const std::string& id);
    void ResetAnyWindowOpened();
    /// Refreshes affordability and the indicators.
    void UpdateProductsCanBuy();
    /// Coins for a rewarded advertisement: asks the ad wrapper when one is ready.
    void OnRewardButtonClick();
    /// Grants the placement's coins for a completed advertisement of the coins placement.
    void OnAdsCallback(const Wrappers::AdsCallbackResult& result);

    void Awake() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnStateChanged(MetaRoomUIStates previous, MetaRoomUIStates current);
    void OnBuyRoomElement(const std::string& id);
    void SetProgress();
    void SetWindowOpened(bool opened);
    void HideSwitcher();
    void SendClick(const char* place);

    Gameplay::StateMachineGeneric<MetaRoomUIStates> _state{false};
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::Game::MetaRoom
