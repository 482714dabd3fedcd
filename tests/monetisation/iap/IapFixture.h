/*
 * Sets up a purchase test in two stages: SetUp puts the store's products and the product
 * configuration in place, then Start builds the save and purchasing services, wires the fakes into
 * fields, subscribes and loads. The fakes turn calls into short lines of text, so tests can
 * compare whole histories as lists. Buy runs frames until the service's own events show an
 * outcome. Restart destroys and rebuilds just the two services, while the wallet, items, popups,
 * analytics and disk carry on from one start to the next.
 */
#pragma once

// The purchases service over the store stand-in, with a wallet, items, popups, network and
// analytics that record what they are handed, and a save service whose "disk" outlives the
// service, so a restart reads what the last forced write kept.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IItemsService.h"
#include "framework/contracts/INetworkManager.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/contracts/ItemModel.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/iap/IapManagerOffline.h"
#include "platform/StorePurchasing.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/monetisation/ads/AdsFixture.h"

namespace IapTest {

using Platform::StorePurchasing;
using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::POPUP;
using Tavrick::REASON;
using Tavrick::IAP::IapManagerOffline;
using Strings = std::vector<std::string>;

/// Keeps the registered records; `disk` holds each record's text as of the last write, forced
/// or not (a write here is at once: what a test reads back is what a kill would leave).
class DiskSaves : public Tavrick::Service, public Tavrick::Saves::ISaveService {
public:
    // Borrowed from the fixture. It must be set before a record is registered or saved, since both
    // use it without a check.
    std::map<std::string, std::string>* disk = nullptr;
    std::map<std::string, Tavrick::Saves::SaveRecord> records;
    int forcedSaves = 0;
    // Counts every save, forced ones included, so the unforced ones are saves minus forcedSaves.
    int saves = 0;

