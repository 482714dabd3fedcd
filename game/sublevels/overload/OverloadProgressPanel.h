#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace Tavrick::Sublevels {

/// One truck's place on the progress panel.
struct OverloadCarSlot {
    Engine::Ref<Engine::GameObject> element;
    Engine::Ref<Engine::Image> check;
    Engine::Ref<Engine::Image> round;
    Engine::Ref<Engine::Image> progressLine;
    /// x: the panel's width while this slot's index + 1 slots are in use.
    Engine::Vector2 sizeParent;
};

/// The row of trucks of the attempt, each ticked when its turn went well. The trucks use the
/// last slots, so the row grows to the left.
class OverloadProgressPanel : public Engine::Behaviour {
public:
    static constexpr float TickScale = 2.0f;
    static constexpr float TickTime = 0.15f;

    Engine::Ref<Engine::RectTransform> _panel;
    Engine::Color _disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<OverloadCarSlot> _cars;
    int _maxActive = 0;

    /// Shows the last `count` slots, unticked (at most as many as there are slots).
    void SetCars(int count);
    /// Ticks the slot of truck `carIndex` (0-based among the trucks shown).
    void SetProgress(int carIndex);

    void Awake() override;
};

}  // namespace Tavrick::Sublevels
