/*
 * Gives read access to the configured lists; without a configuration both getters return a shared
 * empty list, so callers can iterate without a check.
 */
#include "economy/shop/ShopService.h"

namespace Tavrick::Shop {

namespace {
const std::vector<ShopCategoryConfig> kNoCategories;
const std::vector<ShopElementConfig> kNoElements;
}  // namespace

const std::vector<ShopCategoryConfig>& ShopService::ShopCategories() const {
    return Config() ? Config()->ShopCategories : kNoCategories;
}

const std::vector<ShopElementConfig>& ShopService::MiniShopElements() const {
    return Config() ? Config()->MiniShopElements : kNoElements;
}

}  // namespace Tavrick::Shop
