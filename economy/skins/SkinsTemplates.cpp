/*
 * Builds the skins shop's object trees in code: the cell, the flying icon's container, and the
 * screen with its want-buy window. The builders create children, add components and wire the
 * references those components use at run time. BuildScreen goes from the parts others depend on to
 * those that use them: back button and coin counter first, then the flight service and the window,
 * and the shop list last. The cell builder serves twice, as the list's template and as the
 * window's preview. Several child and state names are looked up again elsewhere, so they must be
 * changed together.
 */
#include "economy/skins/SkinsTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "economy/currency/counters/CurrencyCounter.h"
#include "economy/skins/SkinsShop.h"
#include "economy/skins/SkinsShopElement.h"
#include "economy/skins/SkinsShopLabels.h"
#include "economy/skins/themes/ThemeComponents.h"
#include "economy/skins/WantBuyPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/iconsfly/IconsFly.h"
#include "ui/iconsfly/IconsFlyService.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Skins {

namespace {

using UI::UiChild;
using STATUS = SkinsShopElement::STATUS;

// Used for the swatch's colour slot and for the shop's list, which must agree: with different
// groups a swatch would not take its colour from the group its cell belongs to.
constexpr int kShopGroup = 1;
constexpr float kCellWidth = 240.0f;
constexpr float kCellHeight = 300.0f;
constexpr float kHideSeconds = 0.25f;

// The cast is unchecked, so the object must already have a RectTransform as its transform.
Engine::RectTransform* RectOf(Engine::GameObject* go) { return static_cast<Engine::RectTransform*>(go->transform()); }

Engine::Text* Label(const char* name, Engine::Transform* parent, Engine::Vector2 size, const char* text = "") {
    Engine::GameObject* go = UiChild(name, parent, size);
    auto* label = go->AddComponent<Engine::Text>();
    // Text drawn over a button must not take the pointer, or it would stand between the click and
    // the button's image.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

// Makes a text object with a widget of type T on top. The Text goes on first, so it is already
// there when the widget is added.
template <class T>
T* TextWidget(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::GameObject* go = UiChild(name, parent, size);
    go->AddComponent<Engine::Text>()->raycastTarget = false;
    return go->AddComponent<T>();
}

UI::CustomButton::CustomButton* MakeButton(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                                          const char* text) {
    Engine::GameObject* go = UiChild(name, parent, size);
    go->AddComponent<Engine::Image>();
    auto* selectable = go->AddComponent<Engine::Button>();
    auto* button = go->AddComponent<UI::CustomButton::CustomButton>();
    button->_button = selectable;
    // The child's name is part of the contract: BuildWantBuyPopup finds the buy button's text by
    // "Label".
    Label("Label", go->transform(), size, text);
    return button;
}

UI::IconLoader* IconSlot(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::GameObject* go = UiChild(name, parent, size);
    return go->AddComponent<UI::IconLoader>();
}

// Each status shows a caption of its own over a background colour of its own.
struct StatusLook {
    STATUS status;
    const char* name;
    Engine::Color color;
};
// One row per status that has a look; None has no row, so no object stands for it. The name serves
// both as the object's name and as its caption: Locked gives a "Locked" object captioned "Locked"
// over a 0.45 grey.
const StatusLook kStatusLooks[] = {
    {STATUS::Active, "Active", Engine::Color(0.35f, 0.8f, 0.35f, 1.0f)},
    {STATUS::Unlocked, "Unlocked", Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
    {STATUS::Locked, "Locked", Engine::Color(0.45f, 0.45f, 0.45f, 1.0f)},
    {STATUS::LockedCurrency, "LockedCurrency", Engine::Color(1.0f, 0.85f, 0.4f, 1.0f)},
    {STATUS::LockedVip, "LockedVip", Engine::Color(0.75f, 0.5f, 1.0f, 1.0f)},
    {STATUS::Custom, "Custom", Engine::Color(0.5f, 0.8f, 1.0f, 1.0f)},
};

}  // namespace

// The root receives the image, the button and the SkinsShopElement, and the children are handed to
// that element through its public fields. It works on any UI object, which lets the want-buy
// window use it for its preview.
void BuildSkinsShopCell(Engine::GameObject& root) {
    RectOf(&root)->SetSizeDelta({kCellWidth, kCellHeight});
    auto* background = root.AddComponent<Engine::Image>();
    auto* selectable = root.AddComponent<Engine::Button>();
    auto* cell = root.AddComponent<SkinsShopElement>();
    cell->button = selectable;
    cell->_backgroundImage = background;
    cell->_iconLoader = IconSlot("Icon", root.transform(), {160, 160});

    // The cell's own swatch shows the cell's theme, not the active one.
    Engine::GameObject* swatch = UiChild("Swatch", root.transform(), {60, 60});
    swatch->AddComponent<Engine::Image>()->raycastTarget = false;
    auto* tint = swatch->AddComponent<ThemeColorBehaviour>();
    tint->id = "CoinColor";
    tint->_groupID = kShopGroup;
    // Listed with the cell so that the cell can reach this behaviour as one of its own theme
    // elements.
    cell->_ovverideThemeElements.emplace_back(tint);

    // Both labels search their parents for the SkinsShopElement when they wake, so it has to be on
    // the root before they are added.
    TextWidget<SkinsShopElementName>("Name", root.transform(), {kCellWidth, 40});
    TextWidget<SkinsShopElementLevel>("Level", root.transform(), {kCellWidth, 40});
    for (const StatusLook& look : kStatusLooks) {
        Engine::GameObject* go = UiChild(look.name, root.transform(), {kCellWidth, 40});
        Label("Caption", go->transform(), {kCellWidth, 40}, look.name);
        // Captions start hidden, since all six occupy the cell and no status is set yet.
        go->SetActive(false);
        cell->_statusObjects.push_back({look.status, go, look.color});
    }
    Engine::GameObject* price = UiChild("Price", root.transform(), {kCellWidth, 50});
    UI::IconLoader* priceIcon = IconSlot("PriceIcon", price->transform(), {40, 40});
    // The placeholder while the currency has no icon.
    priceIcon->gameObject()->AddComponent<Engine::Image>()->raycastTarget = false;
    cell->_iconLoaderCurrency = priceIcon;
    cell->_counterCurrency = TextWidget<UI::UniversalText>("PriceCount", price->transform(), {120, 50});
}

namespace {

void BuildIconContainer(Engine::GameObject& root) {
    auto* container = root.AddComponent<UI::IconsFly::IconContainer>();
    Engine::GameObject* icon = UiChild("Icon", root.transform(), {80, 80});
    // The icon starts inactive; the container keeps its rect to reach it.
    icon->SetActive(false);
    container->iconRectTransform = RectOf(icon);
}

// Shown at once, and a short hide whose end hands the window back to `DisableObject`. One
// controller for every window, kept for the process.
Engine::AnimatorController* WindowAnimation() {
    // The outer static makes the lambda run once. Running it again would add the same trigger,
    // states and transition to the one controller a second time.
    static Engine::AnimatorController* controller = [] {
        static Engine::AnimatorController c("WantBuyPopup");
        c.AddTrigger(WantBuyPopup::HIDE_TRIGGER);
        // WantBuyPopup::Show looks this state up by name and replays it. Under another name the
        // lookup fails, and a window reopened after a close would still be in "Hide".
        c.AddState("Shown");
        Engine::AnimationClip* hide = c.AddClip("Hide", kHideSeconds);
        // Fires at 0.25 s, the clip's full length. The text must match the one
        // WantBuyPopup::OnAnimationEvent compares, or the faded window would never be deactivated.
        hide->AddEvent(kHideSeconds, "DisableObject");
        c.AddState("Hide", hide);
        c.defaultState = "Shown";
        // From any state, so ClosePopup needs just to set the trigger.
        c.AddAnyStateTransition("Hide").When(WantBuyPopup::HIDE_TRIGGER);
        return &c;
    }();
    return controller;
}

}  // namespace

// Sets the currency, the icon rect and the count text on a new counter. For the want-buy window's
// counter, AnimFlyCoins asks for the icon's rect as the start of the flight.
Currency::CurrencyCounter* MakeCurrencyCounter(const char* name, Engine::Transform* parent,
                                               CURRENCY currency) {
    Engine::GameObject* go = UiChild(name, parent, {260, 80});
    auto* counter = go->AddComponent<Currency::CurrencyCounter>();
    counter->currentCurrency = currency;
    Engine::GameObject* icon = UiChild("Icon", go->transform(), {64, 64});
    icon->AddComponent<Engine::Image>()->raycastTarget = false;
    counter->iconRectTransform = RectOf(icon);
    counter->currencyCountText = Label("Count", go->transform(), {180, 80});
    return counter;
}

// Creates the window and fills in the references WantBuyPopup works with. Theme, price and preview
// content come later, with each Show.
WantBuyPopup* BuildWantBuyPopup(Engine::Transform* parent, Engine::GameObject* back,
                                Currency::CurrencyCounter* coins) {
    Engine::GameObject* go = UiChild("WantBuyPopup", parent, {1080, 1920});
    // Built active so its parts wake with it; the screen hides it before first use.
    go->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0.6f));
    auto* popup = go->AddComponent<WantBuyPopup>();
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(WindowAnimation());
    popup->windowAnimator = animator;
    // Show hides this button, and ClosePopup or the not-enough-currency path brings it back.
    popup->backButton = back;
    popup->coinsCounter = coins;

