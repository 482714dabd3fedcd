#include "app/autoplay/ShooterDriver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/Screen.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventSystem.h"

namespace Tavrick::Autoplay {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// A finger of its own, apart from the taps on buttons.
constexpr int kFinger = 4;
constexpr float kProbePixels = 40.0f;   // the first moves, to learn how the arc follows the finger
constexpr float kMaxStepPixels = 80.0f;
constexpr float kOnTarget = 0.2f;       // metres between the arc's end and the aim that do
constexpr float kWideClear = 1.8f;      // metres from every bin for a throw meant to miss
constexpr float kWideStepPixels = 30.0f;
constexpr float kWideMaxPixels = 420.0f;
constexpr int kMaxAimFrames = 120;
constexpr float kMargin = 200.0f;       // pixels the finger keeps from the screen's sides
constexpr double kLookDelay = 0.5;      // seconds the bomb waits before the player presses
constexpr double kAnswerDelay = 1.0;    // seconds the player reads the popup
constexpr int kBombs = 5;
// Metres past a bin's foot (away from the throw) that the arc's end is put: the falling bomb
// then crosses the fire above the bin. Changed after a throw that left the bin burning.
constexpr float kPastFoot[] = {0.6f, 0.3f, 0.9f, 0.0f, 1.2f};
constexpr const char* kPopup = "PopupRevive";

Engine::SimulatedInput& Sim() { return Engine::Input::Simulated(); }

struct Arc {
    Vector3 start;
    Vector3 end;
};

// The previewed arc while the bomb waits at the throw point.
std::optional<Arc> ShownArc() {
    for (Engine::LineRenderer* line : Engine::FindObjectsOfType<Engine::LineRenderer>()) {
        if (!line->isActiveAndEnabled() || line->gameObject()->name != "Trajectory" || line->positionCount() < 2)
            continue;
        const std::vector<Vector3>& points = line->GetPositions();
        return Arc{points.front(), points.back()};
    }
    return std::nullopt;
}

struct Fire {
    int id = 0;
    Vector3 at;
};

// Fires still burning near `around` (a fire going out plays its fade).
std::vector<Fire> BurningFires(Vector3 around) {
    std::vector<Fire> out;
    for (Engine::Animator* animator : Engine::FindObjectsOfType<Engine::Animator>()) {
        if (!animator->isActiveAndEnabled() || animator->gameObject()->name != "Fire") continue;
        if (animator->GetCurrentAnimatorStateInfo().IsName("FIRE_TRASH_FADE")) continue;
        const Vector3 at = animator->transform()->position();
        if ((at - around).magnitude() > 40.0f) continue;
        out.push_back({animator->gameObject()->GetInstanceID(), at});
    }
    return out;
}

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

class ShooterDriver : public Driver {
public:
    explicit ShooterDriver(int loseEvery) : _loseEvery(loseEvery) {}
    std::string_view Name() const override { return "shooter"; }

    bool Act(ScriptedPlayer& player) override {
        const double now = ScriptedPlayer::Now();
        if (FindButtonUnder(kPopup, "CONTINUE") || FindButtonUnder(kPopup, "NO THANKS")) return Popup(player, now);
        _popupSince = -1;
        _answered = false;

        if (IsTextShown("TAP TO PLAY") || IsTextShown("LEVEL FAILED")) {
            _freshAttempt = true;
            _phase = Phase::Waiting;
            return Release();
        }
        const std::optional<Arc> arc = ShownArc();
        Engine::Camera* camera = arc ? CameraShowing(arc->start) : nullptr;
        if (!arc || !camera) {
            // The bomb is in flight (or this is no shooter yard).
            if (_phase == Phase::Released) Thrown();
            _arcSince = -1;
            _phase = Phase::Waiting;
            return Release();
        }
        if (_arcSince < 0) _arcSince = now;
        const std::vector<Fire> fires = BurningFires(arc->start);
        if (fires.empty()) return Release();
        if (_checkMisses) {
            NoteMisses(fires);
            _checkMisses = false;
        }

        switch (_phase) {
            case Phase::Waiting:
                if (now - _arcSince < kLookDelay) return false;
                return Press(fires, *arc);
            case Phase::Holding: return Aim(*camera, fires, *arc);
            case Phase::Released:
                // The arc should go with the bomb; when it stays, nothing was thrown (the
                // press only armed the launcher), so press again.
                if (now - _releasedAt > 0.3) {
                    _phase = Phase::Waiting;
                    _arcSince = now - kLookDelay;
                }
                return false;
        }
        return false;
    }

private:
    enum class Phase { Waiting, Holding, Released };

