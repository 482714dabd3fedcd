/*
 * Mirrors mesh vertices in place and reverses the triangle winding when needed. Awake fetches the
 * mesh, and both flips do nothing without one.
 */
#include "framework/helpers/FlipMeshHelper.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace Tavrick::Helplers {

void FlipMeshHelper::Awake() {
    if (auto* filter = GetComponent<Engine::MeshFilter>()) _mesh = filter->mesh();
}

void FlipMeshHelper::Flip() {
    if (!_mesh) return;
    for (auto& v : _mesh->vertices) {
        if (flipX) v.x = -v.x;
        if (flipY) v.y = -v.y;
        if (flipZ) v.z = -v.z;
    }
    // Mirroring two axes equals a rotation and keeps the winding; one or three axes reverse it.
    if ((static_cast<int>(flipX) + static_cast<int>(flipY) + static_cast<int>(flipZ)) % 2 == 1) FlipNormals();
}

void FlipMeshHelper::FlipNormals() {
    if (!_mesh) return;
    for (int submesh = 0; submesh < _mesh->subMeshCount(); ++submesh) {
        std::vector<int> triangles = _mesh->GetTriangles(submesh);
        // Indexes 0, 1, 2 become 2, 1, 0; the bound on i + 2 leaves an incomplete last triple
        // alone.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 2]);
        (void)_mesh->SetTriangles(std::move(triangles), submesh);
    }
}

}  // namespace Tavrick::Helplers
