/*
 * Runs one tutorial at a time. `StartTutorial` selects it and `BuildStep` publishes its current
 * step through the mediator; a binder's activation then leads to `ShowMask`, and a trigger to
 * `OnGoToNextStep`, which returns to `BuildStep` or ends in `CompleteCurrent`. Progress lives in a
 * list of records whose lookup map must be rebuilt whenever the list changes, before anything asks
 * what is complete.
 */
#include "content/tutorial/TutorialManager.h"

#include <unordered_set>

#include "content/tutorial/TutorialComponents.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Tutorial {

TAVRICK_ASSET_RECORD_JSON(TutorialManagerConfig)

using Data::TutorialData;
using Data::TutorialSaveInfo;
using Data::TutorialStepData;

// --- configuration ---

TutorialData* TutorialManagerConfig::GetTutorial(const std::string& id) {
    for (TutorialData& t : tutorials)
        if (t.Id() == id) return &t;
    return nullptr;
}

int TutorialManagerConfig::GetTutorialIndex(const std::string& tutorId) const {
    for (size_t i = 0; i < tutorials.size(); ++i)
        if (tutorials[i].Id() == tutorId) return static_cast<int>(i);
    return -1;
}

// Gives -1 both for an unknown tutorial and for a step it does not have.
int TutorialManagerConfig::GetTutorialStepIndex(const std::string& tutorialId, const std::string& stepId) const {
    int index = GetTutorialIndex(tutorialId);
    return index < 0 ? -1 : tutorials[static_cast<size_t>(index)].GetStepIndex(stepId);
}

// Returns the first problem found, or an empty string for a valid configuration. `Load` relies on
// that to decide whether tutorials may run.
std::string TutorialManagerConfig::Validate() const {
    if (maskIds.empty()) return "TutorialConfig invalid! empty mask ids!";
    std::unordered_set<std::string> ids;
    for (const TutorialData& t : tutorials) {
        if (t.Id().empty()) return "TutorialConfig for " + t.Id() + " invalid! empty tutorialId!";
        // `insert` reports false for an id already in the set, so the second tutorial with the
        // same id is the one named.
        if (!ids.insert(t.Id()).second) return "TutorialConfig for " + t.Id() + " invalid! duplicated ids!";
    }
    for (const std::string& id : gameSessionTutorials)
        if (!ids.contains(id)) return "TutorialConfig gameSessionTutorials wrong, must contain in tutorials list!";
    return {};
}

// --- service ---

void TutorialManager::Awake() {
    ServiceWithConfigOf<TutorialManagerConfig>::Awake();
    ServiceLocator::Bind<ITutorialMediator>(_tutorialMediator.get());
}

void TutorialManager::OnDestroy() {
    // The handlers capture `this`, so they must be gone before the manager is; a later scene load
    // would otherwise call into a destroyed object.
    _sceneLoadSubscription.Reset();
    _triggerSubscription.Reset();
    _binderSubscription.Reset();
}

void TutorialManager::Log(const std::string& message) { Engine::Debug::Log("<b>TutorialManager:</b> " + message, this); }

// Without a save service the progress lives in memory only, and the callers carry on as usual.
void TutorialManager::RequestSave() {
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
}

void TutorialManager::Load() {
    ServiceWithConfig::Load();
    if (std::string problem = Config()->Validate(); !problem.empty()) {
        // A broken configuration switches the framework off, but the progress is still kept,
        // so completions made anyway (CompleteTutorial, a skip) are saved and survive.
        Engine::Debug::LogError("<b>TutorialManager:</b> " + problem, this);
        Config()->disableTutorial = true;
    }
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->RegisterAndLoad(TutorialSaveKey, _tutorialProgress);
    // The map is not part of the saved record, so it has to be built from the loaded list before
    // the check below searches it.
    _tutorialProgress->RebuildCache();
    // This check also answers true when tutorials are disabled, so the mediator is then told that
    // all are complete while some may still be pending.
    _tutorialMediator->SetAllTutorialsComplete(CheckAllComplete(true));
}

bool TutorialManager::IsTutorialComplete(const std::string& tutorId) const {
    const TutorialSaveInfo* info = _tutorialProgress->Find(tutorId);
    return info && info->isComplete;
}

