/*
 * Checks and stores triangle lists per sub-mesh, boxes the vertices, and gives a mesh filter its
 * own copy of a mesh. Indices are checked against the vertices present at the time of the call, so
 * the vertices must be filled in first. The box does not follow changes to the vertices;
 * RecalculateBounds has to be called after them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

Mesh::Mesh(const Mesh& source)
    : Object(),
      vertices(source.vertices),
      normals(source.normals),
      uv(source.uv),
      colors(source.colors),
      bounds(source.bounds),
      submeshes_(source.submeshes_) {
    name = source.name;
}

void Mesh::SetSubMeshCount(int count) { submeshes_.resize(static_cast<size_t>(std::max(count, 0))); }

// All sub-meshes index the same vertex list, so their indices are joined without an offset.
std::vector<int> Mesh::triangles() const {
    std::vector<int> out;
    for (const auto& s : submeshes_) out.insert(out.end(), s.begin(), s.end());
    return out;
}

// If the new list is refused, the mesh is left with no sub-meshes, not with its former ones.
void Mesh::SetTriangles(std::vector<int> indices) {
    submeshes_.clear();
    if (!SetTriangles(std::move(indices), 0)) submeshes_.clear();
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    static const std::vector<int> empty;
    return submesh >= 0 && submesh < subMeshCount() ? submeshes_[submesh] : empty;
}

// All checks come before any change, so a refused call leaves the sub-meshes as they were. Setting
// sub-mesh 2 on a mesh that has one grows the list to three and leaves sub-mesh 1 empty.
bool Mesh::SetTriangles(std::vector<int> indices, int submesh) {
    if (submesh < 0) {
        Debug::LogError("Mesh.SetTriangles: negative sub-mesh index on '" + name + "'", this);
        return false;
    }
    if (indices.size() % 3 != 0) {
        Debug::LogError("Mesh.SetTriangles: " + std::to_string(indices.size()) +
                            " indices do not make whole triangles on '" + name + "'",
                        this);
        return false;
    }
    for (int i : indices) {
        if (i < 0 || i >= static_cast<int>(vertices.size())) {
            Debug::LogError("Mesh.SetTriangles: index " + std::to_string(i) + " is out of bounds on '" + name + "'",
                            this);
            return false;
        }
    }
    if (submesh >= subMeshCount()) submeshes_.resize(submesh + 1);
    submeshes_[submesh] = std::move(indices);
    return true;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Bounds b(vertices[0], Vector3::zero());
    for (const Vector3& v : vertices) b.Encapsulate(v);
    bounds = b;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    submeshes_.clear();
    bounds = Bounds();
}

Mesh* MeshFilter::mesh() {
    Mesh* shared = shared_.Get();
    if (!shared) return nullptr;
    // After the first call shared_ points at the copy, so later calls return it again. Once
    // SetSharedMesh picks another mesh, the next call makes a new copy and destroys the old one,
    // along with any pointer to it.
    if (instance_ && shared == instance_.get()) return instance_.get();
    instance_ = std::make_unique<Mesh>(*shared);
    instance_->name = shared->name + " Instance";
    shared_ = instance_.get();
    return instance_.get();
}

}  // namespace Engine
