/*
 * Lays out a room's products in snapping pages and passes the cells' buy requests on as its own
 * event. BuildRoomProducts slices the product list, makes a page per slice and collects the
 * renderers. Awake connects the arrows to the scroller, whose snap event leads back to
 * UpdateArrows. Cell subscriptions are kept apart from those of Awake, so a rebuild drops the
 * former and keeps the arrows working.
 */
#include "economy/metaroom/store/MetaRoomStoreUI.h"

#include <algorithm>

#include "economy/metaroom/store/MetaRoomElementProductRenderer.h"
#include "economy/metaroom/store/MetaRoomProductsPage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/EngineExtensions.h"
#include "ui/lists/PageSnapScroller.h"

namespace Tavrick::Game::MetaRoom::UI {

int MetaRoomStoreUI::PagesFor(size_t products) {
    const size_t perPage = Data::RoomData::ProductsPerPage;
    // Adding `perPage - 1` rounds the division up. With nine per page, 9 products give 17 / 9 = 1
    // page and 10 give 18 / 9 = 2; none gives 0, which is raised to 1.
    return static_cast<int>(std::max<size_t>(1, (products + perPage - 1) / perPage));
}

void MetaRoomStoreUI::Awake() {
    if (_leftButton) _leftButton->gameObject()->SetActive(false);
    Engine::Ref<MetaRoomStoreUI> self(this);
    if (_leftButton)
        _subscriptions += _leftButton->onClick.Subscribe([self] {
            if (self && self->_snapScroller) self->_snapScroller->PrevPage();
        });
    if (_rightButton)
        _subscriptions += _rightButton->onClick.Subscribe([self] {
            if (self && self->_snapScroller) self->_snapScroller->NextPage();
        });
    if (_snapScroller)
        _subscriptions += _snapScroller->OnScrollSnapComplete.Subscribe([self] {
            if (self) self->UpdateArrows();
        });
}

void MetaRoomStoreUI::UpdateArrows() {
    const int page = _snapScroller ? _snapScroller->SelectedPage() : 0;
    if (_leftButton) _leftButton->gameObject()->SetActive(page > 0);
    // Pages count from 0, so the last is `_totalPages - 1`. With a single page both arrows are
    // hidden.
    if (_rightButton) _rightButton->gameObject()->SetActive(page < _totalPages - 1);
}

void MetaRoomStoreUI::Clear() {
    // Subscriptions and bare renderer pointers are dropped before the cells are destroyed, so
    // neither list refers to dead objects.
    _cellSubscriptions.Clear();
    _renderers.clear();
    if (_scrollerContent) {
        _scrollerContent->SetAnchoredPosition(Engine::Vector2{0, 0});
        EngineExtensions::DestroyChildren(_scrollerContent.Get());
    }
}

void MetaRoomStoreUI::BuildRoomProducts(Data::RoomData& room, bool rebuild) {
    if (rebuild) {
        Clear();
        _storeBuilded = false;
    } else if (_storeBuilded) {
        return;
    }
    const std::vector<Data::RoomElementProductModel*>& products = room.ElementProducts();
    _totalPages = PagesFor(products.size());
    const size_t perPage = Data::RoomData::ProductsPerPage;
    for (int p = 0; p < _totalPages; ++p) {
        if (!_pagePrefab) break;
        // With nine per page, 20 products are cut into 0 to 9, 9 to 18 and 18 to 20, each end
        // excluded. Both bounds are held to the list size, so an empty list gives one page with an
        // empty slice.
        const size_t from = std::min(products.size(), p * perPage);
        const size_t to = std::min(products.size(), from + perPage);
        std::vector<Data::RoomElementProductModel*> slice(products.begin() + from, products.begin() + to);
        Engine::Transform* parent =
            _scrollerContent ? static_cast<Engine::Transform*>(_scrollerContent.Get()) : transform();
        Engine::GameObject* pageObject = Engine::Instantiate(*_pagePrefab, parent);
        if (!pageObject) continue;
        pageObject->SetActive(true);
        auto* page = pageObject->GetComponent<MetaRoomProductsPage>();
        if (!page) continue;
        for (MetaRoomElementProductRenderer* cell : page->SetModels(slice)) _renderers.push_back(cell);
        page->SetPageColor(room.GetPageColor(p));
    }
    _storeBuilded = true;
    Engine::Ref<MetaRoomStoreUI> self(this);
    for (MetaRoomElementProductRenderer* cell : _renderers)
        _cellSubscriptions += cell->OnBuyProduct.Subscribe([self](const std::string& id) {
            if (self) self->OnBuyClick.Invoke(id);
        });
    // This follows the creation of the pages, whose positions it rebuilds, and precedes
    // UpdateArrows, which reads the selected page from the scroller.
    if (_snapScroller) _snapScroller->RebuildPositions();
    UpdateArrows();
}

}  // namespace Tavrick::Game::MetaRoom::UI
