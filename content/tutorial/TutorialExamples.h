#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "framework/services/InjectService.h"

namespace Engine {
class Graphic;
class MeshRenderer;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace Tavrick::Tutorial {

class ITutorialManager;

/// For scenes that try the framework out: runs two tutorials in a row and shows the started
/// steps.
class TutorialExampleGameController : public Engine::Behaviour {
public:
    std::string _firstTutorId;
    std::string _secondTutorId;
    Engine::Ref<Engine::Text> _label;

    /// Wired to the end of loading.
    void OnLoaderComplete();
    void SkipTutorial();

private:
    ITutorialManager* Manager() const;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::Tutorial

namespace Tavrick::Tutorial::Cheats {

/// Skips every tutorial, at its first frame when asked or on `Skip`.
class SkipTutorialsCheat : public Engine::Behaviour, public Injectable {
public:
    bool _skipOnStart = false;
    void Skip();

protected:
    void Awake() override;
    void Start() override;

private:
    InjectService<ITutorialManager> _tutorialManager{this};
};

}  // namespace Tavrick::Tutorial::Cheats

namespace Tavrick::Tutorial::Scripts {

/// A click target that shows one colour while pressed and another otherwise.
class TestClicker : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    Engine::Ref<Engine::MeshRenderer> _renderer;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Ref<Engine::Graphic> _graphic;
    Engine::Color _upColor = Engine::Color::white();
    Engine::Color _downColor{0.5f, 0.5f, 0.5f, 1.0f};

    void OnPointerDown(Engine::PointerEventData& eventData) override { Show(_downColor); }
    void OnPointerUp(Engine::PointerEventData& eventData) override { Show(_upColor); }

protected:
    void Start() override { Show(_upColor); }

private:
    void Show(Engine::Color color);
};

}  // namespace Tavrick::Tutorial::Scripts
