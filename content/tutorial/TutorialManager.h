/*
 * Splits the tutorial feature into what callers see, what is configured and what runs. Callers
 * hold `ITutorialManager`, the tutorial list comes from `TutorialManagerConfig`, and
 * `TutorialManager` joins both with a mediator it owns. The all-complete flag is kept in that
 * mediator, so the service and the scene parts that ask the mediator read one value. The running
 * tutorial and the started flag stay in the manager, and outsiders follow progress through events
 * handed out by reference.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/tutorial/TutorialData.h"
#include "content/tutorial/TutorialMediator.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"

namespace Engine {
// A declaration is enough because the mask cache names only a pointer to `Prefab`; code that uses
// the prefab itself needs its full header.
class Prefab;
}

namespace Tavrick::Tutorial {

// Inherits `IService` virtually, so an implementation that also reaches `IService` through another
// virtual base has one shared service part, not two.
class ITutorialManager : public virtual IService {
public:
    virtual Engine::Event<>& OnAllTutorialsComplete() = 0;
    virtual Engine::Event<const std::string&, const std::string&>& OnTutorialStepComplete() = 0;
    virtual Engine::Event<const std::string&, const std::string&>& OnTutorialStepStarted() = 0;
    virtual Engine::Event<const std::string&>& OnTutorialComplete() = 0;
    virtual bool IsTutorialsComplete() const = 0;
    virtual bool IsTutorialComplete(const std::string& tutorId) const = 0;
    virtual bool IsTutorialStepComplete(const std::string& tutorId, const std::string& stepId) const = 0;
    virtual bool IsTutorialStarted() const = 0;
    virtual void CompleteTutorial(const std::string& id) = 0;
    virtual void SkipAllTutorials() = 0;
    virtual void StartTutorial(const std::string& tutorId) = 0;
    virtual void OnGoToNextStep() = 0;
};

/// The configuration of `TutorialManager` ("ServiceConfigs/TutorialManager").
class TutorialManagerConfig : public ServiceConfig {
public:
    bool disableTutorial = false;
    std::vector<std::string> gameSessionTutorials;
    // The order matters: `GetLastTutorial` takes the back element as the last tutorial.
    std::vector<Data::TutorialData> tutorials;
    std::vector<std::string> maskIds;

    // Names the base and the four fields by hand, so a new field has to be added here as well to
    // belong to the record.
    TAVRICK_ASSET_RECORD(ServiceConfig, disableTutorial, gameSessionTutorials, tutorials, maskIds)

    Data::TutorialData* GetTutorial(const std::string& id);
    int GetTutorialIndex(const std::string& tutorId) const;
    int GetTutorialStepIndex(const std::string& tutorialId, const std::string& stepId) const;
    // Null for an empty list. Otherwise it points into `tutorials` and is not owned by the caller;
    // adding to or replacing the vector can leave it dangling.
    Data::TutorialData* GetLastTutorial() { return tutorials.empty() ? nullptr : &tutorials.back(); }
    /// The first problem of the configuration as its error line, or empty when it is sound.
    std::string Validate() const;
};

/// The tutorial service, bound under `ITutorialManager`: runs one configured tutorial at a
/// time, step by step, through its mediator (bound under `ITutorialMediator`), reports to
/// analytics and keeps the completed tutorials in the save member "tutorial-progress".
class TutorialManager : public ServiceWithConfigOf<TutorialManagerConfig>, public ITutorialManager {
    TAVRICK_SERVICE_BIND(ITutorialManager)

public:
    static constexpr const char* TutorialSaveKey = "tutorial-progress";
    /// What the service appends to a mask address to find its template.
    static constexpr const char* MaskExtension = ".prefab";

    /// Release the loaded mask templates once every tutorial is complete.
    bool _clearResourcesOnTutorialsComplete = false;

    void Load() override;

    // The event accessors return the members themselves, so a subscriber attaches to this
    // manager's events and must not outlive them through a kept reference.
    Engine::Event<>& OnAllTutorialsComplete() override { return _onAllTutorialsComplete; }
    Engine::Event<const std::string&, const std::string&>& OnTutorialStepComplete() override { return _onStepComplete; }
    Engine::Event<const std::string&, const std::string&>& OnTutorialStepStarted() override { return _onStepStarted; }
    Engine::Event<const std::string&>& OnTutorialComplete() override { return _onTutorialComplete; }
    bool IsTutorialsComplete() const override { return _tutorialMediator->AllTutorialsComplete(); }
    bool IsTutorialComplete(const std::string& tutorId) const override;
    bool IsTutorialStepComplete(const std::string& tutorId, const std::string& stepId) const override;
    bool IsTutorialStarted() const override { return _tutorialStarted; }
    void CompleteTutorial(const std::string& id) override;
    void SkipAllTutorials() override;
    void StartTutorial(const std::string& tutorId) override;
    void OnGoToNextStep() override;

    // Gives the concrete mediator, whose setters and trigger events are absent from
    // `ITutorialMediator`. Ownership stays with the manager.
    TutorialMediator& Mediator() const { return *_tutorialMediator; }
    // Null while no tutorial is current, so callers have to check it.
    const Data::TutorialData* CurrentTutorial() const { return _currentTutorial; }
    const Data::TutorialSaveData& Progress() const { return *_tutorialProgress; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildStep();
    void OnBinderActivated();
    // A coroutine that takes its arguments by value: the copies live in its frame, so they stay
    // valid across a suspension even if the caller's id or step changes meanwhile.
    Engine::Task<void> ShowMask(std::string tutorId, Data::TutorialStepData step);
    void CompleteCurrent();
    bool CheckAllComplete(bool signal);
    void DestroyAllTutorialElements();
    void DestroyCurrentMask();
    void SendEvent(const char* key, int amount, const std::string& tutorId, const std::string& stepId);
    void Log(const std::string& message);
    void RequestSave();

    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    InjectService<Saves::ISaveService> _saveManager{this};
    // Created with the manager, so `Progress` has an object to return even before `Load` has run.
    std::shared_ptr<Data::TutorialSaveData> _tutorialProgress = std::make_shared<Data::TutorialSaveData>();
    Engine::Event<> _onAllTutorialsComplete;
    Engine::Event<const std::string&> _onTutorialComplete;
    Engine::Event<const std::string&, const std::string&> _onStepComplete;
    Engine::Event<const std::string&, const std::string&> _onStepStarted;
    // `IsTutorialsComplete` and `Mediator` dereference this without a check, so it must stay set
    // for as long as either can be called.
    std::unique_ptr<TutorialMediator> _tutorialMediator = std::make_unique<TutorialMediator>();
    bool _tutorialStarted = false;
    // Not owned; whatever it points to has to outlive its use here.
    Data::TutorialData* _currentTutorial = nullptr;
    std::unordered_map<std::string, Engine::AsyncOperationHandle<Engine::Prefab*>> _masksCache;
    // The subscriptions stand after `_tutorialMediator` on purpose of lifetime: members are
    // destroyed in reverse order, so these go first, while the mediator's events still exist.
    Engine::Subscription _triggerSubscription;
    Engine::Subscription _binderSubscription;
    Engine::Subscription _sceneLoadSubscription;
};

}  // namespace Tavrick::Tutorial
