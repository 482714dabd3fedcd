/*
 * Playback is advanced in frames of 0.1 s on a clip of one second, so each expected position can
 * be worked out from the number of steps. The tests follow a source through play, pause, delay,
 * loop, one-shot and stop, and then cover the global listener switches, value clamping, mixer
 * snapshots and the voice configuration. Sources do not own their clips: the fixture or the test
 * holds them and must keep them alive while they are needed. Listener switches and audio
 * configuration are global state that an engine reset restores.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSource* MakeSource(AudioClip* c = nullptr) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        // Cleared before the clip is set, so a source from this helper starts only when a test
        // plays it.
        s->playOnAwake = false;
        s->SetClip(c);
        return s;
    }
    // One second of sound, whole frames of 0.1 s.
    AudioClip clip{"horn", 1.0f};
    static constexpr float kFrame = 0.1f;
};

TEST_F(AudioSourceTest, TimeRunsWithRealFrameTimeAndStopsAtTheEnd) {
    AudioSource* s = MakeSource(&clip);
    // At pitch 2 each frame moves the position by 0.2 s: three frames reach 0.6, and two more
    // reach the end at 1.0.
    s->SetPitch(2.0f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Time::timeScale = 0.0f;  // sound does not slow with the game
    StepFrames(3, kFrame);
    EXPECT_NEAR(s->time(), 0.6f, 1e-4f);

    StepFrames(2, kFrame);  // reaches the end: stands there, still playing, for this frame
    EXPECT_FLOAT_EQ(s->time(), 1.0f);
    EXPECT_TRUE(s->isPlaying());
    Step(kFrame);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopsWrapAndBackwardsPlayStopsAtTheStart) {
    AudioSource* s = MakeSource(&clip);
    s->loop = true;
    s->Play();
    // Thirteen frames cover 1.3 s, which wraps once around the one-second clip to 0.3.
    StepFrames(13, kFrame);
    EXPECT_NEAR(s->time(), 0.3f, 1e-4f);
    EXPECT_TRUE(s->isPlaying());

    // Looping must be off before the direction turns, because the test expects a stop at the start
    // and not a wrap to the end.
    s->loop = false;
    s->SetPitch(-1.0f);
    StepFrames(4, kFrame);  // 0.3 s back, and past the start
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_TRUE(s->isPlaying());
    Step(kFrame);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayCountsAsPlayingBeforeItStarts) {
    AudioSource* s = MakeSource(&clip);
    s->PlayDelayed(0.25f);
    EXPECT_TRUE(s->isPlaying());
    // Two frames use up 0.2 s of the 0.25 s delay, so the clip has not moved although the source
    // already counts as playing.
    StepFrames(2, kFrame);
    EXPECT_EQ(s->time(), 0.0f);
    Step(kFrame);  // 0.05 s of this frame is past the delay
    EXPECT_NEAR(s->time(), 0.05f, 1e-4f);
    EXPECT_EQ(s->playCount(), 1);
}

TEST_F(AudioSourceTest, PauseHoldsPlayRestartsAndStopRewinds) {
    AudioSource* s = MakeSource(&clip);
    s->Play();
    StepFrames(3, kFrame);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    StepFrames(5, kFrame);
    EXPECT_NEAR(s->time(), 0.3f, 1e-4f);
    s->UnPause();
    Step(kFrame);
    EXPECT_NEAR(s->time(), 0.4f, 1e-4f);

    s->Pause();
    // The two calls in a row differ only in the state they find: the first resumes at 0.4, the
    // second finds a playing source and rewinds it to 0.
    s->Play();  // a paused source resumes
    EXPECT_NEAR(s->time(), 0.4f, 1e-4f);
    s->Play();  // a playing source starts again
    EXPECT_EQ(s->time(), 0.0f);

    s->SetTime(0.5f);
    s->Stop();
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_FALSE(s->isPlaying());
    s->SetTime(0.7f);
    s->Play();  // from a stop, play starts where the time was set
    Step(kFrame);
    EXPECT_NEAR(s->time(), 0.8f, 1e-4f);
    // A time past the end is clamped to the clip's length of 1.0.
    s->SetTime(5.0f);
    EXPECT_FLOAT_EQ(s->time(), 1.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipWithoutTouchingIt) {
    AudioClip click("click", 0.25f);
    AudioSource* s = MakeSource(&clip);
    s->PlayOneShot(&click, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip(), &clip);
    ASSERT_EQ(s->oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(s->oneShots()[0].volumeScale, 0.5f);
    // Three frames make 0.3 s, just more than the 0.25 s one-shot, so it has left the list. The
    // main clip was never started and stays at 0.
    StepFrames(3, kFrame);
    EXPECT_TRUE(s->oneShots().empty());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);

    s->PlayOneShot(&click);
    // A null clip only logs a warning and is not counted. The total of 2 comes from the two valid
    // calls, and stopping empties the list without lowering that total.
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(logs.Has(LogType::Warning, "AudioSource.PlayOneShot: no clip given"));
    s->Stop();
    EXPECT_TRUE(s->oneShots().empty());
    EXPECT_EQ(s->oneShotCount(), 2);
}

TEST_F(AudioSourceTest, GlobalPauseHoldsAllButThoseThatIgnoreIt) {
    AudioSource* held = MakeSource(&clip);
    AudioSource* free = MakeSource(&clip);
    free->ignoreListenerPause = true;
    held->Play();
    free->Play();
    // Under the global pause a source still reports that it is playing, unlike one that was paused
    // by itself.
    AudioListener::pause = true;
    StepFrames(2, kFrame);
    EXPECT_EQ(held->time(), 0.0f);
    EXPECT_TRUE(held->isPlaying());
    EXPECT_NEAR(free->time(), 0.2f, 1e-4f);
    AudioListener::pause = false;
    // Playback continues from where it was held; the two paused frames are not made up, so one
    // frame gives 0.1.
    Step(kFrame);
    EXPECT_NEAR(held->time(), 0.1f, 1e-4f);

    AudioListener::pause = true;
    AudioListener::volume = 0.2f;
    Engine::Reset();  // the switches belong to one run
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_EQ(AudioListener::volume, 1.0f);
}

TEST_F(AudioSourceTest, DisabledSourcesRefuseToPlayAndFallSilentWhenDeactivated) {
    AudioSource* s = MakeSource(&clip);
    s->SetEnabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(logs.Has(LogType::Warning, "AudioSource.Play: can not play a disabled audio source on Speaker"));

    s->SetEnabled(true);
    s->Play();
    Step(kFrame);
    // Deactivating the object stops the source and rewinds it, so a later activation does not
    // resume the old position.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);

    // The object was awake long before, so this shows that playOnAwake takes effect on a later
    // activation too.
    s->playOnAwake = true;
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());

    AudioSource* silent = MakeSource();  // no clip: nothing plays, no complaint
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioSourceTest, AClipThatGoesStopsItsSource) {
    auto temp = std::make_unique<AudioClip>("temp", 2.0f);
    AudioSource* s = MakeSource(temp.get());
    s->Play();
    Step(kFrame);
    // Destroying the clip clears the source's pointer at once, so the source never reads a dead
    // clip; the playing state is checked after the next frame.
    temp.reset();
    EXPECT_EQ(s->clip(), nullptr);
    Step(kFrame);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, SettingsAreClampedToTheirRanges) {
    AudioSource* s = MakeSource();
    // One input goes through three setters with different ranges: volume 0 to 1, pitch -3 to 3,
    // pan -1 to 1. An input of 5 therefore gives 1, 3 and 1.
    struct Case {
        float in;
        float volume, pitch, pan;
    };
    for (Case c : {Case{-1.0f, 0.0f, -1.0f, -1.0f}, Case{0.5f, 0.5f, 0.5f, 0.5f}, Case{5.0f, 1.0f, 3.0f, 1.0f},
                   Case{-7.0f, 0.0f, -3.0f, -1.0f}}) {
        s->SetVolume(c.in);
        s->SetPitch(c.in);
        s->SetPanStereo(c.in);
        EXPECT_EQ(s->volume(), c.volume) << c.in;
        EXPECT_EQ(s->pitch(), c.pitch) << c.in;
        EXPECT_EQ(s->panStereo(), c.pan) << c.in;
    }
    // Priority is held between 0 and 256, both ends included.
    s->SetPriority(300);
    EXPECT_EQ(s->priority(), 256);
    s->SetPriority(-2);
    EXPECT_EQ(s->priority(), 0);

    // A negative length becomes 0 and a frequency of 0 falls back to 44100.
    AudioClip bad("bad", -3.0f, 0);
    EXPECT_EQ(bad.length(), 0.0f);
    EXPECT_EQ(bad.frequency(), 44100);
    // 22050 samples at 44100 per second last half a second.
    EXPECT_EQ(AudioClip::Create("pcm", 22050, 1, 44100)->length(), 0.5f);
}

TEST_F(AudioSourceTest, SnapshotsMoveOverTimeInTheMixersClock) {
    AudioMixer mixer("Main");
    AudioMixerGroup* sfx = mixer.AddGroup("Master/Sfx");
    mixer.AddGroup("Master/Music");
    // The first snapshot added becomes both current and target without any transition.
    AudioMixerSnapshot* normal = mixer.AddSnapshot("Normal");
    AudioMixerSnapshot* muffled = mixer.AddSnapshot("Muffled");
    normal->values["MusicVolume"] = 0.0f;
    muffled->values["MusicVolume"] = -20.0f;
    EXPECT_EQ(mixer.targetSnapshot(), normal);
    EXPECT_EQ(mixer.FindSnapshot("Muffled"), muffled);
    EXPECT_EQ(mixer.FindMatchingGroups("Sfx"), std::vector<AudioMixerGroup*>{sfx});
    // The search looks at the group's path, so "Master" finds both groups although neither ends in
    // it.
    EXPECT_EQ(mixer.FindMatchingGroups("Master").size(), 2u);

    muffled->TransitionTo(1.0f);
    EXPECT_EQ(mixer.targetSnapshot(), muffled);
    EXPECT_EQ(mixer.currentSnapshot(), normal);
    // Halfway from 0 to -20 is -10; the tolerance leaves room for whole frames. Another 0.6 s
    // brings the total to 1.1 s, past the one-second transition.
    StepSeconds(0.5);
    float v = 0;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", v));
    EXPECT_NEAR(v, -10.0f, 0.5f);
    StepSeconds(0.6);
    EXPECT_FALSE(mixer.isTransitioning());
    EXPECT_EQ(mixer.currentSnapshot(), muffled);

    // At time scale 0 a mixer in game time stands still; one in unscaled time moves on.
    Time::timeScale = 0.0f;
    normal->TransitionTo(1.0f);
    StepSeconds(2.0);
    EXPECT_TRUE(mixer.isTransitioning());
    mixer.updateMode = AudioMixerUpdateMode::UnscaledTime;
    StepSeconds(1.1);
    EXPECT_EQ(mixer.currentSnapshot(), normal);

    // A transition of zero length takes effect within the call, without a frame step.
    muffled->TransitionTo(0.0f);
    EXPECT_EQ(mixer.currentSnapshot(), muffled);
    EXPECT_FALSE(mixer.GetFloat("Unknown", v));

    AudioSource* s = MakeSource(&clip);
    s->SetOutputAudioMixerGroup(sfx);
    EXPECT_EQ(s->outputAudioMixerGroup()->audioMixer(), &mixer);
}

TEST_F(AudioSourceTest, ConfigurationRefusesImpossibleVoiceCounts) {
    EXPECT_EQ(AudioSettings::GetConfiguration().numRealVoices, 32);
    AudioConfiguration few;
    few.numRealVoices = 4;
    EXPECT_TRUE(AudioSettings::Reset(few));
    EXPECT_EQ(AudioSettings::GetConfiguration().numRealVoices, 4);
    // A refused configuration returns false and leaves the previous one, with 4 voices, in place.
    few.numRealVoices = 0;
    EXPECT_FALSE(AudioSettings::Reset(few));
    EXPECT_EQ(AudioSettings::GetConfiguration().numRealVoices, 4);
    Engine::Reset();
    EXPECT_EQ(AudioSettings::GetConfiguration().numRealVoices, 32);
}

}  // namespace
}  // namespace Engine
