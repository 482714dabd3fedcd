#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Screens {

/// Names inside the main screen's wallet part that other parts look up.
inline constexpr const char* kWalletPartName = "Wallet";
/// The coins counter: its one text shows the plain balance number.
inline constexpr const char* kWalletCoinsName = "WalletCoins";
/// The reward flight that lands on the wallet's counters.
inline constexpr const char* kWalletFlyName = "WalletFly";

/// The wallet's counters on the main screen (the coins balance with its icon) and the reward
/// flight that lands on them, laid out by "Layouts/MainScreen/Wallet.json".
void BuildMainScreenWallet(Engine::GameObject& root);

}  // namespace Tavrick::Game::Screens
