#pragma once

namespace Tavrick::Game::MetaRoom {

/// Template addresses of the meta-room scene parts that the level screens place.
inline constexpr const char* kControllerTemplate = "MetaRoom/Controller";
inline constexpr const char* kGiftBoxTemplate = "MetaRoom/GiftBox";
inline constexpr const char* kGiftViewTemplate = "MetaRoom/UnlockElementPromo";
inline constexpr const char* kGiftBoxViewTemplate = "MetaRoom/UnlockElementPromoGiftBox";
inline constexpr const char* kLevelCatTemplate = "MetaRoom/LevelCat";

/// Registers the store's templates, the room view of room position 0 and the templates above.
void RegisterMetaRoomTemplates();

}  // namespace Tavrick::Game::MetaRoom
