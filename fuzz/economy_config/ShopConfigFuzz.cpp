// The skins shop's entries, the progress steps and the shop screen's categories as remote
// JSON over their configurations, then the code that uses them: every entry's cell and its
// status and click, every step taken, a shop screen built from templates at any address. No
// crash, no undefined behaviour, no theme unlocked without its price.

#include <memory>
#include <string>
#include <vector>

#include "economy/shop/Shop.h"
#include "economy/shop/ShopService.h"
#include "economy/shop/ShopTemplates.h"
#include "economy/skins/SkinsManager.h"
#include "economy/skins/SkinsShop.h"
#include "economy/skins/SkinsShopElement.h"
#include "economy/skins/SkinsShopService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "fuzz/common/BonusFuzzWorld.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "fuzz/common/FuzzThemes.h"
#include "framework/contracts/IIapManager.h"
#include "tests/framework/IapManagerStub.h"

namespace {

using namespace Tavrick::Skins;
using Tavrick::CURRENCY;

// Starts from a default C and lays the input over it. The result of the overwrite is dropped on
// purpose: a refused input is still loaded, with the configuration in whatever state the attempt
// left it. The caller owns the object and hands it on to world.Load.
template <class C>
std::unique_ptr<C> Overlaid(const uint8_t* data, size_t size) {
    auto config = std::make_unique<C>();
    (void)config->FromJsonOverwrite(TavrickFuzz::Text(data, size));
    return config;
}

/// Frames of at most this many game seconds per input: a long configuration is cut short.
constexpr int kFrames = 120;
// With kFrames at 120 the longest run in this file covers 120 * 0.05 = 6 game seconds.
constexpr float kStep = 0.05f;

void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Step(kStep);
}

/// A wallet that spends what it holds.
class SpendingWallet : public ItemsTest::FakeWallet {
public:
    bool RemoveCurrency(OptionalCurrency currency, int value, Tavrick::REASON, const std::string&,
                        Tavrick::PLACE) override {
        // The order of the tests matters: the optional is tested before it is dereferenced, and
        // count comes before operator[], which would otherwise insert a zero balance for an
        // unknown currency and change the map that the section compares. From 100 coins a price of
        // 30 leaves 70; a price of 101 is refused and leaves 100.
        if (!currency || !balances.count(*currency) || balances[*currency] < value) return false;
        balances[*currency] -= value;
        return true;
    }
};


}  // namespace

TAVRICK_FUZZ_SECTION(skins_shop_config) {
    TavrickFuzz::BonusWorld world;
    SpendingWallet wallet;
    wallet.balances[CURRENCY::Coins] = 100;
    wallet.balances[CURRENCY::Vip] = 1;
    // The checks below read balances from this wallet and not from world.wallet, so it has to be
    // bound before the services load.
    Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
    world.Load<SkinsManager>("SkinsManager", TavrickFuzz::ThemeGroups());
    auto* service = world.Load<SkinsShopService>("SkinsShopService", Overlaid<SkinsShopServiceConfig>(data, size));
    StepFrames(2);  // the custom logic objects, at whatever address

    // Each shop keeps the address of this local template, so it has to outlive them.
    Engine::Prefab cellTemplate("Cell", [](Engine::GameObject& root) { root.AddComponent<SkinsShopElement>(); });
    for (int group = 0; group < 2; ++group) {
        Engine::GameObject* container = Engine::GameObject::Create("Content");
        Engine::GameObject* go = Engine::GameObject::Create("Shop");
        // The object stays inactive while its fields are filled, so the shop wakes with its group,
        // container and template already set. No frame is stepped between activation and the
        // check, which therefore covers the cells that activation itself adds.
        go->SetActive(false);
        auto* shop = go->AddComponent<SkinsShop>();
        shop->_skinsGroupID = group;
        shop->_contentContainer = container->transform();
        shop->_contentItemPrefab = &cellTemplate;
        go->SetActive(true);
        FUZZ_CHECK(shop->_allReadyAddedList.size() <= service->Skins().size(), "more cells than entries");
    }
    // Every entry's cell, its status and its click.
    const std::vector<SkinsShopElementConfig> entries = service->Skins();
    for (const SkinsShopElementConfig& entry : entries) {
        auto* cell = Engine::GameObject::Create("Cell")->AddComponent<SkinsShopElement>();
        // The cell receives the entry's address, not just its ids, so the entries vector must stay
        // alive and unchanged until the last frames of the section have run.
        cell->Init(entry.SkinID, entry.GroupID, &entry);
        const int status = static_cast<int>(cell->Status());
        FUZZ_CHECK(status >= 0 && status <= static_cast<int>(SkinsShopElement::STATUS::Custom), "a status outside the list");
        // An entry may name a theme that does not exist; the cell then has no skin and wasLocked
        // is false. The later test relies on this, because it passes the skin on only after
        // wasLocked has shown that there was one.
        const bool wasLocked = cell->Skin() && SkinsManager::IsSkinLocked(cell->Skin(), entry.GroupID);
        const auto before = wallet.balances;
        cell->OnButtonClick();
        if (wasLocked && cell->Status() == SkinsShopElement::STATUS::LockedCurrency &&
            !SkinsManager::IsSkinLocked(cell->Skin(), entry.GroupID))
            FUZZ_CHECK(wallet.balances != before || entry.CurrencyPrice.count <= 0, "a theme unlocked for nothing");
        // The wallet is shared by all entries, so balances fall from one entry to the next and
        // each click is compared with the copy taken just before it. The at call throws for a
        // currency that the copy lacks, so a click may not add one either.
        for (const auto& [currency, balance] : wallet.balances) {
            FUZZ_CHECK(balance >= 0, "a negative balance");
            FUZZ_CHECK(balance <= before.at(currency), "a click paid the player");
        }
    }
    StepFrames(2);
}

