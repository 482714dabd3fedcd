/*
 * Builds the shop's templates in code instead of loading them as authored assets.
 * RegisterShopTemplates ties each template name to a builder, which receives a root object, sizes
 * it, adds components and children, and sets the references that those components read later.
 * Small shared helpers create the labels, titles, rows and widget copies, so that both kinds of
 * category get the same frame.
 */
#include "economy/shop/ShopTemplates.h"

#include <optional>

#include "economy/shop/Shop.h"
#include "economy/shop/ShopCategoryIaps.h"
#include "economy/shop/ShopCategoryPromo.h"
#include "economy/shop/ShopElement.h"
#include "economy/shop/ShopExchangeElement.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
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
/// A category is a title over a row of elements; categories stand in a column.
constexpr Engine::Vector2 kElementSize{280, 300};
constexpr Engine::Vector2 kCategorySize{1000, 380};
constexpr float kTitleHeight = 60.0f;

// The cast is unchecked: the object must have been made with a RectTransform.
Engine::RectTransform* RectOf(Engine::GameObject* go) {
    return static_cast<Engine::RectTransform*>(go->transform());
}

void PlaceAt(Engine::GameObject* go, Engine::Vector2 at) {
    if (go) RectOf(go)->SetAnchoredPosition(at);
}

/// A container whose children stand side by side (or one under the other), each keeping its size.
void LineUp(Engine::GameObject* go, bool vertical, float spacing) {
    Engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (vertical)
        group = go->AddComponent<Engine::VerticalLayoutGroup>();
    else
        group = go->AddComponent<Engine::HorizontalLayoutGroup>();
    group->spacing = spacing;
    // With size control off the group only positions its children; with forced expansion off it
    // does not spread spare room between them.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
}

Engine::Text* Label(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    auto* text = UiChild(name, parent, size)->AddComponent<Engine::Text>();
    // Labels take no pointer hits, so they cannot block a button they overlap.
    text->raycastTarget = false;
    return text;
}

UI::LocalizedText* Title(Engine::Transform* parent) {
    Engine::GameObject* go = Label("Title", parent, {900, kTitleHeight})->gameObject();
    // (380 - 60) / 2 = 160: around the category's centre the title covers 130 to 190, its top 60
    // units.
    PlaceAt(go, {0, (kCategorySize.y - kTitleHeight) / 2});
    go->AddComponent<UI::UniversalText>();
    return go->AddComponent<UI::LocalizedText>();
}

/// Where a category's elements stand, in a row under its title.
Engine::GameObject* Row(Engine::Transform* parent) {
    Engine::GameObject* row = UiChild("Content", parent, {kCategorySize.x, kCategorySize.y - kTitleHeight});
    // The row is 380 - 60 = 320 high; moved down by 30 it covers -190 to 130 and meets the title's
    // lower edge.
    PlaceAt(row, {0, -kTitleHeight / 2});
    // Three elements take 3 * 280 + 2 * 20 = 880 of the 1000 units; a fourth needs 1180 and runs
    // past the row, as nothing shrinks it.
    LineUp(row, false, 20);
    return row;
}

/// A copy of the widget template registered under `name`, hidden until the element fills it;
/// none when no such template is registered (a build without the purchases layer).
template <class Contract>
Contract* Widget(const char* name, Engine::Transform* parent, Engine::Vector2 at,
                 std::optional<Engine::Vector2> size = std::nullopt) {
    const auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(name);
    if (!prefab) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*prefab, parent);
    if (!copy) return nullptr;
    // Without a size the copy keeps the one its template gave it.
    if (size) RectOf(copy)->SetSizeDelta(*size);
    PlaceAt(copy, at);
    copy->SetActive(false);
    // Null as well when the copy carries no component of this contract, so callers have to accept
    // an empty reference.
    return copy->GetComponent<Contract>();
}

// The icon on top, what the product gives under it, the buy button at the bottom.
void BuildElement(Engine::GameObject& root) {
    RectOf(&root)->SetSizeDelta(kElementSize);
    auto* element = root.AddComponent<ShopElement>();
    element->_iconLoader = UiChild("Icon", root.transform(), {140, 140})->AddComponent<UI::IconLoader>();
    PlaceAt(element->_iconLoader->gameObject(), {0, 70});
    element->ProductGoodsSingle = Widget<IAP::IIAPProductCurrencyView>(IAP::IIAPProductCurrencyView::PREFAB,
                                                                       root.transform(), {0, -30});
    // The goods list takes the same position as the single currency view.
    element->ProductGoodsList =
        Widget<IAP::IIAPProductGoodsList>(IAP::IIAPProductGoodsList::PREFAB, root.transform(), {0, -30});
    // (300 - 80) / 2 = 110: the button covers -150 to -70, flush with the element's lower edge,
    // and its width of 260 leaves 10 units on either side.
    element->ProductButton = Widget<IAP::IIAPProductButton>(IAP::IIAPProductButton::PREFAB, root.transform(),
                                                            {0, -(kElementSize.y - 80) / 2},
                                                            Engine::Vector2{kElementSize.x - 20, 80});
}

void BuildExchangeElement(Engine::GameObject& root) {
    RectOf(&root)->SetSizeDelta(kElementSize);
    auto* element = root.AddComponent<ShopExchangeElement>();
    element->_iconLoader = UiChild("Icon", root.transform(), {160, 160})->AddComponent<UI::IconLoader>();
    PlaceAt(element->_iconLoader->gameObject(), {0, 70});
    element->_fromCurrencyText = Label("From", root.transform(), {130, 60});
    // Each amount is 130 wide: centred at -70 and 70 they cover -135 to -5 and 5 to 135, with a
    // gap of 10 between them.
    PlaceAt(element->_fromCurrencyText->gameObject(), {-70, -40});
    // Only one target text is made, so this template shows the first target currency of a rate.
    element->_toCurrencyTexts.emplace_back(Label("To", root.transform(), {130, 60}));
    PlaceAt(element->_toCurrencyTexts.back()->gameObject(), {70, -40});
    Engine::GameObject* title = Label("Title", root.transform(), {kElementSize.x, 60})->gameObject();
    PlaceAt(title, {0, -110});
    element->_titleText = title->AddComponent<UI::UniversalText>();
}

void BuildIapsCategory(Engine::GameObject& root) {
    RectOf(&root)->SetSizeDelta(kCategorySize);
    auto* category = root.AddComponent<ShopCategoryIaps>();
    category->_titleText = Title(root.transform());
    category->ContentContainer = Row(root.transform())->transform();
    // Used for elements whose configuration names no template; an exchange element therefore has
    // to name its own.
    category->DefaultElementPrefab = kShopElementTemplate;
    category->delayShow = kDelayShow;
}

void BuildPromoCategory(Engine::GameObject& root) {
    RectOf(&root)->SetSizeDelta(kCategorySize);
    auto* category = root.AddComponent<ShopCategoryPromo>();
    category->_titleText = Title(root.transform());
    category->ContentContainer = Row(root.transform())->transform();
    category->_delayShow = kDelayShow;
}

void BuildScreen(Engine::GameObject& root) {
    root.AddComponent<Engine::Canvas>();
    // Four categories take 4 * 380 + 3 * 10 = 1550 of the 1600 units; a fifth goes beyond the
    // container.
    Engine::GameObject* container = UiChild("Container", root.transform(), {1000, 1600});
    LineUp(container, true, 10);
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
