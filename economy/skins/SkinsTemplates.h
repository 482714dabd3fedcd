#pragma once

#include "framework/config/Constants.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tavrick::Currency {
class CurrencyCounter;
}

namespace Tavrick::Skins {

class WantBuyPopup;

/// One cell of the skins shop's list: icon, name, unlocking level, status objects and price.
inline constexpr const char* kSkinsShopCellTemplate = "SkinsShop/Cell";
/// The skins shop screen: the list of group 1, the coin counter, the want-buy window and the
/// icon-flight service its purchases fly with.
inline constexpr const char* kSkinsShopScreenTemplate = "SkinsShop/Screen";
/// The container of one flying icon of the screen's flight service.
inline constexpr const char* kSkinsShopIconContainerTemplate = "SkinsShop/IconContainer";

/// Registers the three templates above.
void RegisterSkinsTemplates();

/// The parts of those templates, for screens that put a skins shop together themselves.
/// A cell of the list (what `kSkinsShopCellTemplate` holds); its "Swatch" shows the cell's
/// theme through a colour slot of group 1.
void BuildSkinsShopCell(Engine::GameObject& root);
/// A counter of `currency` with its "Icon" and its "Count" text.
Currency::CurrencyCounter* MakeCurrencyCounter(const char* name, Engine::Transform* parent,
                                               CURRENCY currency);
/// The want-buy window over the whole screen, built active (the caller hides it before first
/// use): a preview cell, the buy and close buttons, the price and the click blocker. `back` is
/// hidden while it is up; the flight of a purchase starts at `coins`.
WantBuyPopup* BuildWantBuyPopup(Engine::Transform* parent, Engine::GameObject* back,
                                Currency::CurrencyCounter* coins);

}  // namespace Tavrick::Skins
