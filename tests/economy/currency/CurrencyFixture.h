/*
 * Lets wallet tests run without disk, network or real analytics, by binding in-memory services in
 * the locator before a wallet is made. A test may first place a saved document, then asks for a
 * wallet, which is built from a freshly written configuration, resolved against those services and
 * loaded. From then on the test changes balances and reads the recorded event texts and the number
 * of save requests. Writing the document and making another wallet plays through a save and
 * reload.
 */
#pragma once

// Stand-ins and a fixture for the wallet and the code around it: a save service holding one
// document in memory, a remote configuration of fixed values, and analytics that writes down
// the wallet's resource events.

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/currency/wallet/CurrencyService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceLocator.h"
#include "tests/framework/ServiceFakes.h"
#include "tests/framework/ServiceFixture.h"

namespace CurrencyTest {

using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;
using Tavrick::Currency::CurrencyService;
using OptionalCurrency = Tavrick::Currency::ICurrencyManager::OptionalCurrency;
using Strings = std::vector<std::string>;

// An empty currency becomes "none", so events without a currency can still be compared as text.
inline std::string Name(OptionalCurrency c) { return c ? Tavrick::EnumToString(*c) : "none"; }

/// A save service whose document is a JSON object in memory; counts save requests.
class MemorySaves : public Tavrick::Service, public Tavrick::Saves::ISaveService {
public:
    // Empty means that nothing was ever saved, which the wallet meets as a new player.
    std::optional<Engine::Json::Value> document;
    // Held as Refs because a registered wallet may be destroyed while it is still listed; Get then
    // yields null.
    std::vector<Engine::Ref<Tavrick::Saves::ISaveable>> saveables;
    int saveRequests = 0;

    void RegisterAndLoad(const std::string&, Tavrick::Saves::SaveRecord) override {}
    // Only counts the request. The document stays as it was until a test calls WriteDocument.
    void Save(bool) override { ++saveRequests; }
    Engine::Task<void> DeleteSaveData() override { co_return; }
    std::optional<Engine::Json::Value> LoadSave(const std::string& id) override {
        // A missing document, one that is not an object and one without this member all give the
        // same answer: nothing saved.
        if (!document || !document->is_object() || !document->contains(id)) return std::nullopt;
        return (*document)[id];
    }
    void Register(Tavrick::Saves::ISaveable* saveable) override { saveables.emplace_back(saveable); }
    std::string LoadKeyAsJson(Tavrick::Saves::ISaveable*, const std::string&) override { return ""; }
    std::string SaveKeyToJson(const Tavrick::Saves::SaveRecord& r) override { return r.ToJson(); }
    /// Writes the document as the real service would: every saveable's member.
    void WriteDocument() {
        // Starts from an empty object and replaces the old document whole, so members without a
        // living saveable disappear.
        Engine::Json::Value doc = Engine::Json::Value::object();
        for (auto& ref : saveables)
            if (auto* s = ref.Get()) doc[s->SaveId()] = Engine::Json::Value(s->Save());
        document = doc;
    }
    // Lets the fixture declare loading finished by hand, as there is nothing to wait for.
    void Finish() { ServiceLoadingComplete(); }
};

/// Remote values by key.
class FixedRemote : public Tavrick::Service, public Tavrick::IRemoteConfigManager {
public:
    std::map<std::string, std::string> values;
    Engine::Event<>& ConfigUpdated() override { return updated; }
    std::string GetValue(std::string_view key) override {
        auto it = values.find(std::string(key));
        // An unknown key gives an empty text, so a test has to list only the values it cares
        // about.
        return it == values.end() ? "" : it->second;
    }
    void UpdateRemoteConfig() override {}
    void Finish() { ServiceLoadingComplete(); }
    Engine::Event<> updated;
};

/// Analytics that writes the wallet's events down as texts.
class RecordingAnalytics : public ::testing::NiceMock<ServiceFakes::MockAnalytics> {
public:
    // These are default actions, not expectations: calls are written down but not demanded, and
    // NiceMock keeps the other calls from printing warnings.
    RecordingAnalytics() {
        using ::testing::_;
        ON_CALL(*this, ResourcesBalance(_, _, _)).WillByDefault([this](OptionalCurrency c, int amount, const auto&) {
            events.push_back("balance " + Name(c) + " " + std::to_string(amount));
        });
        // The typed matchers pick one overload of ResourceAdd; plain wildcards would leave the
        // choice ambiguous. Adding 50 coins to 100 is recorded as "add Coins 50", then item, type
        // and place, and at the end the balance 150.
        ON_CALL(*this, ResourceAdd(::testing::A<OptionalCurrency>(), _, _, _, ::testing::A<PLACE>(), _, _))
            .WillByDefault([this](OptionalCurrency c, int amount, const std::string& item, const std::string& type,
                                  PLACE place, int balance, const auto&) {
                events.push_back("add " + Name(c) + " " + std::to_string(amount) + " " + item + " " + type + " " +
                                 Tavrick::EnumToString(place) + " " + std::to_string(balance));
            });
        // Has the same layout as an addition, so the two differ only in the first word and the
        // numbers.
        ON_CALL(*this, ResourceRemove(::testing::A<OptionalCurrency>(), _, _, _, ::testing::A<PLACE>(), _, _))
            .WillByDefault([this](OptionalCurrency c, int amount, const std::string& item, const std::string& type,
                                  PLACE place, int balance, const auto&) {
                events.push_back("remove " + Name(c) + " " + std::to_string(amount) + " " + item + " " + type + " " +
                                 Tavrick::EnumToString(place) + " " + std::to_string(balance));
            });
    }
    Strings events;
};

/// Level, Coins (default 100) and Vip.
inline const char* kThreeCurrencies = R"({"RemoteVarID": "wallet", "AutoSaveOnChangeBalance": true, "CurrencyTypes": [
    {"UniqueID": "Level", "DefaultValue": 0, "NoIcon": true},
    {"UniqueID": "Coins", "DefaultValue": 100, "BonusPrefix": "+"},
    {"UniqueID": "Vip", "DefaultValue": 0}]})";

