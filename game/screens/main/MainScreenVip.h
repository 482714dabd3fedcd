#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Screens {

inline constexpr const char* kVipBadgeName = "VipBadge";

/// What only a VIP player sees on the main screen: the VIP badge, switched on once the player
/// is VIP. Laid out by "Layouts/MainScreen/Vip.json".
void BuildMainScreenVip(Engine::GameObject& root);

}  // namespace Tavrick::Game::Screens
