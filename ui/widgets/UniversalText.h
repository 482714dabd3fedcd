#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Text;
class TextMesh;
class TextMeshUI;
}  // namespace Engine

namespace Tavrick::UI {

/// The one text setter: drives whichever text component its object carries, in a fixed order
/// of preference (toolkit text, 3D text mesh, text-mesh renderer's UI text). Callers format
/// their numbers themselves before writing.
class UniversalText : public Engine::Behaviour {
public:
    std::string text();
    void SetText(const std::string& value);
    /// Magenta when the object has no text component.
    Engine::Color color();
    void SetColor(Engine::Color value);

    Engine::Ref<Engine::Text> _textUI;
    Engine::Ref<Engine::TextMesh> _textMesh;
    Engine::Ref<Engine::TextMeshUI> _textPro;

protected:
    void Awake() override { Lookup(); }

private:
    void Lookup();
    void WarnMissing() const;
    bool _inited = false;
};

}  // namespace Tavrick::UI