/// A wallet loaded as the loader loads it, over a memory save, fixed remote values and
/// recording analytics (all bound in the locator).
class WalletFixture : public ConfigAssetsFixture {
protected:
    void SetUp() override {
        ConfigAssetsFixture::SetUp();
        saves = Engine::GameObject::Create("SaveService")->AddComponent<MemorySaves>();
        saves->MarkAsLoadedByLoader();
        saves->Finish();
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves);
        remote = Engine::GameObject::Create("Remote")->AddComponent<FixedRemote>();
        remote->MarkAsLoadedByLoader();
        remote->Finish();
        Tavrick::ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(remote);
        // Bound by address: this one is a member of the fixture, not a component on a game object.
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&analytics);
    }

    /// The document's "Currencies" member (none: a new player).
    void SetSavedMember(const std::optional<std::string>& member) {
        if (!member) {
            saves->document.reset();
            return;
        }
        auto parsed = Engine::Json::Parse(*member);
        // A fatal assertion leaves only this helper. The calling test goes on, with the previous
        // document still in place.
        ASSERT_TRUE(parsed) << *member;
        saves->document = Engine::Json::Value{{"Currencies", *parsed}};
    }

    /// A new wallet (the previous one goes first: the configuration asset is read afresh).
    CurrencyService* MakeWallet(const std::string& config = kThreeCurrencies) {
        if (auto* previous = lastWallet.Get()) {
            // Empties the list along with the old wallet, so that a later WriteDocument collects
            // only from saveables registered since.
            saves->saveables.clear();
            Engine::DestroyImmediate(previous->gameObject());
        }
        WriteConfigAsset("CurrencyService", config);
        // Drops cached assets after the new text is written; otherwise the wallet could be given
        // the configuration of the one before it.
        Engine::Resources::UnloadAll();
        auto* wallet = Engine::GameObject::Create("CurrencyService")->AddComponent<CurrencyService>();
        wallet->MarkAsLoadedByLoader();
        // Must come before Load, which needs the save, remote and analytics services in place.
        Tavrick::ServiceLocator::ResolveServicesInComponent(wallet, true);
        Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(wallet);
        wallet->Load();
        // Loading may itself record events and ask for saves. Clearing both afterwards leaves a
        // test with only what its own calls cause.
        analytics.events.clear();
        saves->saveRequests = 0;
        lastWallet = wallet;
        return wallet;
    }

    // A Ref, since a test may destroy the wallet itself; MakeWallet then finds null and skips the
    // clean-up.
    Engine::Ref<CurrencyService> lastWallet;
    MemorySaves* saves = nullptr;
    FixedRemote* remote = nullptr;
    RecordingAnalytics analytics;
};

}  // namespace CurrencyTest
