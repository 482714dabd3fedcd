/*
 * Forwards a light tap to the platform's haptics as its selection pattern.
 */
#include "ui/helpers/TapticPlatfrom.h"

#include "platform/Haptics.h"

namespace Tavrick::Game::Helpers {

void TapticPlatfrom::Light() { Platform::Haptics::Play(Platform::Haptics::Pattern::Selection); }

}  // namespace Tavrick::Game::Helpers
