/*
 * Checks that Light() requests exactly one Selection pattern. The call record is shared, so it is
 * cleared first to leave out earlier calls.
 */
#include <gtest/gtest.h>

#include "platform/Haptics.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/TapticPlatfrom.h"

using namespace UiTest;

namespace {

class TapticPlatfromTest : public UiFixture {};

TEST_F(TapticPlatfromTest, TapticLightPlaysTheSelectionPattern) {
    Platform::Haptics::Calls().clear();
    Tavrick::Game::Helpers::TapticPlatfrom::Light();
    EXPECT_EQ(Platform::Haptics::Calls(), (std::vector<Platform::Haptics::Pattern>{Platform::Haptics::Pattern::Selection}));
}

}  // namespace
