#pragma once

#include <vector>

#include "economy/metaroom/RoomData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Image;
class Prefab;
class RectTransform;
}  // namespace Engine

namespace Tavrick::Game::MetaRoom::UI {

class MetaRoomElementProductRenderer;

/// One store page: a background and up to nine cells made from the cell template.
class MetaRoomProductsPage : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _back;
    /// The cell template (a registered prefab whose root carries the renderer).
    Engine::Prefab* _productPrefab = nullptr;
    /// The parent of the cells; the page itself when not set.
    Engine::Ref<Engine::RectTransform> _content;

    /// Makes one cell per product, in order, and answers their renderers.
    std::vector<MetaRoomElementProductRenderer*> SetModels(const std::vector<Data::RoomElementProductModel*>& products);
    void SetPageColor(const Engine::Color& colour);
};

}  // namespace Tavrick::Game::MetaRoom::UI