    void RegisterAndLoad(const std::string& key, Tavrick::Saves::SaveRecord record) override {
        // The stored text is read into the record before the record is moved into the map. A key
        // not yet on the disk leaves the record's values as its owner set them, as on a first
        // start. Registering the same key again replaces the earlier record.
        if (auto it = disk->find(key); it != disk->end()) (void)record.FromJsonOverwrite(it->second);
        records[key] = std::move(record);
    }
    void Save(bool force) override {
        ++saves;
        if (force) ++forcedSaves;
        // Every registered record is written, not just the one that changed. Keys on the disk that
        // nobody has registered in this run are left as they are.
        for (auto& [key, record] : records) (*disk)[key] = record.ToJson();
    }
    Engine::Task<void> DeleteSaveData() override { co_return; }
    std::optional<Engine::Json::Value> LoadSave(const std::string&) override { return std::nullopt; }
    void Register(Tavrick::Saves::ISaveable*) override {}
    std::string LoadKeyAsJson(Tavrick::Saves::ISaveable*, const std::string&) override { return ""; }
    std::string SaveKeyToJson(const Tavrick::Saves::SaveRecord& r) override { return r.ToJson(); }
    // Opens the inherited completion call to the fixture, which reports the service as loaded
    // right after creating it.
    void Finish() { ServiceLoadingComplete(); }
};

/// Two groups of items; every single count change is written down as "group/id count".
class FakeItems : public Tavrick::Items::IItemsService {
public:
    FakeItems() { Reset(); }
    /// Every item back to 0, the changes forgotten.
    void Reset() {
        models_.clear();
        changes.clear();
        for (auto [group, id] : {std::pair{"Boosters", "magnet"}, std::pair{"Chest", "common"}}) {
            Tavrick::Items::Item item;
            item._id = id;
            // Each model sits in its own allocation, so pointers handed out by GetItem stay good
            // when the vector grows.
            models_.push_back(std::make_unique<Tavrick::Items::ItemModel>(item, group));
        }
    }
    Strings changes;
    Engine::Subscription watch;
    void Watch() {
        // The event is shared by all item models and carries only the id and group, so the handler
        // looks up the count itself. It expects the changed item to be one of this fake's. Three
        // magnets added in one step to an empty stock give a single line, "Boosters/magnet 3".
        watch = Tavrick::Items::ItemModel::OnCountChanged().Subscribe([this](const std::string& id, const std::string& group) {
            changes.push_back(group + "/" + id + " " + std::to_string(GetItem(id, group)->Count()));
        });
    }
    void Load() override {}
    bool IsLoaded() const override { return true; }
    const AutoUseCallback& AutoUseAction() const override { return autoUse_; }
    void SetAutoUseAction(AutoUseCallback action) override { autoUse_ = std::move(action); }
    std::vector<Tavrick::Items::ItemModel*> GetAllGroupItems(const std::string&) override { return {}; }
    // Both the id and the group must match; null means unknown. The odd_items product asks for
    // "ghost" in "Nope", which ends here in null, next to a chest that is found.
    Tavrick::Items::ItemModel* GetItem(const std::string& id, const std::string& group) override {
        for (auto& m : models_)
            if (m->ID == id && m->Group == group) return m.get();
        return nullptr;
    }
    Tavrick::Items::DropTableRewardData UseItems(const std::vector<Tavrick::Items::ItemModel*>&) override { return {}; }
    std::optional<Tavrick::Items::DropTableRewardData> UseItem(Tavrick::Items::ItemModel&, bool) override { return {}; }

private:
    std::vector<std::unique_ptr<Tavrick::Items::ItemModel>> models_;
    AutoUseCallback autoUse_;
};

/// Writes down each popup asked for with its text data: "PurchaseSuccess purchasedTitle purchasedDesc".
class FakePopups : public Tavrick::IPopupsManager {
public:
    Strings shown;
    Engine::Event<> opened, allClosed;
    Engine::Event<>& PopupOpenedEvent() override { return opened; }
    Engine::Event<>& PopupsAllClosedEvent() override { return allClosed; }
    void CloseAllPopups() override {}
    void CloseCurrentPopup() override {}
    void ClosePopup(POPUP) override {}
    int GetOpenPopupsCount() override { return 0; }
    bool IsPopupShowing() override { return false; }
    bool IsPopupShowing(POPUP) override { return false; }
    bool IsPopupWasShowed(POPUP) override { return false; }
    Tavrick::Popup* GetCurrentPopup() override { return nullptr; }
    Engine::Task<Tavrick::Popup*> ShowPopupAsync(POPUP type, Tavrick::PopupShow, InitCallback,
                                                 Tavrick::PopupData data) override {
        // Recorded in the plain function and not in the coroutine, so the line is there as soon as
        // the call is made, even if the caller never awaits the task. The init callback is not
        // called and the resulting popup is null.
        Record(type, data);
        return Done();
    }
    Tavrick::Popup* ShowPopup(POPUP type, Tavrick::PopupShow, Tavrick::PopupData data) override {
        Record(type, data);
        return nullptr;
    }

private:
    static Engine::Task<Tavrick::Popup*> Done() { co_return nullptr; }
    void Record(POPUP type, const Tavrick::PopupData& data) {
        std::string line = Tavrick::EnumToString(type);
        for (const std::any& value : data)
            if (const auto* text = std::any_cast<std::string>(&value)) line += " " + *text;
        shown.push_back(line);
    }
};

class FakeNetwork : public Tavrick::INetworkManager {
public:
    bool reachable = true;
    // Lets a test tell whether the network was asked at all, apart from what it answered.
    int checks = 0;
    bool CheckNetworkConnection(bool) override {
        ++checks;
        return reachable;
    }
};

/// Writes down the purchase reports: "checkout USD 1.99 coins Shop", "failed ... reason place", ...
class IapAnalytics : public AnalyticsTest::RecordingAnalytics {
public:
    Strings purchases;
    std::vector<std::pair<std::string, std::string>> custom;  // key, pr_content_id

