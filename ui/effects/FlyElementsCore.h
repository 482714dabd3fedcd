#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"

namespace Engine {
class Canvas;
class GameObject;
class Prefab;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tavrick::Effects::FlyUIElements::Messages {

/// Told by a fly-element effect that an element landed on its object; current counts from 1.
class IElementsFlyCompleteMessage {
public:
    virtual ~IElementsFlyCompleteMessage() = default;
    virtual void ElementFlyComplete(int current, int total) = 0;
};

}  // namespace Tavrick::Effects::FlyUIElements::Messages

namespace Tavrick::Effects::FlyUIElements {

/// The machinery both families of fly-element effects share: the element pool, the element
/// list, the main sequence, positions in the canvas, landing and the three paths. The effect's
/// object carries the canvas whose rectangle holds the elements.
class FlyElementsCore : public Engine::Behaviour {
public:
    static constexpr const char* FlyTweenId = "flyelements_main";

    struct TweenElementData {
        Engine::Ref<Engine::Transform> Element;
        Engine::Vector3 startPos;
    };

    /// Start, landing (both with current from 0 and the flight's total) and end of a flight.
    Engine::Event<int, int> OnElementFlyComplete;
    Engine::Event<> OnFlyTweenComplete;
    Engine::Event<int, int> OnFlyElementStart;

    bool IsFlying() const { return _startFly; }
    /// The id of this effect's flights: its own, so clearing one effect stops no other.
    const std::string& SequenceId() const { return _sequenceId; }
    /// The curve's control point: half the displacement from `start` to `end`, taken as a point,
    /// plus the ranges (not the midpoint between the two).
    static Engine::Vector3 CurveControlPoint(Engine::Vector3 start, Engine::Vector3 end, float horizontalRange,
                                             float verticalRange) {
        return (end - start) * 0.5f + Engine::Vector3{horizontalRange, verticalRange, 0};
    }
    /// Whole degrees between two ring points of a circle flight of `n` elements (0 for none).
    static int CircleAngleStep(int n) { return n > 0 ? 360 / n : 0; }
    /// Elements waiting in the pool.
    int PooledCount() const { return static_cast<int>(_poolElements.size()); }

protected:
    /// What a flight needs from the family's parameter record.
    struct Settings {
        Engine::Transform* start = nullptr;
        Engine::Transform* target = nullptr;
        Engine::Prefab* prefab = nullptr;
        float duration = 0;
        float multiplier = 0;
        Engine::Ease ease = Engine::Ease::Linear;
        bool pooling = true;
    };
    struct CircleSettings {
        float radius = 100;
        float radiusShiftX = 0;
        float radiusShiftY = 0;
        bool flyCurved = false;
        float horizontalRange = 0;
        float verticalRange = 0;
    };

    virtual Settings GetSettings() const = 0;

    void Awake() override;
    void OnDestroy() override { ClearInternal(); }

    /// Starts a flight of `count` (capped at `maxElements`) unless one runs and `force` is off.
    bool BeginFlight(int count, int maxElements, bool force, int& n);
    void FlyLinear(int n, bool raiseStart, float maxScale, bool scaled);
    void FlyCurved(int n, float horizontalRange, float verticalRange);
    void FlyFromCircle(int n, const CircleSettings& circle);
    /// Destroys every element but the template, empties the pool, and kills this effect's flights.
    void ClearInternal();

private:
    /// The parts every path of one flight shares.
    struct PathFlight {
        Settings s;
        Engine::Sequence main;
        Engine::Vector3 start, end;
    };
    PathFlight BeginPaths();
    /// Takes element i placed at the start, or null when none can be made.
    Engine::Transform* TakeElementAtStart(const PathFlight& f);
    /// Wires element i's landing (and start, when asked) to `path` and inserts it at i's start
    /// time; returns that time.
    float InsertPath(PathFlight& f, Engine::Tween path, Engine::Transform* element, int i, int n, bool raiseStart);
    Engine::Sequence CreateMainSequnce();
    Engine::Vector3 GetLocalPosition(Engine::Transform* target) const;
    Engine::Transform* GetOrCreateFlyElement(const Settings& s);
    void GetTweenElementsList(int count, const Settings& s);
    void ElementFlyComplete(Engine::Transform* element, int current, int total);
    void AddToPool(Engine::Transform* element, bool pooling);
    float StartTime(int i, int n, const Settings& s) const {
        return n > 0 ? s.multiplier * static_cast<float>(i) / static_cast<float>(n) : 0.0f;
    }

    std::vector<TweenElementData> _tempTweenElements;
    std::vector<Engine::Ref<Engine::Transform>> _poolElements;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _canvasRectTransform;
    std::string _sequenceId;
    bool _startFly = false;
};

}  // namespace Tavrick::Effects::FlyUIElements
