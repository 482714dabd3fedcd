#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "framework/contracts/IChestRoomService.h"
#include "framework/contracts/ICurrencyManager.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace Tavrick::ChestRoom {

/// The picture a developer panel shows for a reward of one currency.
struct ChestViewData {
    std::string currencyId;
    Engine::Ref<Engine::Sprite> icon;
};

/// A developer panel over the chest-room service with plain images and buttons: collect keys
/// for a level, open chests, start the room again.
class ChestRoomUITester : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    /// The clickable chest images are named so.
    static constexpr const char* kChestIconName = "ChestIcon";

    Engine::Ref<Engine::Button> _collectKeyButton;
    std::vector<Engine::Ref<Engine::Image>> _chests;
    std::vector<ChestViewData> _prizes;
    Engine::Ref<Engine::Image> _mainPrize;
    Engine::Ref<Engine::Sprite> _activeKey;
    std::vector<Engine::Ref<Engine::Image>> _keys;
    int _currentLevel = 0;
    int _collectedKeys = 0;
    Currency::ICurrencyManager* _currencyManager = nullptr;
    IChestRoomService* _chestsService = nullptr;

    void CollectKey();
    void RestartChestRoom();
    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    Engine::Sprite* PrizeSprite(const Currency::CurrencyReward& reward) const;
    void Redraw();
};

}  // namespace Tavrick::ChestRoom
