#pragma once

// An ads service scripted per placement: ready or not, and how a shown rewarded advertisement
// ends (completes, is cancelled, fails) after a number of frames, raising the service's events
// in its own order (event first, then the caller's action). Interstitials are never ready, so
// the wrapper's answer is exactly the rewarded one.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/framework/ServiceFakes.h"

namespace CompleteTest {

using Tavrick::PLACE;

class ScriptedAds : public ServiceFakes::AdsManagerStub {
public:
    enum class End { Complete, Cancel, Fail };
    struct Script {
        bool ready = false;
        End end = End::Complete;
        int frames = 2;
    };

    ScriptedAds() {
        _hook = Engine::AddFrameHook(Engine::FramePhase::Input, [this] { Tick(); });
    }
    ~ScriptedAds() override { Engine::RemoveFrameHook(_hook); }
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    /// Ready at `place`, ending as told.
    void Ready(PLACE place, End end = End::Complete, int frames = 2) { scripts[place] = {true, end, frames}; }
    void NotReady(PLACE place) { scripts[place] = {false, End::Complete, 0}; }
    /// Every placement ready with the same ending.
    void AllReady(End end = End::Complete) {
        allReady = true;
        allEnd = end;
    }
    int Shows(PLACE place) const {
        int n = 0;
        for (PLACE p : shows) n += p == place;
        return n;
    }

    std::map<PLACE, Script> scripts;
    bool allReady = false;
    End allEnd = End::Complete;
    std::vector<PLACE> shows;
    std::map<PLACE, int> rewardInts;

    bool IsAdsShowedNow() override { return _pending.has_value(); }
    void ShowInterstitial(PLACE, Action, Action onClosed) override {
        if (onClosed) onClosed();
    }
    bool IsAnyRewardedReady(PLACE place) override { return ScriptFor(place).ready; }
    void ShowRewarded(PLACE place, const std::string&, Action onSuccess, Action onFailure) override {
        shows.push_back(place);
        Script s = ScriptFor(place);
        _pending = Pending{place, s.end, s.frames, std::move(onSuccess), std::move(onFailure)};
        rewardStarted.Invoke(place);
    }
    int GetAdsPlaceRewardInt(PLACE place) override {
        auto it = rewardInts.find(place);
        return it == rewardInts.end() ? 0 : it->second;
    }
    std::string AdsPlatformName() override { return "Scripted"; }

private:
    struct Pending {
        PLACE place;
        End end;
        int framesLeft;
        Action onSuccess, onFailure;
    };

    Script ScriptFor(PLACE place) const {
        auto it = scripts.find(place);
        if (it != scripts.end()) return it->second;
        return allReady ? Script{true, allEnd, 2} : Script{};
    }
    void Tick() {
        if (!_pending || --_pending->framesLeft > 0) return;
        Pending p = std::move(*_pending);
        _pending.reset();
        switch (p.end) {
            case End::Complete:
                rewardCompleted.Invoke(p.place, "");
                if (p.onSuccess) p.onSuccess();
                break;
            case End::Cancel:
                rewardCanceled.Invoke(p.place);
                if (p.onFailure) p.onFailure();
                break;
            case End::Fail:
                rewardErrorShowed.Invoke(p.place);
                if (p.onFailure) p.onFailure();
                break;
        }
    }

    std::optional<Pending> _pending;
    int _hook = 0;
};

}  // namespace CompleteTest
