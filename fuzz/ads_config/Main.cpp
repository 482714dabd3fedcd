// The ads configuration's remote overlay (placement tables, app-open settings, store rows), then
// every readiness rule, lookup and show request for every placement; and the cool-down texts of
// the preference store. No crash, every show request answers at most once at once, a refused
// overlay leaves the configuration as it was.

#include <string>

#include "economy/currency/wallet/CurrencyService.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "framework/config/DateTimeFormat.h"
#include "framework/config/EnumNames.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "fuzz/common/WalletFuzzWorld.h"
#include "monetisation/ads/AdsRewardDatePrefs.h"
#include "monetisation/ads/AdsService.h"
#include "monetisation/ads/adapters/AdsPlatformTemplates.h"

using Tavrick::PLACE;
using Tavrick::Ads::AdsService;
using Tavrick::Ads::AdsServiceConfig;

namespace {

std::string ShippedJson() {
    static const std::string json = [] {
        Engine::Resources::UnloadAll();
        auto* shipped = Engine::Resources::TryLoad<AdsServiceConfig>("ServiceConfigs/AdsService");
        return shipped ? shipped->ToJsonValue().dump() : std::string();
    }();
    return json;
}

}  // namespace

TAVRICK_FUZZ_SECTION(overlay) {
    const std::string input(TavrickFuzz::Text(data, size));
    const std::string shipped = ShippedJson();
    FUZZ_CHECK(!shipped.empty(), "the shipped configuration loads");
    // What the overlay should leave: the shipped asset with the overlay, or as it was when refused.
    AdsServiceConfig expected;
    FUZZ_CHECK(expected.FromJsonOverwrite(shipped), shipped);
    AdsServiceConfig overlaid;
    (void)overlaid.FromJsonOverwrite(shipped);
    const bool accepted = overlaid.FromJsonOverwrite(input);
    const std::string want = (accepted ? overlaid : expected).ToJsonValue().dump();

    TavrickFuzz::WalletWorld world;
    Tavrick::Ads::AdsPlatformTemplates::Register();
    world.remote->values["ads_service_config"] = input;
    world.Load<Tavrick::Currency::CurrencyService>("CurrencyService");
    AdsService* ads = world.Load<AdsService>("AdsService");
    FUZZ_CHECK(ads->Config(), input);
    FUZZ_CHECK(ads->Config()->ToJsonValue().dump() == want, input);

    for (const auto& member : Tavrick::EnumMembers<PLACE>()) {
        const PLACE place = member.value;
        (void)ads->IsAnyRewardedReady(place);
        (void)ads->IsAnyInterstitialReady(place);
        (void)ads->IsBannerReady(place);
        (void)ads->GetTimeForRewardedReady(place);
        (void)ads->GetAdsPlaceRewardString(place);
        (void)ads->GetAdsPlaceRewardInt(place);
        (void)ads->GetAdsPlaceRewardCurrency(place);
        (void)ads->GetRewardCustomData(place);
        (void)ads->GetInterstitialCustomData(place);
        (void)ads->HasInterstitialPlaceInterval(place);
        ads->ProlongInterstitialIntervalDelayTime(place);
        int answers = 0;
        ads->ShowRewarded(place, "", [&] { ++answers; }, [&] { ++answers; });
        FUZZ_CHECK(answers <= 1, input);
        answers = 0;
        ads->ShowInterstitial(place, [] {}, [&] { ++answers; });
        FUZZ_CHECK(answers <= 1, input);
        ads->ShowBanner(place);
    }
    for (int i = 0; i < 5; ++i) Engine::Step(0.25f);
    (void)ads->GetBannerOffsets();
    ads->HideBanners();
    // Routines of this input (the adapter's set-up, the network's answers) end with it.
    Engine::Reset();
}

TAVRICK_FUZZ_SECTION(cooldown) {
    const std::string_view input = TavrickFuzz::Text(data, size);
    std::optional<Tavrick::SavedDate> parsed = Tavrick::DateTimeFormat::ReadSavedDate(input);
    if (!parsed) return;
    // Never after now; what this version writes reads back as the same date.
    FUZZ_CHECK(parsed->date <= Engine::Clock::Now(), std::string(input));
    const std::string ticks = Tavrick::DateTimeFormat::ToTicksText(parsed->date);
    std::optional<Tavrick::SavedDate> again = Tavrick::DateTimeFormat::ReadSavedDate(ticks);
    FUZZ_CHECK(again && again->date.ticks == parsed->date.ticks && !again->swapped, ticks);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TavrickFuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TavrickFuzz::RunSection(data, size);
    return 0;
}
