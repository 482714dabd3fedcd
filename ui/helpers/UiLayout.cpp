/*
 * Moves and resizes existing UI objects from a JSON asset. Trouble with the whole asset ends the
 * call before anything has moved, while a bad entry is logged and passed over so that the others
 * still apply.
 */
#include "ui/helpers/UiLayout.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Tavrick::UI {

namespace {

// A layout places a screen's few controls: more entries than this is not a layout.
constexpr size_t kMaxEntries = 256;

// A key that is absent or holds something other than a number, such as the string "330", gives the
// fallback.
float Number(const Engine::Json::Value& place, const char* key, float fallback) {
    auto it = place.find(key);
    return it != place.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

void ApplyLayout(Engine::GameObject& root, const std::string& name) {
    const std::string asset = "Layouts/" + name + ".json";
    const std::optional<std::string> text = Engine::Resources::ReadText(asset);
    if (!text) return;
    std::string error;
    const std::optional<Engine::Json::Value> layout = Engine::Json::Parse(*text, &error);
    // The error text comes from the parser, so it adds nothing to the message when the JSON parsed
    // but has the wrong shape or too many entries.
    if (!layout || !layout->is_object() || layout->size() > kMaxEntries) {
        Engine::Debug::LogError("UiLayout: " + asset + " is not a layout, ignored " + error);
        return;
    }
    for (auto it = layout->begin(); it != layout->end(); ++it) {
        Engine::Transform* found = root.transform()->Find(it.key());
        // The cast also gives null for an object with a plain transform, so that is reported like
        // a missing path.
        auto* rect = dynamic_cast<Engine::RectTransform*>(found);
        if (!rect || !it->is_object()) {
            Engine::Debug::LogError("UiLayout: " + asset + " places " + it.key() + ", which " + root.name +
                                    " does not hold");
            continue;
        }
        const Engine::Vector2 at = rect->anchoredPosition();
        // Current values serve as fallbacks: an entry of {"x": 330} moves the object sideways and
        // keeps its y, width and height.
        rect->SetAnchoredPosition({Number(*it, "x", at.x), Number(*it, "y", at.y)});
        const Engine::Vector2 size = rect->sizeDelta();
        rect->SetSizeDelta({Number(*it, "w", size.x), Number(*it, "h", size.y)});
    }
}

}  // namespace Tavrick::UI
