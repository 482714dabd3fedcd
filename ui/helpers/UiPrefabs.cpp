/*
 * Builds UI templates from builder functions and creates single UI children, giving both a
 * rectangle transform in place of a plain one.
 */
#include "ui/helpers/UiPrefabs.h"

#include <memory>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"

namespace Tavrick::UI {

std::unique_ptr<Engine::Prefab> MakeUiPrefab(const std::string& name, UiBuilder builder) {
    auto prefab = std::make_unique<Engine::Prefab>(name, std::move(builder));
    // Replaces how the root is made, because the transform type is chosen when the object is
    // created.
    prefab->createRoot = [](std::string rootName, Engine::Transform* parent) {
        return Engine::GameObject::Create<Engine::RectTransform>(std::move(rootName), parent);
    };
    return prefab;
}

namespace {

std::unique_ptr<Engine::Prefab> MakePrefab(const std::string& address, UiBuilder builder) {
    // "Popups/Shop" gives "Shop". Without a slash, npos + 1 wraps to 0 and the whole address is
    // kept.
    return MakeUiPrefab(address.substr(address.find_last_of('/') + 1), std::move(builder));
}

}  // namespace

void RegisterUiPrefab(const std::string& address, UiBuilder builder) {
    // Each registry takes ownership of its own template, so two are made; the builder is copied
    // here and moved only in the second call.
    Engine::Addressables::RegisterAsset(address, MakePrefab(address, builder));
    Engine::Resources::Register(address, MakePrefab(address, std::move(builder)));
}

Engine::GameObject* UiChild(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
    static_cast<Engine::RectTransform*>(go->transform())->SetSizeDelta(size);
    return go;
}

}  // namespace Tavrick::UI
