/*
 * Plays the tracks of one playlist after another and drives the button that switches music on and
 * off. StartPlaylist picks the list and position, StartTrack runs a coroutine that fetches the
 * clip, and Update moves on once the source falls silent. `_pause` and `_startLoadTrack` hold
 * Update back while music is off or a clip is loading.
 */
#include "content/sound/MusicService.h"

#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Audio {

TAVRICK_ASSET_RECORD_JSON(MusicServiceConfig)

bool MusicPlaylist::HasAnyClipInPlayList() const {
    // Direct clips count only as a full set: one missing clip, or a length other than that of
    // `playlist`, sends the whole list to its addressable clips.
    if (tracks.empty() || tracks.size() != playlist.size()) return false;
    for (const auto& clip : tracks)
        if (!clip) return false;
    return true;
}

void MusicService::Load() {
    Engine::Debug::Log("MusicService: Load", this);
    LoadServiceConfig();
    // The source has to exist before the automatic playlist starts, since the track routine
    // returns at once without one.
    _audioSource = GetComponent<Engine::AudioSource>();
    if (!_audioSource) _audioSource = gameObject()->AddComponent<Engine::AudioSource>();
    if (!Config()->AutoStartedPlaylistName.empty()) StartPlaylist(Config()->AutoStartedPlaylistName, nullptr);
    ServiceLoadingComplete();
}

// The stored value is inverted: 0 or no entry means on, 1 means off, so music is on until the
// player switches it off.
bool MusicService::IsMusicToggle() { return Engine::PlayerPrefs::GetInt(PREF_KEY, 0) == 0; }

void MusicService::Pause() {
    _pause = true;
    if (_audioSource) _audioSource->Pause();
}

void MusicService::Play() {
    // A call during a load is dropped; the track routine calls Play itself once the load has
    // ended.
    if (_startLoadTrack) return;
    if (!IsMusicToggle()) {
        // Switched off counts as paused, so the per-frame step does not skip through the
        // playlist while the source stays silent.
        _pause = true;
        return;
    }
    _pause = false;
    if (_audioSource) _audioSource->Play();
}

void MusicService::SetMusicToogle(bool enable) {
    // Stored first, because Play reads the preference to decide whether it may start.
    Engine::PlayerPrefs::SetInt(PREF_KEY, enable ? 0 : 1);
    if (enable)
        Play();
    else
        Pause();
}

int MusicService::RandomTrack() const {
    // Needs a current playlist with at least one entry; both callers check that beforehand.
    return Engine::Random::Range(0, static_cast<int>(_currentPlaylist->playlist.size()));
}

void MusicService::StartPlaylist(const std::string& playlistName, std::function<void()> playlistEndCallback) {
    MusicPlaylist* found = nullptr;
    if (Config())
        for (MusicPlaylist& list : Config()->Playlists)
            if (list.Name == playlistName) {
                found = &list;
                break;
            }
    if (!found) {
        Engine::Debug::LogError("MusicManager : playlist " + playlistName + " not found", this);
        return;
    }
    // Asking for the current playlist again changes nothing: its track goes on, and the callback
    // passed in is not taken.
    if (found == _currentPlaylist) return;
    if (found->playlist.empty()) {
        Engine::Debug::LogError("MusicManager : playlist " + playlistName + " has no tracks", this);
        return;
    }
    // Set before the position is chosen, since RandomTrack reads it. It points into the config's
    // playlist vector, which must not be rebuilt while a list is in use.
    _currentPlaylist = found;
    _playlistEndCallback = std::move(playlistEndCallback);
    _playtrack = found->randomOrder ? RandomTrack() : 0;
    StartTrack();
}

void MusicService::StartTrack() {
    if (!StartCoroutine(PlayTrackRoutine(), "PlayTrack"))
        Engine::Debug::LogError("MusicManager : the service is inactive, no track plays", this);
}

