/*
 * Creates objects under a holder, either from a prefab or empty with a given name. The new object
 * is returned so that the caller can go on setting it up.
 */
#include "framework/extensions/GameObjectExtension.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

Engine::GameObject* GameObjectExtension::AddChild(Engine::Transform* holder, const Engine::Prefab& prefab) {
    return Engine::Instantiate(prefab, Engine::Vector3::zero(), Engine::Quaternion::identity(), holder);
}

Engine::GameObject* GameObjectExtension::AddChild(Engine::Transform* holder, std::string goName) {
    Engine::GameObject* go = Engine::GameObject::Create(std::move(goName));
    go->transform()->SetParent(holder, true);
    return go;
}

Engine::GameObject* GameObjectExtension::AddNewChild(Engine::Transform* holder, std::string name) {
    Engine::GameObject* go = Engine::GameObject::Create(std::move(name));
    Engine::Transform* t = go->transform();
    t->SetParent(holder);
    // Set after parenting, so the holder's own placement does not shift the object from the world
    // origin; the scale is relative to the holder.
    t->SetPosition(Engine::Vector3::zero());
    t->SetRotation(Engine::Quaternion::identity());
    t->SetLocalScale(Engine::Vector3::one());
    return go;
}
