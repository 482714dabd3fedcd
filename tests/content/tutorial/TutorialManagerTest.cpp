/*
 * Runs the TutorialManager inside a loader together with the save service and follows tutorials
 * from start to saved completion. A test fills the fixture's configuration, then Start hands it to
 * Resources, builds the loader and waits until the manager has loaded. From there StartTutorial
 * selects a step, and a trigger, sent straight to the mediator or through a binder on a scene
 * object, completes it and moves on to the next. Events are collected in a journal and a counter,
 * and Restart resets the engine over the same storage to show what was saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContentRegistration.h"
#include "content/tutorial/TutorialBinder.h"
#include "content/tutorial/TutorialBlockers.h"
#include "content/tutorial/TutorialComponents.h"
#include "content/tutorial/TutorialManager.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/saves/SaveService.h"
#include "tests/framework/StartupFixture.h"

using namespace Tavrick::Tutorial;
using Engine::LogType;
using namespace StartupTest;

namespace {

// Builds a tutorial with one step per id, in the given order, each with the same mask address.
// Triggers walk the steps in this order.
Data::TutorialData MakeTutorial(const std::string& id, std::vector<std::string> steps, std::string mask = "") {
    Data::TutorialData t;
    t._id = id;
    for (const std::string& s : steps) {
        Data::TutorialStepData step;
        step._id = s;
        step._maskAssetAddress = mask;
        t._steps.push_back(step);
    }
    return t;
}

class TutorialManagerTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        Tavrick::Content::RegisterContent();
        config = std::make_unique<TutorialManagerConfig>();
        // At least one mask id is required: with an empty list the manager logs the configuration
        // as invalid and starts no tutorial.
        config->maskIds = {Tavrick::Content::kDefaultMaskId};
    }
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::Addressables::UnregisterAll();
        StartupFixture::TearDown();
    }
    /// Registers the configuration and starts a loader with the save service and the tutorials.
    TutorialManager* Start() {
        // The configuration is moved out, leaving the pointer null. A second Start in the same
        // test therefore needs a new one, or nothing is registered.
        if (config) Engine::Resources::Register("ServiceConfigs/TutorialManager", std::move(config));
        MakeLoader([&](Engine::GameObject& loader) {
            Child(loader, "SaveService").AddComponent<Tavrick::Saves::SaveService>();
            manager = Child(loader, "Tutorials").AddComponent<TutorialManager>();
            // Before the loader runs anything, so what the load itself raises is heard.
            subs += manager->OnAllTutorialsComplete().Subscribe([this] { ++allComplete; });
            subs += manager->OnTutorialStepComplete().Subscribe(
                [this](const std::string& t, const std::string& s) { journal.push_back("done " + t + "/" + s); });
            subs += manager->OnTutorialComplete().Subscribe(
                [this](const std::string& t) { journal.push_back("complete " + t); });
        });
        // Returns only once the manager has loaded, so tests can start tutorials at once; running
        // out of the limit is recorded as a failure.
        EXPECT_TRUE(StepUntil([&] { return manager->IsLoaded(); }, 30));
        return manager;
    }
    // Simulates closing and reopening the program. Subscriptions go first, while the manager they
    // belong to still exists, and the frames for the save must pass before the reset. The same
    // storage name is used again so the next Start reads the earlier progress. Until that Start,
    // manager must not be used, and the caller has to supply a new configuration.
    void Restart() {
        subs.Clear();
        StepFrames(60);  // the pending save lands
        Engine::Reset();
        ResetProcessState();
        UseStorages({"Test/LocalSavedStorage"});
        Tavrick::Content::RegisterContent();
        allComplete = 0;
        journal.clear();
    }
    // Gives the current step as tutorial/step, such as intro/s2, or none when the mediator has no
    // current step.
    std::string Running() const {
        const auto& snap = manager->Mediator().CurrentSnapData();
        return snap ? snap->TutorId + "/" + snap->StepId : "none";
    }

    std::unique_ptr<TutorialManagerConfig> config;
    TutorialManager* manager = nullptr;
    Engine::SubscriptionSet subs;
    int allComplete = 0;
    std::vector<std::string> journal;
};

TEST_F(TutorialManagerTest, NoTutorialsMeansAllCompleteSignalledOnce) {
    Start();
    EXPECT_TRUE(manager->IsTutorialsComplete());
    StepFrames(3);
    EXPECT_EQ(allComplete, 1) << "raised once, during the load";
    manager->SkipAllTutorials();
    EXPECT_EQ(allComplete, 1) << "skip with all complete does nothing";
}

TEST_F(TutorialManagerTest, TriggersAdvanceOneStepEachAndCompletionIsSaved) {
    config->tutorials.push_back(MakeTutorial("intro", {"s1", "s2", "s3"}));
    Start();
    // An unknown id is logged and leaves the manager idle, so the real start below is not
    // affected.
    manager->StartTutorial("nothing");
    EXPECT_TRUE(logs.Has(LogType::Error, "<b>TutorialManager:</b> tutorial with nothing not exist"));
    EXPECT_FALSE(manager->IsTutorialStarted());
    manager->StartTutorial("intro");
    EXPECT_TRUE(manager->IsTutorialStarted());
    EXPECT_EQ(Running(), "intro/s1");
    manager->Mediator().Trigger();
    manager->Mediator().Trigger();  // the same step again: the second trigger is not heard yet
    EXPECT_EQ(Running(), "intro/s3") << "two triggers, two steps";
    // Starting a running tutorial is refused with an error and does not rewind it: the next
    // trigger still completes s3.
    manager->StartTutorial("intro");
    EXPECT_TRUE(logs.Has(LogType::Error, "<b>TutorialManager:</b> tutorial already started intro"));
    manager->Mediator().Trigger();
    // The last step is reported before its tutorial, so a listener to completion can count on all
    // step events having come.
    EXPECT_EQ(journal, (std::vector<std::string>{"done intro/s1", "done intro/s2", "done intro/s3", "complete intro"}));
    EXPECT_TRUE(manager->IsTutorialComplete("intro"));
    EXPECT_TRUE(manager->IsTutorialsComplete());
    EXPECT_EQ(allComplete, 1);

    Restart();
    config = std::make_unique<TutorialManagerConfig>();
    config->maskIds = {Tavrick::Content::kDefaultMaskId};
    config->tutorials.push_back(MakeTutorial("intro", {"s1", "s2", "s3"}));
    Start();
    EXPECT_TRUE(manager->IsTutorialComplete("intro")) << "survives the restart";
    EXPECT_TRUE(manager->IsTutorialsComplete());
}

TEST_F(TutorialManagerTest, ASceneLoadMidStepStopsAndTheNextStartResumesThere) {
    config->tutorials.push_back(MakeTutorial("intro", {"s1", "s2", "s3"}));
    // The scene builds nothing; only the act of loading it matters.
    Engine::SceneManager::RegisterScene(5, "Other", [](Engine::Scene) {});
    Start();
    manager->StartTutorial("intro");
    manager->Mediator().Trigger();
    ASSERT_EQ(Running(), "intro/s2");
    // Even an additive load stops the running tutorial, although the current scene stays.
    Engine::SceneManager::LoadScene("Other", Engine::LoadSceneMode::Additive);
    StepFrames(2);
    EXPECT_FALSE(manager->IsTutorialStarted());
    EXPECT_EQ(Running(), "none");
    // Only s1 was completed before the stop, so the restart picks up at s2 and not at the
    // beginning.
    manager->StartTutorial("intro");
    EXPECT_EQ(Running(), "intro/s2");
}

TEST_F(TutorialManagerTest, InactiveStepsAreSkippedAndStepQueriesReadTheRecord) {
    auto t = MakeTutorial("quiet", {"a", "b"});
    // The flags must be set before push_back, which stores a copy of the tutorial.
    for (auto& s : t._steps) s._isActive = false;
    config->tutorials.push_back(t);
    config->tutorials.push_back(MakeTutorial("later", {"s1", "s2"}));
    Start();
    // With no active step to wait for, the start runs through a and b and completes the tutorial
    // within this call.
    manager->StartTutorial("quiet");
    EXPECT_TRUE(manager->IsTutorialComplete("quiet"));
    EXPECT_EQ(manager->Progress().Find("quiet")->tutorialStep, "b") << "the record names the last step";
    EXPECT_FALSE(manager->IsTutorialsComplete());

    // Completes a tutorial that was never started, and its steps then read as complete as well.
    manager->CompleteTutorial("later");
    EXPECT_TRUE(manager->IsTutorialComplete("later"));
    EXPECT_TRUE(manager->IsTutorialStepComplete("later", "s1"));
    manager->CompleteTutorial("nope");
    EXPECT_TRUE(logs.Has(LogType::Error, "tutorials: nope not found"));
}

TEST_F(TutorialManagerTest, AnInvalidConfigurationStillKeepsProgress) {
    config->maskIds.clear();
    config->tutorials.push_back(MakeTutorial("intro", {"s1"}));
    Start();
    EXPECT_TRUE(logs.Has(LogType::Error, "<b>TutorialManager:</b> TutorialConfig invalid! empty mask ids!"));
    manager->StartTutorial("intro");
    EXPECT_FALSE(manager->IsTutorialStarted()) << "switched off";
    // Completion by id still works and is recorded although the invalid configuration keeps
    // tutorials from starting.
    manager->CompleteTutorial("intro");

    Restart();
    config = std::make_unique<TutorialManagerConfig>();
    config->maskIds = {Tavrick::Content::kDefaultMaskId};
    config->tutorials.push_back(MakeTutorial("intro", {"s1"}));
    Start();
    EXPECT_TRUE(manager->IsTutorialComplete("intro")) << "the completion was saved";
}

class TutorialSceneTest : public TutorialManagerTest {
protected:
    /// A button object with a binder and a blocker.
    TutorialBinder* MakeTarget(const std::string& name, std::vector<Data::TutorialSnapData> entries) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        blockers[name] = go->AddComponent<Components::TutorialCustomBlocker>();
        // The name is captured by value because the callback outlives this call.
        subs += blockers[name]->OnLockObject.Subscribe([this, name] { locked[name] = true; });
        subs += blockers[name]->OnUnlockObject.Subscribe([this, name] { locked[name] = false; });
        auto* binder = go->AddComponent<TutorialBinder>();
        binder->_snapList = std::move(entries);
        return binder;
    }
    static Data::TutorialSnapData Entry(std::string tutorial, std::string step, bool blockByTutorial = false) {
        Data::TutorialSnapData e;
        e._tutorialId = std::move(tutorial);
        e._stepId = std::move(step);
        e._maskId = Tavrick::Content::kDefaultMaskId;
        // With this flag set, the object is also blocked while another step of the same tutorial
        // runs.
        e._blockByTutorialId = blockByTutorial;
        e.pointerClickTrigger = true;
        return e;
    }
    std::map<std::string, Components::TutorialCustomBlocker*> blockers;
    // Holds the last lock event for each object name; a name that has had no event reads as false.
    std::map<std::string, bool> locked;
};

TEST_F(TutorialSceneTest, BindersUnblockTheirStepsBlockTheOthersAndReleaseAtTheEnd) {
    config->tutorials.push_back(MakeTutorial("intro", {"tap_a", "tap_b"}, Tavrick::Content::kDefaultMaskAddress));
    config->tutorials.push_back(MakeTutorial("shop", {"open"}));
    Start();
    TutorialBinder* a = MakeTarget("A", {Entry("intro", "tap_a", true)});
    TutorialBinder* b = MakeTarget("B", {Entry("intro", "tap_b", true)});
    Step();
    manager->StartTutorial("intro");
    EXPECT_FALSE(locked["A"]);
    EXPECT_TRUE(locked["B"]) << "another step of its tutorial";
    // The mask is not there as soon as the step starts, so the test steps until the mediator has
    // it.
    ASSERT_TRUE(StepUntil([&] { return manager->Mediator().CurrentMask() != nullptr; }, 30));
    // A Ref turns false once its object is destroyed, which the check near the end relies on.
    Engine::Ref<Components::TutorialMask> mask = manager->Mediator().CurrentMask();
    EXPECT_EQ(mask->Targets().size(), 1u);
    StepFrames(2);
    Engine::Transform* frame = mask->transform()->Find("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->gameObject()->activeSelf()) << "placed over the target and shown";
    EXPECT_TRUE(mask->transform()->Find("Arrow")->gameObject()->activeSelf());
    EXPECT_FALSE(mask->GetComponentInChildren<Engine::Image>()->raycastTarget) << "the background lets clicks through";

    a->OnTriggerNow();
    // Were the second call counted, it would complete tap_b too and Running would give none.
    a->OnTriggerNow();  // reported once per step
    EXPECT_EQ(Running(), "intro/tap_b");
    EXPECT_TRUE(locked["A"]);
    EXPECT_FALSE(locked["B"]);
    Engine::PointerEventData click;
    b->OnPointerClick(click);
    EXPECT_TRUE(manager->IsTutorialComplete("intro"));
    EXPECT_FALSE(locked["A"]) << "unblocked once its tutorial's step cleared";
    EXPECT_FALSE(locked["B"]);
    StepSeconds(1.5);
    EXPECT_FALSE(static_cast<bool>(mask)) << "the mask is gone";

    // The shop tutorial is still open, so only this call completes the whole set and raises the
    // signal.
    manager->SkipAllTutorials();
    EXPECT_EQ(allComplete, 1);
    StepFrames(2);
    EXPECT_EQ(Engine::FindObjectsOfType<TutorialBinder>().size(), 0u) << "binders leave when all are complete";
}

TEST_F(TutorialSceneTest, TheLaterMatchingEntryWinsAndNamesNarrowEntries) {
    config->tutorials.push_back(MakeTutorial("intro", {"s1"}));
    Start();
    auto first = Entry("intro", "s1");
    auto second = Entry("intro", "s1");
    second._maskId = "Other";
    second._disableTriggering = true;
    auto elsewhere = Entry("intro", "s1");
    // The target is named A, so this entry does not match, though it comes last in the list. That
    // leaves the first two, and the second one wins with its mask id and disabled triggering.
    elsewhere.checkByGameObjectName = "SomeoneElse";
    TutorialBinder* binder = MakeTarget("A", {first, second, elsewhere});
    Step();
    manager->StartTutorial("intro");
    EXPECT_EQ(binder->CurrentSnapData().MaskId, "Other");
    binder->OnTriggerNow();
    EXPECT_EQ(Running(), "intro/s1") << "triggering disabled for the winning entry";
}

}  // namespace
