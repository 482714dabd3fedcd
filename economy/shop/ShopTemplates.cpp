#include "economy/shop/ShopTemplates.h"

#include "economy/shop/Shop.h"
#include "economy/shop/ShopCategoryIaps.h"
#include "economy/shop/ShopCategoryPromo.h"
#include "economy/shop/ShopElement.h"
#include "economy/shop/ShopExchangeElement.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/contracts/IAPProductWidgets.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Shop {

namespace {

using UI::UiChild;

/// Seconds between two elements of a category appearing.
constexpr float kDelayShow = 0.1f;

Engine::Text* Label(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    auto* text = UiChild(name, parent, size)->AddComponent<Engine::Text>();
    text->raycastTarget = false;
    return text;
}

UI::LocalizedText* Title(Engine::Transform* parent) {
    Engine::GameObject* go = Label("Title", parent, {900, 70})->gameObject();
    go->AddComponent<UI::UniversalText>();
    return go->AddComponent<UI::LocalizedText>();
}

/// A copy of the widget template registered under `name`, hidden until the element fills it;
/// none when no such template is registered (a build without the purchases layer).
template <class Contract>
Contract* Widget(const char* name, Engine::Transform* parent) {
    const auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(name);
    if (!prefab) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*prefab, parent);
    if (!copy) return nullptr;
    copy->SetActive(false);
    return copy->GetComponent<Contract>();
}

void BuildElement(Engine::GameObject& root) {
    auto* element = root.AddComponent<ShopElement>();
    element->_iconLoader = UiChild("Icon", root.transform(), {160, 160})->AddComponent<UI::IconLoader>();
    element->ProductGoodsSingle = Widget<IAP::IIAPProductCurrencyView>(IAP::IIAPProductCurrencyView::PREFAB, root.transform());
    element->ProductGoodsList = Widget<IAP::IIAPProductGoodsList>(IAP::IIAPProductGoodsList::PREFAB, root.transform());
    element->ProductButton = Widget<IAP::IIAPProductButton>(IAP::IIAPProductButton::PREFAB, root.transform());
}

void BuildExchangeElement(Engine::GameObject& root) {
    auto* element = root.AddComponent<ShopExchangeElement>();
    element->_iconLoader = UiChild("Icon", root.transform(), {160, 160})->AddComponent<UI::IconLoader>();
    element->_fromCurrencyText = Label("From", root.transform(), {160, 60});
    element->_toCurrencyTexts.emplace_back(Label("To", root.transform(), {160, 60}));
    Engine::GameObject* title = Label("Title", root.transform(), {300, 60})->gameObject();
    element->_titleText = title->AddComponent<UI::UniversalText>();
}

void BuildIapsCategory(Engine::GameObject& root) {
    auto* category = root.AddComponent<ShopCategoryIaps>();
    category->_titleText = Title(root.transform());
    category->ContentContainer = UiChild("Content", root.transform(), {900, 400})->transform();
    category->DefaultElementPrefab = kShopElementTemplate;
    category->delayShow = kDelayShow;
}

void BuildPromoCategory(Engine::GameObject& root) {
    auto* category = root.AddComponent<ShopCategoryPromo>();
    category->_titleText = Title(root.transform());
    category->ContentContainer = UiChild("Content", root.transform(), {900, 400})->transform();
    category->_delayShow = kDelayShow;
}

void BuildScreen(Engine::GameObject& root) {
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject* container = UiChild("Container", root.transform(), {1000, 1600});
    root.AddComponent<Shop>()->Container = container->transform();
}

}  // namespace

void RegisterShopTemplates() {
    UI::RegisterUiPrefab(kShopElementTemplate, BuildElement);
    UI::RegisterUiPrefab(kShopExchangeElementTemplate, BuildExchangeElement);
    UI::RegisterUiPrefab(kShopCategoryIapsTemplate, BuildIapsCategory);
    UI::RegisterUiPrefab(kShopCategoryPromoTemplate, BuildPromoCategory);
    UI::RegisterUiPrefab(kShopScreenTemplate, BuildScreen);
}

}  // namespace Tavrick::Shop
