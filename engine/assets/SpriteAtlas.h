#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {

/// A texture that packs many sprites, known by its name and the names of the sprites it holds.
class SpriteAtlas : public Object {
public:
    SpriteAtlas() = default;
    SpriteAtlas(std::string atlasName, std::vector<std::string> sprites) : spriteNames(std::move(sprites)) {
        name = std::move(atlasName);
    }
    std::vector<std::string> spriteNames;
    int spriteCount() const { return static_cast<int>(spriteNames.size()); }
    bool CanBindTo(std::string_view spriteName) const;
};

/// The engine's late binding of sprite atlases left out of the build. When something meets a
/// sprite whose atlas is not registered it calls `RequestAtlas`; subscribers of `atlasRequested`
/// (the game's atlas service) answer, at once or later, through the callback they are given,
/// which registers the atlas and raises `atlasRegistered`. Registrations last until an engine
/// reset.
class SpriteAtlasManager {
public:
    using RegisterCallback = std::function<void(SpriteAtlas*)>;

    static Event<const std::string&, RegisterCallback>& atlasRequested();
    static Event<SpriteAtlas*>& atlasRegistered();

    /// Asks for an atlas by name; nothing when it is registered already.
    static void RequestAtlas(const std::string& atlasName);
    /// Binds an atlas under its own name (what the request callback does). Null is ignored
    /// with a warning.
    static void Register(SpriteAtlas* atlas);
    static bool IsRegistered(std::string_view atlasName);
    /// The registered atlas of that name, or null (also once it is gone).
    static SpriteAtlas* GetAtlas(std::string_view atlasName);
    /// The registered atlas that holds a sprite of that name, or null.
    static SpriteAtlas* FindAtlasFor(std::string_view spriteName);
};

}  // namespace Engine
