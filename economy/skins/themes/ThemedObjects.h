#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Skins {

/// The theme group of the windows' look and its slots.
inline constexpr int kWindowGroup = 0;
inline constexpr const char* kWindowBackgroundSlot = "WindowBackground";
inline constexpr const char* kWindowTintSlot = "WindowTint";
inline constexpr const char* kTitleFontSlot = "TitleFont";
/// The theme group of the coins' look and its slots.
inline constexpr int kCoinGroup = 1;
inline constexpr const char* kCoinColorSlot = "CoinColor";
inline constexpr const char* kCoinViewSlot = "CoinView";
/// The child that holds the active coin theme's view object.
inline constexpr const char* kCoinViewName = "CoinView";

/// Puts the active window theme on a window's panel: its picture and its tint, on the panel's
/// own UI image (which the caller adds first).
void AddWindowTheme(Engine::GameObject& panel);
/// Puts the active window theme's title font on a text object.
void AddTitleTheme(Engine::GameObject& title);
/// Puts the active coin theme on a coin icon: its colour on the icon's image and the theme's coin
/// view in a child of its own (the view component replaces every child of its object).
void AddCoinTheme(Engine::GameObject& icon);

}  // namespace Tavrick::Skins
