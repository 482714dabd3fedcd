/*
 * Manages the material slots of renderers and computes their bounding boxes. A slot pairs the
 * material drawn with an owned copy: the shared calls touch only the former, while material() and
 * materials() go through InstanceAt, which makes the copy and puts it in the slot. World bounds
 * take the virtual localBounds() through the object's transform.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

struct Renderer::Slot {
    Ref<Material> material;
    std::unique_ptr<Material> instance;  // this renderer's copy, when one was made
};

// Defined here because the header only declares Slot, and destroying the slot vector needs its
// full type.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const { return slots_.empty() ? nullptr : slots_[0].material.Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (slots_.empty()) slots_.resize(1);
    slots_[0].material = material;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(slots_.size());
    for (const Slot& s : slots_) out.push_back(s.material.Get());
    return out;
}

// Shrinking the list destroys the own copies of the dropped slots.
void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    // Own copies stay with their slot so that a caller still holding one keeps a live object.
    slots_.resize(materials.size());
    for (size_t i = 0; i < materials.size(); ++i) slots_[i].material = materials[i];
}

Material* Renderer::InstanceAt(size_t slot) {
    Slot& s = slots_[slot];
    Material* current = s.material.Get();
    if (!current) return nullptr;
    if (s.instance && current == s.instance.get()) return current;
    auto copy = std::make_unique<Material>(*current);
    copy->name = current->name + " (Instance)";
    // Destroys a copy made from an earlier material, so pointers to that one end here.
    s.instance = std::move(copy);
    s.material = s.instance.get();
    return s.instance.get();
}

Material* Renderer::material() { return slots_.empty() ? nullptr : InstanceAt(0); }

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) out.push_back(InstanceAt(i));
    return out;
}

Bounds Renderer::bounds() const {
    Bounds local = localBounds();
    const Transform* t = transform();
    Vector3 c = local.center, e = local.extents;
    Bounds world(t->TransformPoint(c), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 gives +x, -y, +z. Under rotation any of the eight
        // corners can be the outermost, so each one counts.
        Vector3 corner{c.x + ((i & 1) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y), c.z + ((i & 4) ? e.z : -e.z)};
        world.Encapsulate(t->TransformPoint(corner));
    }
    return world;
}

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    return mesh ? mesh->bounds : Bounds();
}

Mesh* SkinnedMeshRenderer::sharedMesh() const { return mesh_.Get(); }
void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }

Bounds SkinnedMeshRenderer::localBounds() const {
    // A box set by hand wins, even after the mesh changes.
    if (boundsSet_) return bounds_;
    const Mesh* mesh = mesh_.Get();
    return mesh ? mesh->bounds : Bounds();
}

void SkinnedMeshRenderer::SetLocalBounds(Bounds b) {
    bounds_ = b;
    boundsSet_ = true;
}

}  // namespace Engine
