/*
 * Keeps one shared list of atlas references, which lookups by atlas or sprite name walk from the
 * front. A request raises an event carrying a callback; calling it leads to `Register`, which
 * updates the list before it raises the second event. Entries whose atlas is gone are skipped by
 * lookups and dropped at the next registration.
 */
#include "engine/assets/SpriteAtlas.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace Engine {

namespace {

struct AtlasState {
    std::vector<Ref<SpriteAtlas>> registered;
    bool resetRegistered = false;
};

AtlasState& A() {
    static AtlasState s;
    if (!s.resetRegistered) {
        s.resetRegistered = true;
        OnReset([] { A().registered.clear(); });
    }
    return s;
}

}  // namespace

bool SpriteAtlas::CanBindTo(std::string_view spriteName) const {
    return std::find(spriteNames.begin(), spriteNames.end(), spriteName) != spriteNames.end();
}

Event<const std::string&, SpriteAtlasManager::RegisterCallback>& SpriteAtlasManager::atlasRequested() {
    static Event<const std::string&, RegisterCallback> e;
    return e;
}

Event<SpriteAtlas*>& SpriteAtlasManager::atlasRegistered() {
    static Event<SpriteAtlas*> e;
    return e;
}

void SpriteAtlasManager::RequestAtlas(const std::string& atlasName) {
    if (IsRegistered(atlasName)) return;
    // The callback captures nothing, so it can be kept and called later. The atlas registers under
    // its own name, even if another was asked for.
    atlasRequested().Invoke(atlasName, [](SpriteAtlas* atlas) { Register(atlas); });
}

void SpriteAtlasManager::Register(SpriteAtlas* atlas) {
    if (!atlas) {
        Debug::LogWarning("SpriteAtlasManager: a request was answered without an atlas");
        return;
    }
    auto& list = A().registered;
    // Registering a name again replaces the old entry and puts the new one last, which matters
    // when two atlases hold the same sprite.
    std::erase_if(list, [&](const Ref<SpriteAtlas>& r) { return !r || r->name == atlas->name; });
    list.emplace_back(atlas);
    atlasRegistered().Invoke(atlas);
}

SpriteAtlas* SpriteAtlasManager::GetAtlas(std::string_view atlasName) {
    for (const Ref<SpriteAtlas>& r : A().registered)
        if (SpriteAtlas* a = r.Get(); a && a->name == atlasName) return a;
    return nullptr;
}

bool SpriteAtlasManager::IsRegistered(std::string_view atlasName) { return GetAtlas(atlasName) != nullptr; }

SpriteAtlas* SpriteAtlasManager::FindAtlasFor(std::string_view spriteName) {
    for (const Ref<SpriteAtlas>& r : A().registered)
        if (SpriteAtlas* a = r.Get(); a && a->CanBindTo(spriteName)) return a;
    return nullptr;
}

}  // namespace Engine
