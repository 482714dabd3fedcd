// Counters: held-back updates counted by their start triggers, overlapping flights, cancels
// (also by a flight that ends before its first icon), arrival effects, binding in the wallet;
// the plain count text and the static icons.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "economy/currency/counters/CurrencyCountText.h"
#include "economy/currency/counters/CurrencyCounter.h"
#include "economy/currency/counters/CurrencyIconsManager.h"
#include "economy/currency/counters/CurrencySpriteLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/economy/currency/CurrencyFixture.h"
#include "ui/iconsfly/IconsFly.h"

using namespace CurrencyTest;
using Tavrick::Currency::CurrencyCounter;
using Tavrick::Currency::CurrencyCountText;
using Engine::LogType;

namespace {

// Starts each test from a loaded wallet with 100 coins and builds counters that show it. The
// counters point to the fixture's burst template without owning it.
class CurrencyCounterTest : public WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        // The values follow the order of the configured currencies, so 100 belongs to Coins,
        // between Level and Vip.
        SetSavedMember(R"({"currency_values":[0,100,0]})");
        wallet = MakeWallet();
        // The template's root is inactive, so a burst becomes visible only if the counter
        // activates its copy.
        burst = std::make_unique<Engine::Prefab>("Burst", [](Engine::GameObject& root) { root.SetActive(false); });
    }

    CurrencyCounter* MakeCounter(CURRENCY currency = CURRENCY::Coins, const char* name = "Counter") {
        // The fields are filled in while the scope is open, so that the counter already has its
        // currency, text and template when it comes to life as the scope closes.
        Engine::BuildScope build;
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(name);
        auto* counter = go->AddComponent<CurrencyCounter>();
        counter->currentCurrency = currency;
        counter->currencyCountText = go->AddComponent<Engine::Text>();
        counter->animator = go->AddComponent<Engine::Animator>();
        counter->particleTemplate = burst.get();
        counter->particleContainer = Engine::GameObject::Create("Bursts", go->transform())->transform();
        return counter;
    }
    static std::string Shown(CurrencyCounter* c) { return c->currencyCountText->text(); }
    static int Bursts(CurrencyCounter* c) { return c->particleContainer->childCount(); }
    void Add(int coins) { wallet->AddCurrency(CURRENCY::Coins, coins, REASON::Ads, "", PLACE::Loading); }

    CurrencyService* wallet = nullptr;
    std::unique_ptr<Engine::Prefab> burst;
};

TEST_F(CurrencyCounterTest, HoldsTheOldNumberThenCountsOverTheStartTime) {
    CurrencyCounter* counter = MakeCounter();
    EXPECT_EQ(Shown(counter), "100");
    auto waiting = counter->CreateWaiting("reward", true);
    EXPECT_TRUE(logs.Has(LogType::Log, "Began to wait for the delayed update of the Coins counter. Reason: reward"));
    // The balance is 150 from here on, but the waiting update keeps 100 on screen until its start
    // trigger.
    Add(50);
    Step();
    EXPECT_EQ(Shown(counter), "100");
    waiting->StartTriggerCallback(1.2f);
    EXPECT_FLOAT_EQ(waiting->Time, 1.2f);
    EXPECT_TRUE(logs.Has(LogType::Log, "Coins counter updated. Reason: reward"));
    StepSeconds(0.6);
    // Only the bounds are checked halfway through the 1.2 seconds, so the test does not depend on
    // the shape of the count.
    EXPECT_GT(counter->CurrentAmount(), 100);
    EXPECT_LT(counter->CurrentAmount(), 150);
    // Brings the total to 1.25 seconds, just past the end of the count.
    StepSeconds(0.65);
    EXPECT_EQ(Shown(counter), "150");
    EXPECT_EQ(counter->PendingCount(), 0u);
}

TEST_F(CurrencyCounterTest, OverlappingFlightsEndOnTheBalanceWhileTheFirstCountIsLonger) {
    CurrencyCounter* counter = MakeCounter();
    auto first = counter->CreateWaiting("first", true);
    auto second = counter->CreateWaiting("second", true);
    EXPECT_EQ(first->Id(), 0);
    EXPECT_EQ(second->Id(), 1);
    // The two flights split the 50 coins into 30 and 20. While the second is pending, the first
    // may count only to 100 + 30 = 130, although the balance is already 150.
    first->SetAmount(30);
    second->Amount = 20;
    Add(50);
    first->StartTriggerCallback(2.0f);  // counts towards 130
    StepSeconds(2.2);
    EXPECT_EQ(Shown(counter), "130");
    second->StartTriggerCallback(0.5f);  // the last pending one: to the balance
    StepSeconds(0.6);
    EXPECT_EQ(Shown(counter), "150");

    // Again with the second start while the first count is still running.
    auto third = counter->CreateWaiting("third", true);
    auto fourth = counter->CreateWaiting("fourth", true);
    third->SetAmount(30);
    fourth->SetAmount(20);
    Add(50);  // 200
    third->StartTriggerCallback(2.0f);
    StepSeconds(0.5);
    // Taken 0.5 seconds into a 2 second count from 150 towards 180, so the number must lie
    // strictly between them.
    int shown = counter->CurrentAmount();
    EXPECT_GT(shown, 150);
    EXPECT_LT(shown, 180);
    fourth->StartTriggerCallback(0.5f);  // the last pending one lands on the balance
    StepSeconds(0.6);
    EXPECT_EQ(Shown(counter), "200");
    // Runs past the moment when the third flight's count would have ended. Had it still been
    // alive, it would have written 180 over the 200.
    StepSeconds(2.0);
    EXPECT_EQ(Shown(counter), "200");  // the first count does not come back
}

