/*
 * Keeps the running step, the mask and the world camera for both sides of the tutorial, and raises
 * an event when the step or mask changes. Mask and camera are held as plain engine objects and
 * cast back on reading.
 */
#include "content/tutorial/TutorialMediator.h"

#include "content/tutorial/TutorialComponents.h"

namespace Tavrick::Tutorial {

void TutorialMediator::SetCurrentSnapData(std::optional<Data::TutorialCurrentSnapData> data) {
    // Must be worked out before the move overwrites the old value. Clearing an already empty step
    // stays silent.
    bool cleared = _selectedSnapData && !data;
    _selectedSnapData = std::move(data);
    // A cleared step is announced too, so binders blocked for it let go of their objects.
    if (_selectedSnapData || cleared) _onStepChanged.Invoke();
}

Components::TutorialMask* TutorialMediator::CurrentMask() const {
    return dynamic_cast<Components::TutorialMask*>(_currentMask.Get());
}

void TutorialMediator::SetCurrentMask(Components::TutorialMask* mask, bool raise) {
    _currentMask = mask;
    if (mask && raise) _onMaskCreated.Invoke();
}

Components::TutorialCamera* TutorialMediator::WorldCamera() const {
    return dynamic_cast<Components::TutorialCamera*>(_worldCamera.Get());
}

void TutorialMediator::SetWorldCamera(Components::TutorialCamera* camera) { _worldCamera = camera; }

}  // namespace Tavrick::Tutorial