    Engine::GameObject* window = UiChild("Window", go->transform(), {700, 900});
    window->AddComponent<Engine::Image>();
    Engine::GameObject* preview = UiChild("Preview", window->transform(), {kCellWidth, kCellHeight});
    BuildSkinsShopCell(*preview);
    // The preview shows, it does not buy.
    preview->GetComponent<SkinsShopElement>()->AutoButtonClick = false;
    popup->skinsShopElement = preview->GetComponent<SkinsShopElement>();

    // The callbacks hold a Ref and test it at the click, so a click after the window is gone does
    // nothing.
    Engine::Ref<WantBuyPopup> self = popup;
    // The caption is empty because Show writes the price into it.
    UI::CustomButton::CustomButton* buy = MakeButton("Buy", window->transform(), {320, 110}, "");
    popup->textButton = buy->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<Engine::Text>();
    buy->SetCallback([self] {
        if (auto* p = self.Get()) p->OnClick();
    });
    MakeButton("Close", window->transform(), {90, 90}, "X")->SetCallback([self] {
        if (auto* p = self.Get()) p->ClosePopup();
    });
    Engine::GameObject* priceRow = UiChild("Price", window->transform(), {320, 60});
    UI::IconLoader* icon = IconSlot("PriceIcon", priceRow->transform(), {48, 48});
    // Must sit on the loader's own object: Show fetches the Image from there and disables it once
    // the currency has an icon address.
    icon->gameObject()->AddComponent<Engine::Image>()->raycastTarget = false;
    popup->iconLoaderCurrency = icon;
    popup->counterCurrency = TextWidget<UI::UniversalText>("PriceCount", priceRow->transform(), {160, 60});
    // The flight's end: AnimFlyCoins passes this rect along with the counter's icon rect, so a
    // purchase's icons travel from the counter into the window.
    popup->coinsTransform = RectOf(UiChild("CoinsTarget", window->transform(), {120, 120}));

