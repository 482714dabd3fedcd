/*
 * Tests the music service against two playlists, one with its clips given directly and one whose
 * clips come by address. The fixture registers the configuration and the addressable clips before
 * a test creates the service through Start(); the test then steps frames and watches which clip
 * the audio source holds. The log and the stored preference, where 1 means music off, are the
 * other things checked. The last test binds the service to the locator, through which a toggle
 * button reaches it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/sound/MusicService.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/render/Animator.h"
#include "tests/framework/ServiceFixture.h"

using namespace Tavrick::Audio;
using Engine::LogType;

namespace {

class MusicServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        for (int i = 0; i < 3; ++i) clips.push_back(std::make_unique<Engine::AudioClip>("track" + std::to_string(i), 1.0f));
        auto config = std::make_unique<MusicServiceConfig>();
        MusicPlaylist set;
        set.Name = "level";
        set.playlist = {0, 1, 2};
        // The playlist keeps raw pointers. The fixture's clips vector stays the owner and lives
        // until after TearDown has unloaded the configuration.
        for (auto& c : clips) set.tracks.push_back(c.get());
        config->Playlists.push_back(set);
        MusicPlaylist remote;
        remote.Name = "menu";
        remote.playlist = {0, 1};
        remote.trackClipsAddressables = {"Music/a", "Music/b"};
        remote.tracks.push_back(clips[0].get());  // shorter than the play order: loaded by address
        config->Playlists.push_back(remote);
        Engine::Resources::Register("ServiceConfigs/MusicService", std::move(config));
        Engine::Addressables::RegisterAsset("Music/a", std::make_unique<Engine::AudioClip>("a", 1.0f));
        Engine::Addressables::RegisterAsset("Music/b", std::make_unique<Engine::AudioClip>("b", 1.0f));
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::Addressables::UnregisterAll();
        ServiceFixture::TearDown();
    }
    // Stores the new service in music, which ClipName() reads; music is null until then, so this
    // call has to come first.
    MusicService* Start() {
        music = Engine::GameObject::Create("Music")->AddComponent<MusicService>();
        StepUntil([&] { return music->IsLoaded(); }, 5);
        return music;
    }
    // Gives "none" while the source has no clip, so tests can tell an addressed clip that is still
    // loading from one that has arrived.
    std::string ClipName() const { return music->Source()->clip() ? music->Source()->clip()->name : "none"; }

    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
    MusicService* music = nullptr;
};

TEST_F(MusicServiceTest, ASequentialPlaylistWithACallbackPausesAtItsEnd) {
    Start();
    int ends = 0;
    std::vector<std::string> played;
    music->StartPlaylist("level", [&] { ++ends; });
    // A name is recorded when it changes, so a track that spans many frames appears once. The
    // 300-frame bound makes a playlist that never ends fail the expectations instead of hanging.
    for (int frame = 0; frame < 300 && ends == 0; ++frame) {
        if (played.empty() || played.back() != ClipName()) played.push_back(ClipName());
        Step();
    }
    EXPECT_EQ(played, (std::vector<std::string>{"track0", "track1", "track2"}));
    EXPECT_EQ(ends, 1);
    // Twice a track's length: a clip that went on playing would have ended by now and raised the
    // count.
    StepSeconds(2.0);
    EXPECT_EQ(ends, 1) << "paused: nothing more";
    EXPECT_FALSE(music->Source()->isPlaying());

    // If this callback had replaced the first one, the final count would be 101 instead of 2.
    music->StartPlaylist("level", [&] { ends += 100; });  // the current one: nothing changes
    music->Play();
    EXPECT_EQ(ClipName(), "track2") << "replays the current clip";
    StepSeconds(1.5);
    EXPECT_EQ(ends, 2) << "the old callback again";
}

TEST_F(MusicServiceTest, TracksLoadByAddressWhenTheSetClipsDoNotCoverThePlayOrder) {
    Start();
    music->StartPlaylist("menu", nullptr);
    ASSERT_TRUE(StepUntil([&] { return ClipName() == "a"; }, 10));
    EXPECT_TRUE(logs.Has(LogType::Log, "MusicManager: playlist menu clip with address:Music/a loaded."));
    // The larger bound leaves time for a one-second clip to play out before the next name shows.
    ASSERT_TRUE(StepUntil([&] { return ClipName() == "b"; }, 200));
    ASSERT_TRUE(StepUntil([&] { return ClipName() == "a"; }, 200)) << "no callback: starts over";
    music->StartPlaylist("nothing", nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "MusicManager : playlist nothing not found"));
}

TEST_F(MusicServiceTest, ALoadStoppedMidwayDoesNotHoldTheMusicBack) {
    Start();
    music->StartPlaylist("menu", nullptr);
    ASSERT_EQ(ClipName(), "none") << "the clip loads on a later frame";
    music->SetEnabled(false);  // stops the load routine
    Step();
    music->SetEnabled(true);
    // No clip has arrived yet. State left over from the interrupted load, such as a mark that a
    // load is running, would keep the name at "none" until the 30 steps run out.
    music->Play();
    EXPECT_TRUE(StepUntil([&] { return ClipName() != "none"; }, 30)) << "the playlist goes on";
    EXPECT_TRUE(music->Source()->isPlaying());
}

TEST_F(MusicServiceTest, SwitchedOffTheTrackIsAssignedButSilentAndDoesNotSkip) {
    // Written before Start() so that the service comes up with the switch already off.
    Engine::PlayerPrefs::SetInt(MusicService::PREF_KEY, 1);
    Start();
    EXPECT_FALSE(music->IsMusicToggle());
    music->StartPlaylist("level", nullptr);
    // A running playlist would have moved past track0 in three seconds, as its tracks last one
    // second each.
    StepSeconds(3.0);
    EXPECT_EQ(ClipName(), "track0");
    EXPECT_EQ(music->PlayTrack(), 0) << "off counts as paused: no skipping";
    EXPECT_FALSE(music->Source()->isPlaying());
    // Switching on stores 0 and starts the assigned track, with no further Play() or
    // StartPlaylist() call.
    music->SetMusicToogle(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(MusicService::PREF_KEY), 0);
    EXPECT_TRUE(music->Source()->isPlaying());
}

TEST_F(MusicServiceTest, TheToggleButtonShowsAndFlipsTheSwitchOrHidesWithoutAService) {
    // This half has to run before the Bind below, while the locator has no music service to give.
    Engine::GameObject* lonely = Engine::GameObject::Create("Toggle");
    lonely->AddComponent<MusicToggleButton>();
    Step();
    EXPECT_FALSE(lonely->activeSelf());

    Start();
    Tavrick::ServiceLocator::Bind<IMusicService>(music);
    Engine::GameObject* go = Engine::GameObject::Create("Toggle2");
    auto* animator = go->AddComponent<Engine::Animator>();
    auto* toggle = go->AddComponent<MusicToggleButton>();
    // Assigned before the first step, so that the button has an animator to write BtnState to when
    // it wakes up and shows the switch.
    toggle->_animator = animator;
    Step();
    EXPECT_TRUE(toggle->IsEnabled());
    EXPECT_TRUE(animator->GetBool("BtnState"));
    toggle->OnToggle();
    EXPECT_FALSE(animator->GetBool("BtnState"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(MusicService::PREF_KEY), 1);
}

}  // namespace
