/*
 * Translates the game's events into the GameAnalytics SDK's progression, design, business,
 * resource and ad events. TryToInit starts the SDK and completes the outlet in one call, with no
 * waiting. TrackEvent reads the common level fields, turns away level events that lack a level,
 * and then walks one chain of key comparisons in which the first match decides the call. Design
 * names are built from parts joined by ":", and the two Prepare helpers, which other outlets may
 * use as well, normalise the text.
 */
#include "analytics/outlets/GameAnalyticsAnalyticServicePlatform.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "analytics/outlets/ReceiptSignature.h"
#include "analytics/outlets/UsdCents.h"
#include "engine/core/Debug.h"
#include "framework/services/ServiceLocator.h"
#include "platform/GameAnalytics.h"

namespace Tavrick::Analytics {

namespace {

using GA = Platform::GameAnalytics;
using Platform::GAAdAction;
using Platform::GAAdType;

bool IsAny(const std::string& key, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

}  // namespace

std::string GameAnalyticsAnalyticServicePlatform::PrepareEventName(std::string_view name) {
    std::string out(name);
    // Colons are left alone, so a joined name keeps its parts: "a b:c.d" becomes "a_b:c_d".
    for (char& c : out)
        if (c == ' ' || c == '.') c = '_';
    return out;
}

std::string GameAnalyticsAnalyticServicePlatform::PrepareAdsPlatformName(std::string_view name) {
    std::string out(name);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void GameAnalyticsAnalyticServicePlatform::TryToInit() {
    // A repeated call after completion must not initialise the SDK a second time.
    if (IsInited) return;
    try {
        (void)ServiceLocator::Get<IAnalyticsManager>();
        LogDebug("AnalyticsServicePlatform init", false);
        // The SDK is initialised before InitComplete marks the outlet ready. If this throws, the
        // error is logged and the outlet stays uninitialised.
        GA::Initialize();
        InitComplete();
        LogDebug("AnalyticsServicePlatform InitCompleted", false);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GameAnalyticsAnalyticServicePlatform:Init error ") + e.what(), this);
    }
}

void GameAnalyticsAnalyticServicePlatform::TrackEvent(AnalyticsEvent& e) {
    const std::string& key = e.EventKey();
    const std::string n = PrepareEventName(key);
    // Level, type and score are read for every event, including those that carry none, so they
    // mean something only in the level branches below.
    const int level = e.pr_level();
    const std::string type = e.pr_level_type();
    const int score = e.pr_level_score();
    auto clean = [](const std::string& text) { return PrepareEventName(text); };
    // Shared by the ad branches that need no error code. The placement is joined to the event
    // name, so a placement "Main Menu" on tk_ads_banner_showed gives
    // "tk_ads_banner_showed:Main_Menu".
    auto ad = [&](GAAdAction action, GAAdType adType) {
        GA::NewAdEvent(action, adType, PrepareAdsPlatformName(e.pr_ad_network()), clean(n + ":" + e.pr_placement()));
    };

    // A level event without its level would reach the SDK as an empty progression.
    if (IsAny(key, {"tk_level_opened", "tk_level_started", "tk_level_failed", "tk_level_completed", "tk_new_score"}) &&
        !e.HasParameter("pr_level")) {
        LogDebug("GameAnalyticsAnalyticServicePlatform: " + key + " without pr_level skipped", false);
        EventDropped();
        return;
    }
    if (key == "tk_user_level") {
        GA::NewDesignEvent(n, static_cast<float>(level));
    } else if (key == "tk_level_opened") {
        // The level appears both in the name and as the value: type "Hard Mode" and level 12 give
        // "tk_level_opened:Hard_Mode:12" with the value 12.
        GA::NewDesignEvent(clean(n + ":" + type + ":" + std::to_string(level)), static_cast<float>(level));
    } else if (key == "tk_level_started") {
        // Progression parts are passed separately and are not cleaned, unlike design names. A
        // start carries no score; a fail or a completion does.
        GA::NewProgressionEvent(Platform::GAProgressionStatus::Start, type, std::to_string(level));
    } else if (key == "tk_level_failed") {
        GA::NewProgressionEvent(Platform::GAProgressionStatus::Fail, type, std::to_string(level), score);
    } else if (key == "tk_level_completed") {
        GA::NewProgressionEvent(Platform::GAProgressionStatus::Complete, type, std::to_string(level), score);
    } else if (key == "tk_new_score") {
        // The name is built as for an opened level, but the value is the score.
        GA::NewDesignEvent(clean(n + ":" + type + ":" + std::to_string(level)), static_cast<float>(score));
    } else if (key == "tk_achievement") {
        GA::NewDesignEvent(clean(n + ":" + e.pr_content_id()));
    } else if (key == "tk_purchase_success") {
        PurchaseSuccess(e.pr_currency(), e.pr_revenue(), e.pr_content_id(), e.pr_placement(), e.pr_receipt());
    } else if (key == "tk_purchase_error") {
        GA::NewDesignEvent(clean(n + ":" + e.pr_content_id() + ":" + e.pr_reason()));
    } else if (IsAny(key, {"tk_purchase_checkout", "tk_purchase_canceled", "tk_share_checkout", "tk_share_success",
                           "tk_request_checkout", "tk_request_success"})) {
        GA::NewDesignEvent(clean(n + ":" + e.pr_content_id() + ":" + e.pr_placement()));
    } else if (key == "tk_resources_add" || key == "tk_resources_remove") {
        // Resources gained are a Source and resources spent a Sink, so the direction is told by
        // the flow type chosen from the key.
        GA::NewResourceEvent(key == "tk_resources_add" ? Platform::GAResourceFlowType::Source
                                                       : Platform::GAResourceFlowType::Sink,
                             e.pr_currency(), static_cast<float>(e.Quantity()), e.pr_content_type(), e.pr_content_id());
    } else if (key == "tk_ads_rewarded_button_click") {
        ad(GAAdAction::Clicked, GAAdType::RewardedVideo);
    } else if (key == "tk_ads_rewarded_showed") {
        ad(GAAdAction::Show, GAAdType::RewardedVideo);
    } else if (key == "tk_ads_rewarded_complete") {
        ad(GAAdAction::RewardReceived, GAAdType::RewardedVideo);
    } else if (key == "tk_ads_rewarded_canceled") {
        // Called directly and not through `ad`, because a failed show also carries an error code.
        GA::NewAdEvent(GAAdAction::FailedShow, GAAdType::RewardedVideo, PrepareAdsPlatformName(e.pr_ad_network()),
                       clean(n + ":" + e.pr_placement()), Platform::GAAdError::InternalError);
    } else if (key == "tk_ads_insterstitial_showed") {
        ad(GAAdAction::Show, GAAdType::Interstitial);
    } else if (key == "tk_ads_insterstitial_closed") {
        ad(GAAdAction::RewardReceived, GAAdType::Interstitial);
    } else if (key == "tk_ads_banner_showed") {
        ad(GAAdAction::Show, GAAdType::Banner);
    } else {
        // Keys without a branch of their own still reach the SDK, as a design event with the
        // quantity as its value.
        GA::NewDesignEvent(n, static_cast<float>(e.Quantity()));
    }
}

void GameAnalyticsAnalyticServicePlatform::PurchaseSuccess(const std::string& currency, const std::string& price,
                                                           const std::string& itemID, const std::string& placement,
                                                           const std::string& receipt) {
    const int amount = UsdCents(currency, price);
    // The signature is worked out before the SDK call is made, so a receipt that makes
    // ReceiptSignature throw sends no business event. Nothing here catches the exception; it
    // leaves through TrackEvent.
    GA::NewBusinessEventGooglePlay(currency, amount, "iap", itemID, placement, receipt, ReceiptSignature(receipt));
}

}  // namespace Tavrick::Analytics
