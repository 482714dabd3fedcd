#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/metaroom/RoomData.h"
#include "economy/metaroom/room/MetaElementsSwitcher.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Engine {
class Camera;
class GameObject;
class Material;
class ParticleSystem;
class Transform;
}  // namespace Engine

class MoveByPoints;

namespace Tavrick::Saves {
class ISaveService;
}

namespace Tavrick::Game::MetaRoom {

class RoomDecorItemElement;
class SmileControl;

/// The 3D room of the meta-room screen: its decor elements show the owned products, variants
/// of one place are picked with the switcher, unlocks play an effect; it starts the cat and
/// the bubbles at every opening.
class MetaGame : public Engine::Behaviour {
public:
    using Product = Data::RoomElementProductModel;

    /// Seconds of unscaled time between `UnlockElement` and its effect.
    float _unlockElementDelay = 0.25f;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<MetaElementsSwitcher> RoomElementsSwitcherView;
    std::vector<RoomDecorItemElement*> _elements;
    Engine::Ref<Engine::Transform> _roomLeftSide;
    Engine::Ref<Engine::Transform> _roomRightSide;
    Engine::Ref<MoveByPoints> CatMover;
    Engine::Ref<Engine::ParticleSystem> _unlockVfx;
    Engine::Ref<SmileControl> Smile;
    Engine::Ref<Engine::GameObject> TutorHand;
    Engine::Ref<Engine::Material> GameSkies;
    Engine::Ref<Engine::Material> MetaSkies;
    std::string SwitchSaveName = "TutorSwitchSave";
    Saves::ISaveService* SaveService = nullptr;
    std::shared_ptr<SwitchSelectedSave> SelectedSave;
    /// The room's products as handed to `InitRoom` (the catalogue's array itself).
    std::vector<Product*>* Products = nullptr;
    Engine::RoutineState* CatCor = nullptr;

    void InitRoom(std::vector<Product*>& products);
    void UnlockElement(const std::string& id);
    void OnSwitchElement(Product* from, Product* to);
    void OnSwitchElement(const std::string& from, const std::string& to);
    float GetProgress() const;
    float GetTotalProucts() const;
    void CloseTutor();
    void CloseShop();
    void FitOrthoCamera();
    void OnCatPointArrived();

    void Awake() override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<void> UnlockStep(Engine::Ref<RoomDecorItemElement> element, std::string id);
    /// Idles while the draws say so; `r` is the first draw.
    Engine::Task<void> CatIdle(float r);
    bool Selected(const std::string& id) const;
    void Select(const std::string& id);
    void Unselect(const std::string& id);
    void RequestSave();

    bool _catIdleRunning = false;
    Engine::Subscription _catArrived;
    Engine::Subscription _switcherPick;
};

}  // namespace Tavrick::Game::MetaRoom
