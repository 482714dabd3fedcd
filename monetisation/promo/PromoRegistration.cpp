/*
 * Builds the promotions' popups, sale banner and condition templates in code and registers them by
 * name, so that each can be created later on request. RegisterPromo is the entry point: it hands
 * builder functions to the prefab registries and adds the two services to the loader. The builders
 * share small helpers that create a text, a button or a panel, then add the controlling component
 * and wire the created children into its fields. That wiring is done by hand here, so a field
 * skipped in a builder keeps its default value.
 */
#include "monetisation/promo/PromoRegistration.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/startup/FrameworkScenes.h"
#include "monetisation/offer/OfferPlatformFyber.h"
#include "monetisation/offer/OfferPlatformMistplay.h"
#include "monetisation/offer/OfferService.h"
#include "monetisation/offer/OfferWidgets.h"
#include "monetisation/partners/MistplayTimeTrackingAppsFlyer.h"
#include "monetisation/promo/PromoManagerLocal.h"
#include "monetisation/promo/ui/PromoBannerButton.h"
#include "monetisation/promo/ui/PromoTimerText.h"
#include "monetisation/promo/ui/SaleBanner.h"
#include "monetisation/promo/ui/SalePopup.h"
#include "monetisation/rateus/RateUs.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/popups/PopupButtons.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Promo {

