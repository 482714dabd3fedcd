/*
 * Runs a bonus service alone, without the game's loader, against a wallet and saves held in
 * memory. Start() registers a configuration, creates the service on its own object and takes it
 * through binding, injection and loading in that order. The wallet and the saves write to one
 * shared journal, so a test can check not just that a credit and a save happened but which came
 * first. SetNow() fixes the clock that timed bonuses read, and FakePromo stands in where a service
 * needs a promotions manager.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/contracts/DropTableRewardData.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "tests/economy/items/ItemsFakes.h"
#include "tests/framework/ServiceFixture.h"

namespace BonusTest {

using ItemsTest::FakeSaves;
using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;

/// A wallet that records additions and raises the balance events as the real one does.
class FakeWallet : public ItemsTest::FakeWallet {
public:
    // Filled by the test. A currency without an entry gives nullopt, which differs from an entry
    // holding an empty string.
    std::map<CURRENCY, std::string> prefixes;
    /// Calls in order: "add <currency> <value>" and "save" (from the fake saves).
    std::vector<std::string>* journal = nullptr;

    void AddCurrency(OptionalCurrency currency, int value, REASON reason, const std::string& itemId,
                     PLACE place) override {
        // Taken before the base class changes the balance, because the increase event reports the
        // old balance beside the amount.
        const int before = GetCurrency(currency);
        ItemsTest::FakeWallet::AddCurrency(currency, value, reason, itemId, place);
        // The amount alone goes into the text, so 100 coins read "add 100". The entry is written
        // even when no event follows.
        if (journal) journal->push_back("add " + std::to_string(value));
        // Events need a known currency with a balance entry and a positive amount; adding 0 is
        // journalled but raises nothing.
        if (currency && balances.count(*currency) && value > 0) {
            BalanceIncreased().Invoke(currency, value, before);
            BalanceChanged().Invoke(currency, balances[*currency]);
        }
    }
    bool RemoveCurrency(OptionalCurrency currency, int value, REASON, const std::string&, PLACE) override {
        // A refusal changes no balance and raises no event. The exact amount is allowed: 5 out of
        // 5 leaves 0. Testing count() first also keeps operator[] from creating an entry for an
        // unknown currency.
        if (!currency || !balances.count(*currency) || balances[*currency] < value) return false;
        const int before = balances[*currency];
        balances[*currency] -= value;
        BalanceDecreased().Invoke(currency, value, before);
        BalanceChanged().Invoke(currency, balances[*currency]);
        return true;
    }
    // Puts a balance in place directly: no addition or journal entry, and BalanceChanged without
    // BalanceIncreased. It also creates a missing entry, after which additions to that currency
    // raise events.
    void Set(CURRENCY currency, int value) {
        balances[currency] = value;
        BalanceChanged().Invoke(currency, value);
    }
    std::optional<std::string> GetCurrencyBonusPrefix(OptionalCurrency currency) override {
        if (!currency || !prefixes.count(*currency)) return std::nullopt;
        return prefixes[*currency];
    }
};

/// Save requests in the journal, beside the wallet's additions.
class JournalSaves : public FakeSaves {
public:
    std::vector<std::string>* journal = nullptr;
    void Save(bool forceSaveNow) override {
        // The base class still does its own part of the request; the journal then gets the same
        // "save" whether or not the save was forced.
        FakeSaves::Save(forceSaveNow);
        if (journal) journal->push_back("save");
    }
};

/// Records the promotions it was asked to show.
class FakePromo : public Tavrick::IPromoManager {
public:
    // Holds the ids in call order, repeats included. The overload that takes a configuration
    // records nothing.
    std::vector<std::string> shown;
    // The events exist so that a service can subscribe; this class does not raise them itself.
    Engine::Event<const Tavrick::PromoConfig&>& PromoStarted() override { return started_; }
    Engine::Event<const Tavrick::PromoConfig&>& PromoCompleted() override { return completed_; }
    Engine::DateTime InstallDate() override { return {}; }
    void CheckPromoPlacement(PLACE) override {}
    void CompletePromo(const Tavrick::PromoConfig&) override {}
    std::vector<const Tavrick::PromoConfig*> GetAllPromoMainBanners() override { return {}; }
    std::vector<const Tavrick::PromoConfig*> GetAllPromoShopBanners() override { return {}; }
    const Tavrick::PromoConfig* GetPromoConfigByID(const std::string&) override { return nullptr; }
    Engine::DateTime GetPromoEndDate(const Tavrick::PromoConfig&) override { return {}; }
    bool IsPromoCanBeShowed(const Tavrick::PromoConfig&) override { return false; }
    void ResetCompleteCounterByID(const std::string&) override {}
    void ShowPromo(const std::string& promoID) override { shown.push_back(promoID); }
    void ShowPromo(const Tavrick::PromoConfig&) override {}

private:
    Engine::Event<const Tavrick::PromoConfig&> started_;
    Engine::Event<const Tavrick::PromoConfig&> completed_;
};

/// Local time of the fixed clock (the test clock's local offset is zero).
inline void SetNow(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    Engine::Clock::SetFixed(Engine::DateTime::FromParts(year, month, day, hour, minute, second, 0,
                                                        Engine::DateTimeKind::Utc));
}

// Builds the date text that tests put into a save document as a stored time.
inline std::string LocalText(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return Engine::DateTime::FromParts(year, month, day, hour, minute, second).ToString();
}

/// Services on their own objects, loaded by hand, over a fake wallet and fake saves.
class BonusFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // Both fakes point at the same vector, which is what makes the order between a credit and
        // a save visible.
        wallet.journal = &journal;
        saves.journal = &journal;
        // The locator is given the addresses of fixture members, so ownership stays here. Binding
        // happens before a test calls Start(), whose injection step needs these services.
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
    }
    void TearDown() override {
        // Configurations registered by Start() live in the engine's shared resources, so they are
        // dropped here and not carried into the next test.
        Engine::Resources::UnloadAll();
        ServiceFixture::TearDown();
    }

    /// Registers the configuration under "ServiceConfigs/<name>", then makes, binds and loads the service.
    template <class S, class C>
    S* Start(const std::string& name, std::unique_ptr<C> config, const std::function<void(S&)>& beforeLoad = {}) {
        // A null configuration registers nothing, so a service can also be started without one.
        if (config) Engine::Resources::Register("ServiceConfigs/" + name, std::move(config));
        Engine::GameObject* go = Engine::GameObject::Create(name);
        S* service = go->AddComponent<S>();
        // The steps the loader would otherwise take. Binding and injection come before Load(), so
        // the service has its dependencies when it loads.
        service->MarkAsLoadedByLoader();
        if (service->GetServiceBind()) service->BindDeclaredService();
        service->ResolveInjectedFields(true);
        // The last chance to subscribe before loading; events raised inside Load() would be missed
        // by a subscription made on the returned pointer.
        if (beforeLoad) beforeLoad(*service);
        service->Load();
        // The service belongs to its game object, so the caller must not delete it; destroying the
        // object ends it.
        return service;
    }

    // Declared before the wallet and the saves, which hold pointers to it: members are destroyed
    // in reverse order, so it outlives both.
    std::vector<std::string> journal;
    FakeWallet wallet;
    JournalSaves saves;
};

}  // namespace BonusTest
