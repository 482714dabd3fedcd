#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Renderer;
}

namespace Tavrick::Debuging {

/// Whether developer objects show: a development build or the editor.
bool IsDebugBuild();
/// The primary pointer (the left mouse button or the first touch) went down in this frame.
bool PrimaryPointerPressed();
/// The primary pointer was released in this frame.
bool PrimaryPointerReleased();

/// Keeps its object active only in a development build or in the editor, from its creation on.
class EnableInDebugBuild : public Engine::Behaviour {
protected:
    void Awake() override;
};

/// Keeps its object active only in the editor (from the first frame).
class ActiveOnlyInEditor : public Engine::Behaviour {
protected:
    void Start() override;
};

/// Switches off the listed renderers and components at the first frame, in every build.
class ActiveOnlyInEditorList : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Renderer>> _hiddenRenderers;
    std::vector<Engine::Ref<Engine::Behaviour>> _hiddenBehaviors;

protected:
    void Start() override;
};

}  // namespace Tavrick::Debuging
