#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace Tavrick::Sublevels {

/// The overload level's three words over the truck: over-filled, almost there, perfect. One
/// shows at a time: it pops in, stands, and fades out.
class OberloadTextHints : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _overloadLabel;
    Engine::Ref<Engine::Text> _almostThereLabel;
    Engine::Ref<Engine::Text> _prefectLabel;

    void HideAll();
    void ShowOverloaded(float duration);
    /// `callback` runs when the label has faded out, 2.5 × `duration` after the start.
    void ShowAlmostThere(float duration, std::function<void()> callback);
    void ShowPerfect(float duration, std::function<void()> callback);

    void Awake() override;
    void OnDestroy() override;

private:
    void TweenText(Engine::Text* label, float duration, std::function<void()> callback);

    Engine::Sequence _animation;
};

}  // namespace Tavrick::Sublevels
