/*
 * Turns a room's JSON layout into a registered prefab whose builder assembles the room view in
 * code. RegisterRoomTemplate loads the text, Read parses and bounds it, and the accepted layout
 * travels inside the prefab's build function, which hands it to Build with the root object. Build
 * keeps local maps from names to objects, and resolves references between elements or waypoints in
 * a second pass, when their targets exist. MetaGame is added to the root last and receives the
 * pieces made before it.
 */
#include "economy/metaroom/room/RoomLayout.h"

#include <map>

#include "economy/metaroom/cats/MoveByPoints.h"
#include "economy/metaroom/cats/SmileControl.h"
#include "economy/metaroom/room/MetaElementsSwitcher.h"
#include "economy/metaroom/room/MetaGame.h"
#include "economy/metaroom/room/RoomDecorItemElement.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/helpers/UiPrefabs.h"

namespace Tavrick::Game::MetaRoom {

bool RoomLayout::Read(std::string_view json, RoomLayout& out) {
    // Parsing goes into a local layout, so `out` keeps its previous contents whenever the answer
    // is false.
    RoomLayout layout;
    std::string error;
    if (!Engine::Json::FromJsonOverwrite(json, layout, &error)) {
        Engine::Debug::LogError("RoomLayout: can't read the layout: " + error);
        return false;
    }
    // The limits are inclusive: 256 elements pass, 257 are refused. Placeholders share the element
    // limit and bubble products share the name limit. The check follows the parse, so it bounds
    // the number of objects Build will make, not the work of parsing.
    bool fits = layout.elements.size() <= kMaxElements && layout.waypoints.size() <= kMaxWaypoints &&
                layout.placeholders.size() <= kMaxElements && layout.bubbleProducts.size() <= kMaxNames;
    // `fits` can only fall from true to false here, so a single element with 65 dependencies is
    // enough to refuse the whole layout.
    for (const RoomLayoutElement& e : layout.elements) fits = fits && e.dependItems.size() <= kMaxNames;
    for (const RoomLayoutWaypoint& w : layout.waypoints) fits = fits && w.neighbours.size() <= kMaxNames;
    if (!fits) {
        Engine::Debug::LogError("RoomLayout: the layout exceeds its limits");
        return false;
    }
    out = std::move(layout);
    return true;
}

void RoomLayout::Build(Engine::GameObject& root, const RoomLayout& layout) {
    Engine::Transform* room = root.transform();
    Engine::GameObject* cameraObject = Engine::GameObject::Create("RoomCamera");
    cameraObject->transform()->SetParent(room);
    cameraObject->transform()->SetPosition({0, 3, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographic = true;

    Engine::GameObject* decor = Engine::GameObject::Create("Decor");
    decor->transform()->SetParent(room);
    // The maps serve only to resolve names during this call. When a name occurs twice both objects
    // are created, but the name then leads to the later one.
    std::map<std::string, Engine::GameObject*> placeholders;
    for (const RoomLayoutPlaceholder& p : layout.placeholders) {
        Engine::GameObject* go = Engine::GameObject::Create(p.name);
        go->transform()->SetParent(decor->transform());
        go->transform()->SetPosition(p.position);
        placeholders[p.name] = go;
    }
    std::map<std::string, RoomDecorItemElement*> elements;
    for (const RoomLayoutElement& e : layout.elements) {
        Engine::GameObject* go = Engine::GameObject::Create(e.id);
        go->transform()->SetParent(decor->transform());
        go->transform()->SetPosition(e.position);
        go->AddComponent<Engine::BoxCollider>();
        auto* element = go->AddComponent<RoomDecorItemElement>();
        element->DependItems = e.dependItems;
        element->ActivateAnim = e.activateAnim;
        element->ClickAnim = e.clickAnim;
        // An Animator is added only when the layout names at least one animation; otherwise `Anim`
        // keeps its default value.
        if (!e.activateAnim.empty() || !e.clickAnim.empty()) element->Anim = go->AddComponent<Engine::Animator>();
        elements[e.id] = element;
    }
    // This needs its own pass because a placeholder name may refer to an element that comes later
    // in the list. Real placeholders win over elements of the same name. A name found in neither
    // map leaves `ObjToTurnOff` as it was, with no log line.
    for (const RoomLayoutElement& e : layout.elements) {
        if (e.placeholder.empty()) continue;
        if (auto it = placeholders.find(e.placeholder); it != placeholders.end())
            elements[e.id]->ObjToTurnOff = it->second;
        else if (auto other = elements.find(e.placeholder); other != elements.end())
            elements[e.id]->ObjToTurnOff = other->second->gameObject();
    }

    Engine::GameObject* walkerObject = Engine::GameObject::Create("CatWalker");
    walkerObject->transform()->SetParent(room);
    auto* walker = walkerObject->AddComponent<MoveByPoints>();
    // The cat is a sibling of the walker, not its child, and the waypoints hang under the walker.
    // Moving the cat therefore leaves the waypoints where they are.
    Engine::GameObject* cat = Engine::GameObject::Create("Cat");
    cat->transform()->SetParent(room);
    walker->Target = cat;
    walker->TargetAnim = cat->AddComponent<Engine::Animator>();
    walker->OnLayerAnimation = "Walk";
    walker->BetweenLayersAnimation = "Jump";
    walker->IdleAnimation = "Idle";
    walker->SpeedOnLayer = layout.catSpeedOnLayer;
    walker->SpeedBetweenLayers = layout.catSpeedBetweenLayers;
    std::map<std::string, MovePoint*> points;
    for (const RoomLayoutWaypoint& w : layout.waypoints) {
        Engine::GameObject* go = Engine::GameObject::Create(w.name);
        go->transform()->SetParent(walkerObject->transform());
        go->transform()->SetPosition(w.position);
        auto* point = go->AddComponent<MovePoint>();
        point->VertLevel = w.level;
        points[w.name] = point;
    }
    // Links are made once all points exist, so a waypoint may name one further down the list. They
    // run one way: if A lists B, A can lead to B, but B must list A for the way back. Unknown
    // names are skipped.
    for (const RoomLayoutWaypoint& w : layout.waypoints)
        for (const std::string& name : w.neighbours)
            if (auto it = points.find(name); it != points.end()) points[w.name]->Neiborgs.push_back(it->second);

    Engine::GameObject* vfx = Engine::GameObject::Create("UnlockVfx");
    vfx->transform()->SetParent(room);
    auto* particles = vfx->AddComponent<Engine::ParticleSystem>();

    Engine::GameObject* canvas = Tavrick::UI::UiChild("RoomCanvas", room, {1080, 1920});
    Engine::GameObject* smileObject = Tavrick::UI::UiChild("Bubbles", canvas->transform(), {1080, 1920});
    auto* smile = smileObject->AddComponent<SmileControl>();
    smile->SmilesToProducts = layout.bubbleProducts;
    // `Smiles` grows in the order of `bubbleProducts`, so bubble i belongs to
    // `SmilesToProducts[i]`; reordering one without the other would show the wrong bubble. Bubbles
    // start hidden and take no raycasts, so they don't block clicks on the room.
    for (size_t i = 0; i < layout.bubbleProducts.size(); ++i) {
        Engine::GameObject* bubble = Tavrick::UI::UiChild("Bubble", smileObject->transform(), {120, 120});
        bubble->AddComponent<Engine::Image>()->raycastTarget = false;
        bubble->SetActive(false);
        smile->Smiles.push_back(bubble);
    }
    smile->SmilesParent = smileObject->GetComponent<Engine::RectTransform>();
    smile->SmilePoint = cat->transform();

    Engine::GameObject* switcherObject = Tavrick::UI::UiChild("Switcher", canvas->transform(), {300, 120});
    auto* switcher = switcherObject->AddComponent<MetaElementsSwitcher>();
    switcher->Canvas = canvas->GetComponent<Engine::RectTransform>();
    // `Imgs` and `ImgSelects` get one entry per slot in the same round, so one index finds both
    // the icon and the mark of a slot.
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* slot = Tavrick::UI::UiChild("Slot", switcherObject->transform(), {90, 90});
        switcher->Imgs.push_back(Tavrick::UI::UiChild("Icon", slot->transform(), {80, 80})->AddComponent<Engine::Image>());
        switcher->ImgSelects.push_back(
            Tavrick::UI::UiChild("Mark", slot->transform(), {90, 90})->AddComponent<Engine::Image>());
    }
    Engine::GameObject* hand = Tavrick::UI::UiChild("TutorHand", canvas->transform(), {80, 80});
    hand->SetActive(false);

    Engine::GameObject* left = Engine::GameObject::Create("RoomLeftSide");
    left->transform()->SetParent(room);
    left->transform()->SetPosition(layout.leftSide);
    Engine::GameObject* right = Engine::GameObject::Create("RoomRightSide");
    right->transform()->SetParent(room);
    right->transform()->SetPosition(layout.rightSide);

    // These fields are filled after AddComponent has returned, so code that runs inside that call
    // can't see them yet.
    auto* game = root.AddComponent<MetaGame>();
    game->_camera = camera;
    game->RoomElementsSwitcherView = switcher;
    game->_roomLeftSide = left->transform();
    game->_roomRightSide = right->transform();
    game->CatMover = walker;
    game->_unlockVfx = particles;
    game->Smile = smile;
    game->TutorHand = hand;
}

// Room 3 gives "MetaRoom/Room_3". This is the prefab address, which differs in form from the
// layout's resource path, "MetaRoom_3/RoomLayout.json".
std::string RoomTemplateAddress(int room) { return "MetaRoom/Room_" + std::to_string(room); }

// Both failures, a missing file and a refused layout, return before RegisterPrefab is reached, so
// a failed call registers nothing.
bool RegisterRoomTemplate(int room) {
    const std::string path = "MetaRoom_" + std::to_string(room) + "/RoomLayout.json";
    auto text = Engine::Resources::ReadText(path);
    RoomLayout layout;
    if (!text) {
        Engine::Debug::LogError("RoomLayout: no layout at \"" + path + "\"");
        return false;
    }
    if (!RoomLayout::Read(*text, layout)) return false;
    // The layout is captured by value because the local one ends with this function while the
    // builder can run later. The builder works from that copy, so an edited layout file has no
    // effect until the room is registered again.
    Engine::Resources::RegisterPrefab(RoomTemplateAddress(room),
                                      [layout](Engine::GameObject& root) { RoomLayout::Build(root, layout); });
    return true;
}

}  // namespace Tavrick::Game::MetaRoom
