/*
 * Builds the product widgets in code instead of loading authored prefabs. Each builder adds
 * components to a given root and wires their references, and the registration function ties the
 * builders to the prefab names in the contracts. The goods list depends on the currency view's
 * template, which it finds by that same name.
 */
#include "monetisation/iap/widgets/ProductWidgetTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/contracts/IAPProductWidgets.h"
#include "monetisation/iap/widgets/IAPProductButton.h"
#include "monetisation/iap/widgets/IAPProductCurrencyView.h"
#include "monetisation/iap/widgets/IAPProductGoodsList.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::IAP {

namespace {

using UI::UiChild;

UI::UniversalText* Text(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::GameObject* go = UiChild(name, parent, size);
    // Labels ignore pointer hits, so a click on the price or title reaches the button's image
    // beneath. The plain text component is added before the UniversalText that sits beside it.
    go->AddComponent<Engine::Text>()->raycastTarget = false;
    return go->AddComponent<UI::UniversalText>();
}

void BuildButton(Engine::GameObject& root) {
    root.AddComponent<Engine::Image>();
    auto* selectable = root.AddComponent<Engine::Button>();
    auto* button = root.AddComponent<IAPProductButton>();
    // Gives the click listener the toolkit button on the same object.
    button->button = selectable;
    button->_priceText = Text("Price", root.transform(), {240, 60});
    button->_titleText = Text("Title", root.transform(), {300, 50});
    button->_priceOldText = Text("OldPrice", root.transform(), {160, 40});
    button->_percentText = Text("Percent", root.transform(), {100, 40});
    button->_bonusText = Text("Bonus", root.transform(), {160, 40});
    // The separate period label, the goods list and the currency views stay unset in this
    // template; a screen that wants them must assign them.
    button->_SubPriceOffText = Text("PerPeriod", root.transform(), {300, 40});
}

void BuildCurrencyView(Engine::GameObject& root) {
    auto* view = root.AddComponent<IAPProductCurrencyView>();
    view->_iconLoader = UiChild("Icon", root.transform(), {64, 64})->AddComponent<UI::IconLoader>();
    view->countText = Text("Count", root.transform(), {160, 60});
}

void BuildGoodsList(Engine::GameObject& root) {
    auto* list = root.AddComponent<IAPProductGoodsList>();
    // The name must match the one BuildCurrencyView is registered under, or the list has no
    // template to copy.
    list->CurrencyViewTemplate = Engine::Resources::TryLoad<Engine::Prefab>(IIAPProductCurrencyView::PREFAB);
}

}  // namespace

void RegisterProductWidgetTemplates() {
    // Registered ahead of the goods list, whose builder looks this template up.
    UI::RegisterUiPrefab(IIAPProductCurrencyView::PREFAB, BuildCurrencyView);
    UI::RegisterUiPrefab(IIAPProductGoodsList::PREFAB, BuildGoodsList);
    UI::RegisterUiPrefab(IIAPProductButton::PREFAB, BuildButton);
}

}  // namespace Tavrick::IAP