// A record names a single step, and nothing is inferred about earlier ones: with "b" stored in an
// incomplete record, "b" gives true and "a" gives false.
bool TutorialManager::IsTutorialStepComplete(const std::string& tutorId, const std::string& stepId) const {
    const TutorialSaveInfo* info = _tutorialProgress->Find(tutorId);
    return info && (info->isComplete || info->tutorialStep == stepId);
}

// `amount` carries the tutorial's index in the configuration for start and completion, but the
// index of the step just left for step events. The only parameter is the pair of tutorial id and
// step id.
void TutorialManager::SendEvent(const char* key, int amount, const std::string& tutorId, const std::string& stepId) {
    Analytics::IAnalyticsManager* analytics = _analyticsManager.Get();
    if (!analytics) return;
    Engine::Json::OrderedValue parameters = Engine::Json::OrderedValue::object();
    parameters[tutorId] = stepId;
    analytics->CustomEvent(key, amount, parameters);
}

void TutorialManager::StartTutorial(const std::string& tutorId) {
    if (!Config() || Config()->disableTutorial) return;
    if (CheckAllComplete(false)) {
        // Asked a second time with the signal, so a start request after the end cleans up and
        // raises the all-complete event again.
        CheckAllComplete(true);
        return;
    }
    if (_tutorialStarted) {
        Engine::Debug::LogError("<b>TutorialManager:</b> tutorial already started " +
                                    (_currentTutorial ? _currentTutorial->Id() : std::string()),
                                this);
        return;
    }
    TutorialData* tutorial = Config()->GetTutorial(tutorId);
    if (!tutorial) {
        Engine::Debug::LogError("<b>TutorialManager:</b> tutorial with " + tutorId + " not exist", this);
        return;
    }
    // Points into the configuration's own list, which must not be resized while a tutorial runs.
    _currentTutorial = tutorial;
    _tutorialStarted = true;
    // A disabled tutorial counts as done: it is recorded and reported as complete without showing
    // a step. `CompleteCurrent` needs the current tutorial, hence the assignment above.
    if (!tutorial->Enabled()) {
        CompleteCurrent();
        return;
    }
    const TutorialStepData* step = tutorial->GetCurrentStep();
    SendEvent("tk_tutorial_started", Config()->GetTutorialIndex(tutorId), tutorId, step ? step->id() : "");
    // A scene load breaks the run off without recording completion. The step index is left as it
    // is, so starting the same tutorial again resumes at that step.
    _sceneLoadSubscription = Engine::SceneManager::sceneLoaded().Subscribe([this](Engine::Scene, Engine::LoadSceneMode) {
        _sceneLoadSubscription.Reset();
        // Neither completion nor a skip drops this subscription, so a load after the end of a
        // tutorial arrives here and must change nothing.
        if (!_tutorialStarted) return;
        _tutorialMediator->SetCurrentSnapData(std::nullopt);
        _tutorialStarted = false;
        StopAllCoroutines();
    });
    BuildStep();
}

void TutorialManager::BuildStep() {
    TutorialData* tutorial = _currentTutorial;
    if (!tutorial) return;
    const TutorialStepData* step = tutorial->GetCurrentStep();
    // Passes over inactive steps. `NextStep` stays on the last step when it fails, so without the
    // null an inactive last step would loop forever. With a second and third step both inactive,
    // index 1 moves to 2, the next advance fails and the tutorial completes.
    while (step && !step->isActive()) {
        if (!tutorial->NextStep()) {
            step = nullptr;
            break;
        }
        step = tutorial->GetCurrentStep();
    }
    if (!step) {
        CompleteCurrent();
        return;
    }
    Log("Start Tutorial:<b>" + tutorial->Id() + "</b> step:<b>" + step->id() + "</b>");
    DestroyCurrentMask();
    _tutorialMediator->SetCurrentSnapData(std::nullopt);
    // Both subscriptions are in place before the new step is published below, so an answer given
    // during that call is not missed. The `Active` checks keep one that is still waiting from an
    // earlier step.
    if (!_triggerSubscription.Active())
        _triggerSubscription = _tutorialMediator->OnTrigger().Subscribe([this] { OnGoToNextStep(); });
    if (!_binderSubscription.Active())
        _binderSubscription = _tutorialMediator->OnBinderActivated().Subscribe([this] { OnBinderActivated(); });
    _tutorialMediator->SetCurrentSnapData(Data::TutorialCurrentSnapData{tutorial->Id(), step->id(), step->customTriggerData()});
}

