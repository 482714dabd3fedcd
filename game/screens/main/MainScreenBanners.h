#pragma once

namespace Engine {
class GameObject;
}

namespace Tavrick::Game::Screens {

inline constexpr const char* kBannersSlideshowName = "BannersSlideshow";
/// The page-indicator toggle template of the main screen's banner slideshow.
inline constexpr const char* kBannerPageToggle = "Screens/Main/BannerPageToggle";

/// Registers the templates the banner slideshow loads.
void RegisterMainScreenBannerTemplates();

/// The slideshow of the running promotions' main banners (the starter sale's sale banner, for
/// one), with its row of page toggles. Laid out by "Layouts/MainScreen/Banners.json".
void BuildMainScreenBanners(Engine::GameObject& root);

}  // namespace Tavrick::Game::Screens
