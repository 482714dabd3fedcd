/*
 * Pins the number and the key text of each analytics event, because stored outlet filters hold the
 * numbers. A table of pairs is checked in both directions, and then the enum's own member list is
 * compared with the table's size. Renumbering, renaming or adding a member without a row makes the
 * test fail.
 */
#include "analytics/service/AnalyticsEvents.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>

using Tavrick::Analytics::AnalyticsEvents;

namespace {

// Outlet templates store their filter prefixes as these numbers: each must keep reading back as
// the same key text, and no member may be added without a number of its own.
TEST(AnalyticsEvents, StoredFilterNumbersReadBackAsTheirKeys) {
    // The texts are the keys as sent, including their unusual spellings, so correcting a word here
    // would mean changing a key. Entries ending in an underscore, such as "tk_level_", serve as
    // prefixes for a family of events. A new member needs the next free number and a row; existing
    // rows keep theirs.
    const std::pair<int, std::string_view> stored[] = {
        {0, "tk_loading_start"}, {1, "tk_loading_end"}, {2, "tk_loading_step"}, {3, "tk_store_"},
        {4, "tk_purchase_checkout"}, {5, "tk_purchase_success"}, {6, "tk_purchase_error"},
        {7, "tk_purchase_canceled"}, {8, "tk_purchase_first_"}, {9, "tk_purchase_not_found"},
        {10, "tk_shop_show"}, {11, "tk_shop_click"}, {12, "tk_subscription_trial"},
        {13, "tk_subscription_charged"}, {14, "tk_ads_rewarded_button_showed"},
        {15, "tk_ads_rewarded_button_click"}, {16, "tk_ads_rewarded_showed"},
        {17, "tk_ads_rewarded_complete"}, {18, "tk_ads_rewarded_canceled"}, {19, "tk_ads_rewarded_error"},
        {20, "tk_ads_insterstitial_showed"}, {21, "tk_ads_insterstitial_closed"},
        {22, "tk_ads_banner_showed"}, {23, "tk_ads_revenue"}, {24, "tk_tutorial_started"},
        {25, "tk_tutorial_step"}, {26, "tk_tutorial_completed"}, {27, "tk_user_level"},
        {28, "tk_first_click"}, {29, "tk_btn_click"}, {30, "tk_scene_changed"}, {31, "tk_popup_opened"},
        {32, "tk_popup_closed"}, {33, "tk_screen_opened"}, {34, "tk_promo_show"}, {35, "tk_promo_showed"},
        {36, "tk_promo_completed"}, {37, "tk_promo_closed"}, {38, "tk_level_opened"},
        {39, "tk_level_started"}, {40, "tk_level_failed"}, {41, "tk_level_completed"}, {42, "tk_level_"},
        {43, "tk_quest_start"}, {44, "tk_quest_complete"}, {45, "tk_new_score"}, {46, "tk_achievement"},
        {47, "tk_resources_add"}, {48, "tk_resources_remove"}, {49, "tk_daily_bonus_collect"},
        {50, "tk_social_signup"}, {51, "tk_request_checkout"}, {52, "tk_request_success"},
        {53, "tk_share_checkout"}, {54, "tk_share_success"}, {55, "tk_rateus_show"},
        {56, "tk_rateus_completed"}, {57, "tk_support_initiate"}, {58, "tk_support_write"},
        {59, "tk_support_send"}, {60, "tk_support_sent"}, {61, "tk_session_start_"}, {62, "tk_lifetime"},
        {63, "tk_lifetime_"}, {64, "tk_gdpr_show"}, {65, "tk_gdpr_accept"}, {66, "tk_gdpr_forget_click"},
        {67, "tk_gdpr_forgeted"}, {68, "tk_gdpr_ios_permission"}, {69, "tk_resources_balance"},
        {70, "tk_ui_showed"}, {71, "tk_ads_appopen_showed"}, {72, "tk_ads_appopen_closed"},
        {73, "tk_loading_configs"},
    };
    for (const auto& [number, key] : stored) {
        // Number to key guards stored filters against reordering: if a member were inserted before
        // 42, a filter saved as "tk_level_" would read back as another event.
        EXPECT_EQ(Tavrick::Analytics::KeyOf(static_cast<AnalyticsEvents>(number)), key) << number;
        EXPECT_EQ(Tavrick::EnumFromName<AnalyticsEvents>(key), static_cast<AnalyticsEvents>(number)) << key;
    }
    // Sets drop duplicates, so their sizes reveal two members sharing a number or a name.
    std::set<int> numbers;
    std::set<std::string_view> names;
    for (const auto& m : Tavrick::EnumMembers<AnalyticsEvents>()) {
        numbers.insert(static_cast<int>(m.value));
        names.insert(m.name);
    }
    // The loop above covers listed rows only. This count catches the rest: with 74 rows, a 75th
    // member gives 75 against 74.
    EXPECT_EQ(Tavrick::EnumMembers<AnalyticsEvents>().size(), std::size(stored));
    EXPECT_EQ(numbers.size(), std::size(stored));
    EXPECT_EQ(names.size(), std::size(stored));
}

}  // namespace
