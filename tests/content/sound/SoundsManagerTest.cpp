/*
 * Drives the static SoundsManager through its public calls and checks what reaches the audio
 * sources, the log and the events it raises. Before each test the fixture registers a settings
 * asset holding three sounds under the manager's own path, and Initialize builds the models from
 * it. Every test but the first calls Initialize itself, passing the mute state of effects first
 * and of music second. Models carry no clip from the asset, so tests that need real playback set
 * the fixture's one-second clip on them before Play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/sound/SoundsHelper.h"
#include "content/sound/SoundsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"

using namespace Tavrick::Managers::Sound;
using Tavrick::Managers::Sounds::SoundsHelper;
using Engine::LogType;

namespace {

class SoundsManagerTest : public Engine::EngineTest {
protected:
    void SetUp() override {
        Engine::EngineTest::SetUp();
        clip = std::make_unique<Engine::AudioClip>("horn", 1.0f);
        auto settings = std::make_unique<SoundSettings>();
        settings->_sounds.emplace_back("horn", SoundType::Sfx, 0.5f, false);
        settings->_sounds.emplace_back("theme", SoundType::Music, 0.8f, true);
        // The four-argument constructor carries name, kind, volume and loop, so the play-once flag
        // and the two-second start delay are written from JSON by field name.
        Tavrick::Sound::Data::SoundModel once("click");
        EXPECT_TRUE(Engine::Json::FromJsonOverwrite(R"({"_playOnce":true,"_volume":0.25,"_delayStart":2})", once));
        settings->_sounds.push_back(once);
        // Ownership moves to Resources here, so the sounds must be added before this line; a later
        // change has to go through Resources::Load.
        Engine::Resources::Register(SoundsManager::SoundSettingsPath, std::move(settings));
        subs += SoundsManager::OnMuteSounds.Subscribe(
            [this](SoundType kind, bool mute) { mutes.emplace_back(kind, mute); });
    }
    void TearDown() override {
        // The mute callback captures this fixture, so it is dropped before the rest is torn down.
        subs.Clear();
        Engine::Resources::UnloadAll();
        Engine::EngineTest::TearDown();
    }
    std::unique_ptr<Engine::AudioClip> clip;
    Engine::SubscriptionSet subs;
    std::vector<std::pair<SoundType, bool>> mutes;
};

TEST_F(SoundsManagerTest, BeforeInitializeReadsAnswerFalseAndWritesDoNothing) {
    EXPECT_FALSE(SoundsManager::MuteSfx());
    EXPECT_TRUE(logs.Has(LogType::Log, "SoundManager not Initialized!"));
    SoundsManager::SetMuteSfx(true);
    // The setter raised no event, so the call before Initialize left nothing behind for listeners.
    EXPECT_TRUE(mutes.empty());
    EXPECT_EQ(SoundsManager::GetModel("horn"), nullptr);
    SoundsManager::Play("horn");  // nothing, no crash
    EXPECT_FALSE(SoundsManager::HasModel("horn"));
}

TEST_F(SoundsManagerTest, ASecondInitializeOnlySetsTheSwitchesAndEverySetRaises) {
    SoundsManager::Initialize(false, false);
    SoundsHelper* helper = SoundsManager::Helper();
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(logs.Has(LogType::Log, "SoundsManager initialized!"));
    // Drops whatever the first Initialize raised, so the list below shows the second call alone.
    mutes.clear();
    SoundsManager::Initialize(true, false);
    EXPECT_EQ(SoundsManager::Helper(), helper);
    EXPECT_EQ(Engine::FindObjectsOfType<SoundsHelper>().size(), 1u);
    EXPECT_TRUE(SoundsManager::MuteSfx());
    // Both kinds are raised, effects first, although music stays at false.
    EXPECT_EQ(mutes, (std::vector<std::pair<SoundType, bool>>{{SoundType::Sfx, true}, {SoundType::Music, false}}));
    SoundsManager::SetMuteSfx(true);
    EXPECT_EQ(mutes.size(), 3u) << "setting the same value raises again";
}

TEST_F(SoundsManagerTest, PlaySetsUpTheModelsSourceAndOneShotsIgnoreTheirSettings) {
    SoundsManager::Initialize(false, true);
    SoundsManager::GetModel("horn")->SetClip(clip.get());
    SoundsManager::Play("horn");
    SoundsHelper* helper = SoundsManager::Helper();
    // SourceOf gives the source recorded for a model, or null when the model has none.
    Engine::AudioSource* source = helper->SourceOf(*SoundsManager::GetModel("horn"));
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f) << "the start volume";
    EXPECT_FALSE(source->mute);
    EXPECT_TRUE(helper->IsRoutineRunning());

    // This model has no clip, yet Play still creates its source and applies the music switch to
    // it.
    SoundsManager::Play("theme");
    EXPECT_TRUE(helper->SourceOf(*SoundsManager::GetModel("theme"))->mute) << "music is muted";
    SoundsManager::SetMuteMusic(false);
    EXPECT_FALSE(helper->SourceOf(*SoundsManager::GetModel("theme"))->mute) << "follows the switch";

    SoundsManager::GetModel("click")->SetClip(clip.get());
    SoundsManager::Play("click");
    // No time has been stepped since Play, so a count of one means the two-second delay was not
    // waited for. The sound goes through the shared one-shot source, which is why the model has no
    // source of its own.
    EXPECT_EQ(helper->OneShotSource()->oneShotCount(), 1) << "at once, despite its start delay";
    EXPECT_EQ(helper->SourceOf(*SoundsManager::GetModel("click")), nullptr) << "nothing recorded";

    SoundsManager::Play("missing");
    EXPECT_TRUE(logs.Has(LogType::Error, "SoundModel with id:missing not exist"));
}

TEST_F(SoundsManagerTest, StoppingOneModelKeepsTheRoutineForTheOthers) {
    SoundsManager::Initialize(false, false);
    SoundsManager::GetModel("horn")->SetClip(clip.get());
    SoundsManager::GetModel("theme")->SetClip(clip.get());
    SoundsManager::Play("horn");
    SoundsManager::Play("theme");
    SoundsManager::Stop("horn");
    // One routine serves all playing models, so it may end only when the last of them stops.
    EXPECT_TRUE(SoundsManager::Helper()->IsRoutineRunning()) << "the theme still plays";
    SoundsManager::Stop("theme");
    EXPECT_FALSE(SoundsManager::Helper()->IsRoutineRunning());

    SoundsManager::Stop("click");  // never played: gets a silent source
    EXPECT_NE(SoundsManager::Helper()->SourceOf(*SoundsManager::GetModel("click")), nullptr);
}

TEST_F(SoundsManagerTest, CompletionFiresOnceWhenTheEndIsReached) {
    SoundsManager::Initialize(false, false);
    auto horn = SoundsManager::GetModel("horn");
    auto theme = SoundsManager::GetModel("theme");
    for (auto& model : {horn, theme}) {
        model->SetClip(clip.get());
        // The overwrite touches only the named field: the theme keeps its loop flag and both keep
        // their volumes. GetModel returns the shared model, so Play sees these changes.
        EXPECT_TRUE(Engine::Json::FromJsonOverwrite(R"({"_sendOnCompleteEvent":true})", *model));
    }
    std::vector<std::string> completed;
    subs += SoundsManager::OnSoundPlayComplete.Subscribe(
        [&](const Tavrick::Sound::Data::SoundModelPtr& m) { completed.push_back(m->Name()); });
    SoundsManager::Play("horn");
    SoundsManager::Play("theme");  // loops
    // With a one-second clip the horn ends at 1 s, while the theme finishes passes at 1 s and 2 s
    // and the next would end at 3 s. Stopping at 2.5 s keeps half a second from either boundary.
    StepSeconds(2.5);
    EXPECT_EQ(std::count(completed.begin(), completed.end(), "horn"), 1);
    EXPECT_EQ(std::count(completed.begin(), completed.end(), "theme"), 2) << "once per pass of the loop";
}

TEST_F(SoundsManagerTest, ModelsRegisterOnceCloneAndCompareByNameAndKind) {
    SoundsManager::Initialize(true, false);
    auto siren = std::make_shared<Tavrick::Sound::Data::SoundModel>("siren", SoundType::Sfx, 0.7f, true);
    Engine::AudioSource* source = Engine::GameObject::Create("truck")->AddComponent<Engine::AudioSource>();
    source->SetClip(clip.get());
    // Registering binds an existing source to the model: the clip flows from source to model, and
    // the mute switch from manager to source.
    SoundsManager::RegisterModel(siren, source);
    EXPECT_TRUE(source->mute) << "muted by its kind's switch";
    EXPECT_EQ(siren->Clip(), clip.get()) << "took the source's clip";
    // Names are the keys, so a second model called siren is refused and the first instance stays.
    SoundsManager::AddModel(std::make_shared<Tavrick::Sound::Data::SoundModel>("siren"));
    EXPECT_TRUE(logs.Has(LogType::Error, "SoundModel with id: siren already exist!"));
    EXPECT_EQ(SoundsManager::GetModel("siren"), siren);

    // A clone under its own name would collide with the original, so the result is null and
    // callers must check for it.
    EXPECT_EQ(siren->Clone("siren"), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "SoundModel Clone newSoundName:siren == Name:siren"));
    auto copy = siren->Clone("siren2");
    EXPECT_FLOAT_EQ(copy->StartVolume(), 0.7f);
    EXPECT_TRUE(copy->Loop());

    // Volume and loop differ on purpose: equality and hash use name and kind alone. The last check
    // has the same name but the default kind, and is not equal.
    Tavrick::Sound::Data::SoundModel a("x", SoundType::Music, 0.1f, true), b("x", SoundType::Music, 0.9f, false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == Tavrick::Sound::Data::SoundModel("x"));

    SoundsManager::UnregisterModel(siren);
    EXPECT_FALSE(SoundsManager::HasModel("siren"));
}

TEST_F(SoundsManagerTest, DuplicateNamesInTheAssetAreLoggedAndTheFirstKept) {
    auto* settings = Engine::Resources::Load<SoundSettings>(SoundsManager::SoundSettingsPath);
    // Load returns the registered asset itself, so the extra entry must be added before Initialize
    // reads it.
    settings->_sounds.emplace_back("horn", SoundType::Music, 0.1f, false);
    SoundsManager::Initialize(false, false);
    EXPECT_TRUE(SoundsManager::IsInitialized());
    // The two horn entries differ in kind, effects first and music second, so the kind tells which
    // one was kept.
    EXPECT_EQ(SoundsManager::GetModel("horn")->Type(), SoundType::Sfx);
    EXPECT_TRUE(logs.Has(LogType::Error, "SoundSettings: sound name horn is used twice, the first is kept"));
}

}  // namespace
