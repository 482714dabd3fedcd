#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Renderer;
}

namespace Tavrick {

/// The highlight of a selectable object: a set of renderers shown while selected, tinted
/// through their material's colour correction. Starts deselected.
class Match3dSelection : public Engine::Behaviour {
public:
    /// Identifier of the material property "_ColorCorrection".
    static int ColorCorrection();

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    Engine::Ref<Engine::Transform> _snapPoint;
    Engine::Color _selectionColor = Engine::Color::white();
    /// Not used.
    Engine::Color _deselectColor = Engine::Color::white();

    Engine::Transform* SnapPoint() const { return _snapPoint.Get(); }
    bool IsSelected() const { return _isSelected; }
    Engine::Transform* Transform() const { return transform(); }

    void Select();
    void Deselect();
    void SetSelectionColor(Engine::Color color) { _selectionColor = color; }
    void SetColor(Engine::Color color);

    void Start() override { Deselect(); }

private:
    void ShowHighlight(bool shown);

    bool _isSelected = true;
};

}  // namespace Tavrick
