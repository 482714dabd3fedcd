#include "game/screens/shop/ShopScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/currency/counters/CurrencyCounter.h"
#include "economy/currency/fly/CurrencyFly.h"
#include "economy/shop/Shop.h"
#include "economy/skins/SkinsShop.h"
#include "economy/skins/SkinsShopElement.h"
#include "economy/skins/SkinsTemplates.h"
#include "economy/skins/themes/ThemeComponents.h"
#include "economy/skins/WantBuyPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/screens/OverlayScreens.h"
#include "monetisation/ads/widgets/AdsSpinner.h"
#include "monetisation/ads/widgets/BannerAdPlacer.h"
#include "monetisation/ads/widgets/RewardAdButton.h"
#include "monetisation/iap/widgets/IAPRestorePurchasesButton.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/iconsfly/IconsFlyService.h"
#include "ui/lists/Page.h"
#include "ui/lists/PagesScrollList.h"
#include "ui/lists/PagesScrollTabs.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Screens {

namespace {

using UI::UiChild;

constexpr const char* kTabTemplate = "ShopScreen/Tab";
constexpr const char* kWindowCellTemplate = "ShopScreen/WindowSkinCell";
/// The skins manager's groups: window looks and coin views.
constexpr int kWindowGroup = 0;
constexpr int kCoinGroup = 1;
/// Where a cell's swatch takes its colour from, per group.
constexpr const char* kWindowColorSlot = "WindowTint";
constexpr const char* kShopIconSlot = "ShopIcon";
constexpr const char* kCoinCellTemplate = "ShopScreen/CoinSkinCell";

Engine::RectTransform* RectOf(Engine::GameObject* go) {
    return static_cast<Engine::RectTransform*>(go->transform());
}

Engine::Text* Label(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                    const std::string& text) {
    Engine::GameObject* go = UiChild(name, parent, size);
    auto* label = go->AddComponent<Engine::Text>();
    label->raycastTarget = false;
    go->AddComponent<UI::UniversalText>()->SetText(text);
    return label;
}

Engine::GameObject* PlainButton(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                                const std::string& text) {
    Engine::GameObject* go = UiChild(name, parent, size);
    go->AddComponent<Engine::Image>();
    go->AddComponent<Engine::Button>();
    Label("Label", go->transform(), {size.x - 20, size.y - 10}, text);
    return go;
}

// A cell's swatch shows its theme's colour slot of the list's group.
void RetuneSwatch(Engine::GameObject& cell, const char* slot, int group) {
    Engine::Transform* swatch = cell.transform()->Find("Swatch");
    auto* tint = swatch ? swatch->gameObject()->GetComponent<Skins::ThemeColorBehaviour>() : nullptr;
    if (!tint) return;
    tint->id = slot;
    tint->_groupID = group;
}

// Hands each skins list of the pager's pages the want-buy window of its group once the pages
// have loaded, and rebuilds the list so its cells buy through it.
class ShopScreenWiring : public Engine::Behaviour {
public:
    Engine::Ref<UI::PagesScrollList> pager;
    Engine::Ref<Skins::WantBuyPopup> windowPopup;
    Engine::Ref<Skins::WantBuyPopup> coinPopup;
    Engine::Ref<Engine::CanvasGroup> _pagerGroup;
    Engine::Ref<Engine::CanvasGroup> _tabsGroup;
    Engine::Ref<Engine::CanvasGroup> _screenGroup;

protected:
    void Update() override {
        UI::PagesScrollList* list = pager.Get();
        if (!list || !list->IsInited()) return;
        if (!_wired) Wire(*list);
        // A want-buy window is modal: the lists and tabs behind it take no taps while it is up.
        const bool windowUp = (windowPopup && windowPopup->gameObject()->activeInHierarchy()) ||
                              (coinPopup && coinPopup->gameObject()->activeInHierarchy());
        for (Engine::CanvasGroup* behind : {_pagerGroup.Get(), _tabsGroup.Get()})
            if (behind) behind->interactable = behind->blocksRaycasts = !windowUp;
        // Each cell carries the name of the theme it shows, as the player knows it by sight.
        for (const auto& page : list->Pages())
            if (page)
                for (auto* cell : page->gameObject()->GetComponentsInChildren<Skins::SkinsShopElement>())
                    if (const auto* skin = cell->Skin(); skin && cell->gameObject()->name != skin->name)
                        cell->gameObject()->name = skin->name;
        // Only the page in focus takes taps, once it has slid into place: the others stand
        // beside it, off the screen, and a page on its way passes over what lies below.
        const bool settled = Settled(*list);
        for (const auto& page : list->Pages())
            if (page)
                if (auto* group = page->gameObject()->GetComponent<Engine::CanvasGroup>())
                    group->interactable = group->blocksRaycasts = settled && page->IsFocused();
        // A popup over the screen (a promotion its page reported, a not-enough window) is modal.
        if (auto* screen = _screenGroup.Get()) {
            auto* popups = ServiceLocator::Get<IPopupsManager>(true);
            screen->interactable = !(popups && popups->IsPopupShowing());
        }
        // The rewarded button shows itself when an advertisement is ready; one that became ready
        // while the button stood hidden would otherwise wait for the screen's next opening.
        _sinceRefresh += Engine::Time::unscaledDeltaTime;
        if (_sinceRefresh >= 1.0f) {
            _sinceRefresh = 0;
            if (auto* button = _freeCoins.Get()) button->UpdateView();
        }
    }

private:
    static bool Settled(UI::PagesScrollList& list) {
        auto* scroll = list.gameObject()->GetComponent<Engine::ScrollRect>();
        const auto& pages = list.Pages();
        const auto focused = std::find_if(pages.begin(), pages.end(),
                                          [&](const auto& page) { return page.Get() == list.FocusedPage(); });
        if (!scroll || focused == pages.end()) return true;
        const float target = list.PageScrollWidth() * static_cast<float>(focused - pages.begin());
        return std::fabs(scroll->horizontalNormalizedPosition() - target) < 0.001f;
    }

