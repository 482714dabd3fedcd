/*
 * Draws one child index at start and sets each child's active flag by comparing with it; without
 * children nothing changes.
 */
#include "game/levels/city/RandomSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void RandomSelector::Start() {
    Engine::Transform* self = transform();
    const int count = self->childCount();
    if (count == 0) return;
    const int chosen = Engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i) self->GetChild(i)->gameObject()->SetActive(i == chosen);
}
