#pragma once

namespace Engine {
class Transform;
}

namespace Tavrick::Shop {

/// Empties a container of the shop: every child made through the addressable-asset system is
/// released there, last child first; the others are destroyed.
void ReleaseChildren(Engine::Transform* container);

}  // namespace Tavrick::Shop
