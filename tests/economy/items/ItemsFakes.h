#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "framework/contracts/DropTableRewardData.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/saves/ISaveService.h"
#include "tests/framework/ServiceFakes.h"

namespace ItemsTest {

using Tavrick::CURRENCY;
using Tavrick::PLACE;
using Tavrick::REASON;

/// A wallet of the configured currencies that records every addition.
class FakeWallet : public ServiceFakes::WalletStub {
public:
    struct Addition {
        OptionalCurrency currency;
        int value;
        REASON reason;
        std::string itemId;
        PLACE place;
        bool operator==(const Addition&) const = default;
    };

    explicit FakeWallet(std::vector<CURRENCY> configured = {CURRENCY::Level, CURRENCY::Coins, CURRENCY::Noads,
                                                            CURRENCY::Vip, CURRENCY::MetaRoomElement}) {
        for (CURRENCY c : configured) balances[c] = 0;
    }

    std::map<CURRENCY, int> balances;
    std::vector<Addition> additions;

    void AddCurrency(OptionalCurrency currency, int value, REASON reason, const std::string& itemId,
                     PLACE place) override {
        additions.push_back({currency, value, reason, itemId, place});
        if (currency && balances.count(*currency) && value > 0)
            balances[*currency] = Tavrick::Items::SaturatingAdd(balances[*currency], value);
    }
    int GetCurrency(OptionalCurrency currency) override {
        if (!currency || !balances.count(*currency)) return -1;
        return balances[*currency];
    }
    std::vector<OptionalCurrency> GetAllCurrencyType() override {
        std::vector<OptionalCurrency> all;
        for (const auto& [c, b] : balances) all.push_back(c);
        return all;
    }

private:
};

/// A save service that keeps its members as texts: `Write` stores every kept record, as a write
/// of the document would; a new service over the same `documents` is a restart.
class FakeSaves : public Tavrick::Saves::ISaveService {
public:
    std::map<std::string, std::string> documents;
    std::map<std::string, Tavrick::Saves::SaveRecord> records;
    int forcedSaves = 0;
    int normalSaves = 0;

    void Load() override {}
    bool IsLoaded() const override { return true; }
    void RegisterAndLoad(const std::string& key, Tavrick::Saves::SaveRecord record) override {
        if (auto it = documents.find(key); it != documents.end()) (void)record.FromJsonOverwrite(it->second);
        records[key] = std::move(record);
    }
    void Save(bool forceSaveNow) override { ++(forceSaveNow ? forcedSaves : normalSaves); }
    Engine::Task<void> DeleteSaveData() override { co_return; }
    std::optional<Engine::Json::Value> LoadSave(const std::string&) override { return std::nullopt; }
    void Register(Tavrick::Saves::ISaveable*) override {}
    std::string LoadKeyAsJson(Tavrick::Saves::ISaveable*, const std::string&) override { return ""; }
    std::string SaveKeyToJson(const Tavrick::Saves::SaveRecord& obj) override { return obj.ToJson(); }

    void Write() {
        for (const auto& [key, record] : records) documents[key] = record.ToJson();
    }
    /// Forgets the registrations and the request counts, keeps the documents.
    void Restart() {
        records.clear();
        forcedSaves = normalSaves = 0;
    }
};

}  // namespace ItemsTest
