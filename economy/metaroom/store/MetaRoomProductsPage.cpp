/*
 * Fills a store page with one cell per product and hands the cells' renderers back, so that the
 * caller can listen to their buy events.
 */
#include "economy/metaroom/store/MetaRoomProductsPage.h"

#include "economy/metaroom/store/MetaRoomElementProductRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tavrick::Game::MetaRoom::UI {

std::vector<MetaRoomElementProductRenderer*> MetaRoomProductsPage::SetModels(
    const std::vector<Data::RoomElementProductModel*>& products) {
    std::vector<MetaRoomElementProductRenderer*> cells;
    if (!_productPrefab) return cells;
    Engine::Transform* parent = _content ? static_cast<Engine::Transform*>(_content.Get()) : transform();
    // A cell that can't be made, or has no renderer, is skipped, so the result may be shorter than
    // `products`.
    for (Data::RoomElementProductModel* product : products) {
        Engine::GameObject* cell = Engine::Instantiate(*_productPrefab, parent);
        if (!cell) continue;
        // The renderer's Awake hides the tick and outline, so it has to run before SetModel draws
        // an owned product.
        cell->SetActive(true);
        auto* renderer = cell->GetComponent<MetaRoomElementProductRenderer>();
        if (!renderer) continue;
        renderer->SetModel(product);
        cells.push_back(renderer);
    }
    return cells;
}

void MetaRoomProductsPage::SetPageColor(const Engine::Color& colour) {
    if (_back) _back->SetColor(colour);
}

}  // namespace Tavrick::Game::MetaRoom::UI
