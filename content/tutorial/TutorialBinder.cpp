/*
 * Ties one scene object to the running tutorial by blocking or unblocking it as steps change.
 * `Start` subscribes to the mediator, and each step change is compared with `_snapList` to choose
 * between blocking, unblocking and arming the trigger. An armed trigger is used up by a click or a
 * direct `OnTriggerNow` call, which tells listeners first and then the mediator. Once all
 * tutorials are complete the binder lifts its block and destroys itself.
 */
#include "content/tutorial/TutorialBinder.h"

#include "content/tutorial/TutorialBlockers.h"
#include "content/tutorial/TutorialComponents.h"
#include "content/tutorial/TutorialManager.h"
#include "content/tutorial/TutorialMediator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Tutorial {

void TutorialBinder::Awake() {
    if (!_blocker) _blocker = GetComponent<BaseTutorialBlocker>();
    _tutorialMediator = ServiceLocator::Get<ITutorialMediator>();
}

void TutorialBinder::Start() {
    // Repeats the lookups of `Awake` for whatever was not available at that time; a blocker
    // assigned beforehand is kept.
    if (!_blocker) _blocker = GetComponent<BaseTutorialBlocker>();
    if (!_maskMarker) _maskMarker = transform();
    if (!_tutorialMediator) _tutorialMediator = ServiceLocator::Get<ITutorialMediator>();
    if (!_tutorialMediator) return;
    // With nothing left to guide, the binder skips the subscriptions and removes itself after a
    // second.
    if (_tutorialMediator->AllTutorialsComplete()) {
        Engine::Destroy(this, 1.0f);
        return;
    }
    _maskSubscription = _tutorialMediator->OnMaskCreated().Subscribe([this] { OnMaskCreated(); });
    _stepSubscription = _tutorialMediator->OnStepChanged().Subscribe([this] { OnStepChanged(); });
    if (auto* manager = ServiceLocator::Get<ITutorialManager>(true))
        _allCompleteSubscription = manager->OnAllTutorialsComplete().Subscribe([this] {
            _allCompleteSubscription.Reset();
            Deactivate();
        });
    // A step may already be running, and its change event was raised before this binder
    // subscribed.
    OnStepChanged();
}

void TutorialBinder::OnDestroy() {
    _stepSubscription.Reset();
    _maskSubscription.Reset();
    _allCompleteSubscription.Reset();
    if (BaseTutorialBlocker* blocker = _blocker.Get()) Engine::Destroy(blocker, 1.0f);
}

void TutorialBinder::Block() {
    if (BaseTutorialBlocker* blocker = _blocker.Get()) {
        blocker->Activate();
        // Set only when a blocker exists, so `_blocked` never reports a block that could not be
        // applied.
        _blocked = true;
    }
}

void TutorialBinder::Unblock() {
    if (BaseTutorialBlocker* blocker = _blocker.Get()) blocker->Deactivate();
    _blocked = false;
}

void TutorialBinder::OnStepChanged() {
    const auto& running = _tutorialMediator ? _tutorialMediator->CurrentSnapData() : std::nullopt;
    if (!running || _tutorialMediator->AllTutorialsComplete()) {
        // The step cleared (or everything is done): nothing of this binder stays blocked.
        if (_blocked) Unblock();
        _currentSnapData = {};
        _triggerActivated = false;
        _pointerClickActive = false;
        // Has an effect only when all tutorials are complete; after a merely cleared step it
        // returns at once and the binder lives on.
        Deactivate();
        return;
    }
    // Skips matching altogether, so such a binder stays blocked through every running step and
    // never arms its trigger.
    if (_blockAlways) {
        Block();
        return;
    }
    bool blockedByTutorial = false;
    const Data::TutorialSnapData* match = nullptr;
    // There is no early exit, so the last fitting entry wins. Take entries T1/S1 and T1/S2, the
    // second with `_blockByTutorialId`: step T1/S1 matches and unblocks, T1/S3 blocks, and any
    // step of T2 lifts the block. The object name limits matching but not blocking.
    for (const Data::TutorialSnapData& entry : _snapList) {
        if (entry._blockByTutorialId && entry._tutorialId == running->TutorId) blockedByTutorial = true;
        bool nameFits = entry.checkByGameObjectName.empty() || entry.checkByGameObjectName == gameObject()->name;
        if (nameFits && entry._tutorialId == running->TutorId && entry._stepId == running->StepId) match = &entry;
    }
    _currentSnapData = match ? Data::TutorialSnapDataVO(*match) : Data::TutorialSnapDataVO();
    _triggerActivated = false;
    _pointerClickActive = false;
    if (!match) {
        if (blockedByTutorial)
            Block();
        else if (_blocked)
            Unblock();  // a step of another tutorial: the earlier block no longer applies
        return;
    }
    Unblock();
    if (match->pointerClickTrigger) _pointerClickActive = true;
    // Armed before the mediator is told, so a trigger fired in response already passes the check
    // in `OnTriggerNow`.
    _triggerActivated = true;
    _tutorialMediator->TriggerActivated();
}

void TutorialBinder::OnMaskCreated() {
    if (!_tutorialMediator) return;
    // The marker goes only to the mask named by the matched entry; masks of other steps are
    // ignored.
    Components::TutorialMask* mask = _tutorialMediator->CurrentMask();
    if (mask && _currentSnapData.IsActive && _currentSnapData.MaskId == mask->maskData.maskId)
        mask->AddTargetToSnap(_maskMarker.Get());
}

void TutorialBinder::OnTriggerNow() {
    if (!_triggerActivated || !_currentSnapData.IsActive || _currentSnapData.DisableTriggering) return;
    // Disarmed before anyone is notified, so a listener that calls back into this method can't
    // report the step twice.
    _triggerActivated = false;
    // Listeners get a copy, because a step change during the notification would overwrite
    // `_currentSnapData`.
    Data::TutorialSnapDataVO matched = _currentSnapData;
    OnTriggered.Invoke(matched);
    if (_tutorialMediator) _tutorialMediator->Trigger();
}

void TutorialBinder::OnPointerClick(Engine::PointerEventData&) {
    if (!_pointerClickActive) return;
    // Used up by the first click, even if `DisableTriggering` then makes `OnTriggerNow` ignore it.
    _pointerClickActive = false;
    OnTriggerNow();
}

void TutorialBinder::Deactivate() {
    if (!_tutorialMediator || !_tutorialMediator->AllTutorialsComplete()) return;
    _pointerClickActive = false;
    // Cleared so that a step change arriving before the destruction takes effect can't block the
    // object again.
    _blockAlways = false;
    Unblock();
    Engine::Destroy(this);
}

}  // namespace Tavrick::Tutorial
