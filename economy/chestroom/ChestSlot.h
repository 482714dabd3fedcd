#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Image;
class Prefab;
class RectTransform;
}  // namespace Engine

namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::ChestRoom {

/// One chest of the chest-room screen: the closed chest, and once opened the prize in its place.
class ChestSlot : public Engine::Behaviour {
public:
    bool IsShowed() const { return _isShowed; }
    Engine::RectTransform* PrizeSlot() const { return _prizeSlot.Get(); }
    Engine::GameObject* Prize() const { return _prize.Get(); }

    /// Hides the chest and shows a copy of `prizeTemplate` (none: no picture) in the prize slot,
    /// sized to it, with `countLabel` when it is not empty. Answers the copy.
    Engine::GameObject* ShowPrize(const Engine::Prefab* prizeTemplate, const std::string& countLabel);
    /// Back to a closed chest; the opened mark stays (each visit uses a new screen).
    void Clear();

    Engine::Ref<Engine::Image> _chestIcon;
    Engine::Ref<Engine::RectTransform> _prizeSlot;
    Engine::Ref<UI::UniversalText> _countLabel;
    bool _isShowed = false;
    Engine::Ref<Engine::GameObject> _prize;

protected:
    void Awake() override;
};

}  // namespace Tavrick::ChestRoom
