/*
 * Flies pooled UI elements from a start to a target in canvas space, along straight lines, along
 * one shared curve, or by way of a ring around the start. BeginFlight guards the _startFly flag
 * and limits the count; a Fly method then fills a paused main sequence with one staggered tween
 * per element and plays it. Each landing goes through ElementFlyComplete, which notifies listeners
 * and returns the element to the pool. The end of the main sequence, or ClearInternal, lowers the
 * flag again.
 */
#include "ui/effects/FlyElementsCore.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/EngineExtensions.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/utils/MathUtils.h"

namespace Tavrick::Effects::FlyUIElements {

namespace {
Engine::Vector3 Bezier(Engine::Vector3 s, Engine::Vector3 c, Engine::Vector3 e, float t) {
    // The curve is flat: z is dropped from the inputs and set to 0 in the result.
    Engine::Vector2 p = Utils::MathUtils::GetBezierQuadraticPoint({s.x, s.y}, {c.x, c.y}, {e.x, e.y}, t);
    return {p.x, p.y, 0};
}
}  // namespace

void FlyElementsCore::Awake() {
    _canvas = GetComponent<Engine::Canvas>();
    _canvasRectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    // The instance id makes the sequence id unique to this component, so ClearInternal does not
    // kill the flights of another one.
    _sequenceId = std::string(FlyTweenId) + "#" + std::to_string(GetInstanceID());
    // The reserve merely saves regrowth; it does not cap either list.
    _poolElements.reserve(64);
    _tempTweenElements.reserve(64);
}

// Goes from world to screen to canvas-local coordinates, so start and target need not be children
// of this canvas. A null target gives the origin.
Engine::Vector3 FlyElementsCore::GetLocalPosition(Engine::Transform* target) const {
    if (!target) return {};
    Engine::Canvas* canvas = _canvas.Get();
    const Engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, target->position());
    Engine::Vector2 local{};
    if (auto* rect = _canvasRectTransform.Get())
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local);
    return {local.x, local.y, 0};
}

Engine::Sequence FlyElementsCore::CreateMainSequnce() {
    Engine::Ref<FlyElementsCore> self = this;
    // Created paused, so nothing runs until the caller has inserted its tweens and calls Play.
    Engine::Sequence main = Engine::Tweens::NewSequence().SetId(_sequenceId).SetEase(Engine::Ease::Linear).Pause();
    main.OnComplete([self] {
        auto* me = self.Get();
        if (!me) return;
        // The flag drops before the event is raised, so a listener may begin the next flight from
        // its handler.
        me->_startFly = false;
        me->OnFlyTweenComplete.Invoke();
    });
    return main;
}

// Pops pooled references until a live one turns up and instantiates the prefab only when there is
// none. The result is null if the pool is spent and no prefab is set, so callers have to check it.
Engine::Transform* FlyElementsCore::GetOrCreateFlyElement(const Settings& s) {
    Engine::Transform* element = nullptr;
    while (!element && !_poolElements.empty()) {
        element = _poolElements.back().Get();
        _poolElements.pop_back();
    }
    if (!element && s.prefab) {
        Engine::GameObject* go = Engine::Instantiate(*s.prefab, _canvasRectTransform.Get());
        element = go ? go->transform() : nullptr;
    }
    if (!element) return nullptr;
    element->gameObject()->SetActive(true);
    // A pooled element may still carry the rotation or scale of its last flight.
    element->SetLocalRotation(Engine::Quaternion::identity());
    element->SetLocalScale({1, 1, 1});
    return element;
}

// Failed elements are stored as null entries, so the list size still equals count, which the
// landing callback later reports as the total.
void FlyElementsCore::GetTweenElementsList(int count, const Settings& s) {
    _tempTweenElements.clear();
    for (int i = 0; i < count; ++i) _tempTweenElements.push_back({GetOrCreateFlyElement(s), {}});
}

void FlyElementsCore::AddToPool(Engine::Transform* element, bool pooling) {
    if (!element) return;
    if (!pooling) {
        element->gameObject()->SetActive(false);
        // Without pooling the element is hidden at once and destroyed a second later.
        Engine::Destroy(element->gameObject(), 1.0f);
        return;
    }
    // An element listed twice would be handed out to two flights at the same time.
    for (const auto& pooled : _poolElements)
        if (pooled.Get() == element) return;
    _poolElements.emplace_back(element);
}

