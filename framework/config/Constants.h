#pragma once

// The identifiers every subsystem passes around. The framework's members sit below 100,
// `Project` = 100 separates them from the game's own members, which start at 101. Outside the
// program's memory (configuration, remote JSON, preference keys, placement texts, analytics) a
// member travels as its name: see EnumNames.h and ConstantsConvert.

#include <string_view>

#include "framework/config/EnumNames.h"

namespace Tavrick {

/// The store a build is published on.
enum class STORE : int {
    Unknown = 0,
    Facebook = 1,
    Appstore = 2,
    GooglePlay = 3,
    WindowsStore = 4,
    MacStore = 5,
    Amazon = 6,
    Huawei = 7,
    EditorWindows = 8,
    EditorMac = 9,
    Site = 10,
};

/// Wallet currencies. A currency read from text is optional: an absent one means no currency.
enum class CURRENCY : int {
    Noads = 0,  // above 0: no interstitial, banner or app-open advertisements
    Vip = 1,    // above 0: the player is VIP
    Level = 2,  // the level counter
    Project = 100,
    Coins = 101,            // the soft currency
    MetaRoomElement = 102,  // one-shot token for the chest room's best prize
};

/// Why a balance changes.
enum class REASON : int {
    Iap = 0,
    Newuser = 1,
    Ads = 2,
    Cheat = 3,
    ProgressRewards = 4,
    HourlyBonus = 5,
    Buy = 6,
    Vip = 7,
    Refill = 8,
    Project = 100,
    OpenChest = 101,
    CloseChestRoom = 102,
    LevelComplete = 103,
};

/// Where an advertisement, offer or reward is asked for.
enum class PLACE : int {
    Loading = 0,
    NewLoading = 1,
    Expand = 2,
    Progress = 3,
    Shop = 4,
    Promo = 5,
    Project = 100,
    Banner = 101,
    LevelComplete = 102,
    LevelFailed = 103,
    LevelRestart = 104,
    MultiplyX2Coins = 105,
    LevelStageComplete = 106,
    LevelSkip = 107,
    LevelBeforeComplete = 108,
    WeekIsOverReward = 109,
    BonusLevelReward = 110,
    UnlockMetaGameItemReward = 111,
    BonusLevelSkip = 112,
    UnlockMetaGameItemSkip = 113,
    UnlockMetaGameItemGiftBoxReward = 114,
    UnlockMetaGameItemGiftBoxSkip = 115,
    ShootingContinue = 116,
    WeekIsOverSkip = 117,
    ReopenChestRoom = 118,
    ChestRoom = 119,
    MetaGameCoinsReward = 120,
    LevelEndInter = 121,
    RewardLevelEnd = 122,
    LevelFailInter = 123,
    Upgrades = 124,
};

/// Popups; a member's name is the name of its popup asset.
enum class POPUP : int {
    PurchaseSuccess = 0,
    PurchaseFailed = 1,
    ConnectionProblem = 2,
    Update = 3,
    GDPR = 4,
    Vip = 5,
    NotEnoughCoins = 6,
    Message = 7,
    GDPRForget = 8,
    Project = 100,
    HyperWindowBase = 101,
    HyperWindowFail = 102,
    HyperWindowComplete = 103,
    HyperWindowInGame = 104,
    HyperWindowTap = 105,
    SalePopup = 106,    // a timed sale of products
    RateUsPopup = 107,  // the star rating and the store review
    OffersPopup = 108,  // the offerwall's invitation
};

/// Full-screen screens; the game defines none of its own.
enum class SCREEN : int {
    Project = 100,
};

/// How a new popup treats the popup that is current when it is shown. Callers outside the UI
/// framework open theirs with `STACK`.
enum class PopupShow : int {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,
    REPLACE_CURRENT = 1,
    STACK = 2,
    SHOW_PREVIOUS = 3,
    SHOW_OVER = 4,
};

template <>
struct EnumTraits<STORE> {
    static constexpr std::string_view name = "STORE";
    static constexpr EnumMember<STORE> members[] = {
        {STORE::Unknown, "Unknown"},
        {STORE::Facebook, "Facebook"},
        {STORE::Appstore, "Appstore"},
        {STORE::GooglePlay, "GooglePlay"},
        {STORE::WindowsStore, "WindowsStore"},
        {STORE::MacStore, "MacStore"},
        {STORE::Amazon, "Amazon"},
        {STORE::Huawei, "Huawei"},
        {STORE::EditorWindows, "EditorWindows"},
        {STORE::EditorMac, "EditorMac"},
        {STORE::Site, "Site"},
    };
};

template <>
struct EnumTraits<CURRENCY> {
    static constexpr std::string_view name = "CURRENCY";
    static constexpr EnumMember<CURRENCY> members[] = {
        {CURRENCY::Noads, "Noads"}, {CURRENCY::Vip, "Vip"},
        {CURRENCY::Level, "Level"}, {CURRENCY::Project, "Project"},
        {CURRENCY::Coins, "Coins"}, {CURRENCY::MetaRoomElement, "MetaRoomElement"},
    };
};

template <>
struct EnumTraits<REASON> {
    static constexpr std::string_view name = "REASON";
    static constexpr EnumMember<REASON> members[] = {
        {REASON::Iap, "Iap"},
        {REASON::Newuser, "Newuser"},
        {REASON::Ads, "Ads"},
        {REASON::Cheat, "Cheat"},
        {REASON::ProgressRewards, "ProgressRewards"},
        {REASON::HourlyBonus, "HourlyBonus"},
        {REASON::Buy, "Buy"},
        {REASON::Vip, "Vip"},
        {REASON::Refill, "Refill"},
        {REASON::Project, "Project"},
        {REASON::OpenChest, "OpenChest"},
        {REASON::CloseChestRoom, "CloseChestRoom"},
        {REASON::LevelComplete, "LevelComplete"},
    };
};

template <>
struct EnumTraits<PLACE> {
    static constexpr std::string_view name = "PLACE";
    static constexpr EnumMember<PLACE> members[] = {
        {PLACE::Loading, "Loading"},
        {PLACE::NewLoading, "NewLoading"},
        {PLACE::Expand, "Expand"},
        {PLACE::Progress, "Progress"},
        {PLACE::Shop, "Shop"},
        {PLACE::Promo, "Promo"},
        {PLACE::Project, "Project"},
        {PLACE::Banner, "Banner"},
        {PLACE::LevelComplete, "LevelComplete"},
        {PLACE::LevelFailed, "LevelFailed"},
        {PLACE::LevelRestart, "LevelRestart"},
        {PLACE::MultiplyX2Coins, "MultiplyX2Coins"},
        {PLACE::LevelStageComplete, "LevelStageComplete"},
        {PLACE::LevelSkip, "LevelSkip"},
        {PLACE::LevelBeforeComplete, "LevelBeforeComplete"},
        {PLACE::WeekIsOverReward, "WeekIsOverReward"},
        {PLACE::BonusLevelReward, "BonusLevelReward"},
        {PLACE::UnlockMetaGameItemReward, "UnlockMetaGameItemReward"},
        {PLACE::BonusLevelSkip, "BonusLevelSkip"},
        {PLACE::UnlockMetaGameItemSkip, "UnlockMetaGameItemSkip"},
        {PLACE::UnlockMetaGameItemGiftBoxReward, "UnlockMetaGameItemGiftBoxReward"},
        {PLACE::UnlockMetaGameItemGiftBoxSkip, "UnlockMetaGameItemGiftBoxSkip"},
        {PLACE::ShootingContinue, "ShootingContinue"},
        {PLACE::WeekIsOverSkip, "WeekIsOverSkip"},
        {PLACE::ReopenChestRoom, "ReopenChestRoom"},
        {PLACE::ChestRoom, "ChestRoom"},
        {PLACE::MetaGameCoinsReward, "MetaGameCoinsReward"},
        {PLACE::LevelEndInter, "LevelEndInter"},
        {PLACE::RewardLevelEnd, "RewardLevelEnd"},
        {PLACE::LevelFailInter, "LevelFailInter"},
        {PLACE::Upgrades, "Upgrades"},
    };
};

template <>
struct EnumTraits<POPUP> {
    static constexpr std::string_view name = "POPUP";
    static constexpr EnumMember<POPUP> members[] = {
        {POPUP::PurchaseSuccess, "PurchaseSuccess"},
        {POPUP::PurchaseFailed, "PurchaseFailed"},
        {POPUP::ConnectionProblem, "ConnectionProblem"},
        {POPUP::Update, "Update"},
        {POPUP::GDPR, "GDPR"},
        {POPUP::Vip, "Vip"},
        {POPUP::NotEnoughCoins, "NotEnoughCoins"},
        {POPUP::Message, "Message"},
        {POPUP::GDPRForget, "GDPRForget"},
        {POPUP::Project, "Project"},
        {POPUP::HyperWindowBase, "HyperWindowBase"},
        {POPUP::HyperWindowFail, "HyperWindowFail"},
        {POPUP::HyperWindowComplete, "HyperWindowComplete"},
        {POPUP::HyperWindowInGame, "HyperWindowInGame"},
        {POPUP::HyperWindowTap, "HyperWindowTap"},
        {POPUP::SalePopup, "SalePopup"},
        {POPUP::RateUsPopup, "RateUsPopup"},
        {POPUP::OffersPopup, "OffersPopup"},
    };
};

template <>
struct EnumTraits<SCREEN> {
    static constexpr std::string_view name = "SCREEN";
    static constexpr EnumMember<SCREEN> members[] = {
        {SCREEN::Project, "Project"},
    };
};

template <>
struct EnumTraits<PopupShow> {
    static constexpr std::string_view name = "PopupShow";
    static constexpr EnumMember<PopupShow> members[] = {
        {PopupShow::DONT_SHOW_IF_OTHERS_SHOWING, "DONT_SHOW_IF_OTHERS_SHOWING"},
        {PopupShow::REPLACE_CURRENT, "REPLACE_CURRENT"},
        {PopupShow::STACK, "STACK"},
        {PopupShow::SHOW_PREVIOUS, "SHOW_PREVIOUS"},
        {PopupShow::SHOW_OVER, "SHOW_OVER"},
    };
};

}  // namespace Tavrick
