#pragma once

namespace Tavrick::ChestRoom {

/// Template address of the chest-room screen that the level-complete screen places.
inline constexpr const char* kChestRoomScreenTemplate = "ChestRoom/Screen";
/// The most chests one screen holds.
inline constexpr int kMaxChestSlots = 64;

/// Chest slots enough for a full room and every reopen of it.
int ChestSlotsFor(int minKeysToOpen, int maxReopenCount);

/// Registers the screen with `slots` chests and `keys` key icons.
void RegisterChestRoomTemplates(int slots, int keys);

}  // namespace Tavrick::ChestRoom
