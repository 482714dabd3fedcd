/*
 * Turns the player's entry into a child trigger into a checkpoint id for listeners. Awake numbers
 * the triggers through their object names, OnEnable subscribes to each, and OnTriggered drops that
 * one subscription and reads the id back from the name. _triggers and _listeners are matched by
 * index.
 */
#include "game/levels/main/LevelCheckPoints.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/helpers/TriggerHelper.h"
#include "game/levels/data/GameConstants.h"

namespace Tavrick::Game::Levels::FireQuench {

void LevelCheckPoints::Awake() {
    _triggers.clear();
    int index = 0;
    for (Tavrick::Helpers::TriggerHelper* trigger : GetComponentsInChildren<Tavrick::Helpers::TriggerHelper>(false)) {
        // The name carries the id: the third trigger becomes "3", which OnTriggered parses back.
        trigger->gameObject()->name = std::to_string(++index);
        trigger->checkTag = GameConstants::PlayerTag;
        _triggers.emplace_back(trigger);
    }
}

void LevelCheckPoints::OnEnable() {
    _listeners.clear();
    for (auto& ref : _triggers) {
        Tavrick::Helpers::TriggerHelper* trigger = ref.Get();
        if (!trigger) {
            // An empty token keeps the later listeners at the same index as their triggers.
            _listeners.emplace_back();
            continue;
        }
        _listeners.push_back(trigger->OnEnter.Subscribe(
            [this](Engine::GameObject* other, Engine::GameObject* own) { OnTriggered(other, own); }));
    }
}

void LevelCheckPoints::OnDisable() { _listeners.clear(); }

void LevelCheckPoints::OnTriggered(Engine::GameObject*, Engine::GameObject* trigger) {
    if (!trigger) return;
    // The checkpoint counts once until the next enabling.
    for (size_t i = 0; i < _triggers.size() && i < _listeners.size(); ++i)
        if (Tavrick::Helpers::TriggerHelper* t = _triggers[i].Get(); t && t->gameObject() == trigger) _listeners[i].Reset();
    const std::string& name = trigger->name;
    int id = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a number: "3" passes, "3a" is ignored.
    if (error != std::errc() || end != name.data() + name.size()) return;
    OnCheckPointTriggered.Invoke(id);
}

}  // namespace Tavrick::Game::Levels::FireQuench
