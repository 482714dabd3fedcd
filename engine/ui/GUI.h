#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

/// How an immediate-mode label is drawn.
struct GUIStyle {
    int fontSize = 0;  // 0: the default size
    bool bold = false;
};

/// The immediate-mode GUI step: once a frame, at the draw phase, every subscriber of `OnGUI`
/// draws its labels anew. Nothing is drawn headless; the labels of the last step are kept so a
/// test can read them.
class GUI {
public:
    struct Label {
        Rect position;
        std::string text;
        GUIStyle style;
    };

    /// Raised at every frame's GUI step, after the previous step's labels were dropped.
    static Event<>& OnGUI();
    /// Draws a label in this step (outside a step it lands in the next one's list).
    static void DrawLabel(Rect position, const std::string& text, const GUIStyle& style = {});
    /// The labels drawn in the last step, in drawing order.
    static const std::vector<Label>& Labels();
};

}  // namespace Engine
