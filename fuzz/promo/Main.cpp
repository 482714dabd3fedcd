// The promotions: the configuration's remote overlay (with the Cyrillic-initial key, "dd/MM"
// windows, week days and currency gates), the save member "promo" (tick and culture dates), then
// every rule, both banner lists and the end dates on a fixed clock; and the link banner's
// settings. No crash, no hang; what was read writes back and reads the same.

#include <memory>
#include <string>

#include "economy/currency/wallet/CurrencyService.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/config/DateTimeFormat.h"
#include "framework/config/EnumNames.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "fuzz/common/WalletFuzzWorld.h"
#include "monetisation/promo/PromoManagerLocal.h"
#include "monetisation/promo/ui/BannerUrl.h"
#include "ui/widgets/OpenLinkButton.h"

using Tavrick::PLACE;
using Tavrick::PromoConfig;
using Tavrick::Promo::PromoManagerLocal;
using Tavrick::Promo::PromoManagerLocalConfig;
using Tavrick::Promo::PromoSaveVO;

namespace {

/// Saves that hand one fuzzed member to the record registered under "promo".
class PromoSaves : public TavrickFuzz::MemorySaves {
public:
    // Left empty, nothing is overwritten and the record stays as it was registered.
    std::string member;
    Tavrick::Saves::SaveRecord record;
    // The text goes in before the move, while r still holds the record. Each registration replaces
    // the kept record whatever its key, so the last one is what the save section writes out.
    void RegisterAndLoad(const std::string& key, Tavrick::Saves::SaveRecord r) override {
        if (key == PromoManagerLocal::SAVE_KEY && !member.empty()) (void)r.FromJsonOverwrite(member);
        record = std::move(r);
    }
};

// Noon on 28 December puts the year's end within reach of the first 40-day advance in EveryRule,
// which lands on 6 February 2027.
void FixedClock() {
    Engine::Clock::SetFixed(Engine::DateTime::FromParts(2026, 12, 28, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
}

// The currency service goes first, so that it is already loaded when the scheduler loads.
PromoManagerLocal* LoadScheduler(TavrickFuzz::WalletWorld& world) {
    world.Load<Tavrick::Currency::CurrencyService>("CurrencyService");
    return world.Load<PromoManagerLocal>("PromoManagerLocal");
}

// Calls the rules for their side effects and for crashes; most results are dropped. The checks are
// that a configuration exists and that each listed id can be looked up.
void EveryRule(PromoManagerLocal& promo) {
    const PromoManagerLocalConfig* config = promo.Config();
    FUZZ_CHECK(config, "the scheduler has a configuration");
    // The first pass runs at the caller's date, the second 40 days later, so windows and end dates
    // are tried on both sides of the new year.
    for (int pass = 0; pass < 2; ++pass) {
        for (const PromoConfig& entry : config->PromoConfigs) {
            (void)promo.RefusalReason(entry);
            (void)promo.GetPromoEndDate(entry);
            // Only a non-null answer is asked for: when two entries share an id, either may be
            // returned.
            FUZZ_CHECK(promo.GetPromoConfigByID(entry.PromoID), entry.PromoID);
        }
        (void)promo.GetAllPromoMainBanners();
        (void)promo.GetAllPromoShopBanners();
        for (const auto& member : Tavrick::EnumMembers<PLACE>()) promo.CheckPromoPlacement(member.value);
        Engine::Clock::Advance(Engine::TimeSpan::FromDays(40));
    }
    // The frame runs after both advances, 80 days past the start: 18 March 2027 when the clock
    // began at FixedClock's date.
    Engine::Step(0.1f);
}

}  // namespace

TAVRICK_FUZZ_SECTION(overlay) {
    const std::string input(TavrickFuzz::Text(data, size));
    FixedClock();
    TavrickFuzz::WalletWorld world;
    // The text is put in place before the scheduler loads, so that loading can take it up.
    world.remote->values["promo_config"] = input;
    PromoManagerLocal* promo = LoadScheduler(world);
    EveryRule(*promo);
    // The configuration as read writes back and reads the same.
    const std::string written = promo->Config()->ToJsonValue().dump();
    PromoManagerLocalConfig again;
    FUZZ_CHECK(again.FromJsonOverwrite(written), written);
    // Compares texts rather than objects: a field that is written but not read back shows up as a
    // difference from the first text.
    FUZZ_CHECK(again.ToJsonValue().dump() == written, written);
    Engine::Reset();
}

// Runs the scheduler over a fuzzed save, then checks the record as the rules left it, not as it
// was loaded.
TAVRICK_FUZZ_SECTION(save) {
    const std::string input(TavrickFuzz::Text(data, size));
    FixedClock();
    TavrickFuzz::WalletWorld world;
    auto* saves = Engine::GameObject::Create("PromoSaves")->AddComponent<PromoSaves>();
    saves->MarkAsLoadedByLoader();
    saves->Finish();
    // Must be set before LoadScheduler: RegisterAndLoad uses the text once, at registration.
    saves->member = input;
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves);
    PromoManagerLocal* promo = LoadScheduler(world);
    (void)promo->InstallDate();
    EveryRule(*promo);
    const std::string written = saves->record.ToJson();
    PromoSaveVO reread;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(written, reread), written);
    FUZZ_CHECK(Engine::Json::ToJson(reread) == written, written);
    // Every date it keeps is a tick text, not after now.
    for (const auto* list : {&reread.StartDates, &reread.CompleteDates})
        for (const auto& entry : *list) {
            std::optional<Tavrick::SavedDate> date = Tavrick::DateTimeFormat::ReadSavedDate(entry.Value);
            // Three conditions per date: it reads, it does not lie in the future, and writing it
            // again gives the identical text. The last one fails a date that was kept in another
            // form than ticks.
            FUZZ_CHECK(
                date && !date->wasFuture && entry.Value == Tavrick::DateTimeFormat::ToTicksText(date->date),
                entry.Value);
        }
    Engine::Reset();
}