void TutorialManager::OnBinderActivated() {
    // Only the first binder of a step counts; more of them would each start another mask.
    _binderSubscription.Reset();
    if (!_tutorialStarted || !_currentTutorial) return;
    const TutorialStepData* step = _currentTutorial->GetCurrentStep();
    if (step) StartCoroutine(ShowMask(_currentTutorial->Id(), *step), "ShowMask");
}

// Takes its arguments by value because it is suspended over several frames, during which a
// reference to the caller's data could become invalid.
Engine::Task<void> TutorialManager::ShowMask(std::string tutorId, TutorialStepData step) {
    const std::string& address = step.maskAssetAddress();
    auto cached = _masksCache.find(address);
    if (cached == _masksCache.end() && !address.empty()) {
        // Only the first use of an address waits for loading; later steps with the same template
        // find the handle in the cache.
        auto handle = Engine::Addressables::LoadAssetAsync<Engine::Prefab>(address + MaskExtension);
        while (!handle.IsDone()) co_await Engine::NextFrame();
        cached = _masksCache.emplace(address, handle).first;
    }
    Engine::Prefab* prefab = cached != _masksCache.end() ? cached->second.Result() : nullptr;
    if (prefab) {
        Engine::GameObject* instance = Engine::Instantiate(*prefab);
        // The mask may sit on a child, even an inactive one, hence the search through the whole
        // instance.
        auto* mask = instance ? instance->GetComponentInChildren<Components::TutorialMask>(true) : nullptr;
        if (mask) {
            mask->Activate(step);
            co_await Engine::NextFrame();
            _tutorialMediator->SetCurrentMask(mask);
        } else {
            Engine::Debug::LogError("<b>TutorialManager:</b> mask template " + address + " has no TutorialMask", this);
            if (instance) Engine::Destroy(instance);
        }
    } else if (!address.empty()) {
        Engine::Debug::LogError("<b>TutorialManager:</b> mask template not found: " + address, this);
    }
    // Reached without a mask as well, when the step has no address or its template failed, so
    // listeners still hear that the step began.
    _onStepStarted.Invoke(tutorId, step.id());
}

void TutorialManager::OnGoToNextStep() {
    if (!_currentTutorial) return;
    // One trigger moves one step; `BuildStep` subscribes again for the next.
    _triggerSubscription.Reset();
    TutorialData* tutorial = _currentTutorial;
    const TutorialStepData* left = tutorial->GetCurrentStep();
    // Id and index are copied before `NextStep` moves on, since the event below describes the step
    // being left.
    std::string leftId = left ? left->id() : "";
    int leftIndex = tutorial->StepIndex();
    _onStepComplete.Invoke(tutorial->Id(), leftId);
    if (_currentTutorial != tutorial) return;  // a listener completed or skipped it
    // Leaving the last step sends no step event. Three active steps started from the first give
    // step events with 0 and 1, then the completion event.
    if (!tutorial->NextStep()) {
        CompleteCurrent();
        return;
    }
    SendEvent("tk_tutorial_step", leftIndex, tutorial->Id(), leftId);
    BuildStep();
}

void TutorialManager::CompleteCurrent() {
    TutorialData* tutorial = _currentTutorial;
    if (!tutorial) return;
    _tutorialMediator->SetCurrentSnapData(std::nullopt);
    _tutorialStarted = false;
    Log("tutorial <b>" + tutorial->Id() + "</b> complete!");
    // Stops a `ShowMask` that is still loading, which would otherwise put up a mask after the end.
    StopAllCoroutines();

    const TutorialStepData* step = tutorial->GetCurrentStep();
    std::string stepId = step ? step->id() : "";
    if (TutorialSaveInfo* info = _tutorialProgress->Find(tutorial->Id())) {
        // Changing a record in place leaves its position and id alone, so only the branch that
        // appends has to rebuild the map.
        info->isComplete = true;
        info->tutorialStep = stepId;
    } else {
        _tutorialProgress->tutorials.push_back({tutorial->Id(), stepId, true});
        _tutorialProgress->RebuildCache();
    }
    RequestSave();
    DestroyCurrentMask();
    SendEvent("tk_tutorial_completed", Config()->GetTutorialIndex(tutorial->Id()), tutorial->Id(), stepId);
    _triggerSubscription.Reset();
    _binderSubscription.Reset();
    // Cleared before the events below: a listener may start the next tutorial at once, as
    // `TutorialExampleGameController` does, and clearing afterwards would wipe that new one.
    _currentTutorial = nullptr;
    std::string id = tutorial->Id();
    // For the tutorial that finishes the set, the all-complete event therefore comes before its
    // own completion event.
    _tutorialMediator->SetAllTutorialsComplete(CheckAllComplete(true));
    _onTutorialComplete.Invoke(id);
}