// Settings are read afresh at landing, so the target set at that moment gets the message. The
// message counts from 1 and the event from 0: the first of five reports (1, 5) to receivers and
// (0, 5) to the event.
void FlyElementsCore::ElementFlyComplete(Engine::Transform* element, int current, int total) {
    Settings s = GetSettings();
    if (Engine::Transform* target = s.target) {
        // Only the target object itself hears the landing.
        for (const auto& c : target->gameObject()->Components())
            if (auto* receiver = dynamic_cast<Messages::IElementsFlyCompleteMessage*>(c.get()))
                receiver->ElementFlyComplete(current + 1, total);
    }
    if (element) element->gameObject()->SetActive(false);
    AddToPool(element, s.pooling);
    OnElementFlyComplete.Invoke(current, total);
}

// On refusal n is left untouched. Otherwise a count of 80 with a maximum of 50 gives 50, and a
// negative count gives 0. Forcing does not stop the flight already under way.
bool FlyElementsCore::BeginFlight(int count, int maxElements, bool force, int& n) {
    if (_startFly && !force) return false;
    _startFly = true;
    n = std::max(0, std::min(count, maxElements));
    return true;
}

// Both end points are taken once here, so a target that moves during the flight does not bend the
// paths.
FlyElementsCore::PathFlight FlyElementsCore::BeginPaths() {
    Settings s = GetSettings();
    Engine::Vector3 from = GetLocalPosition(s.start), to = GetLocalPosition(s.target);
    return {s, CreateMainSequnce(), from, to};
}

Engine::Transform* FlyElementsCore::TakeElementAtStart(const PathFlight& f) {
    Engine::Transform* element = GetOrCreateFlyElement(f.s);
    if (element) element->SetLocalPosition(f.start);
    return element;
}

// Returns the path's start time so the caller can line up further tweens with it. The callbacks
// hold Refs and check them, since component or element may be destroyed before the tween fires.
float FlyElementsCore::InsertPath(PathFlight& f, Engine::Tween path, Engine::Transform* element, int i, int n,
                                  bool raiseStart) {
    Engine::Ref<FlyElementsCore> self = this;
    Engine::Ref<Engine::Transform> el = element;
    path.OnComplete([self, el, i, n] {
        if (auto* me = self.Get()) me->ElementFlyComplete(el.Get(), i, n);
    });
    if (raiseStart)
        path.OnStart([self, i, n] {
            if (auto* me = self.Get()) me->OnFlyElementStart.Invoke(i, n);
        });
    float at = StartTime(i, n, f.s);
    f.main.Insert(at, path);
    return at;
}

void FlyElementsCore::FlyLinear(int n, bool raiseStart, float maxScale, bool scaled) {
    PathFlight f = BeginPaths();
    for (int i = 0; i < n; ++i) {
        Engine::Transform* element = TakeElementAtStart(f);
        // A skipped element leaves its time slot empty, while i and n keep their values for the
        // others.
        if (!element) continue;
        float d = f.s.duration;
        float at = InsertPath(f, Engine::Tweens::LocalMove(element, f.end, d).SetEase(f.s.ease), element, i, n, raiseStart);
        if (scaled) {
            // The scale grows over the first half of the path and shrinks back over the second: a
            // path starting at 0.2 s with a duration of 1 s peaks at 0.7 s.
            f.main.Insert(at, Engine::Tweens::Scale(element, maxScale, d / 2).SetEase(Engine::Ease::InSine));
            f.main.Insert(at + d / 2, Engine::Tweens::Scale(element, 1.0f, d / 2).SetEase(Engine::Ease::OutSine));
        }
    }
    // Played even when empty, because apart from ClearInternal it is this sequence's completion
    // that lowers _startFly.
    f.main.Play();
}

void FlyElementsCore::FlyCurved(int n, float horizontalRange, float verticalRange) {
    PathFlight f = BeginPaths();
    Engine::Vector3 start = f.start, end = f.end;
    // One control point serves the whole flight, so the elements follow the same curve and differ
    // in start time alone.
    Engine::Vector3 control = CurveControlPoint(start, end, horizontalRange, verticalRange);
    for (int i = 0; i < n; ++i) {
        Engine::Transform* element = TakeElementAtStart(f);
        if (!element) continue;
        Engine::Ref<Engine::Transform> el = element;
        Engine::Tween curve = Engine::Tweens::Float(0, 1, f.s.duration,
                                                    [el, start, control, end](float t) {
                                                        if (auto* e = el.Get()) e->SetLocalPosition(Bezier(start, control, end, t));
                                                    })
                                  .SetTarget(element)
                                  .SetEase(f.s.ease);
        InsertPath(f, curve, element, i, n, true);
    }
    f.main.Play();
}

