/*
 * Forwards text and colour reads and writes to one of three text components. The accessors run
 * Lookup first, so they also work before Awake, and then use the first reference that is set.
 * Without a component, reads return a default silently while writes log a warning.
 */
#include "ui/widgets/UniversalText.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Tavrick::UI {

void UniversalText::Lookup() {
    if (_inited) return;
    // Fields set by the template stay; only empty ones are looked up on the object.
    if (!_textUI) _textUI = GetComponent<Engine::Text>();
    if (!_textMesh) _textMesh = GetComponent<Engine::TextMesh>();
    if (!_textPro) _textPro = GetComponent<Engine::TextMeshUI>();
    // Set even when nothing was found, so a text component added to the object later is not looked
    // up.
    _inited = true;
}

void UniversalText::WarnMissing() const {
    Engine::Debug::LogWarning("UniversalText : no any text component found on object: " + gameObject()->name,
                              gameObject());
}

std::string UniversalText::text() {
    Lookup();
    if (auto* t = _textUI.Get()) return t->text();
    if (auto* t = _textMesh.Get()) return t->text;
    if (auto* t = _textPro.Get()) return t->text();
    return "";
}

void UniversalText::SetText(const std::string& value) {
    Lookup();
    // Just the first match is written: with both _textUI and _textPro set, _textPro keeps its old
    // text.
    if (auto* t = _textUI.Get()) t->SetText(value);
    else if (auto* t = _textMesh.Get()) t->text = value;
    else if (auto* t = _textPro.Get()) t->SetText(value);
    else WarnMissing();
}

Engine::Color UniversalText::color() {
    Lookup();
    if (auto* t = _textUI.Get()) return t->color();
    if (auto* t = _textMesh.Get()) return t->color;
    if (auto* t = _textPro.Get()) return t->color();
    return {1, 0, 1, 1};
}

void UniversalText::SetColor(Engine::Color value) {
    Lookup();
    if (auto* t = _textUI.Get()) t->SetColor(value);
    else if (auto* t = _textMesh.Get()) t->color = value;
    else if (auto* t = _textPro.Get()) t->SetColor(value);
    else WarnMissing();
}

}  // namespace Tavrick::UI
