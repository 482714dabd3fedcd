/*
 * Turns two macro lists into two enumerations and the tables that hold their names, so a member,
 * its number and its key text can't drift apart. Each list is expanded twice: once with a macro
 * that makes enumerators, once with one that makes pairs of value and name. The enumerations come
 * first, then the trait specialisations that refer to their members, then the KeyOf overloads that
 * look a name up. Renaming a member therefore changes the text that is sent, while changing its
 * number leaves the text alone but alters what stored numbers mean.
 */
#pragma once

#include <string>

#include "framework/config/EnumNames.h"

// Each enumeration below is one list, X(member, number), from which both the members and their
// names come: a member's name is its key text.

// The framework's event keys; a member ending in "_" is a prefix that the sender completes. The
// numbers are data (outlet templates store their filter prefixes by number): a member keeps its
// number for good, and a new one takes the next free number.
#define TAVRICK_ANALYTICS_EVENTS(X)      \
    X(tk_loading_start, 0)               \
    X(tk_loading_end, 1)                 \
    X(tk_loading_step, 2)                \
    X(tk_store_, 3)                      \
    X(tk_purchase_checkout, 4)           \
    X(tk_purchase_success, 5)            \
    X(tk_purchase_error, 6)              \
    X(tk_purchase_canceled, 7)           \
    X(tk_purchase_first_, 8)             \
    X(tk_purchase_not_found, 9)          \
    X(tk_shop_show, 10)                  \
    X(tk_shop_click, 11)                 \
    X(tk_subscription_trial, 12)         \
    X(tk_subscription_charged, 13)       \
    X(tk_ads_rewarded_button_showed, 14) \
    X(tk_ads_rewarded_button_click, 15)  \
    X(tk_ads_rewarded_showed, 16)        \
    X(tk_ads_rewarded_complete, 17)      \
    X(tk_ads_rewarded_canceled, 18)      \
    X(tk_ads_rewarded_error, 19)         \
    X(tk_ads_insterstitial_showed, 20)   \
    X(tk_ads_insterstitial_closed, 21)   \
    X(tk_ads_banner_showed, 22)          \
    X(tk_ads_revenue, 23)                \
    X(tk_tutorial_started, 24)           \
    X(tk_tutorial_step, 25)              \
    X(tk_tutorial_completed, 26)         \
    X(tk_user_level, 27)                 \
    X(tk_first_click, 28)                \
    X(tk_btn_click, 29)                  \
    X(tk_scene_changed, 30)              \
    X(tk_popup_opened, 31)               \
    X(tk_popup_closed, 32)               \
    X(tk_screen_opened, 33)              \
    X(tk_promo_show, 34)                 \
    X(tk_promo_showed, 35)               \
    X(tk_promo_completed, 36)            \
    X(tk_promo_closed, 37)               \
    X(tk_level_opened, 38)               \
    X(tk_level_started, 39)              \
    X(tk_level_failed, 40)               \
    X(tk_level_completed, 41)            \
    X(tk_level_, 42)                     \
    X(tk_quest_start, 43)                \
    X(tk_quest_complete, 44)             \
    X(tk_new_score, 45)                  \
    X(tk_achievement, 46)                \
    X(tk_resources_add, 47)              \
    X(tk_resources_remove, 48)           \
    X(tk_daily_bonus_collect, 49)        \
    X(tk_social_signup, 50)              \
    X(tk_request_checkout, 51)           \
    X(tk_request_success, 52)            \
    X(tk_share_checkout, 53)             \
    X(tk_share_success, 54)              \
    X(tk_rateus_show, 55)                \
    X(tk_rateus_completed, 56)           \
    X(tk_support_initiate, 57)           \
    X(tk_support_write, 58)              \
    X(tk_support_send, 59)               \
    X(tk_support_sent, 60)               \
    X(tk_session_start_, 61)             \
    X(tk_lifetime, 62)                   \
    X(tk_lifetime_, 63)                  \
    X(tk_gdpr_show, 64)                  \
    X(tk_gdpr_accept, 65)                \
    X(tk_gdpr_forget_click, 66)          \
    X(tk_gdpr_forgeted, 67)              \
    X(tk_gdpr_ios_permission, 68)        \
    X(tk_resources_balance, 69)          \
    X(tk_ui_showed, 70)                  \
    X(tk_ads_appopen_showed, 71)         \
    X(tk_ads_appopen_closed, 72)         \
    X(tk_loading_configs, 73)

