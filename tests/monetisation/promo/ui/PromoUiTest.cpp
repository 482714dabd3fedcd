/*
 * Runs the promotion widgets against a fake shop, recorded popups and a movable clock. A purchase
 * made through the fake shop reaches the listening popups and banners, which report to the
 * promotion manager, and the tests read the result from its saved completion counters. Other tests
 * step frames and time to check countdowns, the idle trigger, link settings and the main banner
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "monetisation/promo/ui/BannerUrl.h"
#include "monetisation/promo/ui/IPromoProductWidget.h"
#include "monetisation/promo/ui/PromoBannerButton.h"
#include "monetisation/promo/ui/PromoMainBannersList.h"
#include "monetisation/promo/ui/PromoTimerText.h"
#include "monetisation/promo/ui/PromoTriggers.h"
#include "monetisation/promo/ui/SaleBanner.h"
#include "monetisation/promo/ui/SalePopup.h"
#include "tests/monetisation/promo/PromoFixture.h"
#include "ui/widgets/OpenLinkButton.h"

using namespace PromoTest;
using namespace Tavrick::Promo;
using Engine::TimeSpan;

namespace {

/// Records the product it was bound to.
class RecordingWidget : public Engine::Behaviour, public IPromoProductWidget {
public:
    std::string productId;
    // Starts at a value other than Promo, so finding Promo later proves that InitProduct was
    // called.
    PLACE placement = PLACE::Loading;
    void InitProduct(const std::string& id, PLACE place) override {
        productId = id;
        placement = place;
    }
};

class PromoUiTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        // Binds the fixture's own member by address; gtest creates a new fixture per test, so
        // purchases do not carry over.
        Tavrick::ServiceLocator::Bind<Tavrick::IAP::IIapManager>(&iap);
    }
    // A promotion without a saved counter reads as 0, the same as one that was never completed.
    int Completions(const std::string& id) {
        for (const auto& c : manager->SaveVO().CompleteCounters)
            if (c.Key == id) return c.Value;
        return 0;
    }
    FakeIap iap;
};

PromoConfig Sale(std::vector<std::string> products) {
    PromoConfig sale = Promo("sale", 1);
    sale.IapProducts = std::move(products);
    return sale;
}

// The popup completes on any of its products, then closes itself.
TEST_F(PromoUiTest, SalePopupShowsItsProductsAndCompletesOnOneOfThem) {
    Start({Sale({"pack_a", "pack_b"})});
    Engine::GameObject* root = Engine::GameObject::Create("SalePopup");
    auto* popup = root->AddComponent<SalePopup>();
    std::vector<RecordingWidget*> buttons;
    // One button more than there are products, to show that the spare one gets hidden.
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* button = Engine::GameObject::Create("Button", root->transform());
        buttons.push_back(button->AddComponent<RecordingWidget>());
        popup->ProductButtons.push_back(button);
    }
    popup->InitPromo(*manager->GetPromoConfigByID("sale"));
    Step();
    EXPECT_EQ(buttons[0]->productId, "pack_a");
    EXPECT_EQ(buttons[1]->productId, "pack_b");
    EXPECT_EQ(buttons[1]->placement, PLACE::Promo);
    EXPECT_TRUE(buttons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(buttons[2]->gameObject()->activeSelf());
    EXPECT_EQ(popup->GetIapProduct(1), "pack_b");
    // Indexes past the end and below zero both give an empty id instead of reading outside the
    // list.
    EXPECT_EQ(popup->GetIapProduct(2), "");
    EXPECT_EQ(popup->GetIapProduct(-1), "");

    iap.Buy("other_pack");
    EXPECT_EQ(Completions("sale"), 0);
    EXPECT_FALSE(popup->IsDestroyed());
    // No frame is stepped before the checks: the counter and the destroyed flag must change during
    // the purchase itself.
    iap.Buy("pack_b");
    EXPECT_EQ(Completions("sale"), 1);
    EXPECT_TRUE(popup->IsDestroyed());
    Step();
    iap.Buy("pack_b");  // the popup is gone and no longer listens
    EXPECT_EQ(Completions("sale"), 1);
}

// Unlike the popup, a banner offers and listens for the first product alone, so buying pack_b
// leaves the sale uncompleted although it belongs to it.
TEST_F(PromoUiTest, SaleBannerCompletesOnItsFirstProductOnly) {
    Start({Sale({"pack_a", "pack_b"}), Promo("empty", 1)});
    auto* banner = Engine::GameObject::Create("SaleBanner")->AddComponent<SaleBanner>();
    Engine::GameObject* button = Engine::GameObject::Create("Button", banner->transform());
    auto* widget = button->AddComponent<RecordingWidget>();
    banner->ProductButton = button;
    banner->Init(*manager->GetPromoConfigByID("sale"));
    EXPECT_EQ(widget->productId, "pack_a");
    iap.Buy("pack_b");
    EXPECT_EQ(Completions("sale"), 0);
    iap.Buy("pack_a");
    EXPECT_EQ(Completions("sale"), 1);

    auto* empty = Engine::GameObject::Create("EmptyBanner")->AddComponent<SaleBanner>();
    // This banner also has no ProductButton, so Init has to cope with neither a product nor a
    // button.
    empty->Init(*manager->GetPromoConfigByID("empty"));
    iap.Buy("pack_a");  // a sale without products offers and completes nothing
    // The counter for "sale" is left out here because the first banner still hears pack_a.
    EXPECT_EQ(Completions("empty"), 0);
}

// The sale's popup and its main-screen and shop banners all hear the one purchase.
TEST_F(PromoUiTest, OnePurchaseCompletesASaleOnceWhateverListens) {
    Start({Sale({"pack_a", "pack_b"})});
    const PromoConfig& sale = *manager->GetPromoConfigByID("sale");
    auto* popup = Engine::GameObject::Create("SalePopup")->AddComponent<SalePopup>();
    popup->InitPromo(sale);
    auto* mainBanner = Engine::GameObject::Create("MainBanner")->AddComponent<SaleBanner>();
    mainBanner->Init(sale);
    auto* shopBanner = Engine::GameObject::Create("ShopBanner")->AddComponent<SaleBanner>();
    shopBanner->Init(sale);
    Step();
    // Events logged while starting and showing the sale are skipped; counting begins at this
    // position.
    const size_t before = analytics->Keys().size();
    iap.Buy("pack_a");
    EXPECT_EQ(Completions("sale"), 1);
    EXPECT_TRUE(popup->IsDestroyed());
    // The local copy gives std::count a begin and an end from the same vector.
    const std::vector<std::string> keys = analytics->Keys();
    EXPECT_EQ(std::count(keys.begin() + static_cast<long>(before), keys.end(), "tk_promo_completed"), 1);
    Step();
    iap.Buy("pack_a");  // a second purchase, heard by the banners
    // Two banners hear this purchase, yet the total goes from 1 to 2, not to 3.
    EXPECT_EQ(Completions("sale"), 2);
}

TEST_F(PromoUiTest, CountdownTextAndBannerButton) {
    // Hours are neither folded into days nor padded: 93903 s is 26:05:03, and 59 s is 0:00:59.
    // Zero and negative time give an empty text.
    struct Case {
        TimeSpan left;
        const char* text;
    } cases[] = {{TimeSpan::FromSeconds(26 * 3600 + 5 * 60 + 3), "26:05:03"},
                 {TimeSpan::FromSeconds(59), "0:00:59"},
                 {TimeSpan{}, ""},
                 {TimeSpan::FromSeconds(-5), ""}};
    for (const Case& c : cases) EXPECT_EQ(PromoTimerText::FormatRemaining(c.left), c.text);

    PromoConfig timed = Promo("timed", 1);
    // Counted in minutes: just after the start the countdown reads 0:59:59.
    timed.ActivePeriod = 60;
    Start({timed});
    Engine::GameObject* go = Engine::GameObject::Create("Banner");
    go->AddComponent<Engine::Text>();
    auto* countdown = go->AddComponent<PromoTimerText>();
    auto* button = go->AddComponent<PromoBannerButton>();
    button->PromoID = "timed";
    button->CheckEmptyTime = true;
    button->PromoTimer = countdown;
    Step();
    EXPECT_FALSE(go->activeSelf()) << "not started: no time left";
    // Showing the promotion starts its active period, which gives the button time to display.
    manager->ShowPromo("timed");
    go->SetActive(true);  // a hidden button shows again through a later enable
    EXPECT_TRUE(go->activeSelf());
    StepFrames(2);
    // The component puts a space before the formatted time; FormatRemaining itself adds none.
    EXPECT_EQ(countdown->text(), " 0:59:59");
    // One minute past the 60-minute period. The stepped 1.1 s then gives the button's
    // once-a-second check a chance to run.
    Engine::Clock::Advance(TimeSpan::FromMinutes(61));
    StepSeconds(1.1);
    EXPECT_FALSE(go->activeSelf()) << "over: hidden within a second";

    auto* lost = Engine::GameObject::Create("Lost")->AddComponent<PromoBannerButton>();
    lost->PromoID = "no_such_promo";
    Step();
    // Showing "timed" may have left an entry here, so the list is cleared before the click on an
    // unknown promotion.
    popups.shown.clear();
    lost->OnButtonClick();
    EXPECT_TRUE(popups.shown.empty());
}

TEST_F(PromoUiTest, IdlePlacementOncePerQuietMinute) {
    Start({Promo("idle", 1, {"Progress"})});
    auto* idle = Engine::GameObject::Create("Idle")->AddComponent<PromoPlaceWithoutActions>();
    idle->_place = PLACE::Progress;
    Step();
    int checks = 0;
    for (int i = 0; i < 3; ++i) {  // a touch every 50 s
        // With the two single steps this makes about 50 s, short of the minute. Three rounds come
        // to some 150 s, so the popup list stays empty only if touches restart the timer.
        StepSeconds(49.9, 0.1f);
        Engine::Input::Simulated().TouchDown(0, {10, 10});
        Step();
        Engine::Input::Simulated().TouchUp(0);
        Step();
    }
    checks = static_cast<int>(popups.shown.size());
    EXPECT_EQ(checks, 0);
    // Slightly over the minute, to leave room for rounding across the 0.1 s frames.
    StepSeconds(60.05, 0.1f);
    EXPECT_EQ(popups.shown.size(), 1u);
    // The popup it opened is showing: the timer stands still.
    StepSeconds(120, 0.1f);
    EXPECT_EQ(popups.shown.size(), 1u);
    // The timer keeps what it had when it froze, so only the remainder is stepped below: with 0.05
    // already on it, another 60 s.
    const float frozen = idle->Timer();
    // Tells the fake that no popup is showing any more, which lets the timer run again.
    popups.open = 0;
    StepSeconds(60.05 - frozen, 0.1f);
    EXPECT_EQ(popups.shown.size(), 2u);
}

// The settings hold a link and a picture address separated by a comma. Without the comma, or with
// a javascript link, the button keeps its old url; an empty picture part does not stop the link
// from being used.
TEST_F(PromoUiTest, LinkBannerSettings) {
    struct Case {
        const char* settings;
        const char* link;  // what the link button ends with
    } cases[] = {
        {"https://example.org/sale,banners/sale.png", "https://example.org/sale"},
        {"https://example.org/sale", "untouched"},
        {"javascript:alert(1),banners/a.png", "untouched"},
        {"market://details?id=x,", "market://details?id=x"},
    };
    for (const Case& c : cases) {
        Engine::GameObject* go = Engine::GameObject::Create("BannerUrl");
        auto* banner = go->AddComponent<BannerUrl>();
        banner->_openLinkButton = Engine::GameObject::Create("Link", go->transform())->AddComponent<Tavrick::Network::OpenLinkButton>();
        // A marker value, so a link that was rejected can be told from one that was set to empty.
        banner->_openLinkButton->url = "untouched";
        PromoConfig config = Promo("link", 1);
        config.CustomSettings = c.settings;
        banner->Init(config);
        EXPECT_EQ(banner->_openLinkButton->url, c.link) << c.settings;
    }
    // Plain relative paths pass, with or without a folder. Parent steps, a leading slash, a
    // scheme, a drive with a backslash, an empty address and a doubled slash are all refused.
    struct Address {
        const char* address;
        bool allowed;
    } addresses[] = {{"banners/sale.png", true}, {"sale.png", true},        {"../secret.png", false},
                     {"banners/../../x", false}, {"/etc/passwd", false},    {"http://evil.org/a.png", false},
                     {"//evil.org/a.png", false}, {"c:\\a.png", false},     {"", false},
                     {"banners//a.png", false}};
    for (const Address& a : addresses) EXPECT_EQ(BannerUrl::IsAllowedPictureAddress(a.address), a.allowed) << a.address;
}

TEST_F(PromoUiTest, BannerListWaitsForTheSchedulerAndStopsWithItsObject) {
    RegisterCondition("Banners/Test");  // any template will do
    PromoConfig a = Promo("a", 1);
    a.MainPromoBanner = "Banners/Test";
    // The list is created before the promotions start, so it has to wait and look again.
    auto* list = Engine::GameObject::Create("List")->AddComponent<PromoMainBannersList>();
    list->ContentContainer = Engine::GameObject::Create("Content", list->transform())->transform();
    Step();
    StepSeconds(2.5);
    EXPECT_EQ(list->ContentContainer->childCount(), 0);
    Start({a});
    // A little over a second is enough for the waiting list to notice the start and add its one
    // banner.
    StepSeconds(1.1);
    EXPECT_EQ(list->ContentContainer->childCount(), 1);

    // Destroy takes effect with the following step; the completion after it must not make the dead
    // list load banners again, which would show up as a pending load.
    Engine::Destroy(list->gameObject());
    Step();
    manager->CompletePromo(*manager->GetPromoConfigByID("a"));  // nothing left to refresh
    Step();
    EXPECT_EQ(Engine::Addressables::PendingCount(), 0);
}

}  // namespace