namespace {

// Gives every text made here a UniversalText beside its Text; BuildRateUsPopup fetches that
// component again to fill the popup's ReviewText.
Engine::GameObject* TextChild(const char* name, Engine::Transform* parent, Engine::Vector2 size = {600, 80}) {
    Engine::GameObject* go = UI::UiChild(name, parent, size);
    // What a text says takes no taps: they reach the control under it.
    go->AddComponent<Engine::Text>()->raycastTarget = false;
    go->AddComponent<UI::UniversalText>();
    return go;
}

// The Image, the Button and the "Label" child belong together: the rating popup fetches both the
// Image and the Button of a star, so neither can be dropped here. The label is 180 x 60 inside a
// 200 x 80 button.
Engine::GameObject* ButtonChild(const char* name, Engine::Transform* parent) {
    Engine::GameObject* go = UI::UiChild(name, parent, {200, 80});
    go->AddComponent<Engine::Image>();
    TextChild("Label", go->transform(), {180, 60});
    go->AddComponent<Engine::Button>();
    return go;
}

// The cast is unchecked, so the object must carry a RectTransform, as the children made through
// UiChild are taken to do.
void Place(Engine::GameObject* go, Engine::Vector2 at) {
    static_cast<Engine::RectTransform*>(go->transform())->SetAnchoredPosition(at);
}

// Every popup's panel: 800 x 900 with its title on top and its close button in the top corner,
// clear of the content below, so a player can reach it.
Engine::Transform* Panel(Engine::GameObject& root) {
    // The canvas sits on the root and everything visible goes under "Panel". Callers get the
    // panel's transform back and must parent their content to it, while the popup component itself
    // goes on the root.
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject* panel = UI::UiChild("Panel", root.transform(), {800, 900});
    panel->AddComponent<Engine::Image>();
    Place(TextChild("Title", panel->transform()), {0, 390});
    Engine::GameObject* close = ButtonChild("CloseButton", panel->transform());
    close->AddComponent<UI::ButtonCloseCurrent>();
    // With centred anchors the button covers x from 200 to 400, ending at the edge of the 800 wide
    // panel. It overlaps the right end of the 600 wide title, which takes no taps.
    Place(close, {300, 390});
    return panel->transform();
}

void BuildSalePopup(Engine::GameObject& root) {
    Engine::Transform* panel = Panel(root);
    auto* popup = root.AddComponent<SalePopup>();
    popup->PopupUniqueID = POPUP::SalePopup;
    Engine::GameObject* timer = UI::UiChild("SaleTimer", panel, {400, 60});
    Place(timer, {0, 300});
    timer->AddComponent<Engine::Text>();
    auto* countdown = timer->AddComponent<PromoTimerText>();
    countdown->textTag = "saleEndsIn";
    // The popup reaches its countdown through this field, so the timer has to be built before it
    // can be assigned.
    popup->SaleTimer = countdown;
    for (int i = 0; i < 3; ++i) {
        // Rows step down by 200: y is 150, -50 and -250 for i = 0, 1 and 2. Buttons are 80 high,
        // which leaves 120 between them.
        const float y = 150.0f - 200.0f * static_cast<float>(i);
        Engine::GameObject* button = ButtonChild(("ProductButton" + std::to_string(i)).c_str(), panel);
        Place(button, {200, y});
        popup->ProductButtons.push_back(button);
        Engine::GameObject* goods = UI::UiChild(("ProductGoods" + std::to_string(i)).c_str(), panel);
        Place(goods, {-200, y});
        // Pushed in the same pass as the button, so entry i of ProductGoodsLists stands in the row
        // of entry i of ProductButtons. Adding to one list alone would break that pairing.
        popup->ProductGoodsLists.push_back(goods);
    }
}

void BuildRateUsPopup(Engine::GameObject& root) {
    Engine::Transform* panel = Panel(root);
    auto* popup = root.AddComponent<Rateus::RateUsPopup>();
    popup->PopupUniqueID = POPUP::RateUsPopup;
    // Four pages are needed: the code below indexes Steps[0], Steps[2] and Steps[3] without a
    // check.
    for (int step = 0; step < 4; ++step) popup->Steps.push_back(UI::UiChild(("Step" + std::to_string(step)).c_str(), panel));
    Engine::Transform* stars = popup->Steps[0]->transform();
    // Counts from 1 because the number is passed on as the rating. The image of star 3 therefore
    // lies at Stars[2].
    for (int star = 1; star <= 5; ++star) {
        Engine::GameObject* button = ButtonChild(("Star" + std::to_string(star)).c_str(), stars);
        popup->Stars.push_back(button->GetComponent<Engine::Image>());
        // The subscription is made for good and leaves no handle to drop, so the handler holds a
        // Ref and looks the popup up at each tap instead of keeping a bare pointer.
        Engine::Ref<Rateus::RateUsPopup> owner(popup);
        button->GetComponent<Engine::Button>()->onClick.SubscribeForever([owner, star] {
            if (auto* p = owner.Get()) p->StarChoised(star);
        });
    }
    // Parented to the panel and not to a step, so switching a page on or off does not by itself
    // affect the review text.
    popup->ReviewText = TextChild("ReviewText", panel)->GetComponent<UI::UniversalText>();
    // One entry per star, in rating order; keep the count equal to the five stars built above.
    popup->ReviewTexts = {"1", "2", "3", "4", "5"};
    // The high-rating page sends the player to the store; the low one only thanks.
    Engine::GameObject* rate = ButtonChild("RateButton", popup->Steps[2]->transform());
    popup->_rateUsButton = rate->AddComponent<Rateus::RateUsButton>();
    ButtonChild("LaterButton", popup->Steps[3]->transform())->AddComponent<Rateus::RateUsSaveVersionButton>();
    // The stars in a row, the review under them, each page's button below: apart.
    UI::ApplyLayout(root, "Popups/RateUs");
}

// Holds a single button besides the title and close button; what it opens is left to the
// ShowOffersWindowButton component.
void BuildOffersPopup(Engine::GameObject& root) {
    Engine::Transform* panel = Panel(root);
    auto* popup = root.AddComponent<PromoPopup>();
    popup->PopupUniqueID = POPUP::OffersPopup;
    ButtonChild("ShowOffersButton", panel)->AddComponent<Offer::ShowOffersWindowButton>();
}

// A sale's banner for the main screen and the shop: opens the sale, offers its first product.
void BuildSaleBanner(Engine::GameObject& root) {
    // Unlike the popups, the banner gets no Canvas or Panel of its own: the root is sized to 560 x
    // 240 and has to be placed under a canvas by whoever creates it. The root must already have a
    // RectTransform for this cast.
    static_cast<Engine::RectTransform*>(root.transform())->SetSizeDelta({560, 240});
    root.AddComponent<Engine::Image>();
    auto* banner = root.AddComponent<SaleBanner>();
    Engine::GameObject* open = ButtonChild("OpenButton", root.transform());
    auto* button = open->AddComponent<PromoBannerButton>();
    button->CheckEmptyTime = true;
    // A child of the open button, so the countdown moves and hides together with it.
    Engine::GameObject* timer = UI::UiChild("Timer", open->transform(), {180, 40});
    timer->AddComponent<Engine::Text>();
    auto* countdown = timer->AddComponent<PromoTimerText>();
    countdown->textTag = "saleEndsIn";
    button->PromoTimer = countdown;
    // Two links are set by hand: the button knows its countdown, and the banner knows the button.
    banner->_promoBannerButton = button;
    banner->ProductButton = ButtonChild("ProductButton", root.transform());
    banner->ProductGoodsList = UI::UiChild("ProductGoods", root.transform());
    // The open and the buy buttons side by side: built at one spot, one would hide the other.
    UI::ApplyLayout(root, "Banners/SaleBanner");
}

}  // namespace

