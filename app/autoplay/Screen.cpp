/*
 * Answers what a player could see and press at this moment. One walk over the scene keeps the
 * active, interactable controls and their centres, and a raycast at the centre then tells whether
 * something else lies over them. The button searches are built on that list and compare whole
 * labels or object names without regard to case. Text and number queries skip the raycast, so they
 * also find text behind a panel. Nothing is kept between calls: each query searches the scene
 * afresh, and its result describes only the moment of the call.
 */
#include "app/autoplay/Screen.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Tavrick::Autoplay {

namespace {

// The size check comes first because std::equal reads as many characters from b as a has. The
// casts matter too: tolower is undefined for a negative char, which a non-ASCII byte can be.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The text a label shows, or none when it is hidden.
template <class T>
const std::string* Shown(const T* text) {
    return text && text->isActiveAndEnabled() && !text->text().empty() ? &text->text() : nullptr;
}

// Texts come before TextMeshUI labels, joined by single spaces. A button showing "Claim" and "50"
// in two texts is labelled "Claim 50", which a search for "Claim" matches only through the
// object's name.
std::string LabelOf(const Engine::GameObject& object) {
    std::string label;
    auto add = [&](const std::string* text) {
        if (!text) return;
        if (!label.empty()) label += ' ';
        label += *text;
    };
    for (const Engine::Text* text : object.GetComponentsInChildren<Engine::Text>()) add(Shown(text));
    for (const Engine::TextMeshUI* text : object.GetComponentsInChildren<Engine::TextMeshUI>()) add(Shown(text));
    return label;
}

// The walk starts at the object itself, so an object counts as being under its own name.
bool Under(const Engine::GameObject& object, std::string_view ancestor) {
    for (const Engine::Transform* t = object.transform(); t; t = t->parent())
        if (t->gameObject()->name == ancestor) return true;
    return false;
}

// The hit at the centre must belong to the object itself (or its children): a control behind
// a panel is not there for the player.
bool OnTop(const Engine::GameObject& object, Engine::Vector2 center) {
    Engine::RaycastResult hit = Engine::EventSystem::current().Raycast(center);
    // Climbs from whatever was hit, since that may be a label or icon inside the control. A
    // raycast that hits nothing gives false.
    for (const Engine::Transform* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &object) return true;
    return false;
}

bool OnTop(const Engine::Selectable& control, Engine::Vector2 center) { return OnTop(*control.gameObject(), center); }

std::optional<Engine::Vector2> CenterOf(const Engine::GameObject& object) {
    auto* rect = dynamic_cast<const Engine::RectTransform*>(object.transform());
    if (!rect) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their mean is the middle wherever the pivot
    // lies. The result is used directly as a screen point.
    return Engine::Vector2{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// Calls `visit` with every active, interactable control on screen and its centre, in hierarchy order.
template <typename Visit>
void ForEachActiveControl(Visit&& visit) {
    Engine::ForEachGameObject(
        [&](Engine::GameObject& object) {
            if (!object.activeInHierarchy()) return;
            auto* control = object.GetComponent<Engine::Selectable>();
            // A control under a canvas group that takes no input is not there for the player.
            if (!control || !control->isActiveAndEnabled() || !control->IsInteractable()) return;
            if (const std::optional<Engine::Vector2> center = CenterOf(object)) visit(*control, object, *center);
        },
        false);
}

}  // namespace

std::vector<VisibleButton> VisibleButtons() {
    std::vector<VisibleButton> out;
    ForEachActiveControl([&](Engine::Selectable& control, Engine::GameObject& object, Engine::Vector2 center) {
        if (OnTop(control, center)) out.push_back({&control, object.name, LabelOf(object), center});
    });
    return out;
}

// Unlike VisibleButtons, covered controls stay in the list, with the object found over their
// centre. For an uncovered control coveredBy stays empty; "nothing" means the raycast hit no
// object at all.
std::vector<ActiveControl> ActiveControls() {
    std::vector<ActiveControl> out;
    ForEachActiveControl([&](Engine::Selectable& control, Engine::GameObject& object, Engine::Vector2 center) {
        ActiveControl shown{{&control, object.name, LabelOf(object), center}, {}, {}};
        if (!OnTop(control, center)) {
            Engine::RaycastResult hit = Engine::EventSystem::current().Raycast(center);
            shown.coveredBy = hit.gameObject ? hit.gameObject->name : "nothing";
            shown.cover = hit.gameObject;
        }
        out.push_back(std::move(shown));
    });
    return out;
}

// With several matches the first in hierarchy order wins.
std::optional<VisibleButton> FindButton(std::string_view text) {
    for (VisibleButton& button : VisibleButtons())
        if (SameText(button.label, text) || SameText(button.name, text)) return button;
    return std::nullopt;
}

std::optional<VisibleButton> FindButtonUnder(std::string_view ancestor, std::string_view text) {
    for (VisibleButton& button : VisibleButtons()) {
        Engine::Selectable* control = button.control.Get();
        // The handle is checked before use, as the control is needed to climb to its ancestors.
        if (!control || !Under(*control->gameObject(), ancestor)) continue;
        if (SameText(button.label, text) || SameText(button.name, text)) return button;
    }
    return std::nullopt;
}

// Needs no Selectable, so it also serves plain objects; whether a control accepts input is not
// checked here.
std::optional<Engine::Vector2> TapPoint(const Engine::GameObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    const std::optional<Engine::Vector2> center = CenterOf(object);
    if (!center || !OnTop(object, *center)) return std::nullopt;
    return center;
}

bool IsTextShown(std::string_view text) {
    bool shown = false;
    Engine::ForEachGameObject(
        [&](Engine::GameObject& object) {
            // The walk goes on after a match; this test just makes the remaining visits cheap.
            if (shown || !object.activeInHierarchy()) return;
            const std::string* a = Shown(object.GetComponent<Engine::Text>());
            const std::string* b = Shown(object.GetComponent<Engine::TextMeshUI>());
            if ((a && SameText(*a, text)) || (b && SameText(*b, text))) shown = true;
        },
        false);
    return shown;
}

// Joins all digits of the label and ignores the rest: "1,250" reads 1250, but "3/5" reads 35 and a
// minus sign is lost. An object without digits is passed over for the next one of that name.
std::optional<int> ShownNumber(std::string_view name) {
    std::optional<int> number;
    Engine::ForEachGameObject(
        [&](Engine::GameObject& object) {
            if (number || !object.activeInHierarchy() || object.name != name) return;
            long long value = 0;
            bool digits = false;
            for (char c : LabelOf(object)) {
                if (c < '0' || c > '9') continue;
                digits = true;
                // Capping at each step keeps the next multiplication within long long and the
                // final cast within int.
                value = std::min<long long>(value * 10 + (c - '0'), 1000000000);
            }
            if (digits) number = static_cast<int>(value);
        },
        false);
    return number;
}

// Returns 0 when no level is shown, which callers must tell apart from a real number.
int ShownLevel() {
    for (Engine::Text* text : Engine::FindObjectsOfType<Engine::Text>()) {
        const std::string& s = text->text();
        if (!text->isActiveAndEnabled() || !s.starts_with("LEVEL ")) continue;
        int n = 0;
        // Parsing starts after the six characters of "LEVEL " and must use up the rest: "LEVEL 12"
        // gives 12, while "LEVEL FAILED" is passed over.
        auto [end, error] = std::from_chars(s.data() + 6, s.data() + s.size(), n);
        if (error == std::errc() && end == s.data() + s.size()) return n;
    }
    return 0;
}

bool ScreenPoint(const Engine::Camera& camera, Engine::Vector3 world, Engine::Vector2& screen) {
    const Engine::Vector3 p = camera.WorldToScreenPoint(world);
    // Written even when the result is false, so callers must check the result before using the
    // point.
    screen = {p.x, p.y};
    // The depth test is needed because a point behind the camera can still project inside the
    // screen's bounds.
    return p.z > 0.01f && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Engine::Screen::width) &&
           p.y <= static_cast<float>(Engine::Screen::height);
}

Engine::Camera* CameraShowing(Engine::Vector3 world) {
    const std::vector<Engine::Camera*> cameras = Engine::Camera::allCameras();
    // Goes from the back, so the last listed camera wins when several have the point in view.
    // Objects standing in between are not considered.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Engine::Vector2 screen;
        if (ScreenPoint(**it, world, screen)) return *it;
    }
    return nullptr;
}

bool IsOnTop(const Engine::GameObject& object, Engine::Vector2 screen) {
    Engine::RaycastResult hit = Engine::EventSystem::current().Raycast(screen);
    for (const Engine::Transform* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &object) return true;
    return false;
}

}  // namespace Tavrick::Autoplay
