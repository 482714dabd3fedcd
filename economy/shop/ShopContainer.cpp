/*
 * Empties a container in two passes, first listing its children and then releasing them; a null
 * container is ignored.
 */
#include "economy/shop/ShopContainer.h"

#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tavrick::Shop {

void ReleaseChildren(Engine::Transform* container) {
    if (!container) return;
    std::vector<Engine::GameObject*> children;
    // Collected beforehand, because removing children while indexing them could shift the
    // positions still to be read.
    for (int i = 0; i < container->childCount(); ++i) children.push_back(container->GetChild(i)->gameObject());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!Engine::Addressables::ReleaseInstance(*it)) Engine::Destroy(*it);
}

}  // namespace Tavrick::Shop