// Changes the progress only: it raises no event and does not stop a running tutorial. The old
// records give way to one per step, so steps a, b and c leave three records, and lookups read the
// one for a.
void TutorialManager::CompleteTutorial(const std::string& id) {
    TutorialData* tutorial = Config() ? Config()->GetTutorial(id) : nullptr;
    if (!tutorial) {
        Engine::Debug::LogError("tutorials: " + id + " not found", this);
        return;
    }
    std::erase_if(_tutorialProgress->tutorials, [&](const TutorialSaveInfo& info) { return info.tutorialId == id; });
    for (const TutorialStepData& step : tutorial->Steps()) _tutorialProgress->tutorials.push_back({id, step.id(), true});
    _tutorialProgress->RebuildCache();
    RequestSave();
}

// Answers true when each configured tutorial is complete, and also when tutorials are disabled.
// Only the first case cleans up and raises the event, and it does so on every call with `signal`.
// A missing configuration or an empty list counts as complete.
bool TutorialManager::CheckAllComplete(bool signal) {
    bool all = true;
    if (Config())
        for (const TutorialData& t : Config()->tutorials)
            if (!IsTutorialComplete(t.Id())) {
                all = false;
                break;
            }
    if (all) {
        if (signal) {
            DestroyAllTutorialElements();
            _onAllTutorialsComplete.Invoke();
        }
        return true;
    }
    return Config() && Config()->disableTutorial;
}

void TutorialManager::SkipAllTutorials() {
    if (!Config() || Config()->disableTutorial || CheckAllComplete(false)) return;
    _tutorialMediator->SetAllTutorialsComplete(true);
    _tutorialStarted = false;
    Log("<b>All tutorials skipped</b>");
    StopAllCoroutines();
    _tutorialProgress->tutorials.clear();
    for (const TutorialData& t : Config()->tutorials)
        for (const TutorialStepData& step : t.Steps()) _tutorialProgress->tutorials.push_back({t.Id(), step.id(), true});
    // Rebuilt before the event below, so a listener that asks about a tutorial already gets the
    // new answer.
    _tutorialProgress->RebuildCache();
    RequestSave();
    DestroyAllTutorialElements();
    _onAllTutorialsComplete.Invoke();
    _tutorialMediator->SetCurrentSnapData(std::nullopt);
    _triggerSubscription.Reset();
    _binderSubscription.Reset();
    _currentTutorial = nullptr;
}

void TutorialManager::DestroyAllTutorialElements() {
    // Destroys the camera's tutorial component, not the object it sits on; its `OnDestroy` then
    // unregisters it.
    if (Components::TutorialCamera* camera = _tutorialMediator->WorldCamera()) Engine::Destroy(camera);
    DestroyCurrentMask();
    // The flag decides only whether loaded templates are released. The cache is emptied either
    // way, so a mask needed later is loaded anew.
    if (_clearResourcesOnTutorialsComplete)
        for (auto& [address, handle] : _masksCache)
            if (handle.IsValid()) Engine::Addressables::Release(handle);
    _masksCache.clear();
}

void TutorialManager::DestroyCurrentMask() {
    Components::TutorialMask* mask = _tutorialMediator->CurrentMask();
    if (!mask) return;
    // Cleared first: a mask handed back once is never released or destroyed a second time.
    _tutorialMediator->SetCurrentMask(nullptr, false);
    // The mask can sit below the top of its template, so the whole instance is removed from its
    // root.
    Engine::GameObject* go = mask->transform()->root()->gameObject();
    Engine::Addressables::ReleaseInstance(go);
    // Hides the mask at once, as the destruction follows a second later.
    go->SetActive(false);
    Engine::Destroy(go, 1.0f);
}

}  // namespace Tavrick::Tutorial