// Builds two phases into the main sequence: the elements spread together onto a ring around the
// start, then leave it one by one for the target. Each phase uses the full duration per element.
void FlyElementsCore::FlyFromCircle(int n, const CircleSettings& circle) {
    Settings s = GetSettings();
    Engine::Sequence main = CreateMainSequnce();
    // Nothing to fly, but the empty sequence still has to complete so that the flag is lowered and
    // the event raised.
    if (n <= 0) {
        main.Play();
        return;
    }
    Engine::Vector3 start = GetLocalPosition(s.start), end = GetLocalPosition(s.target);
    GetTweenElementsList(n, s);
    int step = CircleAngleStep(n);
    int angle = 0;
    Engine::Sequence spread = Engine::Tweens::NewSequence().SetEase(Engine::Ease::Linear).Pause();
    for (TweenElementData& data : _tempTweenElements) {
        Engine::Transform* element = data.Element.Get();
        if (!element) continue;
        // Hidden until its spread tween starts, so it does not show at the start point beforehand.
        element->gameObject()->SetActive(false);
        element->SetLocalPosition(start);
        angle += step;
        Engine::Vector2 ring = Utils::MathUtils::RandomCircle(start, circle.radius, static_cast<float>(angle));
        // One random value feeds both axes, so the shift lies along the direction (radiusShiftX,
        // radiusShiftY). A radius of 100 gives r between -50 and 50; factors of 1 and 0 then move
        // the point sideways only.
        float r = Engine::Random::Range(-circle.radius / 2, circle.radius / 2);
        data.startPos = {ring.x + circle.radiusShiftX * r, ring.y + circle.radiusShiftY * r, 0};
        Engine::Ref<Engine::Transform> el = element;
        spread.Join(Engine::Tweens::LocalMove(element, data.startPos, s.duration).OnStart([el] {
            if (auto* e = el.Get()) e->gameObject()->SetActive(true);
        }));
    }
    // The spread tweens already hold their own targets, so shuffling the list now changes just the
    // order in which elements leave the ring.
    main.Append(spread);
    ::ListExtensions::Shuffle(_tempTweenElements);
    Engine::Sequence target = Engine::Tweens::NewSequence().SetEase(Engine::Ease::Linear).Pause();
    Engine::Ref<FlyElementsCore> self = this;
    for (int j = 0; j < static_cast<int>(_tempTweenElements.size()); ++j) {
        const TweenElementData& data = _tempTweenElements[static_cast<size_t>(j)];
        Engine::Transform* element = data.Element.Get();
        if (!element) continue;
        Engine::Ref<Engine::Transform> el = element;
        // The total is read when the element lands: a forced new flight may have refilled the list.
        auto land = [self, el, j] {
            if (auto* me = self.Get()) me->ElementFlyComplete(el.Get(), j, static_cast<int>(me->_tempTweenElements.size()));
        };
        Engine::Tween fly;
        if (!circle.flyCurved) {
            fly = Engine::Tweens::LocalMove(element, end, s.duration).SetEase(s.ease).OnComplete(land);
        } else {
            // While the sequence is being built the element still stands at the start, so the
            // curve must begin at the stored ring point and not at its current position.
            Engine::Vector3 from = data.startPos;
            // Odd entries get offsets of zero or more and even ones zero or less, which alternates
            // the side of the bend: a horizontal range of 20 gives 0 to 20, then -20 to 0.
            Engine::Vector3 offset = j % 2 == 1
                                         ? Engine::Vector3{Engine::Random::Range(0.0f, circle.horizontalRange),
                                                           Engine::Random::Range(0.0f, circle.verticalRange), 0}
                                         : Engine::Vector3{Engine::Random::Range(-circle.horizontalRange, 0.0f),
                                                           Engine::Random::Range(-circle.verticalRange, 0.0f), 0};
            Engine::Vector3 control = CurveControlPoint(from, end, offset.x, offset.y);
            fly = Engine::Tweens::Float(0, 1, s.duration,
                                        [el, from, control, end](float t) {
                                            if (auto* e = el.Get()) e->SetLocalPosition(Bezier(from, control, end, t));
                                        })
                      .SetTarget(element)
                      .SetEase(s.ease)
                      .OnComplete(land);
        }
        target.Insert(StartTime(j, n, s), fly);
    }
    // Appended after the spread, so the times inserted above count from the end of that phase.
    main.Append(target);
    main.Play();
}

// Destroys flying and pooled elements alike, since both are children of this transform. The pool
// is emptied with them, as its references would otherwise point at destroyed objects.
void FlyElementsCore::ClearInternal() {
    // The element template is an asset, never one of the children.
    EngineExtensions::DestroyChildren(transform());
    _poolElements.clear();
    Engine::Tweens::Kill(_sequenceId, false);
    // The killed flights never complete: without this the effect would read as flying for ever.
    _startFly = false;
}

}  // namespace Tavrick::Effects::FlyUIElements