    // Over everything while the icons fly.
    Engine::GameObject* blocker = UiChild("Blocker", go->transform(), {1080, 1920});
    // Fully transparent, yet still a raycast target, so it catches clicks without being seen.
    // AnimFlyCoins turns it on before paying; a failed payment or the flight's end turns it off.
    blocker->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0));
    blocker->SetActive(false);
    popup->blockerClick = blocker;
    return popup;
}

namespace {

void BuildScreen(Engine::GameObject& root) {
    RectOf(&root)->SetSizeDelta({1080, 1920});
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject* content = UiChild("Content", root.transform(), {1000, 1400});
    Engine::GameObject* back = MakeButton("Back", root.transform(), {200, 90}, "Back")->gameObject();
    // Back deactivates the screen instead of destroying it, so the same tree can be shown again.
    Engine::Ref<Engine::GameObject> screen = &root;
    back->GetComponent<UI::CustomButton::CustomButton>()->SetCallback([screen] {
        if (auto* s = screen.Get()) s->SetActive(false);
    });
    // Made before the flight service and the window, since both take it.
    Currency::CurrencyCounter* coins = MakeCurrencyCounter("CoinsCounter", root.transform(), CURRENCY::Coins);

    // The flight service of this screen binds itself when the screen is enabled.
    Engine::GameObject* flyGo = UiChild("IconsFly", root.transform(), {1080, 1920});
    auto* fly = flyGo->AddComponent<UI::IconsFly::IconsFlyService>();
    fly->iconContainerTemplate = Engine::Resources::TryLoad<Engine::Prefab>(kSkinsShopIconContainerTemplate);
    fly->iconContainerParent = RectOf(flyGo);
    fly->defaultTargetTransform = coins->transform();

    WantBuyPopup* popup = BuildWantBuyPopup(root.transform(), back, coins);
    popup->gameObject()->SetActive(false);

    auto* shop = root.AddComponent<SkinsShop>();
    shop->_contentContainer = content->transform();
    // Loaded by name, so the cell template has to be registered by the time a screen is built.
    shop->_contentItemPrefab = Engine::Resources::TryLoad<Engine::Prefab>(kSkinsShopCellTemplate);
    shop->_skinsGroupID = kShopGroup;
    shop->wantBuyPopup = popup;
}

}  // namespace

// The cell and the container are registered ahead of the screen, whose builder asks Resources for
// both by these names.
void RegisterSkinsTemplates() {
    UI::RegisterUiPrefab(kSkinsShopCellTemplate, BuildSkinsShopCell);
    UI::RegisterUiPrefab(kSkinsShopIconContainerTemplate, BuildIconContainer);
    UI::RegisterUiPrefab(kSkinsShopScreenTemplate, BuildScreen);
}

}  // namespace Tavrick::Skins
