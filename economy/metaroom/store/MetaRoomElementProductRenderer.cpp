/*
 * Keeps a store cell in step with one product model and turns clicks into buy requests. SetModel
 * subscribes to the model and sets the icon and price once; Refresh then redraws what can change,
 * ownership and affordability. Clicks on the cell and on its button meet in BuyRequest, which only
 * raises an event and leaves the purchase to the listener.
 */
#include "economy/metaroom/store/MetaRoomElementProductRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/widgets/CustomButton.h"

namespace Tavrick::Game::MetaRoom::UI {

void MetaRoomElementProductRenderer::Awake() {
    if (_notifyIcon) _notifyIcon->SetActive(false);
    if (_purchasedCheck) _purchasedCheck->SetActive(false);
    if (_outline) _outline->SetEnabled(false);
}

void MetaRoomElementProductRenderer::SetModel(Data::IRoomElementProductModel* model) {
    // The old subscription goes first, so a previous model can't refresh this cell any more.
    _changed.Reset();
    _model = model;
    if (!_model) return;
    Engine::Ref<MetaRoomElementProductRenderer> self(this);
    _changed = _model->OnChanged().Subscribe([self] {
        if (self) self->Refresh();
    });
    if (_icon) _icon->SetSprite(_model->Icon());
    if (_buyButton) _buyButton->SetLabel(std::to_string(_model->CoinsPrice()));
    Refresh();
}

void MetaRoomElementProductRenderer::Refresh() {
    if (!_model) return;
    if (_model->Purchased()) {
        if (_notifyIcon) _notifyIcon->SetActive(false);
        if (_buyButton) {
            _buyButton->gameObject()->SetActive(false);
            _buyButton->SetCallback(nullptr);
        }
        if (_purchasedCheck) _purchasedCheck->SetActive(true);
        if (_outline) _outline->SetEnabled(true);
        return;
    }
    const bool affordable = !_model->NotEnoughCurrency();
    if (_buyButton) {
        _buyButton->SetEnabled(affordable);
        Engine::Ref<MetaRoomElementProductRenderer> self(this);
        _buyButton->SetCallback([self] {
            if (self) self->BuyRequest();
        });
    }
    if (_notifyIcon) _notifyIcon->SetActive(affordable);
}

void MetaRoomElementProductRenderer::BuyRequest() {
    // Ownership is tested again because the cell itself stays clickable after its button is
    // hidden. Affordability is not tested, so a click on a cell with too high a price still raises
    // the event.
    if (_model && !_model->Purchased()) OnBuyProduct.Invoke(_model->ElementId());
}

void MetaRoomElementProductRenderer::OnPointerClick(Engine::PointerEventData& eventData) {
    // The end of a swipe between pages is not a click.
    if (eventData.dragging) return;
    BuyRequest();
}

}  // namespace Tavrick::Game::MetaRoom::UI