// Init gets the raw text as its settings; the outcome is read from the button's url, so the button
// is attached before Init runs. An empty url counts as a refused link and passes.
TAVRICK_FUZZ_SECTION(link) {
    const std::string input(TavrickFuzz::Text(data, size));
    Engine::Reset();
    Engine::GameObject* go = Engine::GameObject::Create("BannerUrl");
    auto* banner = go->AddComponent<Tavrick::Promo::BannerUrl>();
    banner->_openLinkButton = Engine::GameObject::Create("Link", go->transform())->AddComponent<Tavrick::Network::OpenLinkButton>();
    PromoConfig config;
    config.PromoID = "link";
    config.CustomSettings = input;
    banner->Init(config);
    const std::string& url = banner->_openLinkButton->url;
    FUZZ_CHECK(url.empty() || Tavrick::Network::OpenLinkButton::IsAllowedLink(url), url);
    const size_t comma = input.find(',');
    if (comma != std::string::npos) {
        // Takes the text between the first and second comma: "a,b/c.png,d" gives "b/c.png", from
        // index 2 with length 9 - 1 - 1 = 7. Without a second comma, find gives npos and substr
        // stops at the end of the text.
        const std::string picture = input.substr(comma + 1, input.find(',', comma + 1) - comma - 1);
        if (Tavrick::Promo::BannerUrl::IsAllowedPictureAddress(picture)) {
            // The added slashes let one search find a parent step anywhere: ".." becomes "/../"
            // and "a/.." becomes "/a/../", while "a..b" does not match.
            const std::string wrapped = "/" + picture + "/";
            FUZZ_CHECK(wrapped.find("/../") == std::string::npos, picture);
            FUZZ_CHECK(picture.find(':') == std::string::npos && picture.front() != '/', picture);
        }
    }
    Engine::Reset();
}

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TavrickFuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TavrickFuzz::RunSection(data, size);
    return 0;
}