    bool Release() {
        if (_down) Sim().TouchUp(kFinger);
        _down = false;
        return false;
    }

    void MoveFinger(Vector2 offset) {
        const float w = static_cast<float>(Engine::Screen::width), h = static_cast<float>(Engine::Screen::height);
        Vector2 p = _pressAt + offset;
        p.x = std::clamp(p.x, kMargin, w - kMargin);
        p.y = std::clamp(p.y, 300.0f, h - 500.0f);
        _offset = p - _pressAt;
        Sim().TouchMove(kFinger, p);
    }

    void LetGo() {
        Sim().TouchUp(kFinger);
        _down = false;
        _phase = Phase::Released;
        _releasedAt = ScriptedPlayer::Now();
    }

    bool Press(const std::vector<Fire>& fires, const Arc& arc) {
        const float w = static_cast<float>(Engine::Screen::width), h = static_cast<float>(Engine::Screen::height);
        _pressAt = {w * 0.5f, h * 0.42f};
        // Something stands over the yard (a popup): it goes first.
        if (Engine::EventSystem::current().Raycast(_pressAt).isUI) return false;
        if (_freshAttempt) {
            _freshAttempt = false;
            const int level = ShownLevel();
            if (_loseEvery > 0 && level > 0 && level % _loseEvery == 0 && !_lost.contains(level)) {
                _lost.insert(level);
                _wideLeft = kBombs;
                _choice = ReviveChoiceFor(level, _loseEvery);
            } else {
                _wideLeft = 0;
                _choice = ReviveChoice::Advertisement;
            }
        }
        _wide = _wideLeft > 0;
        _wideSide = -_wideSide;
        // The bin nearest to where the arc ends now (the least dragging), of those missed least.
        _target = fires.front().id;
        float best = 1e9f;
        for (const Fire& fire : fires) {
            const int missed = _misses.contains(fire.id) ? _misses.at(fire.id) : 0;
            const float d = (Flat(fire.at) - Flat(arc.end)).magnitude() + 100.0f * static_cast<float>(missed / 2);
            if (d < best) {
                best = d;
                _target = fire.id;
            }
        }
        // The finger goes down where the drag toward that bin will end near the middle: a press
        // without a drag throws about straight ahead of the throw point.
        if (Engine::Camera* camera = CameraShowing(arc.start); camera && !_wide) {
            Vector2 start, target;
            const std::optional<Vector3> aim = AimPoint(fires, arc);
            if (aim && ScreenPoint(*camera, arc.start, start) && ScreenPoint(*camera, *aim, target))
                _pressAt.x = std::clamp(w * 0.5f - (target.x - start.x), kMargin + 100.0f, w - kMargin - 100.0f);
            if (Engine::EventSystem::current().Raycast(_pressAt).isUI) _pressAt.x = w * 0.5f;
        }
        _offset = {};
        _probe = 0;
        _reads = 0;
        _finalMove = false;
        _measuredOnce = false;
        _bestError = 1e9f;
        Sim().TouchDown(kFinger, _pressAt);
        _down = true;
        _phase = Phase::Holding;
        return true;
    }

    // Where the arc's end should lie for the target bin, or none when it is out.
    std::optional<Vector3> AimPoint(const std::vector<Fire>& fires, const Arc& arc) const {
        for (const Fire& fire : fires) {
            if (fire.id != _target) continue;
            Vector3 away = Flat(fire.at - arc.start);
            away = away.magnitude() > 1e-3f ? away / away.magnitude() : Vector3(0, 0, 1);
            const int tries = _misses.contains(fire.id) ? _misses.at(fire.id) : 0;
            const float past = kPastFoot[static_cast<size_t>(tries) % std::size(kPastFoot)];
            return Vector3(fire.at.x, arc.end.y, fire.at.z) + away * past;
        }
        return std::nullopt;
    }