void RegisterPromo() {
    UI::RegisterUiPrefab("Banners/SaleBanner", BuildSaleBanner);
    UI::RegisterUiPrefab("Popups/SalePopup", BuildSalePopup);
    // The key differs from the layout name "Popups/RateUs" that the builder applies, whereas the
    // sale banner uses one string for both. Renaming one does not rename the other.
    UI::RegisterUiPrefab("Popups/RateUsPopup", BuildRateUsPopup);
    UI::RegisterUiPrefab("Popups/OffersPopup", BuildOffersPopup);

    // Custom conditions named by the promotions' `CustomPromoBehavior`.
    Engine::Addressables::RegisterPrefab("Promo/RateUsPromo", [](Engine::GameObject& root) { root.AddComponent<Rateus::RateUsPromo>(); });
    Engine::Addressables::RegisterPrefab("Promo/OfferCustomPromo", [](Engine::GameObject& root) { root.AddComponent<Offer::OfferCustomPromo>(); });
    // These names are data keys: a promotion's configuration has to spell them exactly as
    // registered here.
    Engine::Addressables::RegisterPrefab("Promo/SalePromo", [](Engine::GameObject& root) { root.AddComponent<SalePromo>(); });

    // Offer platform templates; the vendors' ids are scene data, empty in this build.
    Engine::Resources::RegisterPrefab("OfferPlatforms/OfferPlatformFyber",
                                      [](Engine::GameObject& root) { root.AddComponent<Offer::OfferPlatformFyber>(); });
    // Platforms are registered with Resources and the conditions above with Addressables, so a
    // template has to be looked up through the registry that holds it.
    Engine::Resources::RegisterPrefab("OfferPlatforms/OfferPlatformMistplay",
                                      [](Engine::GameObject& root) { root.AddComponent<Offer::OfferPlatformMistplay>(); });

    // Called directly and not from a registered builder, so it runs whenever RegisterPromo does.
    Mistplay::MistplayTimeTrackingAppsFlyer::Connect();

    // Chunk 2, after the ads service, the wallet and the popups (chunk 1).
    AddLoaderChild(2, "PromoManagerLocal", [](Engine::GameObject& child) { child.AddComponent<PromoManagerLocal>(); });
    AddLoaderChild(2, "OfferService", [](Engine::GameObject& child) { child.AddComponent<Offer::OfferService>(); });
}

}  // namespace Tavrick::Promo