TEST_F(CurrencyCounterTest, CancelsReleaseTheCounterToTheBalance) {
    CurrencyCounter* counter = MakeCounter();
    // Two holds on one counter: each cancel releases only its own, and the text moves to the
    // balance with the last.
    auto a = counter->CreateWaiting("a", false);
    auto b = counter->CreateWaiting("b", false);
    Add(50);
    a->Cancel();
    EXPECT_EQ(Shown(counter), "100");  // b still holds it
    b->Cancel();
    EXPECT_EQ(Shown(counter), "150");
    b->Cancel();  // no longer pending: harmless
    EXPECT_EQ(Shown(counter), "150");

    // A flight with nothing to fly ends without a start trigger: the counter is not left frozen.
    auto waiting = counter->CreateWaiting("empty flight", true);
    Add(10);
    // The flight is given 0 icons, so no arrival or start ever happens and the job itself must
    // release the waiting update.
    auto job = std::make_shared<Tavrick::UI::IconsFly::FlyToCounter>(waiting, 0.3f, "Currency/Coins", 0, nullptr,
                                                                      counter->GetIconRect(), nullptr, nullptr,
                                                                      nullptr, nullptr);
    Engine::RunTask(job->Play({}));
    EXPECT_TRUE(job->IsComplete());
    // No step is taken after the task is run, so an empty flight has to finish and show 150 + 10
    // at once.
    EXPECT_EQ(Shown(counter), "160");
    EXPECT_EQ(counter->PendingCount(), 0u);
}

TEST_F(CurrencyCounterTest, ArrivalsPlayClaimAndABurstOnlyWhenAnimated) {
    CurrencyCounter* counter = MakeCounter();
    // Arrival effects depend on the flag given to CreateWaiting. They need no start trigger, as
    // none is sent in this test.
    auto quiet = counter->CreateWaiting("quiet", false);
    quiet->StepArrivedTriggerCallback();
    EXPECT_FALSE(counter->animator->IsTriggerSet("Claim"));
    EXPECT_EQ(Bursts(counter), 0);

    auto loud = counter->CreateWaiting("loud", true);
    loud->StepArrivedTriggerCallback();
    EXPECT_TRUE(counter->animator->IsTriggerSet("Claim"));
    ASSERT_EQ(Bursts(counter), 1);
    EXPECT_TRUE(counter->particleContainer->GetChild(0)->gameObject()->activeSelf());
    // A stopped clock postpones the burst's end; it goes ten seconds of game time after.
    Engine::Time::timeScale = 0;
    // Eleven seconds would be more than enough for the burst to end if its lifetime ran on
    // unscaled time.
    StepSeconds(11);
    EXPECT_EQ(Bursts(counter), 1);
    // The scale is shared by the whole engine, so it is set back before time is measured again.
    Engine::Time::timeScale = 1;
    // 9.9 seconds stay just short of the ten and the further 0.2 passes them, which pins the
    // lifetime from both sides.
    StepSeconds(9.9);
    EXPECT_EQ(Bursts(counter), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Bursts(counter), 0);
}

TEST_F(CurrencyCounterTest, FollowsOnlyItsOwnCurrencyWhileIdle) {
    CurrencyCounter* counter = MakeCounter();
    wallet->AddCurrency(CURRENCY::Vip, 1, REASON::Iap, "", PLACE::Loading);
    EXPECT_EQ(Shown(counter), "100");
    Add(7);
    // With nothing waiting, the text follows the balance at once, without a step.
    EXPECT_EQ(Shown(counter), "107");
}

TEST_F(CurrencyCounterTest, TheWalletAnswersTheCounterEnabledLast) {
    CurrencyCounter* a = MakeCounter(CURRENCY::Coins, "A");
    CurrencyCounter* b = MakeCounter(CURRENCY::Coins, "B");
    MakeCounter(CURRENCY::Vip, "V");
    // Both counters are active here, and the later one wins.
    EXPECT_EQ(wallet->GetCurrentCounter(CURRENCY::Coins), b);
    b->gameObject()->SetActive(false);
    // Falling back to the first counter shows that the wallet still remembers it after the second
    // took over.
    EXPECT_EQ(wallet->GetCurrentCounter(CURRENCY::Coins), a);
    EXPECT_EQ(wallet->GetCurrentCounter(OptionalCurrency{}), nullptr);
    Engine::DestroyImmediate(a->gameObject());
    // The second counter still exists but is disabled, so it must not be offered in place of the
    // destroyed one.
    EXPECT_EQ(wallet->GetCurrentCounter(CURRENCY::Coins), nullptr);
    EXPECT_EQ(wallet->GetCurrentCounter(CURRENCY::Level), nullptr);
}

