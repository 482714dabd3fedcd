#pragma once

#include <string>
#include <vector>

#include "economy/chestroom/IChestRoomScreen.h"
#include "economy/metaroom/IGameMetaRoomService.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/IChestRoomService.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IMetaRoomHost.h"
#include "framework/services/InjectService.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Tavrick::UI {
class CurrencyPanel;
}
namespace Tavrick::UI::CustomButton {
class CustomButton;
}
namespace Tavrick::Effects::FlyUIElements {
class FlyUIElementLinearEffect;
}

namespace Tavrick::ChestRoom {

class ChestRoomKeysPanel;
class ChestSlot;

/// The chest room's screen, one per visit: a tap on a closed chest spends a key, pays the
/// chest's reward and shows it in the chest's place; the advertised best prize is a meta-room
/// product given free. When no key is left the room offers a reopen for an advertisement or
/// closes itself; closing hands a won product over to the meta room.
class ChestRoomUI : public Engine::Behaviour,
                    public Injectable,
                    public Engine::IPointerClickHandler,
                    public IChestRoomScreen {
public:
    static constexpr float kCloseDelay = 2.0f;
    static constexpr float kReopenOfferDelay = 0.25f;
    static constexpr float kDestroyDelay = 1.0f;

    /// Raised once, when the room closes.
    Engine::Event<> OnRoomClosed;

    Engine::Ref<Effects::FlyUIElements::FlyUIElementLinearEffect> _flyElementEffect;
    Engine::Ref<Engine::GameObject> _bestRewardCollected;
    Engine::Ref<Engine::GameObject> _bestRewardArea;
    Engine::Ref<Engine::RectTransform> _mainRewardSlot;
    Engine::Ref<UI::CustomButton::CustomButton> _openForRewardButton;
    Engine::Ref<Engine::GameObject> _rewardButtonArea;
    Engine::Ref<UI::CustomButton::CustomButton> _noThanksButton;
    Engine::Ref<ChestRoomKeysPanel> _chestKeysPanel;
    InjectService<Services::IGameMetaRoomService> _gameMetaRoom{this};
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<IChestRoomService> _chestRoomService{this};
    /// The level flow, set by the creator.
    Engine::Ref<IMetaRoomHost> GameController;

    /// Keeps the panel, makes it follow the reward flies and aims the flies at its icon.
    void Init(UI::CurrencyPanel* currencyPanel) override;
    Engine::Event<>& RoomClosed() override { return OnRoomClosed; }
    void SetGameController(IMetaRoomHost* gameController) override { GameController = gameController; }
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    /// Closes the room: the no-thanks button and the automatic close.
    void CloseRoom();
    /// The reopen button.
    void OnOpenForRewardButtonClick();
    /// Offers the reopen (after a short delay) when one remains; answers whether it does.
    bool CheckForReopen();
    /// Asks the level flow to open the meta room.
    void OpenMetaRoom();

    const std::string& MainRewardElementId() const { return _mainRewardElementId; }
    const std::vector<Engine::Ref<ChestSlot>>& Slots() const { return _slots; }
    bool IsClosed() const { return _closed; }

    void Awake() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OpenSlot(ChestSlot& slot);
    void ShowBestReward();
    /// The bottom area: the key row, or the reopen offer with both buttons usable or not.
    void ShowOffer(bool offer, bool buttonsEnabled);
    void CloseLater();
    bool AllSlotsOpened() const;

    Engine::Ref<UI::CurrencyPanel> _currencyPanel;
    std::string _mainRewardElementId;
    std::vector<Engine::Ref<ChestSlot>> _slots;
    // The gift product was granted at a tap of this visit (and its token taken back).
    bool _giftClaimed = false;
    bool _closing = false;
    bool _closed = false;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::ChestRoom