    void Wire(UI::PagesScrollList& list) {
        _wired = true;
        for (const auto& page : list.Pages()) {
            if (!page) continue;
            for (auto* shop : page->gameObject()->GetComponentsInChildren<Skins::SkinsShop>(true)) {
                shop->wantBuyPopup = shop->_skinsGroupID == kWindowGroup ? windowPopup : coinPopup;
                if (shop->gameObject()->activeInHierarchy()) shop->RefreshUI();
            }
            for (auto* button : page->gameObject()->GetComponentsInChildren<Ads::RewardAdButton>(true))
                if (button->gameObject()->name == kFreeCoinsButtonName) _freeCoins = button;
        }
    }

    bool _wired = false;
    float _sinceRefresh = 0;
    Engine::Ref<Ads::RewardAdButton> _freeCoins;
};

// The cell's icon shows its own theme's shop icon, a sprite of the theme (the icon loader
// instantiates templates, which the sprite is not).
void ShowThemeIcon(Engine::GameObject& cell, int group) {
    auto* element = cell.GetComponent<Skins::SkinsShopElement>();
    Engine::Transform* icon = cell.transform()->Find("Icon");
    if (!element || !icon) return;
    element->_iconLoader = nullptr;
    auto* image = icon->gameObject()->AddComponent<Engine::Image>();
    image->raycastTarget = false;
    auto* themed = icon->gameObject()->AddComponent<Skins::ThemeImageBehaviour>();
    themed->id = kShopIconSlot;
    themed->_groupID = group;
    themed->_image = image;
    element->_ovverideThemeElements.emplace_back(themed);
}

void BuildWindowCell(Engine::GameObject& root) {
    Skins::BuildSkinsShopCell(root);
    RetuneSwatch(root, kWindowColorSlot, kWindowGroup);
    ShowThemeIcon(root, kWindowGroup);
}

void BuildCoinCell(Engine::GameObject& root) {
    Skins::BuildSkinsShopCell(root);
    ShowThemeIcon(root, kCoinGroup);
}

void BuildTab(Engine::GameObject& root) {
    root.AddComponent<Engine::Image>();
    auto* selectable = root.AddComponent<Engine::Button>();
    auto* tab = root.AddComponent<UI::PagesScrollTabButton>();
    tab->button = selectable;
    Engine::GameObject* header = UiChild("Header", root.transform(), {300, 80});
    header->AddComponent<Engine::Text>()->raycastTarget = false;
    tab->_tabHeaderText = header->AddComponent<UI::UniversalText>();
    tab->_focusedColor = Engine::Color(1.0f, 0.85f, 0.3f, 1.0f);
}

// One theme group's list: a title over a row of cells.
Skins::SkinsShop* SkinsList(const char* name, Engine::Transform* parent, const char* title, int group,
                            const char* cellTemplate) {
    Engine::GameObject* section = UiChild(name, parent, {1040, 380});
    Label("Title", section->transform(), {600, 60}, title);
    Engine::GameObject* row = UiChild("Cells", section->transform(), {1040, 300});
    auto* grid = row->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = {240, 300};
    grid->spacing = {20, 20};
    auto* shop = section->AddComponent<Skins::SkinsShop>();
    shop->_contentContainer = row->transform();
    shop->_contentItemPrefab = Engine::Resources::TryLoad<Engine::Prefab>(cellTemplate);
    shop->_skinsGroupID = group;
    return shop;
}

void BuildSkinsPage(Engine::GameObject& root) {
    RectOf(&root)->SetSizeDelta({1080, 1500});
    root.AddComponent<UI::Page>();
    root.AddComponent<Engine::CanvasGroup>();
    SkinsList(kWindowSkinsListName, root.transform(), "Windows", kWindowGroup, kWindowCellTemplate);
    SkinsList(kCoinSkinsListName, root.transform(), "Coins", kCoinGroup, kCoinCellTemplate);
    UI::ApplyLayout(root, "ShopSkinsPage");
}

void BuildCoinsPage(Engine::GameObject& root) {
    RectOf(&root)->SetSizeDelta({1080, 1500});
    root.AddComponent<UI::Page>();
    root.AddComponent<Engine::CanvasGroup>();
    // The economy's shop: its categories from the shop configuration, one under the other.
    Engine::GameObject* container = UiChild("Categories", root.transform(), {1000, 1200});
    auto* group = container->AddComponent<Engine::VerticalLayoutGroup>();
    group->spacing = 10;
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    root.AddComponent<Shop::Shop>()->Container = container->transform();

    // "FREE" over the reward the placement gives ("+150").
    Engine::GameObject* free = PlainButton(kFreeCoinsButtonName, root.transform(), {360, 110}, "FREE");
    RectOf(free->transform()->Find("Label")->gameObject())->SetAnchoredPosition({0, 25});
    Engine::GameObject* amount = Label("Reward", free->transform(), {340, 50}, "")->gameObject();
    RectOf(amount)->SetAnchoredPosition({0, -25});
    auto* reward = free->AddComponent<Ads::RewardAdButton>();
    reward->button = free->GetComponent<Engine::Button>();
    reward->Place = PLACE::Shop;
    reward->HideButtonWithoutAds = true;
    reward->RewardTextField = amount->GetComponent<UI::UniversalText>();

    Engine::GameObject* restore =
        PlainButton(kRestorePurchasesButtonName, root.transform(), {360, 110}, "Restore");
    restore->AddComponent<IAP::IAPRestorePurchasesButton>();
    UI::ApplyLayout(root, "ShopCoinsPage");
}

void BuildScreen(Engine::GameObject& root) {
    RectOf(&root)->SetSizeDelta({1080, 1920});
    root.AddComponent<Engine::Canvas>();
    // Taps anywhere on the screen stay on it: nothing of the level below takes them, not even
    // at the screen's very edge, which the backdrop overlaps.
    root.AddComponent<Engine::Image>()->SetColor(Engine::Color(0.12f, 0.14f, 0.2f, 1.0f));
    Engine::GameObject* backdrop = UiChild("Backdrop", root.transform(), {1080, 1920});
    RectOf(backdrop)->SetAnchorMin({0, 0});
    RectOf(backdrop)->SetAnchorMax({1, 1});
    RectOf(backdrop)->SetSizeDelta({200, 200});
    backdrop->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.12f, 0.14f, 0.2f, 1.0f));

    Engine::GameObject* back = PlainButton(kShopBackButtonName, root.transform(), {200, 100}, "BACK");
    back->GetComponent<Engine::Button>()->onClick.SubscribeForever([] { CloseScreen(kShopScreen); });
    Currency::CurrencyCounter* coins =
        Skins::MakeCurrencyCounter(kShopCoinsCounterName, root.transform(), CURRENCY::Coins);

    // The pager: one page wide, its pages side by side in the scrolled content.
    Engine::GameObject* pagerGo = UiChild("Pager", root.transform(), {1080, 1500});
    auto* scroll = pagerGo->AddComponent<Engine::ScrollRect>();
    scroll->vertical = false;
    Engine::GameObject* content = UiChild("Content", pagerGo->transform(), {1080, 1500});
    RectOf(content)->SetAnchorMin({0, 0});
    RectOf(content)->SetAnchorMax({0, 1});
    RectOf(content)->SetPivot({0, 0.5f});
    // As tall as the pager (the pager widens it to its pages).
    RectOf(content)->SetSizeDelta({1080, 0});
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(pagerGo);
    auto* pager = pagerGo->AddComponent<UI::PagesScrollList>();
    pager->_predefinedPages = {kSkinsPageId, kCoinsPageId};
    pager->checkPromoPlaceIfPageChanged = true;

    Engine::GameObject* tabsGo = UiChild("Tabs", root.transform(), {720, 100});
    auto* row = tabsGo->AddComponent<Engine::HorizontalLayoutGroup>();
    row->spacing = 20;
    auto* tabs = tabsGo->AddComponent<UI::PagesScrollTabs>();
    tabs->_pagesScrollList = pager;
    tabs->_tabResource = kTabTemplate;

    // The flights of the screen: a bought theme's price leaves the counter, the rewarded coins
    // land on it.
    Engine::GameObject* flyGo = UiChild("IconsFly", root.transform(), {1080, 1920});
    auto* fly = flyGo->AddComponent<UI::IconsFly::IconsFlyService>();
    fly->iconContainerTemplate =
        Engine::Resources::TryLoad<Engine::Prefab>(Skins::kSkinsShopIconContainerTemplate);
    fly->iconContainerParent = RectOf(flyGo);
    fly->defaultTargetTransform = coins->transform();
    auto* currencyFly = flyGo->AddComponent<Currency::CurrencyFly>();
    currencyFly->_currencyFlyContainer = flyGo->transform();
    currencyFly->_rewardFlyEndPoint = coins->iconRectTransform.Get();

    // The want-buy window of each list stands over the whole screen, outside the pager's mask.
    auto* wiring = root.AddComponent<ShopScreenWiring>();
    wiring->pager = pager;
    wiring->_pagerGroup = pagerGo->AddComponent<Engine::CanvasGroup>();
    wiring->_tabsGroup = tabsGo->AddComponent<Engine::CanvasGroup>();
    wiring->_screenGroup = root.AddComponent<Engine::CanvasGroup>();
    for (int group : {kWindowGroup, kCoinGroup}) {
        Skins::WantBuyPopup* popup = Skins::BuildWantBuyPopup(root.transform(), back, coins);
        popup->gameObject()->name = group == kWindowGroup ? "WindowWantBuyPopup" : "CoinWantBuyPopup";
        if (auto* preview = popup->skinsShopElement.Get()) {
            if (group == kWindowGroup) RetuneSwatch(*preview->gameObject(), kWindowColorSlot, group);
            ShowThemeIcon(*preview->gameObject(), group);
        }
        UI::ApplyLayout(*popup->gameObject(), "ShopWantBuy");
        popup->gameObject()->SetActive(false);
        (group == kWindowGroup ? wiring->windowPopup : wiring->coinPopup) = popup;
    }

    Engine::GameObject* spinner = UiChild("AdsSpinner", root.transform(), {200, 200});
    Engine::GameObject* wheel = UiChild("Wheel", spinner->transform(), {160, 160});
    wheel->AddComponent<Engine::Image>()->raycastTarget = false;
    spinner->AddComponent<Ads::AdsSpinner>()->SpinnerHideObject = wheel;
    root.AddComponent<Ads::BannerAdPlacer>();
    UI::ApplyLayout(root, "Shop");
}

}  // namespace

void RegisterShopScreen() {
    UI::RegisterUiPrefab(kTabTemplate, BuildTab);
    UI::RegisterUiPrefab(kWindowCellTemplate, BuildWindowCell);
    UI::RegisterUiPrefab(kCoinCellTemplate, BuildCoinCell);
    UI::RegisterUiPrefab(std::string("Pages/") + kSkinsPageId, BuildSkinsPage);
    UI::RegisterUiPrefab(std::string("Pages/") + kCoinsPageId, BuildCoinsPage);
    UI::RegisterUiPrefab(kShopScreen, BuildScreen);
}

}  // namespace Tavrick::Game::Screens
