#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"

namespace Engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Tavrick::Audio {

class IMusicService {
public:
    virtual ~IMusicService() = default;
    virtual bool IsMusicToggle() = 0;
    virtual void Pause() = 0;
    virtual void Play() = 0;
    virtual void SetMusicToogle(bool enable) = 0;
    virtual void StartPlaylist(const std::string& playlistName, std::function<void()> playlistEndCallback) = 0;
};

/// Named tracks and their play order. Tracks come from `tracks` when every entry of the play
/// order has a clip there, else from the addressables at `trackClipsAddressables`.
struct MusicPlaylist {
    std::string Name;
    std::vector<std::string> trackClipsAddressables;
    std::vector<int> playlist;
    bool randomOrder = false;
    std::vector<Engine::Ref<Engine::AudioClip>> tracks;
    /// Clips loaded so far, by address; kept for the process.
    std::unordered_map<std::string, Engine::AsyncOperationHandle<Engine::AudioClip*>> clipHandles;

    TAVRICK_RECORD(Name, trackClipsAddressables, playlist, randomOrder)

    bool HasAnyClipInPlayList() const;
};

class MusicServiceConfig : public ServiceConfig {
public:
    std::string AutoStartedPlaylistName;
    std::vector<MusicPlaylist> Playlists;
    TAVRICK_ASSET_RECORD(ServiceConfig, AutoStartedPlaylistName, Playlists)
};

/// The framework's music service, bound under `IMusicService`: one source plays the current
/// playlist, moving on when a track ends. The player's switch is the preference
/// "settingMusic" (0 or absent: on, 1: off); switched off, the music counts as paused.
class MusicService : public ServiceWithConfigOf<MusicServiceConfig>, public IMusicService {
    TAVRICK_SERVICE_BIND(IMusicService)

public:
    static constexpr const char* PREF_KEY = "settingMusic";

    void Load() override;
    bool IsMusicToggle() override;
    void Pause() override;
    void Play() override;
    void SetMusicToogle(bool enable) override;
    void StartPlaylist(const std::string& playlistName, std::function<void()> playlistEndCallback) override;

    const MusicPlaylist* CurrentPlaylist() const { return _currentPlaylist; }
    int PlayTrack() const { return _playtrack; }
    Engine::AudioSource* Source() const { return _audioSource.Get(); }

protected:
    void Update() override;

private:
    Engine::Task<void> PlayTrackRoutine();
    void StartTrack();
    int RandomTrack() const;

    Engine::Ref<Engine::AudioSource> _audioSource;
    std::function<void()> _playlistEndCallback;
    int _playtrack = 0;
    MusicPlaylist* _currentPlaylist = nullptr;
    bool _pause = false;
    bool _startLoadTrack = false;
};

/// Shows and flips the music switch; hides itself without a music service.
class MusicToggleButton : public Engine::Behaviour, public Injectable {
public:
    Engine::Ref<Engine::Animator> _animator;

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled);
    /// The click target.
    void OnToggle();

protected:
    void Start() override;

private:
    void Render();
    InjectService<IMusicService> _musicService{this};
    bool _isEnabled = false;
};

}  // namespace Tavrick::Audio
