/*
 * Tests a sound component that fades, follows mute switches, reports the end of its clip and can
 * be captured as a model. Tests build their objects through Make(), step frames, and read the
 * volume from the component and the pause, mute and play count from its source. Mute switches and
 * models are reached through static SoundsManager calls, so the tests that rely on them call
 * Initialize() themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/sound/SoundBehavior.h"
#include "content/sound/SoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

using namespace Tavrick::Managers::Sound;

namespace {

class SoundBehaviorTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        Engine::EngineTest::SetUp();
        Engine::Resources::Register(SoundsManager::SoundSettingsPath, std::make_unique<SoundSettings>());
        // A hundred seconds far outlasts a fade of about 4.6 seconds, so the clip can't end in the
        // middle of one.
        clip = std::make_unique<Engine::AudioClip>("loop", 100.0f);
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::EngineTest::TearDown();
    }
    /// An object with a source (playing on wake or not) and the component, woken together.
    SoundBehavior* Make(bool playOnAwake, float clipLength = 100.0f) {
        // The short clip replaces the fixture's clip and destroys it, so ask for one before
        // another source holds the old clip.
        if (clipLength != 100.0f) clip = std::make_unique<Engine::AudioClip>("short", clipLength);
        // The scope stays open until the return, so the source has its clip and its playOnAwake
        // value before anything wakes.
        Engine::BuildScope scope;
        Engine::GameObject* go = Engine::GameObject::Create("speaker");
        auto* source = go->AddComponent<Engine::AudioSource>();
        source->SetClip(clip.get());
        source->playOnAwake = playOnAwake;
        return go->AddComponent<SoundBehavior>();
    }
    // Steps first and checks afterwards, so a result counts from 1. The -1 for a condition not met
    // in 1000 frames lies far outside the ranges the tests accept.
    int FramesUntil(const std::function<bool()>& done) {
        for (int frames = 1; frames <= 1000; ++frames) {
            Step(1.0f / 60.0f);
            if (done()) return frames;
        }
        return -1;
    }
    std::unique_ptr<Engine::AudioClip> clip;
};

TEST_F(SoundBehaviorTest, FadesTakeAbout275FramesAtSpeedOne) {
    SoundBehavior* sound = Make(false);
    sound->PlayFadeIn(false);
    EXPECT_FLOAT_EQ(sound->Volume(), 0.0f);
    // The tolerance accepts 272 to 278 frames, about 4.6 seconds at 60 frames a second.
    EXPECT_NEAR(FramesUntil([&] { return sound->Volume() >= 0.99f; }), 275, 3);

    sound->PlayFadeOut(false);
    // The end of a fade-out is read from the pause, which comes once the volume has dropped to
    // 0.01 or less.
    EXPECT_NEAR(FramesUntil([&] { return sound->Source()->isPaused(); }), 275, 3);
    EXPECT_LE(sound->Volume(), 0.01f);
}

TEST_F(SoundBehaviorTest, APausedGameHoldsAFade) {
    SoundBehavior* sound = Make(false);
    sound->PlayFadeIn(false);
    StepFrames(30, 1.0f / 60.0f);
    // Taken after 30 of about 275 frames, while the volume is still rising, so a held fade can't
    // be confused with a finished one.
    float held = sound->Volume();
    Engine::Time::timeScale = 0.0f;
    StepFrames(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(sound->Volume(), held);
    // The time scale is global, so it goes back to normal before the test ends.
    Engine::Time::timeScale = 1.0f;
}

TEST_F(SoundBehaviorTest, PlayOnWakeRisesFromSilenceUnlessMuted) {
    SoundBehavior* sound = Make(true);
    StepFrames(10, 1.0f / 60.0f);
    EXPECT_GT(sound->Volume(), 0.0f);
    EXPECT_LT(sound->Volume(), 0.5f);

    // Mutes effects and leaves music on. A new component counts as an effect, as the switches
    // below show.
    SoundsManager::Initialize(true, false);
    SoundBehavior* muted = Make(true);
    // A fade-in would pull this volume down towards zero, and the check after ten frames would
    // catch it.
    muted->SetVolume(1.0f);
    StepFrames(10, 1.0f / 60.0f);
    EXPECT_TRUE(muted->Source()->mute);
    EXPECT_FLOAT_EQ(muted->Volume(), 1.0f) << "no fade-in";
    SoundsManager::SetMuteSfx(false);
    EXPECT_FALSE(muted->Source()->mute) << "follows the switch of its kind";
    SoundsManager::SetMuteMusic(true);
    EXPECT_FALSE(muted->Source()->mute) << "and only its kind";
}

TEST_F(SoundBehaviorTest, CompletionIsWatchedOnlyFromAStoppedSource) {
    SoundBehavior* sound = Make(false, 0.5f);
    int completions = 0;
    Engine::Subscription sub = sound->OnSoundPlayComplete.Subscribe([&] { ++completions; });
    sound->Play(true);
    sound->Play(true);  // already playing: no second watcher
    // Twice the clip's length, so its end is sure to fall inside; a second watcher would have made
    // the count 2.
    StepSeconds(1.0);
    EXPECT_EQ(completions, 1);

    // The plays above have already raised the counter, so the check compares against this value:
    // Play(false) adds one and PlayFadeOut() another.
    int playsBefore = sound->Source()->playCount();
    sound->Play(false);
    sound->PlayFadeOut(false);
    EXPECT_EQ(sound->Source()->playCount(), playsBefore + 2) << "the fade-out starts the clip again";
}

TEST_F(SoundBehaviorTest, BuildAndAddModelCapturesTheSource) {
    SoundsManager::Initialize(false, false);
    SoundBehavior* sound = Make(false);
    sound->_type = Tavrick::Sound::Data::SoundType::Music;
    sound->SetVolume(0.4f);
    sound->SetLoop(true);
    sound->SetPitch(1.5f);
    auto model = sound->BuildAndAddModel("captured");
    EXPECT_EQ(SoundsManager::GetModel("captured"), model);
    EXPECT_FLOAT_EQ(model->StartVolume(), 0.4f);
    EXPECT_FLOAT_EQ(model->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(model->Pitch(), 1.5f);
    EXPECT_TRUE(model->Loop());
    EXPECT_EQ(model->Clip(), clip.get());
    // A second model under a taken id is built and handed back but not stored. Code that needs the
    // stored one has to ask GetModel().
    EXPECT_NE(sound->BuildAndAddModel("captured"), model) << "returned even when refused";
    EXPECT_EQ(SoundsManager::GetModel("captured"), model);
}

}  // namespace
