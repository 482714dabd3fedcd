#pragma once

#include <functional>
#include <string>

#include "economy/metaroom/IGameMetaRoomService.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/services/InjectService.h"

namespace Engine {
class Image;
class Prefab;
}  // namespace Engine

namespace Tavrick::Game::UI {
class GiftBox;
}

namespace Tavrick::Game::UI::Promo {

/// The level-complete view that offers a meta-room product as a gift: its gift icon, or a gift
/// box when the view has no icon image. Each enable asks the catalogue for the next gift.
class UnlockMetaElementPromo : public Engine::Behaviour, public Injectable {
public:
    const std::string& GetItemId() const { return _rewardItemId; }
    /// Shows the given product instead of the catalogue's choice.
    void ShowCustomRewardedItem(const std::string& id);
    /// Grants the shown product. With a gift box the box opens and `callback` runs at its OK
    /// button; without one `callback` runs at once.
    void ClaimRewardElement(std::function<void()> callback);

    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Prefab* _giftBoxPrefab = nullptr;
    InjectService<Services::IGameMetaRoomService> _metaGameService{this};
    Engine::Ref<GiftBox> _giftBox;

    void Awake() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Display();
    void DropGiftBox();

    std::string _rewardItemId;
};

}  // namespace Tavrick::Game::UI::Promo
