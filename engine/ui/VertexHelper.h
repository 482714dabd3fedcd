#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// One vertex of a UI mesh.
struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv0;
};

/// Collects the vertices and triangles a graphic generates for its mesh.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddVert(Vector3 position, Color color, Vector2 uv0) { vertices_.push_back({position, color, uv0}); }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    /// Reads vertex `i` into `v`; an index out of range leaves `v` as it was.
    void PopulateUIVertex(UIVertex& v, int i) const {
        if (i >= 0 && i < currentVertCount()) v = vertices_[i];
    }
    void SetUIVertex(const UIVertex& v, int i) {
        if (i >= 0 && i < currentVertCount()) vertices_[i] = v;
    }

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
