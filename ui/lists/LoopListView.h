#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace Engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Tavrick::UI {

/// A horizontal list that makes its items on demand, by index, from named templates, and keeps
/// only the items in view (plus one either side); items scrolled out go back to a pool of their
/// template and are handed out again.
class LoopListView : public Engine::Behaviour {
public:
    /// Gives the item for an index (made with `NewListViewItem`), or null for none.
    using ItemProvider = std::function<Engine::GameObject*(LoopListView*, int index)>;

    struct ItemTemplate {
        std::string name;
        Engine::Ref<Engine::Prefab> prefab;
        float width = 100.0f;
    };

    void InitListView(int itemCount, ItemProvider provider);
    /// An item from the named template: a pooled one or a new copy.
    Engine::GameObject* NewListViewItem(const std::string& templateName);
    /// Scrolls so the item at `index` stands `offset` units from the start.
    void MovePanelToItemIndex(int index, float offset);
    /// The item shown for an index, or null when it is out of view.
    Engine::GameObject* GetShownItemByIndex(int index) const;
    int ItemCount() const { return _itemCount; }
    float ScrollOffset() const { return _offset; }
    /// Rebuilds the items in view for the current offset.
    void RefreshItems();

    std::vector<ItemTemplate> itemTemplates;
    Engine::Ref<Engine::RectTransform> content;
    float viewWidth = 400.0f;

private:
    struct Shown {
        int index;
        std::string templateName;
        Engine::Ref<Engine::GameObject> item;
    };
    const ItemTemplate* Template(const std::string& name) const;
    void Recycle(Shown& shown);

    ItemProvider _provider;
    int _itemCount = 0;
    float _offset = 0.0f;
    std::vector<Shown> _shown;
    std::vector<std::pair<std::string, Engine::Ref<Engine::GameObject>>> _pool;
    std::string _lastTemplate;
};

}  // namespace Tavrick::UI
