#pragma once

#include <string>
#include <vector>

#include "economy/metaroom/RoomData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Button;
class Prefab;
class RectTransform;
}  // namespace Engine

namespace Tavrick::Game::Helpers {
class PageSnapScroller;
}

namespace Tavrick::Game::MetaRoom::UI {

class MetaRoomElementProductRenderer;

/// The store over the meta room: the current room's products in pages of nine, paged by
/// swipes or arrows. Built once; its cells then follow their products.
class MetaRoomStoreUI : public Engine::Behaviour {
public:
    /// (element id) a cell asked to buy its product.
    Engine::Event<const std::string&> OnBuyClick;

    Engine::Ref<Engine::Button> _leftButton;
    Engine::Ref<Engine::Button> _rightButton;
    /// The page template (a registered prefab whose root carries the page).
    Engine::Prefab* _pagePrefab = nullptr;
    Engine::Ref<Engine::RectTransform> _scrollerContent;
    Engine::Ref<Helpers::PageSnapScroller> _snapScroller;

    /// Builds the pages from the room's current product order; without `rebuild` a built store
    /// stays as it is.
    void BuildRoomProducts(Data::RoomData& room, bool rebuild);
    int TotalPages() const { return _totalPages; }
    bool IsBuilt() const { return _storeBuilded; }
    const std::vector<MetaRoomElementProductRenderer*>& Renderers() const { return _renderers; }
    /// Pages for a number of products: ceil(n / 9), at least one.
    static int PagesFor(size_t products);

    void Awake() override;

private:
    void UpdateArrows();
    void Clear();

    std::vector<MetaRoomElementProductRenderer*> _renderers;
    Engine::SubscriptionSet _cellSubscriptions;
    Engine::SubscriptionSet _subscriptions;
    int _totalPages = 2;
    bool _storeBuilded = false;
};

}  // namespace Tavrick::Game::MetaRoom::UI
