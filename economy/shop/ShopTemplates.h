#pragma once

namespace Tavrick::Shop {

/// The shop screen: its categories under "Container".
inline constexpr const char* kShopScreenTemplate = "Shop/Screen";
/// A category of purchase or exchange elements.
inline constexpr const char* kShopCategoryIapsTemplate = "ShopCategory/Iaps";
/// A category of promotion banners.
inline constexpr const char* kShopCategoryPromoTemplate = "ShopCategory/Promo";
/// One product: the product widgets' templates, by their registered names, and an icon.
inline constexpr const char* kShopElementTemplate = "ShopElement/Default";
/// One display rate of the exchanger.
inline constexpr const char* kShopExchangeElementTemplate = "ShopElement/Exchange";

/// Registers the templates above.
void RegisterShopTemplates();

}  // namespace Tavrick::Shop
