#include "app/autoplay/TangleDriver.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/autoplay/Screen.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeLink.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Tavrick::Autoplay {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// How the player reads the yard.
constexpr float kHydrantTop = 0.8f;     // metres above a hydrant's foot where a hose end sits
constexpr float kOnHydrant = 0.6f;      // metres: a hose end this close to a hydrant's top is on it
constexpr float kTouching = 0.3f;       // metres: two hoses this close on the screen touch
constexpr float kApart = 2.5f;          // metres between straight hoses that keeps them clear
constexpr float kStill = 0.06f;         // metres a frame: a hose that moves less lies still
constexpr int kStillFrames = 15;
constexpr double kSettleLimit = 4.0;    // seconds: hoses still twitching by then count as lying
constexpr double kLiftLimit = 2.5;
constexpr double kPutLimit = 3.0;
constexpr int kPlanDepth = 6;
constexpr int kMaxNudges = 4;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool SegmentsCross(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    const float d1 = Cross(p2 - p1, q1 - p1), d2 = Cross(p2 - p1, q2 - p1);
    const float d3 = Cross(q2 - q1, p1 - q1), d4 = Cross(q2 - q1, p2 - q1);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

float PointSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len = ab.sqrMagnitude();
    const float t = len > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).magnitude();
}

float SegmentDistance(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    if (SegmentsCross(p1, p2, q1, q2)) return 0;
    return std::min({PointSegment(p1, q1, q2), PointSegment(p2, q1, q2), PointSegment(q1, p1, p2),
                     PointSegment(q2, p1, p2)});
}

// What the player sees of one hose: its line on the screen, from the fire fighter to its end.
struct Hose {
    std::vector<Vector2> line;
    Vector3 startInWorld;
    Vector3 endInWorld;
    Vector2 start() const { return line.front(); }
    Vector2 end() const { return line.back(); }
};

struct Hydrant {
    Engine::Ref<Engine::GameObject> object;
    Vector2 top;
    Vector3 topInWorld;
};

bool Touch(const Hose& a, const Hose& b, float within) {
    for (size_t i = 1; i < a.line.size(); ++i)
        for (size_t j = 1; j < b.line.size(); ++j)
            if (SegmentDistance(a.line[i - 1], a.line[i], b.line[j - 1], b.line[j]) < within) return true;
    return false;
}

// One move: the hose whose end sits on hydrant `from` goes to hydrant `to`.
struct Move {
    int hose = -1;
    int from = -1;
    int to = -1;
};

class TangleDriver : public Driver {
public:
    std::string_view Name() const override { return "tangle"; }

    bool Act(ScriptedPlayer& player) override {
        std::vector<Engine::GameObject*> hydrantObjects = Engine::GameObject::FindGameObjectsWithTag("Hydrant");
        std::erase_if(hydrantObjects, [](Engine::GameObject* go) { return !go->activeInHierarchy(); });
        if (hydrantObjects.empty() || IsTextShown("TAP TO PLAY")) return Forget();
        Engine::Camera* camera = CameraShowing(hydrantObjects.front()->transform()->position());
        if (!camera) return Forget();
        if (hydrantObjects.front()->GetInstanceID() != _yard) {
            Forget();
            _yard = hydrantObjects.front()->GetInstanceID();
        }
        if (!Look(*camera, hydrantObjects)) return false;

        const double now = ScriptedPlayer::Now();
        switch (_phase) {
            case Phase::Looking: return Choose(player, now);
            case Phase::Lifting: return WaitForLift(player, now);
            case Phase::Putting: return WaitForPut(now);
        }
        return false;
    }

private:
    enum class Phase { Looking, Lifting, Putting };

    bool Forget() {
        _phase = Phase::Looking;
        _yard = 0;
        _previous.clear();
        _still = 0;
        _since = ScriptedPlayer::Now();
        _nudges = 0;
        _last = {};
        return false;
    }

    // Reads the screen: each hose's line, each hydrant's top, how long everything has lain still.
    bool Look(const Engine::Camera& camera, const std::vector<Engine::GameObject*>& hydrantObjects) {
        _hoses.clear();
        _hydrants.clear();
        for (Engine::GameObject* go : hydrantObjects) {
            Hydrant h;
            h.object = go;
            h.topInWorld = go->transform()->position() + Vector3(0, kHydrantTop, 0);
            ScreenPoint(camera, h.topInWorld, h.top);
            _hydrants.push_back(h);
        }
        for (Engine::Rope* rope : Engine::FindObjectsOfType<Engine::Rope>()) {
            if (!rope->isActiveAndEnabled()) continue;
            Hose hose;
            for (Engine::RopeLink* link : rope->links()) {
                Vector2 s;
                ScreenPoint(camera, link->transform()->position(), s);
                hose.line.push_back(s);
            }
            if (hose.line.size() < 2) continue;
            hose.startInWorld = rope->links().front()->transform()->position();
            hose.endInWorld = rope->links().back()->transform()->position();
            _hoses.push_back(std::move(hose));
        }
        if (_hoses.empty()) return false;
        // Metres on the screen, measured at the yard.
        const Vector3 at = hydrantObjects.front()->transform()->position();
        Vector2 a, b;
        ScreenPoint(camera, at, a);
        ScreenPoint(camera, at + Vector3(1, 0, 0), b);
        _metre = std::max((b - a).magnitude(), 1.0f);

        float moved = 0;
        const bool comparable = _previous.size() == _hoses.size();
        for (size_t i = 0; comparable && i < _hoses.size(); ++i) {
            if (_previous[i].line.size() != _hoses[i].line.size()) {
                moved = 1e9f;
                break;
            }
            for (size_t k = 0; k < _hoses[i].line.size(); ++k)
                moved = std::max(moved, (_hoses[i].line[k] - _previous[i].line[k]).magnitude());
        }
        _still = comparable && moved < kStill * _metre ? _still + 1 : 0;
        _previous = _hoses;
        return true;
    }

