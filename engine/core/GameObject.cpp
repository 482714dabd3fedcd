/*
 * Builds and tears down scene objects, attaches their components and answers searches by name,
 * path or tag. An object gets its transform first, is then handed to its parent or to a scene's
 * roots, which own it, and takes further components after that. Attaching records the component's
 * class index and drops remembered look-ups before any hook runs. Waking and activation go through
 * the shared World, while the searches walk the live objects and return non-owning pointers.
 */
#include "engine/core/GameObject.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(std::string n) { name = std::move(n); }

GameObject::~GameObject() {
    // Children first, then components in reverse order, so a component may still reach its
    // transform while it dies.
    children_.clear();
    while (!components_.empty()) {
        // Look-ups are forgotten before each removal, so a destructor that asks for a component
        // cannot be handed a remembered one that an earlier pass destroyed.
        ComponentsChanged();
        components_.pop_back();
    }
}

void GameObject::Adopt(std::unique_ptr<GameObject> go, Transform* parent) {
    World& w = World::Get();
    GameObject* raw = go.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        raw->parent_ = p;
        raw->sceneHandle_ = p->sceneHandle_;
        // An object that is active itself still starts inactive in the hierarchy under an inactive
        // parent.
        raw->activeInHierarchy_ = p->activeInHierarchy_ && raw->activeSelf_;
        p->children_.push_back(std::move(go));
    } else {
        SceneData& scene = w.CreationScene();
        raw->sceneHandle_ = scene.handle;
        raw->activeInHierarchy_ = raw->activeSelf_;
        scene.roots.push_back(std::move(go));
    }
}

// Numbers classes from 1 in order of first request: the size is read before the insertion, so an
// empty table gives 1 and the next new class 2. Repeated requests for one type skip the map.
uint32_t ComponentClassIndex(const std::type_info& type) {
    static const std::type_info* lastType = nullptr;
    static uint32_t lastIndex = 0;
    if (lastType == &type) return lastIndex;
    static std::unordered_map<std::type_index, uint32_t> indices;
    lastIndex =
        indices.try_emplace(std::type_index(type), static_cast<uint32_t>(indices.size() + 1)).first->second;
    lastType = &type;
    return lastIndex;
}

void GameObject::AttachTransform(std::unique_ptr<Transform> t) {
    transform_ = t.get();
    t->classIndex_ = ComponentClassIndex(typeid(*t));
    t->gameObject_ = this;
    t->name = name;
    components_.push_back(std::move(t));
    ComponentsChanged();
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->classIndex_ = ComponentClassIndex(typeid(*raw));
    raw->gameObject_ = this;
    raw->name = name;
    components_.push_back(std::move(c));
    // Must precede OnAttached, or a look-up made there could return a remembered null for the new
    // component.
    ComponentsChanged();
    raw->OnAttached();
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && activeInHierarchy_) {
        World& w = World::Get();
        if (w.buildDepth > 0) w.QueueWake(this);
        else w.WakeBehaviour(b);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().ApplyActiveChange(this);
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

namespace {

GameObject* FindByPath(std::string_view path) {
    // "a/b/c": a root named a, then children by name.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    GameObject* found = nullptr;
    ForEachGameObject(
        [&](GameObject& go) {
            // The walk continues after a match, so this test keeps the first one; a root whose
            // remaining path fails leaves later roots of the same name to be tried.
            if (found || go.parentObject() || go.name != rootName || !go.activeInHierarchy()) return;
            if (slash == std::string_view::npos) {
                found = &go;
            } else if (Transform* t = go.transform()->Find(path.substr(slash + 1))) {
                if (t->gameObject()->activeInHierarchy()) found = t->gameObject();
            }
        },
        false);
    return found;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        // "/a" becomes "a" but still goes by path, so it matches roots alone, whereas plain "a"
        // matches at any depth.
        if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
        return FindByPath(nameOrPath);
    }
    GameObject* found = nullptr;
    ForEachGameObject(
        [&](GameObject& go) {
            if (!found && go.activeInHierarchy() && go.name == nameOrPath) found = &go;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    GameObject* found = nullptr;
    ForEachGameObject(
        [&](GameObject& go) {
            if (!found && go.activeInHierarchy() && go.tag == t) found = &go;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    ForEachGameObject(
        [&](GameObject& go) {
            if (go.activeInHierarchy() && go.tag == t) out.push_back(&go);
        },
        false);
    return out;
}

}  // namespace Engine
