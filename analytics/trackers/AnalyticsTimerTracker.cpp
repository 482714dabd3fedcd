/*
 * Accumulates play time over sessions and sends an analytics event as each listed minute is
 * passed. Start launches LoadAsync, which waits for the save service, restores the counters and
 * only then enables the timer that Update depends on. About once a second Update calls CheckPoint,
 * which compares the elapsed minutes with the highest points already sent. Each sent point goes
 * straight back into the save record, so a later session resumes after it.
 */
#include "analytics/trackers/AnalyticsTimerTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Analytics {

std::vector<int> AnalyticsTimerTracker::DefaultEveryMinutePoints() {
    std::vector<int> points(50);
    for (int i = 0; i < 50; ++i) points[static_cast<size_t>(i)] = i + 1;
    return points;
}

Engine::Event<>& AnalyticsTimerTracker::PartnerPlayTimeDue() {
    static Engine::Event<> event;
    return event;
}

void AnalyticsTimerTracker::Start() { StartCoroutine(LoadAsync(), "LoadAsync"); }

Engine::Task<void> AnalyticsTimerTracker::LoadAsync() {
    while (true) {
        _saveService = ServiceLocator::Get<Saves::ISaveService>();
        if (_saveService && _saveService->IsLoaded()) break;
        co_await Engine::NextFrame();
    }
    _saveService->RegisterAndLoad(SAVE_KEY, _saveVO);
    // Older builds kept the counters as preferences: move them into the save record.
    using Engine::PlayerPrefs;
    // This comes after RegisterAndLoad so that the old value wins over the loaded one. Deleting
    // the key makes the move happen once; otherwise each launch would put the old count back over
    // newer progress.
    if (PlayerPrefs::HasKey(PREFS_KEY_TRACKEDMINUTES)) {
        _saveVO->TrackedMinutes = PlayerPrefs::GetInt(PREFS_KEY_TRACKEDMINUTES);
        PlayerPrefs::DeleteKey(PREFS_KEY_TRACKEDMINUTES);
    }
    if (PlayerPrefs::HasKey(PREFS_KEY_TRACKED_EVERY_MINUTES)) {
        _saveVO->EveryMinutes = PlayerPrefs::GetInt(PREFS_KEY_TRACKED_EVERY_MINUTES);
        PlayerPrefs::DeleteKey(PREFS_KEY_TRACKED_EVERY_MINUTES);
    }
    if (PlayerPrefs::HasKey(PREFS_KEY_LAUNCHTIME)) {
        _saveVO->SecondsFromFirstLaunch = static_cast<float>(PlayerPrefs::GetInt(PREFS_KEY_LAUNCHTIME));
        PlayerPrefs::DeleteKey(PREFS_KEY_LAUNCHTIME);
    }
    _trackedMinutes = _saveVO->TrackedMinutes;
    _trackedEveryMinutes = _saveVO->EveryMinutes;
    // Only the milestone list decides whether the timer runs. With the default list, a session
    // that loads 180 tracked minutes leaves it off, which also stops the per-minute events and the
    // partner event.
    const bool milestoneLeft = std::any_of(_trackMinutePoints.begin(), _trackMinutePoints.end(),
                                           [this](int p) { return p > _trackedMinutes; });
    if (milestoneLeft) {
        _timerEnabled = true;
        _timeFromFirstLaunch = _saveVO->SecondsFromFirstLaunch;
    }
}

void AnalyticsTimerTracker::Update() {
    if (!_timerEnabled) return;
    _trackTimer += Engine::Time::unscaledDeltaTime;
    _timeFromFirstLaunch += Engine::Time::unscaledDeltaTime;
    if (_trackTimer > TRACK_TIME) {
        // Restarting from zero drops the overshoot, which only shifts the next check; the play
        // time is summed separately and loses nothing.
        _trackTimer = 0;
        CheckPoint();
    }
}

void AnalyticsTimerTracker::CheckPoint() {
    // Rounding up gives the minute in progress: 60.5 s gives 2, so point 1 counts as passed, while
    // exactly 60 s gives 1 and it does not yet.
    const int minute = static_cast<int>(std::ceil(_timeFromFirstLaunch / 60.0f));
    // The tracked minute moves up inside the loop, so the points must be in ascending order. With
    // 5 tracked and minute 16, both 10 and 15 are sent.
    for (int p : _trackMinutePoints)
        if (p < minute && p > _trackedMinutes) TrackNewPoint(p);
    for (int p : _trackEveryMinutePoints)
        if (p < minute && p > _trackedEveryMinutes) TrackNewPointMinutely(p);
    // Once per qualifying minute, not at every check within it.
    if (_trackMistplay && minute > 0 && minute % 5 == 0 && minute != _lastPartnerMinute) {
        _lastPartnerMinute = minute;
        PartnerPlayTimeDue().Invoke();
    }
}

void AnalyticsTimerTracker::TrackNewPoint(int minutes) {
    if (auto* analytics = ServiceLocator::Get<IAnalyticsManager>())
        analytics->CustomEvent("tk_lifetime_" + std::to_string(minutes), minutes);
    _trackedMinutes = minutes;
    SaveValues();
}

void AnalyticsTimerTracker::TrackNewPointMinutely(int minutes) {
    if (auto* analytics = ServiceLocator::Get<IAnalyticsManager>()) analytics->CustomEvent("tk_lifetime", minutes);
    _trackedEveryMinutes = minutes;
    SaveValues();
}

void AnalyticsTimerTracker::SaveValues() {
    _saveVO->TrackedMinutes = _trackedMinutes;
    _saveVO->EveryMinutes = _trackedEveryMinutes;
    _saveVO->SecondsFromFirstLaunch = _timeFromFirstLaunch;
    if (_saveService) _saveService->Save(false);
}

void AnalyticsTimerTracker::OnApplicationPause(bool paused) {
    // Before loading ends, or when no milestone is left, the in-memory time is still 0 and saving
    // it would overwrite the stored total.
    if (paused && _timerEnabled) SaveValues();
}

}  // namespace Tavrick::Analytics
