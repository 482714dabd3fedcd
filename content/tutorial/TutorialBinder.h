#pragma once

#include <string>
#include <vector>

#include "content/tutorial/TutorialData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

namespace Tavrick::Tutorial {

class BaseTutorialBlocker;
class ITutorialMediator;
class ITutorialManager;

namespace Data {

/// One step for which the binder's object is the target.
struct TutorialSnapData {
    std::string _tutorialId;
    std::string _stepId;
    std::string _maskId;
    bool _disableTriggering = false;
    bool _blockByTutorialId = false;
    std::string customTriggerData;
    /// When set, the entry only applies to a binder on the object of this name.
    std::string checkByGameObjectName;
    bool pointerClickTrigger = false;

    const std::string& TutorialId() const { return _tutorialId; }
    const std::string& StepId() const { return _stepId; }
    const std::string& MaskId() const { return _maskId; }
    bool BlockByTutorialId() const { return _blockByTutorialId; }
    bool DisableTriggering() const { return _disableTriggering; }
};

/// The entry matched for the running step, or the empty value.
struct TutorialSnapDataVO {
    std::string TutorId, StepId, MaskId, CustomTriggerData;
    bool PointerClickTrigger = false;
    bool DisableTriggering = false;
    bool IsActive = false;

    TutorialSnapDataVO() = default;
    explicit TutorialSnapDataVO(const TutorialSnapData& entry)
        : TutorId(entry._tutorialId),
          StepId(entry._stepId),
          MaskId(entry._maskId),
          CustomTriggerData(entry.customTriggerData),
          PointerClickTrigger(entry.pointerClickTrigger),
          DisableTriggering(entry._disableTriggering),
          IsActive(true) {}
};

}  // namespace Data

using TutoriaTriggerEvent = Engine::Event<const Data::TutorialSnapDataVO&>;

/// Marks its object as a target of tutorial steps: unblocks it during its own steps, blocks it
/// during other steps of tutorials it is bound to, hands its marker to the step's mask and
/// reports the step's action (a click, or `OnTriggerNow` from a scene event).
class TutorialBinder : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    Engine::Ref<BaseTutorialBlocker> _blocker;
    Engine::Ref<Engine::Transform> _maskMarker;
    bool _blockAlways = false;
    std::vector<Data::TutorialSnapData> _snapList;
    TutoriaTriggerEvent OnTriggered;

    /// Reports the matched step's action, once per step.
    void OnTriggerNow();
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    const Data::TutorialSnapDataVO& CurrentSnapData() const { return _currentSnapData; }
    bool IsBlocking() const { return _blocked; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStepChanged();
    void OnMaskCreated();
    void Deactivate();
    void Block();
    void Unblock();

    Data::TutorialSnapDataVO _currentSnapData;
    ITutorialMediator* _tutorialMediator = nullptr;
    bool _pointerClickActive = false;
    bool _triggerActivated = false;
    bool _blocked = false;  // this binder has its blocker on
    Engine::Subscription _stepSubscription;
    Engine::Subscription _maskSubscription;
    Engine::Subscription _allCompleteSubscription;
};

}  // namespace Tavrick::Tutorial