Engine::Task<void> MusicService::PlayTrackRoutine() {
    MusicPlaylist* list = _currentPlaylist;
    if (!list || !_audioSource) co_return;
    // `_playtrack` is a position in `playlist`, and the number found there is the index of the
    // clip: with a playlist of 2, 0, 1, position 0 plays clip 2.
    int index = list->playlist[static_cast<size_t>(_playtrack)];
    if (list->HasAnyClipInPlayList()) {
        _audioSource->SetClip(index >= 0 && index < static_cast<int>(list->tracks.size()) ? list->tracks[index].Get() : nullptr);
        Play();
        co_return;
    }
    if (index < 0 || index >= static_cast<int>(list->trackClipsAddressables.size())) {
        Engine::Debug::LogError("MusicManager : playlist " + list->Name + " Asset clip not loaded", this);
        Play();
        co_return;
    }
    const std::string address = list->trackClipsAddressables[static_cast<size_t>(index)];
    Engine::AsyncOperationHandle<Engine::AudioClip*> handle;
    // A clip loaded before is taken from the handle kept in the list, so repeating a track neither
    // loads again nor holds Update back.
    if (auto held = list->clipHandles.find(address); held != list->clipHandles.end()) {
        handle = held->second;
    } else {
        // Makes Update and Play return early during the load. The guard clears it at the end of
        // this branch, before the Play below, which would otherwise do nothing.
        _startLoadTrack = true;
        // Cleared however the routine ends: stopped mid-load, it must not hold the music back.
        struct LoadEnds {
            // A Ref and not a plain pointer, as the service may be gone by the time the routine is
            // torn down.
            Engine::Ref<MusicService> self;
            ~LoadEnds() {
                if (auto* me = self.Get()) me->_startLoadTrack = false;
            }
        } loadEnds{this};
        handle = Engine::Addressables::LoadAssetAsync<Engine::AudioClip>(address);
        while (!handle.IsDone()) co_await Engine::NextFrame();
        // Only a successful load is kept, so a failed address is tried again the next time its
        // track comes up.
        if (handle.Status() == Engine::AsyncOperationStatus::Succeeded) list->clipHandles[address] = handle;
    }
    if (handle.IsValid() && handle.Status() == Engine::AsyncOperationStatus::Succeeded) {
        _audioSource->SetClip(handle.Result());
        Engine::Debug::Log("MusicManager: playlist " + list->Name + " clip with address:" + address + " loaded.", this);
    } else {
        Engine::Debug::LogError("MusicManager : playlist " + list->Name + " Asset clip not loaded", this);
    }
    _startLoadTrack = false;
    Play();
}

void MusicService::Update() {
    // A silent source that is neither paused nor loading means the track has ended.
    if (!_currentPlaylist || _pause || _startLoadTrack || !_audioSource || _audioSource->isPlaying()) return;
    int length = static_cast<int>(_currentPlaylist->playlist.size());
    if (length == 0) return;
    // Random order has no end: it may repeat a track at once and does not reach the end callback.
    if (_currentPlaylist->randomOrder) {
        _playtrack = RandomTrack();
    } else {
        ++_playtrack;
        // With three entries, position 2 steps to 3: a list with a callback stops there, one
        // without starts again at 0.
        if (_playtrack >= length) {
            if (_playlistEndCallback) {
                // Paused before the callback, so that Update does not call it again on the next
                // frame.
                Pause();
                _playlistEndCallback();
                return;
            }
            _playtrack = 0;
        }
    }
    StartTrack();
}

void MusicToggleButton::Start() {
    ServiceLocator::ResolveServicesInComponent(this);
    if (!_musicService) {
        gameObject()->SetActive(false);
        return;
    }
    _isEnabled = _musicService->IsMusicToggle();
    Render();
}

// Changes only how the button looks; the service and the stored preference stay as they are.
void MusicToggleButton::SetIsEnabled(bool enabled) {
    _isEnabled = enabled;
    Render();
}

void MusicToggleButton::Render() {
    if (_animator) _animator->SetBool("BtnState", _isEnabled);
}

void MusicToggleButton::OnToggle() {
    // Flipped first, so the animator and the service both get the new state.
    _isEnabled = !_isEnabled;
    Render();
    if (_musicService) _musicService->SetMusicToogle(_isEnabled);
}

}  // namespace Tavrick::Audio
