#pragma once

#include <string>
#include <vector>

#include "economy/metaroom/RoomData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Engine {
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tavrick::Game::MetaRoom {

/// Reaction bubbles over the room: after a quiet pause a bubble shows for a few seconds, chosen
/// by the product got last or by the owned products; an unlock of a product with a bubble of
/// its own shows that bubble at once.
class SmileControl : public Engine::Behaviour {
public:
    int CurrSmileIdx = 0;
    Engine::Ref<Engine::Camera> _camera;
    /// Element ids with a bubble of their own: entry i belongs to bubble i.
    std::vector<std::string> SmilesToProducts;
    std::vector<Engine::Ref<Engine::GameObject>> Smiles;
    Engine::Ref<Engine::Transform> SmilePoint;
    Engine::Ref<Engine::RectTransform> SmilesParent;
    /// A window covers the room: no bubble is shown.
    bool AnyWindowOpened = false;
    bool IsJustUnlockSome = false;
    std::string LastGettedElement = "-1";

    void Init(std::vector<Data::RoomElementProductModel*>* products, Engine::Camera* camera);
    void ShowSmile(bool view);
    void HideSmile();
    void UnlockElement(const std::string& id);
    bool IsRoutineRunning() const { return _smileCor != nullptr; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Engine::Task<void> SmileRoutine();

    Engine::RoutineState* _smileCor = nullptr;
    std::vector<Data::RoomElementProductModel*>* _products = nullptr;
};

}  // namespace Tavrick::Game::MetaRoom
