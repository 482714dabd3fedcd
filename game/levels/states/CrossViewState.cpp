/*
 * Links the overlay to its controller and gives its scene object a fixed name on creation.
 */
#include "game/levels/states/CrossViewState.h"

#include "engine/core/GameObject.h"
#include "game/levels/states/MainUIStatesController.h"

namespace Tavrick::UI::States {

void CrossViewState::Awake() {
    _controller = GetComponentInParent<MainUIStatesController>(true);
    gameObject()->name = "CrossViewState";
}

}  // namespace Tavrick::UI::States
