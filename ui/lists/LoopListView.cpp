/*
 * Shows a window of a horizontal list by recycling item objects. RefreshItems turns the scroll
 * offset into an index range, recycles what lies outside it and asks the provider for the missing
 * indices; the provider calls back into NewListViewItem, which takes from the pool or makes a
 * copy. `_lastTemplate` carries the template name between the two, so that Recycle can later file
 * the item under it.
 */
#include "ui/lists/LoopListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tavrick::UI {

const LoopListView::ItemTemplate* LoopListView::Template(const std::string& name) const {
    for (const ItemTemplate& t : itemTemplates)
        if (t.name == name) return &t;
    return nullptr;
}

void LoopListView::InitListView(int itemCount, ItemProvider provider) {
    for (Shown& shown : _shown) Recycle(shown);
    _shown.clear();
    _itemCount = std::max(0, itemCount);
    _provider = std::move(provider);
    _offset = 0;
    RefreshItems();
}

Engine::GameObject* LoopListView::NewListViewItem(const std::string& templateName) {
    _lastTemplate = templateName;
    for (auto it = _pool.begin(); it != _pool.end(); ++it) {
        if (it->first != templateName) continue;
        Engine::GameObject* go = it->second.Get();
        _pool.erase(it);
        // The erase has invalidated the iterator, so the search stops here; an item destroyed
        // while pooled is replaced by a new copy.
        if (!go) break;
        go->SetActive(true);
        return go;
    }
    const ItemTemplate* t = Template(templateName);
    if (!t || !t->prefab) return nullptr;
    Engine::Transform* parent = content ? static_cast<Engine::Transform*>(content.Get()) : transform();
    return Engine::Instantiate(*t->prefab, parent);
}

void LoopListView::Recycle(Shown& shown) {
    if (Engine::GameObject* go = shown.item.Get()) {
        go->SetActive(false);
        _pool.emplace_back(shown.templateName, go);
    }
}

// The first template's width spaces the whole list; the floor of 1 keeps the index divisions from
// dividing by zero.
static float ItemWidthOf(const std::vector<LoopListView::ItemTemplate>& templates) {
    return templates.empty() ? 100.0f : std::max(1.0f, templates.front().width);
}

void LoopListView::RefreshItems() {
    float width = ItemWidthOf(itemTemplates);
    // At width 100, view 400 and offset 250, items 2 to 6 are in view and the range is 1 to 7. An
    // empty list gives last = -1, so nothing is made.
    int first = std::max(0, static_cast<int>(std::floor(_offset / width)) - 1);
    int last = std::min(_itemCount - 1, static_cast<int>(std::ceil((_offset + viewWidth) / width)));
    // Items that left the window go back to the pool first, so the new ones can reuse them.
    for (Shown& shown : _shown)
        if (shown.index < first || shown.index > last) Recycle(shown);
    std::erase_if(_shown, [first, last](const Shown& s) { return s.index < first || s.index > last; });
    for (int i = first; i <= last; ++i) {
        if (GetShownItemByIndex(i)) continue;
        _lastTemplate.clear();
        Engine::GameObject* item = _provider ? _provider(this, i) : nullptr;
        if (!item) continue;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(item->transform()))
            rect->SetAnchoredPosition({static_cast<float>(i) * width - _offset, 0});
        _shown.push_back({i, _lastTemplate, item});
    }
}

Engine::GameObject* LoopListView::GetShownItemByIndex(int index) const {
    for (const Shown& shown : _shown)
        if (shown.index == index) return shown.item.Get();
    return nullptr;
}

void LoopListView::MovePanelToItemIndex(int index, float offset) {
    float width = ItemWidthOf(itemTemplates);
    // For index 5, width 100 and offset 50 the scroll becomes 450, which puts item 5 at 50. Index
    // 0 would give -50 and is held at 0.
    _offset = std::max(0.0f, static_cast<float>(index) * width - offset);
    // Kept items must move here, since RefreshItems positions just the ones it adds.
    for (Shown& shown : _shown)
        if (auto* rect = shown.item ? dynamic_cast<Engine::RectTransform*>(shown.item->transform()) : nullptr)
            rect->SetAnchoredPosition({static_cast<float>(shown.index) * width - _offset, 0});
    RefreshItems();
}

}  // namespace Tavrick::UI
