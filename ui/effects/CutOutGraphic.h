#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class RectTransform;
}

namespace Tavrick::Components {

/// A full-screen shade with one rectangular hole that follows its child "Mask": touches inside
/// the hole reach the controls beneath, all others are stopped by the shade.
class CutOutGraphic : public Engine::Graphic, public Engine::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) const override;
    Engine::RectTransform* Mask() const;

protected:
    void Awake() override;
    void Update() override;
    void OnPopulateMesh(Engine::VertexHelper& vh) override;

private:
    mutable Engine::Ref<Engine::RectTransform> _mask;
    Engine::Vector3 lastPos;
    Engine::Vector3 lastSize{1, 1, 1};
};

}  // namespace Tavrick::Components
