#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Material;
class Mesh;
class Sprite;

/// Base of everything drawn in the world. Holds one material per sub-mesh: shared materials
/// are assets many renderers use (not owned, read null once gone); `material()` gives this
/// renderer its own copy of a slot, owned by the renderer, so that changing it changes no
/// other object.
class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    /// This renderer's own copy of slot 0, made on first use (named "<name> (Instance)"); null
    /// when the slot is empty.
    Material* material();
    /// Same as SetSharedMaterial: the renderer draws with that material.
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    /// Own copies of every slot.
    std::vector<Material*> materials();

    /// Box around the drawn geometry in world space (axis aligned).
    virtual Bounds bounds() const;
    /// Box around the drawn geometry in the object's own space.
    virtual Bounds localBounds() const { return Bounds(); }
    /// Enabled and on an active object (headless, nothing is culled).
    bool isVisible() const { return isActiveAndEnabled(); }

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

private:
    Material* InstanceAt(size_t slot);
    struct Slot;
    std::vector<Slot> slots_;
};

/// Draws the mesh of the object's `MeshFilter`.
class MeshRenderer : public Renderer {
public:
    Bounds localBounds() const override;
};

/// Draws a mesh bent by bones; headless it is its mesh and bounds.
class SkinnedMeshRenderer : public Renderer {
public:
    Mesh* sharedMesh() const;
    void SetSharedMesh(Mesh* mesh);
    /// The box it is drawn within; follows the mesh until set.
    Bounds localBounds() const override;
    void SetLocalBounds(Bounds b);

private:
    Ref<Mesh> mesh_;
    Bounds bounds_;
    bool boundsSet_ = false;
};

/// Draws a sprite in the world. The sprite type lives with the UI toolkit; the renderer keeps
/// it as a handle that reads null once the sprite is gone.
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite() const { return spriteControl_ && spriteControl_->object ? sprite_ : nullptr; }
    template <class S>
    void SetSprite(S* s) {
        sprite_ = s;
        spriteControl_ = s ? s->Control() : nullptr;
    }

    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    /// Drawn size in world units, centred on the object.
    Vector2 size{1, 1};
    Bounds localBounds() const override { return Bounds(Vector3::zero(), Vector3(size.x, size.y, 0)); }

private:
    Sprite* sprite_ = nullptr;
    std::shared_ptr<detail::ObjectControl> spriteControl_;
};

}  // namespace Engine
