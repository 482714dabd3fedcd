#pragma once

#include <string>

#include "economy/metaroom/RoomData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Tavrick::UI::CustomButton {
class CustomButton;
}

namespace Tavrick::Game::MetaRoom::UI {

/// One store cell: the product's icon and price, whether it can be afforded, and a tick once
/// it is owned. A click on the cell or its buy button asks to buy the product.
class MetaRoomElementProductRenderer : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    /// (element id) a buy was asked for.
    Engine::Event<const std::string&> OnBuyProduct;

    Engine::Ref<Engine::Image> _outline;
    Engine::Ref<Engine::GameObject> _purchasedCheck;
    Engine::Ref<Tavrick::UI::CustomButton::CustomButton> _buyButton;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::GameObject> _notifyIcon;

    void SetModel(Data::IRoomElementProductModel* model);
    Data::IRoomElementProductModel* Model() const { return _model; }
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void Awake() override;

private:
    void Refresh();
    void BuyRequest();

    Data::IRoomElementProductModel* _model = nullptr;
    Engine::Subscription _changed;
};

}  // namespace Tavrick::Game::MetaRoom::UI
