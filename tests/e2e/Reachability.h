#pragma once

// The check every screen of the game is put through: a tap at the centre of each active,
// interactable control must reach that control. A control may lie behind the popup on top or
// behind a full-screen layer (a screen over another); anything else in its way is a fault, as
// the meta room's progress bar was over the chest room's buttons.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/autoplay/Screen.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/states/MainUIStatesController.h"
#include "platform/FirebaseRemoteConfig.h"
#include "tests/e2e/InProcessGame.h"
#include "ui/popups/Popup.h"

namespace TavrickE2E {

inline bool IsUnder(const Engine::GameObject* object, const Engine::GameObject* ancestor) {
    for (const Engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// The object at `path` under `root`; null when either is missing.
inline Engine::GameObject* ChildAt(Engine::GameObject* root, std::string_view path) {
    Engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A layer over the whole screen: a screen or panel shown over another one.
inline bool CoversTheScreen(const Engine::GameObject& object) {
    auto* rect = dynamic_cast<const Engine::RectTransform*>(object.transform());
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    return corners[0].x <= 1 && corners[0].y <= 1 &&
           corners[2].x >= static_cast<float>(Engine::Screen::width) - 1 &&
           corners[2].y >= static_cast<float>(Engine::Screen::height) - 1;
}

// A mark on a button (the advertisement sign beside a caption): its graphic takes no taps and
// the button it sits on takes them for it, so it is no control of its own.
// A screen or popup over the control: the cover stands on a canvas of its own that spans the
// screen, and the control is not on it.
inline bool IsBehindAnotherCanvas(const Engine::GameObject* own, const Engine::GameObject& cover) {
    for (const Engine::Transform* t = cover.transform(); t; t = t->parent()) {
        const Engine::GameObject* layer = t->gameObject();
        if (layer->GetComponent<Engine::Canvas>() && CoversTheScreen(*layer)) return !IsUnder(own, layer);
    }
    return false;
}

// The centre of a control a player's finger cannot reach: off the screen.
inline bool IsOffTheScreen(Engine::Vector2 center) {
    return center.x < 0 || center.y < 0 || center.x > static_cast<float>(Engine::Screen::width) ||
           center.y > static_cast<float>(Engine::Screen::height);
}

inline bool IsMarkOnAButton(const Engine::GameObject& object) {
    for (const Engine::Graphic* graphic : object.GetComponents<Engine::Graphic>())
        if (graphic->raycastTarget) return false;
    for (const Engine::Transform* t = object.transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Engine::Selectable>()) return true;
    return false;
}

class ReachabilityTest : public InProcessGame {
protected:
    void SetUp() override {
        InProcessGame::SetUp();
        // The bundled values, as an offline run serves them.
        Platform::FirebaseRemoteConfig::SetFetchUrl("");
    }

    Tavrick::IPopupsManager* Popups() const {
        return Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>(true);
    }

    /// Where the player is: the level screen's state, the popup on top, an open meta room.
    std::string Where() const {
        std::string where = "scene " + std::to_string(Engine::SceneManager::GetActiveScene().buildIndex());
        if (auto* states = Engine::FindObjectOfType<Tavrick::UI::States::MainUIStatesController>())
            where += " " + Tavrick::EnumToString(states->CurrentState());
        if (auto* popups = Popups())
            if (Tavrick::UI::Popup* top = popups->GetCurrentPopup())
                where += " popup " + Tavrick::EnumToString(top->GetPopupUniqueID());
        return where;
    }

    /// Notes every control a tap cannot reach on the screen as it stands now; `screen` names
    /// what the level state and the popup on top do not tell (a shop page, say).
    void Look(const std::string& screen = {}) {
        Tavrick::UI::Popup* top = Popups() ? Popups()->GetCurrentPopup() : nullptr;
        const std::string where = screen.empty() ? Where() : Where() + " " + screen;
        screens.insert(where);
        for (const Tavrick::Autoplay::ActiveControl& control : Tavrick::Autoplay::ActiveControls()) {
            if (IsOffTheScreen(control.button.center))
                faults.insert(where + ": " + control.button.name + " \"" + control.button.label +
                              "\" lies off the screen");
            if (control.coveredBy.empty()) continue;
            const Engine::GameObject* own =
                control.button.control ? control.button.control->gameObject() : nullptr;
            const Engine::GameObject* cover = control.cover.Get();
            if (own && IsMarkOnAButton(*own)) continue;
            if (top && cover && IsUnder(cover, top->gameObject()) && !IsUnder(own, top->gameObject()))
                continue;
            if (cover && (CoversTheScreen(*cover) || IsBehindAnotherCanvas(own, *cover))) continue;
            faults.insert(where + ": " + control.button.name + " \"" + control.button.label +
                          "\" lies under " + control.coveredBy);
        }
    }

    std::string Faults() const {
        std::string out;
        for (const std::string& f : faults) out += "  " + f + "\n";
        return out;
    }

    std::set<std::string> screens;
    std::set<std::string> faults;
};

}  // namespace TavrickE2E
