/*
 * Checks the one shared GameConstants asset and the defaults of a newly constructed one. The first
 * test loads the shared asset through Instance, compares it with the audio listener's volume and
 * tries to replace it; the second reads a plain object that is never adopted.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Json.h"
#include "game/levels/data/GameConstants.h"
#include "tests/framework/ServiceFixture.h"

namespace {

using Tavrick::GameConstants;

class GameConstantsTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The held asset outlives a single test, so it is dropped before each one.
        GameConstants::ResetForTests();
    }
};

TEST_F(GameConstantsTest, ShippedAssetIsHeldOnceAndSetsTheMasterVolume) {
    // A known starting value, so a volume left by an earlier test cannot pass for the one applied
    // here.
    Engine::AudioListener::volume = 1.0f;
    GameConstants& constants = GameConstants::Instance();
    EXPECT_EQ(&GameConstants::Instance(), &constants);
    EXPECT_GT(constants.FirePumpHorizontalAngle(), 0);
    EXPECT_GT(constants.FirePumpVerticalAngle(), 0);
    EXPECT_FLOAT_EQ(constants.LevelCompleteDelay(), 1.5f);
    EXPECT_EQ(constants.NumCoinsReward(), 50);
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume, constants.GlobalAudioVolume());
    // Adding or removing a serialised field changes this count.
    EXPECT_EQ(Engine::Json::FieldNames(constants).size(), 20u);

    // A second asset while one is held is dropped; the held one stays.
    GameConstants other;
    // Differs from the default 0.5, and the rejected asset must leave the listener's volume alone
    // too.
    other._globalAudioVolume = 0.9f;
    EXPECT_FALSE(GameConstants::Adopt(&other));
    EXPECT_EQ(&GameConstants::Instance(), &constants);
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume, constants.GlobalAudioVolume());
}

TEST_F(GameConstantsTest, ANewAssetHasTheDocumentedDefaults) {
    const GameConstants fresh;
    EXPECT_FLOAT_EQ(fresh.firePumpLookSpeed, 0.1f);
    EXPECT_FLOAT_EQ(fresh.DelayForFireQuenched(), 2.0f);
    EXPECT_FLOAT_EQ(fresh.FireSpotUiProgressDuration(), 0.25f);
    EXPECT_FLOAT_EQ(fresh.GlobalAudioVolume(), 0.5f);
    EXPECT_EQ(fresh.CarTrafficMask().value, 0);
    EXPECT_EQ(GameConstants::TapToPlayLabel, "TAP TO PLAY");
    // Repeated calls must give the same property id.
    EXPECT_EQ(GameConstants::BaseColorToonShaderProperty(), GameConstants::BaseColorToonShaderProperty());
    EXPECT_NE(GameConstants::ColorShaderProperty(), GameConstants::EmissionColorShaderProperty());
}

}  // namespace