// The framework's parameter keys; their numbers never leave the program.
#define TAVRICK_ANALYTICS_PROPERTIES(X) \
    X(pr_user_id, 0)                    \
    X(pr_level, 1)                      \
    X(pr_level_type, 2)                 \
    X(pr_level_score, 3)                \
    X(pr_content, 4)                    \
    X(pr_content_id, 5)                 \
    X(pr_content_type, 6)               \
    X(pr_placement, 7)                  \
    X(pr_currency, 8)                   \
    X(pr_event_name, 9)                 \
    X(pr_item_id, 10)                   \
    X(pr_item_type, 11)                 \
    X(pr_amount, 12)                    \
    X(pr_balance_amount, 13)            \
    X(pr_social_type, 14)               \
    X(pr_purchases_count, 15)           \
    X(pr_step, 16)                      \
    X(pr_reason, 17)                    \
    X(pr_receipt, 18)                   \
    X(pr_revenue, 19)                   \
    X(pr_seconds, 20)                   \
    X(pr_booster_use, 21)               \
    X(pr_minutes, 22)                   \
    X(pr_ad_network, 23)                \
    X(pr_ad_format, 24)                 \
    X(pr_value, 25)                     \
    X(pr_level_time, 26)                \
    X(pr_miss, 27)                      \
    X(pr_ab_marker, 28)                 \
    X(pr_ab_marker_from_cache, 29)

// Makes one enumerator from a list entry: X(tk_store_, 3) becomes "tk_store_ = 3,". Both
// enumerations use it; the comma after the last entry is allowed in an enumerator list.
#define TAVRICK_ANALYTICS_ENUM_VALUE(member, number) member = number,
// Makes one table entry: X(tk_store_, 3) becomes the value AnalyticsEvents::tk_store_ paired with
// the text "tk_store_". The number is dropped here, as the enumerator already carries it. The name
// is fully qualified because the table is expanded outside the Tavrick::Analytics namespace.
#define TAVRICK_ANALYTICS_EVENT_NAME(member, number) \
    {Tavrick::Analytics::AnalyticsEvents::member, #member},
// The same for parameter keys. It is a macro of its own because the enumeration's name is part of
// the expansion.
#define TAVRICK_ANALYTICS_PROPERTY_NAME(member, number) \
    {Tavrick::Analytics::AnalyticsProperties::member, #member},

namespace Tavrick::Analytics {

/// The framework's event keys (see TAVRICK_ANALYTICS_EVENTS).
enum class AnalyticsEvents : int { TAVRICK_ANALYTICS_EVENTS(TAVRICK_ANALYTICS_ENUM_VALUE) };

/// The framework's parameter keys (see TAVRICK_ANALYTICS_PROPERTIES).
enum class AnalyticsProperties : int { TAVRICK_ANALYTICS_PROPERTIES(TAVRICK_ANALYTICS_ENUM_VALUE) };

}  // namespace Tavrick::Analytics

// Stands between the two namespace blocks on purpose: it needs the complete enumeration above, and
// a specialisation must be declared before the first use that would instantiate the general
// template, so it has to precede the KeyOf functions below.
template <>
struct Tavrick::EnumTraits<Tavrick::Analytics::AnalyticsEvents> {
    static constexpr std::string_view name = "AnalyticsEvents";
    // The entries follow the order of the list. As the numbers now run from 0 to 73 without a gap,
    // position and number agree, but each entry stores its value, so the table stays right if that
    // ever stops being so.
    static constexpr EnumMember<Tavrick::Analytics::AnalyticsEvents> members[] = {
        TAVRICK_ANALYTICS_EVENTS(TAVRICK_ANALYTICS_EVENT_NAME)};
};

// The counterpart for parameter keys, with the same need to come after the enumeration and before
// KeyOf.
template <>
struct Tavrick::EnumTraits<Tavrick::Analytics::AnalyticsProperties> {
    static constexpr std::string_view name = "AnalyticsProperties";
    // Thirty entries, numbered 0 to 29. AnalyticsService reads this table through EnumMembers to
    // build its own cache of key texts, so a parameter added to the list reaches that cache with
    // no further change.
    static constexpr EnumMember<Tavrick::Analytics::AnalyticsProperties> members[] = {
        TAVRICK_ANALYTICS_PROPERTIES(TAVRICK_ANALYTICS_PROPERTY_NAME)};
};

#undef TAVRICK_ANALYTICS_ENUM_VALUE
#undef TAVRICK_ANALYTICS_EVENT_NAME
#undef TAVRICK_ANALYTICS_PROPERTY_NAME

namespace Tavrick::Analytics {

/// The key text of an event member.
inline std::string KeyOf(AnalyticsEvents e) { return EnumToString(e); }
/// The key text of a parameter member.
inline std::string KeyOf(AnalyticsProperties p) { return EnumToString(p); }

}  // namespace Tavrick::Analytics