    void CustomEvent(const std::string& key, int amount, const P& parameters) override {
        RecordingAnalytics::CustomEvent(key, amount, parameters);
        // Both checks come before the lookup because an event may have no parameters, or none with
        // this key; it is then kept with an empty id. When the key is present its value has to be
        // a string.
        custom.emplace_back(key, parameters.is_object() && parameters.contains("pr_content_id")
                                     ? parameters["pr_content_id"].get<std::string>()
                                     : "");
    }
    void PurchaseCanceled(const std::string& c, const std::string&, const std::string& id, const std::string& place) override {
        purchases.push_back("canceled " + c + " " + id + " " + place);
    }
    void PurchaseFailed(const std::string& c, const std::string& price, const std::string& id,
                        Platform::PurchaseFailureReason reason, const std::string& place) override {
        // A cancel by the user arrives as a failure reason but is written down as "canceled", so a
        // test never finds it among the "failed" lines. Neither kind of line contains the price.
        if (reason == Platform::PurchaseFailureReason::UserCancelled) return PurchaseCanceled(c, price, id, place);
        purchases.push_back("failed " + c + " " + id + " " + Platform::PurchaseFailureReasonName(reason) + " " + place);
    }
    void PurchaseInitiatedCheckout(const std::string& c, const std::string& price, const std::string& id,
                                   const std::string& place) override {
        purchases.push_back("checkout " + c + " " + price + " " + id + " " + place);
    }
    void PurchaseSuccess(const std::string& c, const std::string& price, const std::string& id,
                         const std::string& place, const std::string& receipt) override {
        // The place is put in brackets so that an empty one still shows, as "[]", instead of
        // vanishing between two spaces.
        purchases.push_back("success " + c + " " + price + " " + id + " [" + place + "] " + receipt);
    }
};

/// coins (consumable), sub_items (a Month3 subscription of three magnets), sub_coins (a Year
/// subscription of coins), empty (no contents), odd_items (an unknown item and a chest), noads.
inline const char* kCatalogue = R"({"productConfigs": [
  {"productId": "coins", "productType": 0, "priceManualUSD": 1.99, "currencies": [{"currencyId": "Coins", "count": 100}]},
  {"productId": "sub_items", "productType": 2, "priceManualUSD": 29.99, "subscriptionPeriod": 4,
   "items": [{"ItemGroup": "Boosters", "ItemID": "magnet", "Count": 3}]},
  {"productId": "sub_coins", "productType": 2, "priceManualUSD": 47.99, "subscriptionPeriod": 6,
   "currencies": [{"currencyId": "Coins", "count": 50}]},
  {"productId": "empty", "productType": 0, "priceManualUSD": 0.99},
  {"productId": "odd_items", "productType": 0, "priceManualUSD": 0.99,
   "items": [{"ItemGroup": "Nope", "ItemID": "ghost", "Count": 1}, {"ItemGroup": "Chest", "ItemID": "common", "Count": 1}]},
  {"productId": "noads", "productType": 1, "priceManualUSD": 2.99, "currencies": [{"currencyId": "Noads", "count": 1}]}
]})";

inline StorePurchasing::StoreProduct Sold(std::string id, Platform::ProductType type, std::string text, double price,
                                          std::string iso = "USD") {
    StorePurchasing::StoreProduct p;
    p.id = std::move(id);
    p.type = type;
    p.localizedPriceString = std::move(text);
    p.localizedPrice = price;
    p.isoCurrencyCode = std::move(iso);
    // Derived from p.id because the parameter has been moved from by now. The product "coins" gets
    // "rcpt-coins", so a receipt found in a report names its product.
    p.receipt = "rcpt-" + p.id;
    return p;
}

class IapFixture : public ConfigAssetsFixture {
protected:
    void SetUp() override {
        ConfigAssetsFixture::SetUp();
        wallet.Reset();
        // Watching starts before the services exist, so the item grants of the first start are
        // written down as well.
        items.Watch();
        // Created here and not in Start, so its records go on through a Restart and can show
        // whether something was reported twice.
        analytics = Engine::GameObject::Create("Analytics")->AddComponent<IapAnalytics>();
        using T = Platform::ProductType;
        // The ids and types have to agree with kCatalogue: Consumable is written there as 0,
        // NonConsumable as 1 and Subscription as 2. The prices agree too, in US dollars.
        StorePurchasing::SetCatalogue({Sold("coins", T::Consumable, "$1.99", 1.99),
                                       Sold("sub_items", T::Subscription, "$29.99", 29.99),
                                       Sold("sub_coins", T::Subscription, "$47.99", 47.99),
                                       Sold("empty", T::Consumable, "$0.99", 0.99),
                                       Sold("odd_items", T::Consumable, "$0.99", 0.99),
                                       Sold("noads", T::NonConsumable, "$2.99", 2.99)});
        WriteConfigAsset("IapManagerOffline", kCatalogue);
    }

