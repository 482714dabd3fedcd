/*
 * Behaviours write their callbacks into one shared list, and the tests compare that list with the
 * exact order expected after a number of frames. Actions that must happen in the middle of a frame
 * are injected through a probe's onUpdate hook, which runs inside its Update. Further tests cover
 * scene loading, immediate, deferred and delayed destruction, errors thrown by callbacks, and
 * hierarchy and pose queries.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// Global, so that probes can still log while they are being destroyed; SetUp clears it because it
// would otherwise carry entries into the next test.
std::vector<std::string> g_calls;

class Probe : public Behaviour {
public:
    std::string id;
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override {
        g_calls.push_back(id + ".Update");
        // The hook runs after the log entry, so whatever it causes appears behind this probe's own
        // Update.
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
    std::function<void()> onUpdate;
};

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    Probe* Make(const std::string& id, Transform* parent = nullptr) {
        auto* go = GameObject::Create(id, parent);
        auto* p = go->AddComponent<Probe>();
        // The id is set after AddComponent returns, so a callback that ran inside that call would
        // be logged without it. Tests that compare the full list for active probes clear it after
        // a first step.
        p->id = id;
        return p;
    }
};

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectBeforeAnyStart) {
    SceneManager::RegisterScene(7, "Seven", [](Scene) {
        for (const char* id : {"a", "b"}) {
            auto* go = GameObject::Create(id);
            auto* p = go->AddComponent<Probe>();
            p->id = id;  // set after AddComponent: Awake must not have run yet
        }
    });
    std::vector<std::string> loadedAt;
    auto sub = SceneManager::sceneLoaded().Subscribe([&](Scene s, LoadSceneMode) {
        // The copy keeps the list as it was when the event fired. Its four entries are Awake and
        // OnEnable of both objects, so the event comes before the first Start.
        loadedAt = g_calls;
        EXPECT_EQ(s.name(), "Seven");
    });
    SceneManager::LoadScene(7);
    Step();
    std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                         "a.Start", "b.Start",    "a.Update", "b.Update"};
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(loadedAt.size(), 4u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Seven");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartWaitsForEnable) {
    auto* go = GameObject::Create("parent");
    // The parent is switched off before the child exists, so adding the probe triggers no
    // callback.
    go->SetActive(false);
    Probe* child = Make("c", go->transform());
    EXPECT_TRUE(g_calls.empty());
    child->SetEnabled(false);
    // Activation wakes the probe even though it is disabled itself; OnEnable, Start and Update
    // wait until it is enabled.
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake"}));
    Step();
    EXPECT_EQ(g_calls.size(), 1u) << "a disabled behaviour neither starts nor updates";
    child->SetEnabled(true);
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(LifecycleTest, DeactivationMidFrameStopsLaterUpdatesOfThatFrame) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Step();
    g_calls.clear();
    // Probe a was made first and updates first, so b is switched off before its turn in the same
    // frame. Only its OnDisable is logged, at once.
    a->onUpdate = [b] { b->gameObject()->SetActive(false); };
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.OnDisable"}));
    EXPECT_FALSE(b->isActiveAndEnabled());
    b->gameObject()->SetActive(true);
    g_calls.clear();
    a->onUpdate = nullptr;
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.Update"})) << "no second Awake or Start";
}

TEST_F(LifecycleTest, DestroyDuringIterationIsDeferredAndHandlesReadNull) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Ref<Probe> refB(b);
    Ref<GameObject> goB(b->gameObject());
    Step();
    g_calls.clear();
    // Destroy takes effect at the end of the frame, so b still gets its Update; with
    // DestroyImmediate, as in the next test, that Update is missing.
    a->onUpdate = [b] { Destroy(b->gameObject()); };
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.Update", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(refB);
    EXPECT_FALSE(goB);
    g_calls.clear();
    a->onUpdate = nullptr;
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update"}));
}

TEST_F(LifecycleTest, DestroyImmediateOfLaterBehaviourInsideUpdateSkipsIt) {
    Probe* a = Make("a");
    Probe* b = Make("b");
    Step();
    g_calls.clear();
    a->onUpdate = [b] { DestroyImmediate(b->gameObject()); };
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    Probe* a = Make("a");
    Ref<GameObject> go(a->gameObject());
    Destroy(a->gameObject(), 0.5f);
    // After 0.4 s the 0.5 s delay is still running; the next 0.2 s bring the total to 0.6 and the
    // object is gone.
    StepSeconds(0.4);
    EXPECT_TRUE(go);
    StepSeconds(0.2);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedWithObjectAndFrameGoesOn) {
    // Created before the probe, so the exception is thrown first in each frame and the probe's two
    // updates show that the frame went on.
    GameObject::Create("bad")->AddComponent<Thrower>();
    Probe* a = Make("a");
    Step();
    Step();
    EXPECT_TRUE(logs.HasSubstring(LogType::Exception, "Update on 'bad': boom")) << logs.Dump();
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.Update"), 2);
    (void)a;
}

TEST_F(LifecycleTest, SingleLoadKeepsOnlyDontDestroyOnLoadObjects) {
    SceneManager::RegisterScene(0, "First", [](Scene) { GameObject::Create("scene-object"); });
    SceneManager::RegisterScene(1, "Second", [](Scene) {});
    SceneManager::LoadScene(0);
    Step();
    auto* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    // A Ref reads as null after its object is destroyed, where a raw pointer would dangle.
    Ref<GameObject> sceneObject(GameObject::Find("scene-object"));
    ASSERT_TRUE(sceneObject);
    Scene previous, current;
    auto sub = SceneManager::activeSceneChanged().Subscribe([&](Scene p, Scene c) {
        previous = p;
        current = c;
    });
    SceneManager::LoadScene(1);
    Step();
    EXPECT_FALSE(sceneObject);
    EXPECT_TRUE(IsAlive(kept));
    EXPECT_EQ(GameObject::Find("kept"), kept);
    EXPECT_EQ(current.name(), "Second");
    EXPECT_FALSE(previous.IsValid()) << "the previous scene is unloaded";
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
    SceneManager::RegisterScene(1, "Game", [](Scene) { GameObject::Create("game-object"); });
    auto op = SceneManager::LoadSceneAsync(1);
    // Set before the first step, so the load cannot activate the scene. Progress then stops at 0.9
    // for as long as the flag stays false.
    op->allowSceneActivation = false;
    StepFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("game-object"), nullptr);
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("game-object"), nullptr);
}

TEST_F(LifecycleTest, HierarchyQueriesAndFind) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform());
    auto* p = leaf->AddComponent<Probe>();
    // The transform's search path starts below the transform itself, while the path for
    // GameObject::Find includes the root's name.
    EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
    EXPECT_EQ(GameObject::Find("root/mid/leaf"), leaf);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), p);
    // The search upwards begins at the object itself, so the leaf's own transform is found first.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
    // Switching off the middle object hides the leaf as well, although the leaf's own flag is
    // unchanged; passing true includes inactive objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), p);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(true), p);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPose) {
    auto* a = GameObject::Create("a");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* b = GameObject::Create("b");
    b->transform()->SetPosition({10, 0, 5});
    // The world position stays, so the local one is recomputed: the offset from the parent is (0,
    // 0, 5), and undoing the parent's 90 degree turn about y gives (-5, 0, 0).
    b->transform()->SetParent(a->transform());
    EXPECT_TRUE(b->transform()->position() == Vector3(10, 0, 5));
    EXPECT_TRUE(b->transform()->localPosition() == Vector3(-5, 0, 0));
    // With false the local position is kept instead, so without a parent (-5, 0, 0) becomes the
    // world position.
    b->transform()->SetParent(nullptr, false);
    EXPECT_TRUE(b->transform()->position() == Vector3(-5, 0, 0));
}

}  // namespace
}  // namespace Engine
