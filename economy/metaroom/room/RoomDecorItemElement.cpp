/*
 * Shows or hides one decor object and turns a mouse release over it into a tap. SetProducts
 * gathers the products of its variant group, which Deactivate uses to decide on the bare spot and
 * OnTapped uses to find the owned variants. Update casts a ray from the camera and calls OnTapped
 * when this object is hit; OnTapped opens the shared picker when there is something to choose.
 */
#include "economy/metaroom/room/RoomDecorItemElement.h"

#include <algorithm>

#include "economy/metaroom/cats/SmileControl.h"
#include "economy/metaroom/room/MetaElementsSwitcher.h"
#include "economy/metaroom/room/MetaGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"

namespace Tavrick::Game::MetaRoom {

void RoomDecorItemElement::Awake() {
    if (!Anim) Anim = GetComponent<Engine::Animator>();
}

void RoomDecorItemElement::Start() {
    // Takes the first active camera found under the grandparent. Without one, `cam` keeps its
    // value, and while that is null Update ignores taps.
    Engine::Transform* parent = transform()->parent();
    Engine::Transform* grand = parent ? parent->parent() : nullptr;
    if (!grand) return;
    for (Engine::Camera* camera : grand->gameObject()->GetComponentsInChildren<Engine::Camera>(false)) {
        cam = camera;
        break;
    }
}

bool RoomDecorItemElement::SetProducts(const std::vector<Product*>& products) {
    // Without a group DependModels is left as it was, and callers treat an unset one as having no
    // variants.
    if (DependItems.empty()) return false;
    std::vector<Product*> group;
    for (Product* product : products)
        if (std::find(DependItems.begin(), DependItems.end(), product->ElementId()) != DependItems.end())
            group.push_back(product);
    // The group follows the order of `products`, not of DependItems, and so does the picker's slot
    // order.
    DependModels = std::move(group);
    return IsAnyDependPurchased();
}

bool RoomDecorItemElement::IsAnyDependPurchased() const {
    if (!DependModels || DependItems.empty()) return false;
    return std::any_of(DependModels->begin(), DependModels->end(), [](const Product* p) { return p->Purchased(); });
}

void RoomDecorItemElement::Activate() {
    if (Anim && !ActivateAnim.empty()) Anim->SetTrigger(ActivateAnim);
    if (ObjToTurnOff) ObjToTurnOff->SetActive(false);
    gameObject()->SetActive(true);
}

// The bare spot appears just when no variant of the group is owned; an owned sibling keeps it
// hidden even while this element is off.
void RoomDecorItemElement::Deactivate() {
    // A placeholder that is itself a decor element is never shown for another one.
    if (ObjToTurnOff && !ObjToTurnOff->GetComponent<RoomDecorItemElement>())
        ObjToTurnOff->SetActive(!IsAnyDependPurchased());
    gameObject()->SetActive(false);
}

void RoomDecorItemElement::Update() {
    if (!Engine::Input::GetMouseButtonUp(0) || !Meta || !cam) return;
    // Keeps a release over an open window or the picker from reaching the room behind it.
    if ((Meta->Smile && Meta->Smile->AnyWindowOpened) || (Switcher && Switcher->IsShown())) return;
    Engine::Vector3 screen = Engine::Input::mousePosition();
    // ScreenToWorldPoint needs a depth; the element's distance puts the point roughly where the
    // element stands.
    screen.z = Engine::Vector3::Distance(cam->transform()->position(), transform()->position());
    const Engine::Vector3 world = cam->ScreenToWorldPoint(screen);
    const Engine::Vector3 origin = cam->transform()->position();
    Engine::Vector3 direction = world - origin;
    // Camera and point coincide, which leaves no direction to normalize.
    if (direction.sqrMagnitude() < 1e-12f) return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin, direction.normalized(), hit, 100.0f)) return;
    // Each element casts its own ray and reacts just to a hit on itself, so an object in front
    // takes the tap away.
    if (hit.transform() != transform()) return;
    OnTapped();
}

void RoomDecorItemElement::OnTapped() {
    if (Anim && !ClickAnim.empty()) Anim->SetTrigger(ClickAnim);
    if (!DependModels || DependItems.empty()) return;
    std::vector<Product*> owned;
    for (Product* product : *DependModels)
        if (product->Purchased()) owned.push_back(product);
    // The click animation has played by now, but a single owned variant leaves nothing to switch
    // to.
    if (owned.size() < 2) return;
    if (Meta) Meta->CloseTutor();
    // Entry 0 is this element's own id, so the picker marks the variant that was tapped.
    if (Switcher) Switcher->Init(owned, DependItems[0]);
}

}  // namespace Tavrick::Game::MetaRoom