    /// The service as the loader loads it; `initialise` runs frames until the store answered.
    IapManagerOffline* Start(bool initialise = true) {
        saves = Engine::GameObject::Create("SaveService")->AddComponent<DiskSaves>();
        // Set before the purchasing service loads, because its registration with the save service
        // reads the disk straight away.
        saves->disk = &disk;
        saves->MarkAsLoadedByLoader();
        saves->Finish();
        Engine::GameObject* go = Engine::GameObject::Create("IapManagerOffline");
        iap = go->AddComponent<IapManagerOffline>();
        iap->MarkAsLoadedByLoader();
        // The dependencies are assigned by hand before Load, so the service works with these fakes
        // from its first step.
        iap->_saveManager = saves;
        iap->_analyticsManager = analytics;
        iap->_networkManager = &network;
        iap->_currencyManager = &wallet;
        iap->_itemsService = &items;
        iap->_popupsManager = &popups;
        iap->_localisationManager = Tavrick::ServiceLocator::Get<Tavrick::Localisation::ILocalisationManager>(true);
        // Drops the subscriptions of an earlier start. The new ones are made before Load, so even
        // an event raised during loading is caught.
        subs.Clear();
        subs += iap->Initialized().Subscribe([this] { events.push_back("Initialized"); });
        subs += iap->PurchaseStarted().Subscribe([this] { events.push_back("PurchaseStarted"); });
        subs += iap->PurchaseFailed().Subscribe([this] { events.push_back("PurchaseFailed"); });
        subs += iap->PurchaseSuccess().Subscribe(
            [this](const Tavrick::ProductConfig& c) { events.push_back("PurchaseSuccess " + c.productId); });
        iap->Load();
        // With false the service is returned before frames are run for it, so a test can act while
        // the store has not yet answered.
        if (initialise) {
            EXPECT_TRUE(StepUntil([&] { return iap->IsInitialised(); }, 30));
        }
        return iap;
    }
    /// The service goes and comes back on the same disk, as the next start.
    IapManagerOffline* Restart(bool initialise = true) {
        // The subscriptions go first, while the service that owns the events is still alive. The
        // purchasing service goes before the save service because it holds a pointer to it.
        subs.Clear();
        Engine::DestroyImmediate(iap->gameObject());
        Engine::DestroyImmediate(saves->gameObject());
        // Drops the loaded assets, so the next start reads its configuration again, including one
        // the test has rewritten in the meantime.
        Engine::Resources::UnloadAll();
        // Cleared so that the list holds only what the new start raises, such as purchases
        // finished from the previous run.
        events.clear();
        return Start(initialise);
    }
    /// Buys and runs frames until the store's answer was handled.
    void Buy(const std::string& id, PLACE place = PLACE::Shop) {
        // Only events added from here on count, so the outcome of an earlier purchase cannot end
        // the wait. With "Initialized" alone in the list, before is 1; "PurchaseStarted" at index
        // 1 is passed over and "PurchaseSuccess coins" at index 2 ends it. Other events end it
        // too, and running into the limit is not reported, so the test has to check the outcome
        // itself.
        const size_t before = events.size();
        iap->BuyProduct(id, place);
        StepUntil([&] {
            for (size_t i = before; i < events.size(); ++i)
                if (events[i] != "PurchaseStarted") return true;
            return false;
        }, 30);
    }
    // Belongs to the fixture and not to the save service, which is what lets the saved text
    // survive a Restart.
    std::map<std::string, std::string> disk;
    DiskSaves* saves = nullptr;
    IapManagerOffline* iap = nullptr;
    AdsTest::FakeWallet wallet;
    FakeItems items;
    FakePopups popups;
    FakeNetwork network;
    IapAnalytics* analytics = nullptr;
    Strings events;
    // Declared last and so destroyed first, while the list its handlers write to still exists.
    Engine::SubscriptionSet subs;
};

}  // namespace IapTest