TAVRICK_FUZZ_SECTION(skins_progress_config) {
    TavrickFuzz::BonusWorld world;
    world.Load<SkinsManager>("SkinsManager", TavrickFuzz::ThemeGroups());
    auto* unlocker =
        world.Load<SkinsProgressUnlocker>("SkinsProgressUnlocker", Overlaid<SkinsProgressUnlockerConfig>(data, size));
    const std::vector<SkinsProgressStep> steps = unlocker->GetAllSteps();
    for (const SkinsProgressStep& step : steps) {
        const int first = unlocker->GetStepIDForSkin(step.UnlockedSkinName);
        bool named = false;
        // Several steps may unlock the same theme, so the id found need not be this step's own. If
        // steps 1 and 4 both name one theme, an answer of 1 for step 4 passes, while an answer of
        // 2 fails when step 2 names another theme.
        for (const SkinsProgressStep& other : steps) named |= other.StepID == first && other.UnlockedSkinName == step.UnlockedSkinName;
        FUZZ_CHECK(named, "the step found for a theme does not name it");
        (void)unlocker->GetSkinForStepID(step.StepID);
        unlocker->TakeStepReward(step.StepID, true);
        // A step may name a theme or group that the fixed theme groups lack; the lookup then gives
        // null and there is no lock to check.
        if (const Config::Theme* theme = SkinsManager::GetSkinByID(step.UnlockedSkinName, step.UnlockedGroupID))
            FUZZ_CHECK(!SkinsManager::IsSkinLocked(theme, step.UnlockedGroupID), "a step's theme stayed locked");
    }
}

TAVRICK_FUZZ_SECTION(shop_config) {
    // The static runs the registration once per process, at the first input, and the comma
    // expression turns the call into a value to store. It must come before the screen template is
    // loaded below.
    static const bool registered = (Tavrick::Shop::RegisterShopTemplates(), true);
    (void)registered;
    TavrickFuzz::BonusWorld world;
    ServiceFakes::IapManagerStub iap;
    Tavrick::ServiceLocator::Bind<Tavrick::IAP::IIapManager>(&iap);
    auto* service = world.Load<Tavrick::Shop::ShopService>("ShopService", Overlaid<Tavrick::Shop::ShopServiceConfig>(data, size));
    Engine::GameObject* screen =
        Engine::Instantiate(*Engine::Resources::Load<Engine::Prefab>(Tavrick::Shop::kShopScreenTemplate));
    auto* shop = screen->GetComponent<Tavrick::Shop::Shop>();
    StepFrames(kFrames);
    // This is an upper bound and not an equality, because the number of frames is limited and a
    // long category list may still be incomplete.
    FUZZ_CHECK(shop->Container->childCount() <= static_cast<int>(service->ShopCategories().size()),
               "more categories on screen than configured");
    // Reports a successful purchase of a default product while the screen is alive, so listeners
    // have to cope with a product that has nothing filled in.
    iap.success.Invoke(Tavrick::ProductConfig{});
    Engine::Destroy(screen);
    // Destroy is followed by one frame so that the removal is carried out while the service and
    // the store stub still exist.
    StepFrames(1);
}
