#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "engine/core/Task.h"

namespace Tavrick::Saves {
class ISaveService;
}

namespace Tavrick::Analytics {

/// The play-time tracker's saved state.
struct TimerTrackerSaveVO {
    int TrackedMinutes = 0;
    int EveryMinutes = 0;
    float SecondsFromFirstLaunch = 0;
    TAVRICK_RECORD(TrackedMinutes, EveryMinutes, SecondsFromFirstLaunch)
};

/// Play-time milestones across sessions: "tk_lifetime_" + N at each listed minute and one
/// "tk_lifetime" per listed minute, counted in unscaled time while a scene with the tracker
/// runs; it also announces the partner play-time report at every fifth minute.
class AnalyticsTimerTracker : public Engine::Behaviour {
public:
    static constexpr const char* SAVE_KEY = "TimerTrackerSave";
    static constexpr float TRACK_TIME = 1.0f;
    static constexpr const char* PREFS_KEY_TRACKEDMINUTES = "trackedMinutes";
    static constexpr const char* PREFS_KEY_TRACKED_EVERY_MINUTES = "trackedEveryMinutes";
    static constexpr const char* PREFS_KEY_LAUNCHTIME = "secondsFromFirstLaunch";

    std::vector<int> _trackMinutePoints{1, 3, 5, 10, 15, 20, 30, 40, 60, 120, 180};
    std::vector<int> _trackEveryMinutePoints = DefaultEveryMinutePoints();
    bool _trackMistplay = false;

    /// Raised once in each minute that is a multiple of five while `_trackMistplay` is on; the
    /// partner play-time report of monetisation listens.
    static Engine::Event<>& PartnerPlayTimeDue();

    void CheckPoint();
    void TrackNewPoint(int minutes);
    void TrackNewPointMinutely(int minutes);
    void SaveValues();

    bool TimerEnabled() const { return _timerEnabled; }
    const TimerTrackerSaveVO& SaveVO() const { return *_saveVO; }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static std::vector<int> DefaultEveryMinutePoints();
    Engine::Task<void> LoadAsync();

    float _trackTimer = 0;
    float _timeFromFirstLaunch = 0;
    int _trackedMinutes = 0;
    int _trackedEveryMinutes = 0;
    int _lastPartnerMinute = 0;
    bool _timerEnabled = false;
    std::shared_ptr<TimerTrackerSaveVO> _saveVO = std::make_shared<TimerTrackerSaveVO>();
    Saves::ISaveService* _saveService = nullptr;
};

}  // namespace Tavrick::Analytics
