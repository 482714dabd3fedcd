#pragma once

// A roulette strip as the level-complete screen holds it: a 500-wide window, a strip of
// 100-wide cards laid out in a row, the marker at the window's centre (over card 2 at the
// start of the lap). For the tests and the benchmarks (no test framework in here).

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/complete/RouletteElement.h"
#include "game/levels/complete/RouletteScript.h"
#include "ui/helpers/UiPrefabs.h"

namespace CompleteTest {

using Tavrick::Game::Roulette::ElementModel;
using Tavrick::Game::Roulette::ElementType;
using Tavrick::Game::Roulette::RouletteElement;
using Tavrick::Game::Roulette::RouletteScript;

inline std::unique_ptr<Engine::Prefab> MakeCardPrefab() {
    return Tavrick::UI::MakeUiPrefab("RouletteCard", [](Engine::GameObject& root) {
        auto* card = root.AddComponent<RouletteElement>();
        Engine::GameObject* label = Tavrick::UI::UiChild("Amount", root.transform());
        card->text = label->AddComponent<Engine::Text>();
    });
}

/// Builds the strip (inactive until its fields are set, as scene data is) under `parent`.
inline RouletteScript* MakeRoulette(Engine::Prefab* card, Engine::Transform* parent = nullptr, float markerX = 0.0f) {
    Engine::GameObject* root = Engine::GameObject::Create<Engine::RectTransform>("Roulette", parent);
    root->SetActive(false);
    static_cast<Engine::RectTransform*>(root->transform())->SetSizeDelta({500, 100});
    Engine::GameObject* strip = Engine::GameObject::Create<Engine::RectTransform>("Strip", root->transform());
    auto* stripRect = static_cast<Engine::RectTransform*>(strip->transform());
    stripRect->SetAnchorMin({0, 0});
    stripRect->SetAnchorMax({1, 1});
    stripRect->SetSizeDelta({0, 0});
    auto* row = strip->AddComponent<Engine::HorizontalLayoutGroup>();
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    Engine::GameObject* marker = Engine::GameObject::Create<Engine::RectTransform>("Marker", root->transform());
    static_cast<Engine::RectTransform*>(marker->transform())->SetAnchoredPosition({markerX, 0});
    auto* roulette = root->AddComponent<RouletteScript>();
    roulette->Amounts = {10, 20, 30};
    roulette->ElementPref = card;
    roulette->rectTransform = stripRect;
    roulette->StopPoint = marker->transform();
    return roulette;
}

}  // namespace CompleteTest
