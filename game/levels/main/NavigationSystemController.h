#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrick::Game::Levels {

/// A sublevel's navigation arrows: every active object below it, in hierarchy order.
class NavigationSystemController : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> _arrows;

    const std::vector<Engine::Ref<Engine::Transform>>& Arrows() const { return _arrows; }
    void Show();
    void Hide();

    void Awake() override;

private:
    void SetArrowsActive(bool active);
};

}  // namespace Tavrick::Game::Levels