TEST_F(CurrencyCounterTest, CountTextShowsTheBalanceWhileEnabled) {
    Engine::GameObject* go = nullptr;
    CurrencyCountText* text = nullptr;
    {
        Engine::BuildScope build;
        go = Engine::GameObject::Create<Engine::RectTransform>("Count");
        go->AddComponent<Engine::Text>();
        text = go->AddComponent<CurrencyCountText>();
    }
    EXPECT_EQ(text->text(), "100");
    Add(5);
    EXPECT_EQ(text->text(), "105");
    go->SetActive(false);
    // Raises the balance to 110 while the text is disabled, so the 105 below shows that it no
    // longer listens.
    Add(5);
    EXPECT_EQ(text->text(), "105");
    text->SetCurrency(CURRENCY::MetaRoomElement);  // stored, not shown until enabled again
    EXPECT_EQ(text->text(), "105");
    go->SetActive(true);
    // This wallet's configuration has no MetaRoomElement, and the text shows -1 for it.
    EXPECT_EQ(text->text(), "-1");
    // An empty currency is stored as Noads, so the field always has a value.
    text->SetCurrency(std::nullopt);
    EXPECT_EQ(text->currency, CURRENCY::Noads);
}

TEST_F(CurrencyCounterTest, IconsComeFromTheAssetOrItsResourcePaths) {
    using namespace Tavrick::Managers::CurrencyIcons;
    // Both entries carry 101, the number found as Coins below. The lookup returns "coin" and not
    // the second entry's sprite, so the first match wins.
    std::ofstream(assetsDir + "/CurrencyIconsManager.json")
        << R"({"_currencyIcons": [{"_currency": 101, "_resourceIconPath": "Sprites/Coin", "_resourceIconBigPath": "Sprites/CoinBig"},
              {"_currency": 101, "_resourceIconPath": "Sprites/Other"}]})";
    // Drops any icons asset loaded earlier, so that Instance reads the file just written.
    Engine::Resources::UnloadAll();
    Engine::Resources::Register("Sprites/Coin", std::make_unique<Engine::Sprite>("coin", Engine::Rect{0, 0, 8, 8}));
    Engine::Resources::Register("Sprites/CoinBig", std::make_unique<Engine::Sprite>("coinBig", Engine::Rect{0, 0, 16, 16}));
    CurrencyIconsManager* icons = CurrencyIconsManager::Instance();
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(CurrencyIconsManager::Instance(), icons);
    EXPECT_EQ(icons->GetCurrencySprite(CURRENCY::Coins, false)->name, "coin");
    EXPECT_EQ(icons->GetCurrencySprite(CURRENCY::Coins, true)->name, "coinBig");
    EXPECT_EQ(icons->GetCurrencySprite(CURRENCY::Vip, false), nullptr);
    auto set = std::make_unique<Engine::Sprite>("set", Engine::Rect{0, 0, 4, 4});
    // A sprite set directly on the entry takes precedence over its resource path, which would
    // still give "coin".
    icons->_currencyIcons[0].smallSprite = set.get();
    EXPECT_EQ(icons->GetCurrencySprite(CURRENCY::Coins, false), set.get());

    Engine::Image* coinImage = nullptr;
    Engine::Image* vipImage = nullptr;
    {
        // The loaders' fields are set after AddComponent but inside the scope, so they are in
        // place when the loaders pick their sprites.
        Engine::BuildScope build;
        auto* coin = Engine::GameObject::Create<Engine::RectTransform>("Coin");
        coinImage = coin->AddComponent<Engine::Image>();
        coin->AddComponent<CurrencySpriteLoader>()->_bigIcon = true;
        auto* vip = Engine::GameObject::Create<Engine::RectTransform>("Vip");
        vipImage = vip->AddComponent<Engine::Image>();
        // The image starts with a sprite, so finding none at the end proves that the loader
        // cleared it for a currency without an icon.
        vipImage->SetSprite(set.get());
        vip->AddComponent<CurrencySpriteLoader>()->_currency = CURRENCY::Vip;
    }
    EXPECT_EQ(coinImage->sprite()->name, "coinBig");
    EXPECT_EQ(vipImage->sprite(), nullptr);
    // The entry holds a plain pointer, and the sprite is freed when this test ends. Clearing it
    // keeps the icons asset from pointing at freed memory.
    icons->_currencyIcons[0].smallSprite = nullptr;
}

}  // namespace
