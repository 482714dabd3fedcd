/*
 * Small drivers for trying tutorials out: one chains two tutorials through the manager's events,
 * one skips them all, and one recolours an object under the pointer. The first two do nothing when
 * no manager is available.
 */
#include "content/tutorial/TutorialExamples.h"

#include "content/tutorial/TutorialManager.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Tutorial {

ITutorialManager* TutorialExampleGameController::Manager() const { return ServiceLocator::Get<ITutorialManager>(); }

void TutorialExampleGameController::OnLoaderComplete() {
    ITutorialManager* manager = Manager();
    if (!manager) return;
    // Drops the handlers of an earlier call, so that a repeated call does not handle each event
    // twice.
    _subscriptions.Clear();
    _subscriptions += manager->OnTutorialStepStarted().Subscribe([this](const std::string& tutorId, const std::string&) {
        if (_label) _label->SetText(tutorId);
    });
    _subscriptions += manager->OnTutorialComplete().Subscribe([this](const std::string&) {
        ITutorialManager* m = Manager();
        // The completion of the second tutorial arrives here too; it is recorded by then, so the
        // check ends the chain.
        if (m && !m->IsTutorialComplete(_secondTutorId)) m->StartTutorial(_secondTutorId);
    });
    // Comes after subscribing, because a disabled tutorial completes inside `StartTutorial`
    // itself.
    if (!manager->IsTutorialComplete(_firstTutorId)) manager->StartTutorial(_firstTutorId);
}

void TutorialExampleGameController::SkipTutorial() {
    if (ITutorialManager* manager = Manager()) manager->SkipAllTutorials();
}

}  // namespace Tavrick::Tutorial

namespace Tavrick::Tutorial::Cheats {

void SkipTutorialsCheat::Awake() { ServiceLocator::ResolveServicesInComponent(this); }

void SkipTutorialsCheat::Start() {
    if (_skipOnStart) Skip();
}

void SkipTutorialsCheat::Skip() {
    if (_tutorialManager) _tutorialManager->SkipAllTutorials();
}

}  // namespace Tavrick::Tutorial::Cheats

namespace Tavrick::Tutorial::Scripts {

void TestClicker::Show(Engine::Color color) {
    if (_graphic) _graphic->SetColor(color);
    if (_sprite) _sprite->color = color;
    // Whichever of the three targets is set gets the colour; a renderer may also have no material.
    if (_renderer)
        if (Engine::Material* material = _renderer->material()) material->SetColor(color);
}

}  // namespace Tavrick::Tutorial::Scripts