    bool Aim(const Engine::Camera& camera, const std::vector<Fire>& fires, const Arc& arc) {
        Vector2 end;
        ScreenPoint(camera, arc.end, end);
        // Two small moves first: how the arc's end follows the finger.
        if (_probe == 0) {
            _e0 = end;
            _probeBase = _offset;
            MoveFinger(_probeBase + Vector2(kProbePixels, 0));
            _probe = 1;
            return true;
        }
        if (_probe == 1) {
            const Vector2 moved = _offset - _probeBase;
            const float dx = std::abs(moved.x) > 1.0f ? moved.x : kProbePixels;
            _j[0][0] = (end.x - _e0.x) / dx;
            _j[1][0] = (end.y - _e0.y) / dx;
            _e0 = end;
            _probeBase = _offset;
            MoveFinger(_probeBase + Vector2(0, kProbePixels));
            _probe = 2;
            return true;
        }
        if (_probe == 2) {
            const Vector2 moved = _offset - _probeBase;
            const float dy = std::abs(moved.y) > 1.0f ? moved.y : kProbePixels;
            _j[0][1] = (end.x - _e0.x) / dy;
            _j[1][1] = (end.y - _e0.y) / dy;
            _probe = 3;
            const bool still = std::abs(_j[0][0]) + std::abs(_j[1][0]) + std::abs(_j[0][1]) + std::abs(_j[1][1]) < 0.05f;
            if (still && !_measuredOnce) {
                // The arc does not follow: this press only readies the launcher.
                LetGo();
                return true;
            }
            _measuredOnce = true;
            if (still) {
                // Dragged as far as the arc goes: the throw goes from the best place found.
                _j[0][0] = _j[1][1] = 1;
                _j[0][1] = _j[1][0] = 0;
                _reads = kMaxAimFrames;
            }
        } else if (const Vector2 df = _offset - _lastOffset; df.sqrMagnitude() > 0.25f) {
            // What the last move did, folded into the estimate (Broyden's update).
            const Vector2 de = end - _lastEnd;
            const Vector2 predicted{_j[0][0] * df.x + _j[0][1] * df.y, _j[1][0] * df.x + _j[1][1] * df.y};
            const Vector2 miss = de - predicted;
            const float n = df.sqrMagnitude();
            _j[0][0] += miss.x * df.x / n;
            _j[0][1] += miss.x * df.y / n;
            _j[1][0] += miss.y * df.x / n;
            _j[1][1] += miss.y * df.y / n;
        }
        _lastEnd = end;
        _lastOffset = _offset;
        ++_reads;
        return _wide ? AimWide(fires, arc) : AimAtBin(camera, fires, arc, end);
    }

    bool AimAtBin(const Engine::Camera& camera, const std::vector<Fire>& fires, const Arc& arc, Vector2 end) {
        const std::optional<Vector3> aim = AimPoint(fires, arc);
        if (!aim) {
            // That bin went out meanwhile: another one.
            LetGo();
            return true;
        }
        Vector2 target, across;
        ScreenPoint(camera, *aim, target);
        ScreenPoint(camera, *aim + camera.transform()->right() * kOnTarget, across);
        const float tolerance = std::max((across - target).magnitude(), 3.0f);
        const Vector2 error = target - end;
        if (error.magnitude() < _bestError) {
            _bestError = error.magnitude();
            _bestOffset = _offset;
        }
        if (error.magnitude() < tolerance) {
            _thrownAt = _target;
            LetGo();
            return true;
        }
        if (_reads > kMaxAimFrames) {
            // As close as it gets: from the best place found.
            if (!_finalMove && (_offset - _bestOffset).sqrMagnitude() > 0.25f) {
                MoveFinger(_bestOffset);
                _finalMove = true;
                return true;
            }
            _thrownAt = _target;
            LetGo();
            return true;
        }
        const float det = _j[0][0] * _j[1][1] - _j[0][1] * _j[1][0];
        if (std::abs(det) < 0.05f) {
            // The estimate has worn out (the arc stopped following): measure again from here.
            _probe = 0;
            return false;
        }
        Vector2 step{(_j[1][1] * error.x - _j[0][1] * error.y) / det, (-_j[1][0] * error.x + _j[0][0] * error.y) / det};
        if (step.magnitude() > kMaxStepPixels) step = step * (kMaxStepPixels / step.magnitude());
        MoveFinger(_offset + step);
        return true;
    }

