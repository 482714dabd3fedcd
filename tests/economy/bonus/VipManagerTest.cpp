/*
 * Checks the VIP status, the periodic coin bonus that depends on it, the promotion call and the
 * components that switch objects by status. The player's status comes from the Vip balance of the
 * fake wallet. Bonus tests place a last-grant date in the save store, or let a first start write
 * one, then move the clock and start the bonus again. The VIP manager is started before the bonus
 * in these tests.
 */
#include <gtest/gtest.h>

#include "economy/bonus/ActivateIfVip.h"
#include "economy/bonus/VipHourlyBonus.h"
#include "economy/bonus/VipManager.h"
#include "tests/economy/bonus/BonusFixture.h"

using namespace BonusTest;
using Engine::LogType;
using Tavrick::Bonus::ActivateIfVip;
using Tavrick::Bonus::DeactivateIfVip;
using Tavrick::Bonus::VipHourlyBonus;
using Tavrick::Bonus::VipHourlyBonusConfig;
using Tavrick::Bonus::VipManager;
using Tavrick::Bonus::VipManagerConfig;

namespace {

class VipManagerTest : public BonusFixture {
protected:
    VipManager* StartVip() {
        return vip = Start<VipManager>("VipManager", std::make_unique<VipManagerConfig>());
    }
    // Passing nullopt leaves the currency unset while the value stays 250. A bonus from an earlier
    // call is destroyed first, so calling again stands for the next program start.
    VipHourlyBonus* StartBonus(std::optional<CURRENCY> currency = CURRENCY::Coins) {
        auto config = std::make_unique<VipHourlyBonusConfig>();
        config->CurrencyBonus = currency;
        config->CurrencyBonusValue = 250;
        if (bonus) Engine::DestroyImmediate(bonus->gameObject());
        return bonus = Start<VipHourlyBonus>("VipHourlyBonus", std::move(config));
    }
    VipManager* vip = nullptr;
    VipHourlyBonus* bonus = nullptr;
};

// The first two cases sit one minute either side of the six-hour interval. Three days hold twelve
// intervals but still pay once, so missed bonuses do not add up.
TEST_F(VipManagerTest, BonusAtMostOncePerIntervalForAVipPlayer) {
    struct Case {
        const char* name;
        Engine::TimeSpan away;
        int grants;
    } cases[] = {
        {"5 h 59 later", Engine::TimeSpan::FromMinutes(5 * 60 + 59), 0},
        {"6 h 01 later", Engine::TimeSpan::FromMinutes(6 * 60 + 1), 1},
        {"three days later", Engine::TimeSpan::FromDays(3), 1},
    };
    wallet.balances[CURRENCY::Vip] = 1;
    StartVip();
    for (const Case& c : cases) {
        SetNow(2026, 3, 10, 10);
        // No stored date may be left from the case before, or the first start would not be a first
        // one.
        saves.documents.clear();
        saves.Restart();
        StartBonus();
        EXPECT_TRUE(wallet.additions.empty()) << c.name << ": a first start only notes the date";
        // The noted date must reach the store before the restart, since the second start measures
        // the time away from it.
        saves.Write();
        saves.Restart();
        Engine::Clock::Advance(c.away);
        StartBonus();
        EXPECT_EQ(static_cast<int>(wallet.additions.size()), c.grants) << c.name;
        if (c.grants) {
            EXPECT_EQ(wallet.additions[0], (FakeWallet::Addition{CURRENCY::Coins, 250, REASON::Vip, "vip_bonus", PLACE::Loading}));
            EXPECT_EQ(saves.normalSaves, 1) << c.name;
        }
        // The wallet outlives the loop, so a grant left here would fail the empty check of the
        // next case.
        wallet.additions.clear();
    }
}

// The clock put back 30 days: the next bonus comes one interval later, not 30 days and one.
TEST_F(VipManagerTest, AStoredDateAfterNowCountsAsNow) {
    SetNow(2026, 3, 10, 10);
    wallet.balances[CURRENCY::Vip] = 1;
    // 9 April is 30 days after the current 10 March.
    saves.documents["vip_hourly_1"] = "{\"LastGetDate\":\"" + LocalText(2026, 4, 9, 10) + "\"}";
    StartVip();
    StartBonus();
    EXPECT_TRUE(wallet.additions.empty());
    EXPECT_EQ(bonus->SaveVO().LastGetDate, LocalText(2026, 3, 10, 10)) << "stored as now";
    saves.Write();
    saves.Restart();
    // The stored date is now 10 March 10:00, so 16:01 the same day is past the interval. Had the
    // April date been kept, nothing would be paid here.
    Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(6 * 60 + 1));
    StartBonus();
    EXPECT_EQ(wallet.additions.size(), 1u);
}