    bool Settled(double now) const { return _still >= kStillFrames || now - _since > kSettleLimit; }

    // The hydrant a hose end sits on, or -1 while it hangs in the air.
    int HoldingHydrant(const Hose& hose) const {
        int best = -1;
        float bestDistance = kOnHydrant;
        for (size_t i = 0; i < _hydrants.size(); ++i) {
            const Vector3 d = hose.endInWorld - _hydrants[i].topInWorld;
            if (std::abs(d.y) > kOnHydrant) continue;
            const float across = Vector2(d.x, d.z).magnitude();
            if (across < bestDistance) {
                bestDistance = across;
                best = static_cast<int>(i);
            }
        }
        return best;
    }

    // How badly the hoses would lie, each drawn straight from its fire fighter to the hydrant
    // it ends on: a crossing counts most, then every metre by which two hoses come closer than
    // `kApart` (slack hoses bow to the side). Hoses in the air are left out.
    float Cost(const std::vector<int>& at) const {
        auto flat = [](Vector3 v) { return Vector2(v.x, v.z); };
        float cost = 0;
        for (size_t i = 0; i < at.size(); ++i)
            for (size_t j = i + 1; j < at.size(); ++j) {
                if (at[i] < 0 || at[j] < 0) continue;
                const Vector2 a1 = flat(_hoses[i].startInWorld), a2 = flat(_hydrants[static_cast<size_t>(at[i])].topInWorld);
                const Vector2 b1 = flat(_hoses[j].startInWorld), b2 = flat(_hydrants[static_cast<size_t>(at[j])].topInWorld);
                if (SegmentsCross(a1, a2, b1, b2)) cost += 100.0f;
                else cost += std::max(0.0f, kApart - SegmentDistance(a1, a2, b1, b2));
            }
        return cost;
    }

