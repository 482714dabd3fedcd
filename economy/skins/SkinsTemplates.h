#pragma once

namespace Tavrick::Skins {

/// One cell of the skins shop's list: icon, name, unlocking level, status objects and price.
inline constexpr const char* kSkinsShopCellTemplate = "SkinsShop/Cell";
/// The skins shop screen: the list of group 1, the coin counter, the want-buy window and the
/// icon-flight service its purchases fly with.
inline constexpr const char* kSkinsShopScreenTemplate = "SkinsShop/Screen";
/// The container of one flying icon of the screen's flight service.
inline constexpr const char* kSkinsShopIconContainerTemplate = "SkinsShop/IconContainer";

/// Registers the three templates above.
void RegisterSkinsTemplates();

}  // namespace Tavrick::Skins