TEST_F(VipManagerTest, BecomingVipGrantsAtOnceAndLosingItKeepsTheDate) {
    SetNow(2026, 3, 10, 10);
    // The last grant is a full day old, so a bonus is due and the missing VIP status alone holds
    // it back.
    saves.documents["vip_hourly_1"] = "{\"LastGetDate\":\"" + LocalText(2026, 3, 9, 10) + "\"}";
    StartVip();
    StartBonus();
    EXPECT_TRUE(wallet.additions.empty()) << "not VIP";
    std::vector<bool> statuses;
    auto subscription = vip->VipStatusChangedEvent.Subscribe([&](bool isVip) { statuses.push_back(isVip); });
    // The change of status pays the due bonus within the call, without a new start.
    wallet.Set(CURRENCY::Vip, 1);
    EXPECT_EQ(wallet.additions.size(), 1u);
    const std::string granted = bonus->SaveVO().LastGetDate;
    EXPECT_EQ(granted, LocalText(2026, 3, 10, 10));
    // Seven hours make another bonus due, so this shows that losing VIP neither pays it nor moves
    // the stored date.
    Engine::Clock::Advance(Engine::TimeSpan::FromHours(7));
    wallet.Set(CURRENCY::Vip, 0);
    EXPECT_EQ(wallet.additions.size(), 1u);
    EXPECT_EQ(bonus->SaveVO().LastGetDate, granted);
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(vip->IsUserVip());
}

TEST_F(VipManagerTest, UnsetCurrencyGrantsNothingAndUnreadableDateGrants) {
    SetNow(2026, 3, 10, 10);
    wallet.balances[CURRENCY::Vip] = 1;
    saves.documents["vip_hourly_1"] = "{\"LastGetDate\":\"garbage\"}";
    StartVip();
    // The garbage date makes a bonus due, so the unset currency is what stops it, with one
    // warning.
    StartBonus(std::nullopt);
    EXPECT_TRUE(wallet.additions.empty());
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 1) << logs.Dump();
    // There is no Write before this restart, so the next start meets the garbage date again, this
    // time with a currency to pay.
    saves.Restart();
    StartBonus();
    EXPECT_EQ(wallet.additions.size(), 1u) << "an unreadable date counts as long ago";
}

TEST_F(VipManagerTest, PromoteOpensTheVipPromotionOnlyWhenOneIsBound) {
    StartVip();
    vip->Promote();
    FakePromo promo;
    Tavrick::ServiceLocator::Bind<Tavrick::IPromoManager>(&promo);
    vip->Promote();
    // One entry for two calls: the call made before the binding is dropped, not kept for later.
    EXPECT_EQ(promo.shown, (std::vector<std::string>{"vip"}));
}

TEST_F(VipManagerTest, ShowAndHideComponentsNeverSwitchBack) {
    StartVip();
    Engine::GameObject* target = Engine::GameObject::Create("VipOnly");
    target->SetActive(false);
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    // The holder is inactive while its component is added, so the targets are set before the
    // component is first enabled.
    holder->SetActive(false);
    holder->AddComponent<ActivateIfVip>()->_targets = {target};
    holder->SetActive(true);
    Engine::GameObject* hidden = Engine::GameObject::Create("NoVip");
    // This component acts on its own object, while ActivateIfVip works on a list of others.
    hidden->AddComponent<DeactivateIfVip>();
    EXPECT_FALSE(target->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    wallet.Set(CURRENCY::Vip, 1);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    // Losing VIP reverts neither object: the shown one stays shown and the hidden one stays
    // hidden.
    wallet.Set(CURRENCY::Vip, 0);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    hidden->SetActive(true);
    EXPECT_TRUE(hidden->activeSelf()) << "enabled while not VIP: stays";

    Engine::GameObject* late = Engine::GameObject::Create("LateNoVip");
    late->SetActive(false);
    late->AddComponent<DeactivateIfVip>();
    // A balance of 2 counts as VIP as well. The object is inactive when the status changes, so the
    // check has to run when it is enabled.
    wallet.Set(CURRENCY::Vip, 2);
    late->SetActive(true);
    EXPECT_FALSE(late->activeSelf()) << "enabled while VIP";
}

}  // namespace
