/*
 * Keeps a label in step with a slider, rebuilding the text from a stored caption.
 */
#include "ui/widgets/SliderText.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void SliderText::Start() {
    slider = GetComponent<Engine::Slider>();
    for (const auto& child : gameObject()->Children())
        if (auto* t = child->GetComponentInChildren<Engine::Text>(true)) {
            text = t;
            break;
        }
    // Taken once before Update overwrites the label: "Volume" at 0.5 becomes "Volume:0.5", and the
    // caption stays "Volume".
    if (text) content = text->text();
}

void SliderText::Update() {
    if (!slider || !text) return;
    std::ostringstream value;
    value << slider->value();
    text->SetText(content + ":" + value.str());
}
