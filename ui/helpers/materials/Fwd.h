#pragma once

// Forward declarations of the engine types that the material helpers' headers only name.
namespace Engine {
class Image;
class Material;
class MeshFilter;
}  // namespace Engine
