#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/metaroom/RoomData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
class Camera;
class GameObject;
}  // namespace Engine

class MetaElementsSwitcher;

namespace Tavrick::Game::MetaRoom {

class MetaGame;

/// One decor element of the room; its object's name is the element id of its product.
class RoomDecorItemElement : public Engine::Behaviour {
public:
    using Product = Data::RoomElementProductModel;

    /// Shown while the element is hidden (the bare spot).
    Engine::Ref<Engine::GameObject> ObjToTurnOff;
    Engine::Ref<Engine::Animator> Anim;
    std::string ActivateAnim;
    std::string ClickAnim;
    /// The variant group: entry 0 is the element's own id, then the other variants' ids.
    std::vector<std::string> DependItems;
    /// The group's products, built by `SetProducts`.
    std::optional<std::vector<Product*>> DependModels;
    Engine::Ref<MetaElementsSwitcher> Switcher;
    Engine::Ref<MetaGame> Meta;
    Engine::Ref<Engine::Camera> cam;

    /// Collects the group's products; true when one of them is owned.
    bool SetProducts(const std::vector<Product*>& products);
    void Activate();
    void Deactivate();
    bool IsAnyDependPurchased() const;
    /// The tap on the shown element: its click animation, and the picker when two or more
    /// variants are owned.
    void OnTapped();

    void Awake() override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tavrick::Game::MetaRoom