    std::vector<Move> MovesFrom(const std::vector<int>& at, const std::vector<bool>& crossing) const {
        std::vector<Move> moves;
        // Hoses seen crossing first: they are the ones to move when a single move will do.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t h = 0; h < at.size(); ++h) {
                if (crossing[h] != (pass == 0)) continue;
                for (size_t to = 0; to < _hydrants.size(); ++to)
                    if (std::find(at.begin(), at.end(), static_cast<int>(to)) == at.end())
                        moves.push_back({static_cast<int>(h), at[h], static_cast<int>(to)});
            }
        return moves;
    }

    // The first move toward the best way the hoses can lie within a few moves (the nearest of
    // equally good ones); no move when they lie that way already.
    Move Plan(const std::vector<int>& start, const std::vector<bool>& touching) const {
        struct Node {
            Move first;
            int depth = 0;
        };
        std::map<std::vector<int>, Node> seen{{start, {}}};
        std::deque<std::vector<int>> queue{start};
        Move best;
        float bestCost = Cost(start) - 1e-3f;
        while (!queue.empty()) {
            const std::vector<int> at = queue.front();
            queue.pop_front();
            const Node node = seen[at];
            if (node.depth >= kPlanDepth) continue;
            for (const Move& m : MovesFrom(at, touching)) {
                std::vector<int> next = at;
                next[static_cast<size_t>(m.hose)] = m.to;
                if (seen.contains(next)) continue;
                const Move first = node.depth == 0 ? m : node.first;
                seen[next] = {first, node.depth + 1};
                // Breadth first: a plan found later is never shorter, so only a better one counts.
                if (const float cost = Cost(next); cost < bestCost - 1e-3f) {
                    bestCost = cost;
                    best = first;
                }
                queue.push_back(std::move(next));
            }
        }
        return best;
    }

    bool Choose(ScriptedPlayer& player, double now) {
        if (!Settled(now)) return false;
        const float touching = kTouching * _metre;
        std::vector<bool> crossing(_hoses.size(), false);
        bool any = false;
        for (size_t i = 0; i < _hoses.size(); ++i)
            for (size_t j = i + 1; j < _hoses.size(); ++j)
                if (Touch(_hoses[i], _hoses[j], touching)) crossing[i] = crossing[j] = any = true;
        if (!any) return false;

        std::vector<int> at(_hoses.size(), -1);
        for (size_t i = 0; i < _hoses.size(); ++i) at[i] = HoldingHydrant(_hoses[i]);
        for (size_t i = 0; i < at.size(); ++i)
            if (at[i] < 0) {
                // A hose end left in the air: it goes down on the best free hydrant.
                Move m = BestPutFor(static_cast<int>(i), at);
                if (m.to < 0) return false;
                return Put(player, m, now);
            }

        Move move = Plan(at, crossing);
        if (move.hose < 0) {
            // They lie as well as they can, yet still touch: one of them goes to the next best
            // hydrant for a while, which lays it down afresh.
            if (_nudges >= kMaxNudges) return false;
            float bestCost = 1e30f;
            for (const Move& m : MovesFrom(at, crossing)) {
                if (!crossing[static_cast<size_t>(m.hose)] || (m.hose == _last.hose && m.to == _last.from)) continue;
                std::vector<int> next = at;
                next[static_cast<size_t>(m.hose)] = m.to;
                if (const float cost = Cost(next); cost < bestCost) {
                    bestCost = cost;
                    move = m;
                }
            }
            if (move.hose < 0) return false;
            ++_nudges;
        }
        return Lift(player, move, now);
    }

    Move BestPutFor(int hose, const std::vector<int>& at) const {
        Move best{hose, -1, -1};
        float bestCost = 1e30f;
        for (size_t to = 0; to < _hydrants.size(); ++to) {
            if (std::find(at.begin(), at.end(), static_cast<int>(to)) != at.end()) continue;
            std::vector<int> next = at;
            next[static_cast<size_t>(hose)] = static_cast<int>(to);
            if (const float cost = Cost(next); cost < bestCost) {
                bestCost = cost;
                best.to = static_cast<int>(to);
            }
        }
        return best;
    }

    // A point on the hydrant that a press reaches (no hose lying over it there); failing that,
    // its middle, where a press at least does no harm.
    Vector2 PressPoint(const Engine::Camera& camera, int hydrant) const {
        Engine::GameObject* go = _hydrants[static_cast<size_t>(hydrant)].object.Get();
        const Vector3 foot = go->transform()->position();
        Vector2 middle;
        ScreenPoint(camera, foot + Vector3(0, 0.3f, 0), middle);
        static constexpr float kAcross[] = {0.0f, -0.2f, 0.2f, -0.35f, 0.35f};
        static constexpr float kUp[] = {0.3f, 0.5f, 0.1f};
        for (float y : kUp)
            for (float x : kAcross)
                for (float z : kAcross) {
                    Vector2 s;
                    if (ScreenPoint(camera, foot + Vector3(x, y, z), s) && IsOnTop(*go, s)) return s;
                }
        return middle;
    }

    bool TapHydrant(ScriptedPlayer& player, int hydrant) {
        Engine::GameObject* go = _hydrants[static_cast<size_t>(hydrant)].object.Get();
        Engine::Camera* camera = go ? CameraShowing(go->transform()->position()) : nullptr;
        if (!camera) return false;
        const Vector2 point = PressPoint(*camera, hydrant);
        // Something stands over the yard there (a popup): it goes first.
        if (Engine::EventSystem::current().Raycast(point).isUI) return false;
        player.TapAt(point, "hydrant " + std::to_string(hydrant));
        return true;
    }

    bool Lift(ScriptedPlayer& player, const Move& move, double now) {
        if (!TapHydrant(player, move.from)) return false;
        _move = move;
        _phase = Phase::Lifting;
        _since = now;
        _still = 0;
        return true;
    }

    bool Put(ScriptedPlayer& player, const Move& move, double now) {
        if (!TapHydrant(player, move.to)) return false;
        _move = move;
        _last = move;
        _phase = Phase::Putting;
        _since = now;
        _still = 0;
        return true;
    }

    bool WaitForLift(ScriptedPlayer& player, double now) {
        if (_move.hose >= static_cast<int>(_hoses.size())) return Forget();
        const Hose& hose = _hoses[static_cast<size_t>(_move.hose)];
        const bool risen = HoldingHydrant(hose) < 0;
        if (!risen && now - _since > 1.5) {
            // The press did not take: look again.
            _phase = Phase::Looking;
            return false;
        }
        if (!(risen && _still >= 5) && now - _since < kLiftLimit) return false;
        return Put(player, _move, now);
    }

    bool WaitForPut(double now) {
        if (_move.hose >= static_cast<int>(_hoses.size())) return Forget();
        const Hose& hose = _hoses[static_cast<size_t>(_move.hose)];
        const bool down = HoldingHydrant(hose) >= 0;
        if ((down && _still >= 5) || now - _since > kPutLimit) {
            _phase = Phase::Looking;
            _since = now;
            _still = 0;
        }
        return false;
    }

    Phase _phase = Phase::Looking;
    int _yard = 0;
    std::vector<Hose> _hoses;
    std::vector<Hose> _previous;
    std::vector<Hydrant> _hydrants;
    float _metre = 1;
    int _still = 0;
    double _since = 0;
    int _nudges = 0;
    Move _move;
    Move _last;
};

}  // namespace

std::unique_ptr<Driver> MakeTangleDriver() { return std::make_unique<TangleDriver>(); }

}  // namespace Tavrick::Autoplay
