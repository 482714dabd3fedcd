#pragma once

namespace Tavrick::Game::Screens {

/// Object names of the shop screen that the player (and its tests) look for.
inline constexpr const char* kShopBackButtonName = "BackButton";
inline constexpr const char* kShopCoinsCounterName = "ShopCoins";
inline constexpr const char* kFreeCoinsButtonName = "FreeCoinsButton";
inline constexpr const char* kRestorePurchasesButtonName = "RestoreButton";
/// The pager's pages: the themes on sale, and the coins and offers (whose id is the promotion
/// placement its focus reports).
inline constexpr const char* kSkinsPageId = "Skins";
inline constexpr const char* kCoinsPageId = "Shop";
/// The two skins lists of the skins page, one per theme group, and their want-buy windows.
inline constexpr const char* kWindowSkinsListName = "WindowSkins";
inline constexpr const char* kCoinSkinsListName = "CoinSkins";

/// Registers the shop screen's template at `kShopScreen` and its pages and tab.
void RegisterShopScreen();

}  // namespace Tavrick::Game::Screens
