/*
 * Tests the sound effects service: pooled plays by id, the saved on/off switch, one-shots, variant
 * ids, preload by label and mixer snapshots. The fixture registers a configuration with three
 * entries, and Start() builds a loader with the save and sound services and waits until the latter
 * is loaded. A play takes an idle source or makes a new one, is listed as playing or looping, and
 * gives the source back when it ends or is stopped. Settings needed at start-up, such as the
 * preload label and the snapshot triggers, are written through configRef before the loader is
 * built.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "content/sound/ButtonSound.h"
#include "content/sound/SoundService.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/File.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/saves/SaveService.h"
#include "framework/startup/Loader.h"
#include "tests/framework/StartupFixture.h"

using namespace Tavrick::Audio;
using Engine::LogType;
using namespace StartupTest;

namespace {

class SoundServiceTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        clip = std::make_unique<Engine::AudioClip>("hit", 0.5f);
        auto config = std::make_unique<SoundServiceConfig>();
        for (const char* id : {"hit", "x", "silent"}) {
            SoundServiceConfig::SoundInfo info;
            info.id = id;
            // The entry "silent" has no clip, so playing it is an error until a preload supplies
            // one.
            if (std::string(id) != "silent") info.audioClip = clip.get();
            config->soundInfos.push_back(info);
        }
        // The registry owns the configuration after the move, so the plain pointer is taken first.
        // Tests use it to change entries while that configuration stays registered.
        configRef = config.get();
        Engine::Resources::Register("ServiceConfigs/SoundService", std::move(config));
    }
    void TearDown() override {
        // Drops the configuration while clip, which its entries point to, still exists.
        Engine::Resources::UnloadAll();
        Engine::Addressables::UnregisterAll();
        StartupFixture::TearDown();
    }
    // Can be called again after an engine reset; save and sound then point to the new run's
    // objects.
    SoundService* Start() {
        MakeLoader([&](Engine::GameObject& loader) {
            save = Child(loader, "SaveService").AddComponent<Tavrick::Saves::SaveService>();
            sound = Child(loader, "SoundService").AddComponent<SoundService>();
        });
        // An ASSERT macro returns without a value and won't compile in a function that returns a
        // pointer, so a failed load is reported here and the test goes on.
        EXPECT_TRUE(StepUntil([&] { return sound->IsLoaded(); }, 30));
        return sound;
    }
    // A missing file reads as empty text, which lets a test poll until the save appears.
    std::string SaveText() {
        return Engine::File::Read(Engine::Application::persistentDataPath() + "/save.json").value_or("");
    }
    std::unique_ptr<Engine::AudioClip> clip;
    SoundServiceConfig* configRef = nullptr;
    Tavrick::Saves::SaveService* save = nullptr;
    SoundService* sound = nullptr;
};

TEST_F(SoundServiceTest, TheSwitchIsSavedAndOffStopsEverything) {
    Start();
    EXPECT_TRUE(sound->IsSoundToogle()) << "no member: effects on";
    sound->Play("hit");
    sound->Play("x", true, 0.0f);
    StepFrames(2);
    // The looping play is kept in a list of its own, so this list holds one entry. The idle count
    // of 2 further down shows that both sources came back.
    ASSERT_EQ(sound->PlayingAudioSources().size(), 1u);
    sound->SetSoundToogle(true);  // no change: nothing
    sound->SetSoundToogle(false);
    EXPECT_TRUE(sound->PlayingAudioSources().empty());
    EXPECT_TRUE(sound->LoopingAudioSources().empty());
    EXPECT_EQ(sound->IdleSourceCount(), 2u);
    EXPECT_EQ(sound->Play("hit"), nullptr) << "off: no play";
    // The file may be written some frames after the switch changes, so the test waits for the
    // member before it compares the exact text.
    ASSERT_TRUE(StepUntil([&] { return SaveText().find("is_sound_effects_on") != std::string::npos; }, 120));
    EXPECT_NE(SaveText().find(R"("sound_manager":{"is_sound_effects_on":false})"), std::string::npos) << SaveText();

    // A second run reads the switch back.
    Engine::Reset();
    // Process-wide state has to go along with the engine, or the second run could answer from
    // memory instead of from the save file.
    ResetProcessState();
    UseStorages({"Test/LocalSavedStorage"});
    // A configuration without entries is enough, since the switch comes from the save. configRef
    // doesn't point to this one.
    Engine::Resources::Register("ServiceConfigs/SoundService", std::make_unique<SoundServiceConfig>());
    Start();
    EXPECT_FALSE(sound->IsSoundToogle());
}

TEST_F(SoundServiceTest, SourcesArePooledAndStopByIdReturnsEveryPlay) {
    Start();
    std::set<Engine::AudioSource*> sources;
    // The set drops duplicates, so a size of 3 proves that three overlapping plays of one id got
    // three different sources.
    for (int i = 0; i < 3; ++i) sources.insert(sound->Play("x"));
    EXPECT_EQ(sources.size(), 3u);
    EXPECT_EQ((*sources.begin())->gameObject()->name, "sound_x");
    sound->Stop("x");
    EXPECT_TRUE(sound->PlayingAudioSources().empty());
    EXPECT_EQ(sound->IdleSourceCount(), 3u);
    // The pool isn't tied to ids: a source that played "x" is renamed and serves "hit".
    Engine::AudioSource* reused = sound->Play("hit");
    EXPECT_TRUE(sources.contains(reused)) << "taken from the idle stack";
    EXPECT_EQ(reused->gameObject()->name, "sound_hit");
    EXPECT_EQ(reused->priority(), 256);

    // Finished plays go back on their own; a delayed one counts as playing.
    sound->Play("hit", false, 5.0f);
    // One second outlasts the half-second clip but not the five-second delay, so the first "hit"
    // has gone back to the pool and the delayed one remains.
    StepSeconds(1.0);
    EXPECT_EQ(sound->PlayingAudioSources().size(), 1u) << "the delayed play stays";

    sound->Play("silent");
    EXPECT_TRUE(logs.Has(LogType::Error, "[SoundManager] Sound with Id:silent not loaded!"));
    EXPECT_EQ(sound->Play("nope"), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "[SoundManager] There is no Sound Info with the given id: nope"));
}

TEST_F(SoundServiceTest, NonLoopingPlaysStopBelowTheVoiceCountLoopsDoNot) {
    Start();
    int voices = Engine::AudioSettings::GetConfiguration().numRealVoices;
    // Plays that don't loop are refused one short of the voice count: with 32 voices, 31 succeed
    // and the next returns null. A loop is still accepted at that point.
    for (int i = 0; i < voices - 1; ++i) ASSERT_NE(sound->Play("x"), nullptr);
    EXPECT_EQ(sound->Play("x"), nullptr);
    EXPECT_NE(sound->Play("x", true, 0.0f), nullptr);
}

TEST_F(SoundServiceTest, OneShotsUseTheSharedSource) {
    Start();
    // One-shots share a single source, so an entry with its own pitch offset should go through
    // Play(). The service warns but still plays it, hence the count of 1.
    configRef->soundInfos[0].pitchRandomOffset = 0.2f;
    sound->PlayOneShot("hit");
    EXPECT_TRUE(logs.Has(LogType::Warning, "[SoundManager] SoundInfo hit has random pitch offset, need call Play"));
    EXPECT_EQ(sound->OneShotAudioSource()->oneShotCount(), 1);
    sound->MuteSound("hit", true);
    sound->PlayOneShot("hit");
    EXPECT_EQ(sound->OneShotAudioSource()->oneShotCount(), 1) << "muted entry";
}

TEST_F(SoundServiceTest, VariantIds) {
    Start();
    std::vector<std::string> seq;
    // The range includes both ends and wraps, so 1 to 3 gives 1, 2, 3 and then 1 again. Each name
    // has its own counter, so "walk" below isn't affected by "step".
    for (int i = 0; i < 4; ++i) seq.push_back(sound->GetSoundIdWithSequentialCount("step", 1, 3, false));
    EXPECT_EQ(seq, (std::vector<std::string>{"step_1", "step_2", "step_3", "step_1"}));
    sound->GetSoundIdWithSequentialCount("walk", 1, 3, false);
    sound->GetSoundIdWithSequentialCount("walk", 1, 3, false);
    // Two calls have used walk_1 and walk_2, so walk_3 would be next; passing true starts again
    // from the first number.
    EXPECT_EQ(sound->GetSoundIdWithSequentialCount("walk", 1, 3, true), "walk_1");
    for (int i = 0; i < 20; ++i) {
        // Here the last number is a count, not an upper end: 5 with a count of 2 allows 5 and 6.
        // Twenty draws give a stray value a good chance to show.
        std::string id = sound->GetSoundIdWithRandomCount("hit", 5, 2);
        EXPECT_TRUE(id == "hit_5" || id == "hit_6") << id;
    }
    EXPECT_EQ(sound->GetSoundIdWithRandomCount("none", 1, 0), "none_1") << "an empty range is guarded";
    // An upper end below the first number falls back to the first number.
    EXPECT_EQ(sound->GetSoundIdWithSequentialCount("back", 3, 1, false), "back_3");
}

TEST_F(SoundServiceTest, PreloadFillsClipsByLabelAndReportsLoadedAtItsEnd) {
    // Has to be set before the loader is built, because the service begins its preload while it
    // starts up.
    configRef->soundsPreloadLabel = "sfx";
    // This clip matches the entry "silent" and fills its preloadedClip. The next one carries the
    // same label but has no entry, which must lead to an error and not stop the preload.
    Engine::Addressables::RegisterAsset("Audio/silent", std::make_unique<Engine::AudioClip>("silent", 1.0f), {"sfx"});
    Engine::Addressables::RegisterAsset("Audio/stray", std::make_unique<Engine::AudioClip>("stray", 1.0f), {"sfx"});
    int completes = 0;
    // Built here instead of through Start(), which would wait for the load to finish and so miss
    // both the running preload and the completion event.
    MakeLoader([&](Engine::GameObject& loader) {
        save = Child(loader, "SaveService").AddComponent<Tavrick::Saves::SaveService>();
        sound = Child(loader, "SoundService").AddComponent<SoundService>();
    });
    Engine::Subscription sub = sound->OnSoundsPreloadComplete().Subscribe([&] { ++completes; });
    EXPECT_FALSE(sound->IsLoaded()) << "waits for the preload";
    // A request during a running preload is refused with an error; the single completion counted
    // below shows that no second run took place.
    sound->PreloadSounds();
    EXPECT_TRUE(logs.Has(LogType::Error, "SoundsService preload sounds already in progress!"));
    ASSERT_TRUE(StepUntil([&] { return sound->IsLoaded(); }, 30));
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(sound->AllSoundsPreloadComplete());
    EXPECT_NE(configRef->GetSoundInfo("silent")->preloadedClip.Get(), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "[SoundManager]Preload soundInfo: stray not found! "));
    sound->UnloadLoadedSounds();
    EXPECT_FALSE(sound->AllSoundsPreloadComplete());
}

TEST_F(SoundServiceTest, SnapshotTriggersRevertAfterTheirDelayInUnscaledTime) {
    auto mixer = std::make_unique<Engine::AudioMixer>("Master");
    Engine::AudioMixerSnapshot* normal = mixer->AddSnapshot("Normal");
    Engine::AudioMixerSnapshot* muffled = mixer->AddSnapshot("Muffled");
    auto triggers = std::make_unique<Components::MixerSnapshotsTriggersManager>();
    Components::MixerSnapshotData hit;
    hit.triggerEvent = "hit";
    hit.Snapshot = muffled;
    hit.revertTrigger = "back";
    hit.delayToRevert = 1.0f;
    triggers->_triggersData.push_back(hit);
    // The copy keeps "back" as its revert trigger, so the zero delay alone explains why it never
    // reverts by itself.
    Components::MixerSnapshotData forever = hit;
    forever.triggerEvent = "pause";
    forever.delayToRevert = 0.0f;
    triggers->_triggersData.push_back(forever);
    Components::BaseMixerSnapshotData back;
    back.triggerEvent = "back";
    back.Snapshot = normal;
    // Reverts have a list of their own, and RevertTriggerSnapshot() acts on its entries. That is
    // why passing "hit" to it changes nothing while "back" works.
    triggers->_revertTriggersData.push_back(back);
    // The configuration just borrows this pointer, so triggers has to stay in scope while the
    // service handles snapshots.
    configRef->snapshotsTriggersManager = triggers.get();
    Start();

    sound->TriggerSnapshot("hit");
    EXPECT_EQ(mixer->targetSnapshot(), muffled);
    // With scaled time stopped, the one-second delay can run out within the 1.2 seconds stepped
    // only if it is measured in unscaled time.
    Engine::Time::timeScale = 0.0f;
    StepSeconds(1.2);
    Engine::Time::timeScale = 1.0f;
    EXPECT_EQ(mixer->targetSnapshot(), normal) << "reverted in unscaled time";
    sound->TriggerSnapshot("pause");
    StepSeconds(2.0);
    EXPECT_EQ(mixer->targetSnapshot(), muffled) << "no delay: no revert";
    sound->RevertTriggerSnapshot("hit");  // only a trigger: nothing
    EXPECT_EQ(mixer->targetSnapshot(), muffled);
    sound->RevertTriggerSnapshot("back");
    EXPECT_EQ(mixer->targetSnapshot(), normal);
}

}  // namespace

namespace {

// The component is given nothing but an id. The click goes from the event system through the
// button to the service, which Start() has already brought up.
TEST_F(SoundServiceTest, AButtonSoundPlaysItsEntryOnClick) {
    Start();
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("PlayButton");
    auto* button = go->AddComponent<Engine::Button>();
    go->AddComponent<Tavrick::Audio::ButtonSound>()->soundId = "hit";
    Step();
    ASSERT_TRUE(Engine::EventSystem::Click(button));
    // Asserted rather than expected, because the next line reads the first element.
    ASSERT_EQ(sound->PlayingAudioSources().size(), 1u);
    EXPECT_EQ(sound->PlayingAudioSources()[0].soundInfo->id, "hit");
}

}  // namespace
