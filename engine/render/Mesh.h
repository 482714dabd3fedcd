#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

/// Geometry: vertices with optional normals, texture coordinates and colours, and one list of
/// triangle indices per sub-mesh (one sub-mesh per material of a renderer).
class Mesh : public Object {
public:
    Mesh() = default;
    /// A copy of another mesh's data, under the same name.
    Mesh(const Mesh& source);
    Mesh& operator=(const Mesh&) = delete;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    /// Box around the vertices in the mesh's own space; `RecalculateBounds` sets it.
    Bounds bounds;

    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    /// Grows with empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);
    /// Every sub-mesh's indices, one after another.
    std::vector<int> triangles() const;
    /// Replaces all sub-meshes by one.
    void SetTriangles(std::vector<int> indices);
    const std::vector<int>& GetTriangles(int submesh) const;
    /// Indices outside the vertex list or a count that is not a multiple of 3 are refused with
    /// an error line; a sub-mesh index past the end grows the list.
    bool SetTriangles(std::vector<int> indices, int submesh);
    void RecalculateBounds();
    void Clear();

private:
    std::vector<std::vector<int>> submeshes_;
};

/// Gives a mesh renderer its geometry.
class MeshFilter : public Component {
public:
    /// The shared mesh; not owned, reads null once the mesh is gone.
    Mesh* sharedMesh() const { return shared_.Get(); }
    void SetSharedMesh(Mesh* mesh) { shared_ = mesh; }
    /// This filter's own copy of the shared mesh, made on first use (changing it changes no
    /// other object); null without a shared mesh.
    Mesh* mesh();
    void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

private:
    Ref<Mesh> shared_;
    std::unique_ptr<Mesh> instance_;
};

}  // namespace Engine