    bool AimWide(const std::vector<Fire>& fires, const Arc& arc) {
        float nearest = 1e9f;
        for (const Fire& fire : fires) nearest = std::min(nearest, (Flat(fire.at) - Flat(arc.end)).magnitude());
        if (nearest > kWideClear || _reads > 60) {
            _thrownAt = 0;
            LetGo();
            return true;
        }
        Vector2 next = _offset + Vector2(kWideStepPixels * static_cast<float>(_wideSide), 0);
        if (std::abs(next.x) > kWideMaxPixels) {
            _wideSide = -_wideSide;
            next = {0, _offset.y};
        }
        MoveFinger(next);
        return true;
    }

    // The bomb left the throw point.
    void Thrown() {
        if (_wide && _wideLeft > 0) --_wideLeft;
        if (_thrownAt != 0) _pending.insert(_thrownAt);
        _thrownAt = 0;
        _checkMisses = true;
    }

    bool Popup(ScriptedPlayer& player, double now) {
        Release();
        _phase = Phase::Waiting;
        // The misses on purpose are done whatever the answer.
        _wideLeft = 0;
        if (_popupSince < 0) _popupSince = now;
        if (_answered || now - _popupSince < kAnswerDelay) return false;
        std::optional<VisibleButton> button;
        if (_choice == ReviveChoice::Advertisement) button = FindButtonUnder(kPopup, "CONTINUE");
        else if (_choice == ReviveChoice::Decline) button = FindButtonUnder(kPopup, "NO THANKS");
        if (!button) return false;
        player.Tap(*button);
        _answered = true;
        return true;
    }

    // After the bomb is back: a bin aimed at that still burns gets another aim next time.
    void NoteMisses(const std::vector<Fire>& fires) {
        for (int id : _pending)
            for (const Fire& fire : fires)
                if (fire.id == id) ++_misses[id];
        _pending.clear();
    }

private:
    int _loseEvery = 0;
    std::set<int> _lost;
    bool _freshAttempt = true;
    int _wideLeft = 0;
    bool _wide = false;
    int _wideSide = 1;
    ReviveChoice _choice = ReviveChoice::Advertisement;
    Phase _phase = Phase::Waiting;
    bool _down = false;
    double _arcSince = -1;
    double _releasedAt = 0;
    double _popupSince = -1;
    bool _answered = false;
    int _target = 0;
    int _thrownAt = 0;
    std::set<int> _pending;
    std::map<int, int> _misses;
    bool _checkMisses = false;
    Vector2 _pressAt;
    Vector2 _offset;
    Vector2 _lastOffset;
    Vector2 _lastEnd;
    Vector2 _e0;
    Vector2 _probeBase;
    Vector2 _bestOffset;
    float _bestError = 1e9f;
    float _j[2][2] = {{1, 0}, {0, 1}};
    int _probe = 0;
    int _reads = 0;
    bool _finalMove = false;
    bool _measuredOnce = false;
};

}  // namespace

ReviveChoice ReviveChoiceFor(int level, int loseEvery) {
    const int nth = loseEvery > 0 ? level / loseEvery : 0;
    switch (nth % 3) {
        case 1: return ReviveChoice::Advertisement;
        case 2: return ReviveChoice::Decline;
        default: return ReviveChoice::Countdown;
    }
}

std::unique_ptr<Driver> MakeShooterDriver(int loseEvery) { return std::make_unique<ShooterDriver>(loseEvery); }

}  // namespace Tavrick::Autoplay
