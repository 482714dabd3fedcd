#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Screens {

/// Names of the hourly-bonus button and of what it shows.
inline constexpr const char* kHourlyBonusButtonName = "HourlyBonusButton";
/// The label shown while the bonus can be taken.
inline constexpr const char* kHourlyBonusCollectLabel = "COLLECT";

/// The hourly-bonus button of the main screen: the countdown while the player waits, COLLECT
/// and the amount while the bonus is ready; a tap takes it and its coins fly into the wallet's
/// coins counter (the wallet part is built before this one). Laid out by
/// "Layouts/MainScreen/HourlyBonus.json".
void BuildMainScreenHourlyBonus(Engine::GameObject& root);

}  // namespace Tavrick::Game::Screens
