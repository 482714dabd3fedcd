/*
 * Drives the loader through its chunks. Services are children of the loader's object, and a marker
 * child ends a chunk and can hold the next one back until the services before it have loaded or a
 * time limit has passed. The fixture records each chunk event with the load counts at that moment,
 * so a test can check order and timing afterwards. Other tests cover the binding of the loader,
 * its move to the next scene, and two listeners to chunk events: a progress bar and a helper that
 * raises once.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/startup/Loader.h"
#include "framework/startup/LoaderProgressBar.h"
#include "tests/framework/StartupFixture.h"

using Engine::LogType;
using Tavrick::Loader;
using namespace StartupTest;

namespace {

class LoaderTest : public StartupFixture {
protected:
    // Takes its snapshot inside the event, so loadsAtEvent[n] holds the load counts, in the order
    // the services were added, as they stood when events[n] was raised.
    void RecordChunks(Loader* loader) {
        sub = loader->ChunkLoadedEvent.Subscribe([this](int loaded, int markers) {
            events.emplace_back(loaded, markers);
            std::vector<int> calls;
            for (TestService* s : services) calls.push_back(s->loadCalls);
            loadsAtEvent.push_back(calls);
        });
    }
    /// A loader whose chunk events are recorded from its wake on.
    Loader* MakeRecordedLoader(const std::function<void(Engine::GameObject&)>& build) {
        return MakeLoader([&](Engine::GameObject& root) {
            // Subscribed before the children are built, because the first chunk loads inside the
            // wake and its event would otherwise be easy to miss.
            RecordChunks(root.GetComponent<Loader>());
            build(root);
        });
    }
    // Adds the service as the next child, so the order of AddService and Marker calls is the
    // loading order. With atOnce false the service stays unloaded until the test calls Finish.
    TestService* AddService(Engine::GameObject& loader, const std::string& name, bool atOnce = true) {
        auto* s = Child(loader, name).AddComponent<TestService>();
        s->loadAtOnce = atOnce;
        services.push_back(s);
        return s;
    }

    // Pairs of chunks loaded so far and markers in the loader. With services after the last of m
    // markers there are m + 1 chunks, so two markers give (1, 2), (2, 2), (3, 2).
    std::vector<std::pair<int, int>> events;
    std::vector<std::vector<int>> loadsAtEvent;
    std::vector<TestService*> services;
    Engine::Subscription sub;
};

TEST_F(LoaderTest, ChunkWaitsAtItsMarkerUntilItsServicesLoaded) {
    TestService* a = nullptr;
    TestService* b = nullptr;
    Loader* loader = MakeRecordedLoader([&](Engine::GameObject& root) {
        a = AddService(root, "A", false);
        Marker(root, 0);
        b = AddService(root, "B");
    });
    EXPECT_EQ(a->loadCalls, 1) << "the first chunk loads inside the wake";
    EXPECT_TRUE(a->IsLoadProcessByLoader());
    EXPECT_EQ(Tavrick::ServiceLocator::Get<Loader>(), loader);
    // A marker limit of 0 does not mean "go on at once": 30 frames pass and the second chunk has
    // not started.
    StepFrames(30);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(b->loadCalls, 0);
    a->Finish();
    StepFrames(5);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
    EXPECT_EQ(b->loadCalls, 1);
    EXPECT_TRUE(logs.Has(LogType::Log, "Loader object A load started"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, "Loader object A load completed "));
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, "Loader loading completed in "));
}

TEST_F(LoaderTest, TenChildrenWithMarkersAtThreeAndSeven) {
    MakeRecordedLoader([&](Engine::GameObject& root) {
        for (int i = 1; i <= 10; ++i) {
            // Markers in places 3 and 7 leave eight services, in chunks of 2, 3 and 3.
            if (i == 3 || i == 7)
                Marker(root, 0, "Wait" + std::to_string(i));
            else
                AddService(root, "S" + std::to_string(i));
        }
    });
    StepFrames(10);
    ASSERT_EQ(events, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}}));
    // Services in child order: 1, 2 | 4, 5, 6 | 8, 9, 10.
    EXPECT_EQ(loadsAtEvent[0], (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));
    // Five services have been called at the second event, 2 + 3: a chunk's event comes after its
    // own services were called and before those of the next chunk.
    EXPECT_EQ(loadsAtEvent[1], (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(loadsAtEvent[2], (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(LoaderTest, FirstMarkerAndNoMarkerChunksDoNotWait) {
    MakeRecordedLoader([&](Engine::GameObject& root) {
        // The chunk before this marker is empty, so there is nothing to wait for. The chunk after
        // the last marker is not waited for either, which is why (2, 1) arrives although Never
        // does not finish.
        Marker(root, 0);
        AddService(root, "Never", false);
    });
    StepFrames(3);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));

    // Needed before a second loader in the same test: with the first one still bound, the new one
    // would deactivate itself.
    Engine::Reset();
    ResetProcessState();
    events.clear();
    // The resets do not touch the fixture's own lists. Old pointers left here would be read by the
    // recorder at the next event.
    services.clear();
    MakeRecordedLoader([&](Engine::GameObject& root) {
        AddService(root, "Never", false);
        AddService(root, "Other");
    });
    StepFrames(3);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(LoaderTest, TimeLimitCountsUnscaledTimeWhateverTheTimeScale) {
    TestService* after = nullptr;
    Loader* loader = MakeRecordedLoader([&](Engine::GameObject& root) {
        AddService(root, "Never", false);
        Marker(root, 2.0f);
        after = AddService(root, "After");
    });
    // At this scale the 2.1 s stepped below are just 0.21 s of scaled time, so a limit of 2.0
    // counted in scaled time would not be reached.
    Engine::Time::timeScale = 0.1f;
    const std::string warning = "Loader wait limit, go to next chunk without wait loading completed!";
    StepSeconds(1.9);
    EXPECT_FALSE(logs.Has(LogType::Warning, warning));
    StepSeconds(0.2);
    EXPECT_TRUE(logs.Has(LogType::Warning, warning));
    StepFrames(3);
    EXPECT_EQ(after->loadCalls, 1);
    std::string notLoaded;
    // Going past the limit does not mark the service as loaded, so the completeness check still
    // names it.
    EXPECT_FALSE(loader->CheckAllServicesLoaded(notLoaded));
    EXPECT_EQ(notLoaded, "Never");
}

TEST_F(LoaderTest, CompletenessCheckNamesTheFirstUnloadedAndStaysTrue) {
    TestService* first = nullptr;
    TestService* second = nullptr;
    TestService* onMarker = nullptr;
    Loader* loader = MakeRecordedLoader([&](Engine::GameObject& root) {
        first = AddService(root, "First", false);
        second = AddService(root, "Second", false);
        Engine::GameObject& marker = Child(root, "Marker");
        // This component turns the child into a marker. The loader then skips the service beside
        // it when loading, but the completeness check still counts it.
        marker.AddComponent<Tavrick::LoaderWait>();
        onMarker = marker.AddComponent<TestService>();
    });
    std::string name;
    EXPECT_FALSE(loader->CheckAllServicesLoaded(name));
    EXPECT_EQ(name, "First");
    first->Finish();
    second->Finish();
    StepFrames(5);
    EXPECT_EQ(onMarker->loadCalls, 0) << "a service on a marker is never loaded";
    EXPECT_FALSE(loader->CheckAllServicesLoaded(name));
    EXPECT_EQ(name, "Marker");
    onMarker->Finish();
    EXPECT_TRUE(loader->CheckAllServicesLoaded(name));
    // Success empties the out parameter, so the name from the call before does not linger.
    EXPECT_EQ(name, "");
}

TEST_F(LoaderTest, SecondLoaderDeactivatesAndLeavesTheBindingToTheFirst) {
    Loader* first = MakeLoader([&](Engine::GameObject& root) { AddService(root, "A"); });
    services.clear();
    TestService* second = nullptr;
    // The first loader is still bound, so this one turns its own object off and calls none of its
    // services.
    Loader* other = MakeLoader([&](Engine::GameObject& root) { second = AddService(root, "A2"); });
    EXPECT_FALSE(other->gameObject()->activeSelf());
    EXPECT_EQ(second->loadCalls, 0);
    EXPECT_EQ(Tavrick::ServiceLocator::Get<Loader>(), first);
}

TEST_F(LoaderTest, FirstSceneLoadsSceneOneAndLivesOn) {
    int gameScenes = 0;
    Engine::SceneManager::RegisterScene(0, "Boot", [&](Engine::Scene) {
        MakeLoader([&](Engine::GameObject& root) { AddService(root, "A"); });
    });
    Engine::SceneManager::RegisterScene(1, "Game", [&](Engine::Scene) { ++gameScenes; });
    Engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(StepUntil([&] { return gameScenes == 1; }, 20));
    EXPECT_TRUE(logs.Has(LogType::Log, "Loader load next scene"));
    // No advertisement service is bound here. Asking for it logs this warning, and the next scene
    // is loaded all the same.
    EXPECT_TRUE(logs.HasSubstring(
        LogType::Warning, "ServiceLocator: The requested service is not registered Tavrick.Ads.IAdsManager"));
    Loader* loader = Tavrick::ServiceLocator::Get<Loader>();
    ASSERT_NE(loader, nullptr) << "the loader lives across scenes";
    EXPECT_TRUE(loader->IsLoadingComplete());
}

TEST_F(LoaderTest, ProgressBarFollowsChunksAndCreepsWhileWaiting) {
    TestService* slow = nullptr;
    Loader* loader = MakeRecordedLoader([&](Engine::GameObject& root) {
        slow = AddService(root, "Slow", false);
        Marker(root, 0);
        AddService(root, "B");
        Marker(root, 0);
    });
    Engine::GameObject* barObject = Engine::GameObject::Create("Bar");
    Engine::Image* image = barObject->AddComponent<Engine::Image>();
    auto* bar = barObject->AddComponent<Tavrick::LoaderProgressBar>();
    StepSeconds(1.0);
    // No chunk has passed yet, so this 0.1 is the bar's own slow creep during the wait, at its
    // default factor.
    EXPECT_NEAR(bar->FillAmount(), 0.1f, 0.02f);
    slow->Finish();
    StepFrames(3);
    // With two markers each passed chunk is worth a half: (1, 2) gives 0.5 and (2, 2) gives 1.0.
    // The check is "at least", as the creep may add to it.
    EXPECT_GE(bar->FillAmount(), 0.5f);
    StepFrames(5);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    Engine::DestroyImmediate(bar->gameObject());
    (void)loader;
}

TEST_F(LoaderTest, ProgressBarIgnoresMarkerlessLoadsAndLeavesWhenDestroyed) {
    TestService* slow = nullptr;
    MakeLoader([&](Engine::GameObject& root) {
        slow = AddService(root, "Slow", false);
        Marker(root, 0);
    });
    Engine::GameObject* gone = Engine::GameObject::Create("Gone");
    gone->AddComponent<Engine::Image>();
    gone->AddComponent<Tavrick::LoaderProgressBar>();
    Step();
    Engine::DestroyImmediate(gone);
    // Finishing after the bar is gone makes the loader raise its event at a time when a handler
    // left behind would touch a destroyed object.
    slow->Finish();
    StepFrames(3);  // the chunk event reaches no destroyed bar

    Engine::Reset();
    ResetProcessState();
    Loader* loader = MakeLoader([&](Engine::GameObject& root) { AddService(root, "Late", false); });
    Engine::GameObject* barObject = Engine::GameObject::Create("Bar");
    barObject->AddComponent<Engine::Image>();
    auto* bar = barObject->AddComponent<Tavrick::LoaderProgressBar>();
    // Switches the creep off, so that the fill can change through chunk events alone.
    bar->_fakePreloadFactor = 0;
    MakeLoader([](Engine::GameObject&) {});  // a second loader never binds over the first
    Step();
    loader->ChunkLoadedEvent.Invoke(1, 0);  // what a loader without markers raises
    // With zero markers there is no total to divide by, so the event has to be ignored.
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f) << "a chunk event with no markers leaves the fill alone";
    loader->ChunkLoadedEvent.Invoke(1, 2);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
}

TEST_F(LoaderTest, CompleteHelperRaisesOnceAtTheLastMarkerAndLeavesASecondLater) {
    Tavrick::LoaderCompleteHelper* helper = nullptr;
    std::vector<size_t> raisedAfterEvents;
    Engine::Subscription onComplete;
    TestService* slow = nullptr;
    Engine::GameObject* root = nullptr;
    Loader* loader = MakeRecordedLoader([&](Engine::GameObject& r) {
        root = &r;
        helper = r.AddComponent<Tavrick::LoaderCompleteHelper>();
        // Stores how many chunk events the recorder had seen at the moment of the raise. The
        // recorder subscribed first, so the event in progress is already counted: a 2 means the
        // raise came during (2, 2).
        onComplete = helper->OnLoadComplete.Subscribe([&] { raisedAfterEvents.push_back(events.size()); });
        AddService(r, "A");
        Marker(r, 0, "Wait1");
        slow = AddService(r, "Slow", false);
        Marker(r, 0, "Wait2");
        AddService(r, "C");
    });
    StepFrames(10);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(raisedAfterEvents.empty()) << "an earlier marker is not the end";
    slow->Finish();
    StepFrames(3);
    ASSERT_EQ(events, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}}));
    // The helper raises when loaded equals markers. Here (1, 2) is too early and (3, 2) too late,
    // which leaves one raise.
    EXPECT_EQ(raisedAfterEvents, std::vector<size_t>{2}) << "raised at (2, 2) alone, not at the chunk after";

    // The helper removes itself about a second after the raise: it is still there after 0.8 s and
    // gone after 1.1 s.
    StepSeconds(0.8);
    EXPECT_EQ(root->GetComponent<Tavrick::LoaderCompleteHelper>(), helper);
    StepSeconds(0.3);
    EXPECT_EQ(root->GetComponent<Tavrick::LoaderCompleteHelper>(), nullptr);
    EXPECT_NE(root->GetComponent<Loader>(), nullptr) << "only the helper goes";
    loader->ChunkLoadedEvent.Invoke(2, 2);  // reaches no destroyed helper
    EXPECT_EQ(raisedAfterEvents.size(), 1u);
}

TEST_F(LoaderTest, CompleteHelperWithoutMarkersOrWithoutALoaderNeverRaises) {
    int raised = 0;
    Engine::Subscription onComplete;
    Engine::GameObject* root = nullptr;
    MakeRecordedLoader([&](Engine::GameObject& r) {
        root = &r;
        auto* helper = r.AddComponent<Tavrick::LoaderCompleteHelper>();
        onComplete = helper->OnLoadComplete.Subscribe([&] { ++raised; });
        AddService(r, "A");
    });
    StepSeconds(2);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(raised, 0);
    // The single event was (1, 0), where loaded and markers differ. Without a raise the helper
    // does not remove itself either, even after two seconds.
    EXPECT_NE(root->GetComponent<Tavrick::LoaderCompleteHelper>(), nullptr);

    Engine::GameObject* alone = Engine::GameObject::Create("NoLoader");
    auto* stray = alone->AddComponent<Tavrick::LoaderCompleteHelper>();
    Engine::Subscription strayComplete = stray->OnLoadComplete.Subscribe([&] { ++raised; });
    StepSeconds(2);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(alone->GetComponent<Tavrick::LoaderCompleteHelper>(), stray);
}

TEST_F(LoaderTest, FirstSceneLoadedAgainLeavesItsEntryObjectInactive) {
    std::vector<Engine::GameObject*> entries;
    TestService* second = nullptr;
    Engine::SceneManager::RegisterScene(0, "Boot", [&](Engine::Scene) {
        Engine::GameObject* loaderObject = Engine::GameObject::Create("Loader");
        // Kept inactive so that the loader does not wake while the scene is being built;
        // activating it is left to the entry point.
        loaderObject->SetActive(false);
        // Without this the loader would move on to scene 1, while the test needs to load scene 0
        // again itself.
        loaderObject->AddComponent<Loader>()->_nextSceneAutoLoad = false;
        second = AddService(*loaderObject, "A");
        second->gameObject()->SetActive(false);
        entries.push_back(loaderObject);
        Engine::GameObject::Create("Entry")->AddComponent<Tavrick::ProjectEntryPoint>()->entryPointObject =
            loaderObject;
    });
    Engine::SceneManager::LoadScene(0);
    StepFrames(3);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0]->activeSelf());
    // Builds a second loader and entry point while the first loader lives on. The new entry point
    // then leaves its object as it was built, inactive.
    Engine::SceneManager::LoadScene(0);
    StepFrames(3);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[1]->activeSelf());
    // Each build overwrites this pointer, so it now refers to the service of the second build.
    EXPECT_EQ(second->loadCalls, 0);
    EXPECT_TRUE(entries[0]->activeSelf()) << "the first entry object lives on";
}

}  // namespace
