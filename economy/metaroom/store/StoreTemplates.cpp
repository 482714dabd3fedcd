/*
 * Builds the store's three templates in code, each builder adding components and children to the
 * root it is given and wiring them into the public fields of its main component. The templates
 * nest by address: the store loads the page template and the page loads the cell template. No
 * products are involved here; pages and cells are instantiated later, when MetaRoomStoreUI builds
 * a room's products.
 */
#include "economy/metaroom/store/StoreTemplates.h"

#include "economy/metaroom/store/MetaRoomElementProductRenderer.h"
#include "economy/metaroom/store/MetaRoomProductsPage.h"
#include "economy/metaroom/store/MetaRoomStoreUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/lists/PageSnapScroller.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::MetaRoom::UI {

namespace {

using Tavrick::UI::UiChild;

void BuildCell(Engine::GameObject& root) {
    auto* cell = root.AddComponent<MetaRoomElementProductRenderer>();
    root.AddComponent<Engine::Image>();
    Engine::GameObject* outline = UiChild("Outline", root.transform(), {110, 110});
    cell->_outline = outline->AddComponent<Engine::Image>();
    Engine::GameObject* icon = UiChild("Icon", root.transform(), {80, 80});
    cell->_icon = icon->AddComponent<Engine::Image>();
    // The icon, tick and notify images opt out of raycasts, so a click over them goes to what lies
    // behind, such as the root's own image.
    icon->GetComponent<Engine::Image>()->raycastTarget = false;
    Engine::GameObject* tick = UiChild("PurchasedCheck", root.transform(), {30, 30});
    tick->AddComponent<Engine::Image>()->raycastTarget = false;
    cell->_purchasedCheck = tick;
    Engine::GameObject* notify = UiChild("NotifyIcon", root.transform(), {20, 20});
    notify->AddComponent<Engine::Image>()->raycastTarget = false;
    cell->_notifyIcon = notify;
    Engine::GameObject* buy = UiChild("BuyButton", root.transform(), {90, 30});
    buy->AddComponent<Engine::Image>();
    auto* selectable = buy->AddComponent<Engine::Button>();
    Engine::GameObject* label = UiChild("Label", buy->transform(), {90, 30});
    label->AddComponent<Engine::Text>();
    auto* text = label->AddComponent<Tavrick::UI::UniversalText>();
    // The wrapper needs both the Button on its own object and the text on the label, so it comes
    // after them. The renderer uses only this wrapper to set the price, the enabled state and the
    // callback.
    auto* button = buy->AddComponent<Tavrick::UI::CustomButton::CustomButton>();
    button->_button = selectable;
    button->_label = text;
    cell->_buyButton = button;
}

void BuildPage(Engine::GameObject& root) {
    auto* page = root.AddComponent<MetaRoomProductsPage>();
    root.AddComponent<Helpers::PageSnapperContentItem>();
    page->_back = root.AddComponent<Engine::Image>();
    Engine::GameObject* content = UiChild("Content", root.transform(), {360, 360});
    page->_content = content->GetComponent<Engine::RectTransform>();
    // The address is resolved when a page is built, so the cell template must be registered by
    // then. With a null prefab SetModels returns no cells and the page stays empty.
    page->_productPrefab = Engine::Resources::Load<Engine::Prefab>(kStoreCellTemplate);
}

void BuildStore(Engine::GameObject& root) {
    Engine::GameObject* scrollObject = UiChild("Scroll", root.transform(), {400, 400});
    auto* scroll = scrollObject->AddComponent<Engine::ScrollRect>();
    // Pages are turned sideways only.
    scroll->vertical = false;
    Engine::GameObject* content = UiChild("Content", scrollObject->transform(), {400, 400});
    scroll->content = content->GetComponent<Engine::RectTransform>();
    auto* snap = scrollObject->AddComponent<Helpers::PageSnapScroller>();
    Engine::GameObject* left = UiChild("Left", root.transform(), {40, 40});
    left->AddComponent<Engine::Image>();
    Engine::GameObject* right = UiChild("Right", root.transform(), {40, 40});
    right->AddComponent<Engine::Image>();
    // MetaRoomStoreUI::Awake subscribes to the buttons and the scroller through the fields set
    // below and skips null ones, so they must be filled before Awake runs.
    auto* store = root.AddComponent<MetaRoomStoreUI>();
    store->_leftButton = left->AddComponent<Engine::Button>();
    store->_rightButton = right->AddComponent<Engine::Button>();
    // This is the same object as the ScrollRect's content, so new pages land in the part that
    // scrolls, and Clear resets the scroll position by moving it back to zero.
    store->_scrollerContent = content->GetComponent<Engine::RectTransform>();
    store->_snapScroller = snap;
    store->_pagePrefab = Engine::Resources::Load<Engine::Prefab>(kStorePageTemplate);
}

}  // namespace

// Registration goes from the innermost template outwards, so the template a builder loads is
// already known even if the builder runs at once.
void RegisterStoreTemplates() {
    Tavrick::UI::RegisterUiPrefab(kStoreCellTemplate, BuildCell);
    Tavrick::UI::RegisterUiPrefab(kStorePageTemplate, BuildPage);
    Tavrick::UI::RegisterUiPrefab(kStoreTemplate, BuildStore);
}

}  // namespace Tavrick::Game::MetaRoom::UI
