#pragma once

namespace Engine {

class Material;

/// Scene-wide render state: the sky material the cameras clear to. The sky is not owned; it
/// reads null once its material is destroyed, and an engine reset clears it.
class RenderSettings {
public:
    static Material* skybox();
    static void SetSkybox(Material* material);
};

}  // namespace Engine
