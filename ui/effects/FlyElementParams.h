#pragma once

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Transform;
}

namespace Game::Effects::FlyCoins {

/// Settings of a family-A fly-element effect, set in scene data.
class FlyTweenParameters {
public:
    static constexpr int MaxFlyElements = 50;

    explicit FlyTweenParameters(int maxElements = 0) : _maxElements(maxElements) {}
    /// The largest number of elements of one flight; 50 when not set.
    int MaxElements() const { return _maxElements > 0 ? _maxElements : MaxFlyElements; }

    Engine::Ref<Engine::Transform> startTarget;
    /// Where elements land; it also receives the landing message.
    Engine::Ref<Engine::Transform> flyTarget;
    Engine::Ref<Engine::Prefab> flyElementPrefab;
    float duration = 0.0f;
    float elementInsertTimeMultipler = 0.0f;
    Engine::Ease flyEasing = Engine::Ease::Linear;
    float radius = 100.0f;
    float radiusShiftX = 0.0f;
    float radiusShiftY = 0.0f;
    bool flyCurved = true;
    float horizontalRange = 20.0f;
    float verticalRange = 0.0f;
    float maxScale = 1.5f;

private:
    int _maxElements;
};

}  // namespace Game::Effects::FlyCoins

namespace Tavrick::Effects::FlyUIElements {

/// Settings of a family-B fly-element effect, set in scene data.
class FlyBaseTweenParams {
public:
    static constexpr int MaxFlyElements = 50;

    int MaxElements() const { return _maxElements > 0 ? _maxElements : MaxFlyElements; }
    void SetCount(int count) { _maxElements = count; }

    bool usePooling = true;
    Engine::Ref<Engine::Transform> startTarget;
    Engine::Ref<Engine::Transform> endTarget;
    Engine::Ref<Engine::Prefab> flyElementPrefab;
    float duration = 0.0f;
    float elementInsertTimeMultipler = 0.0f;
    Engine::Ease flyEasing = Engine::Ease::Linear;

private:
    int _maxElements = 0;
};

}  // namespace Tavrick::Effects::FlyUIElements
