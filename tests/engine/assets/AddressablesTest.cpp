/*
 * Requests return handles that finish on a later frame, so the tests advance frames by hand with
 * Step and StepFrames and then read status, result and logged errors. The fixture registers one
 * prefab and three assets before each test, and the tests load them by key, by label, from
 * coroutines and through a reference object. Copies of a handle stand for one operation, so
 * releasing through one owner is seen by the others. Completion callbacks live only as long as the
 * Subscription token they return. The last test covers the atlas manager, which answers requests
 * through a callback instead of a handle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// A bare asset type whose name tells the tests which registration a load returned.
class Clip : public Object {
public:
    explicit Clip(std::string n) { name = std::move(n); }
};

// Finding this empty behaviour on an instance proves that the prefab's builder function ran on it.
class Marker : public Behaviour {};

class AddressablesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registrations outlive an engine reset, so entries from the previous test must be removed
        // before the same keys are registered again.
        Addressables::UnregisterAll();
        // The builder fills a root object it is handed and does not name it; the instance later
        // shows up as "Message(Clone)", the last part of the key without its extension.
        Addressables::RegisterPrefab("Popups/Message.prefab", [](GameObject& root) {
            root.AddComponent<Marker>();
            GameObject::Create("Title", root.transform());
        });
        // The registry takes ownership through the unique_ptr, and the list holds the labels. The
        // order matters: click before horn is what the label test expects. The text asset shares
        // "sfx" so that a label load has something of another type to skip.
        Addressables::RegisterAsset("Sounds/click", std::make_unique<Clip>("click"), {"sfx"});
        Addressables::RegisterAsset("Sounds/horn", std::make_unique<Clip>("horn"), {"sfx", "truck"});
        Addressables::RegisterAsset("Texts/readme", std::make_unique<TextAsset>(), {"sfx"});
    }
};

TEST_F(AddressablesTest, LoadsCompleteOnALaterFrameInRequestOrder) {
    std::vector<std::string> order;
    // Horn is requested first although click was registered first, so the expected order can only
    // come from the requests.
    auto a = Addressables::LoadAssetAsync<Clip>("Sounds/horn");
    auto b = Addressables::LoadAssetAsync<Clip>("Sounds/click");
    // The tokens have to stay in variables until the step, because a dropped token cancels its
    // callback.
    auto sa = a.Completed([&](AsyncOperationHandle<Clip*> h) { order.push_back(h.Result()->name); });
    auto sb = b.Completed([&](AsyncOperationHandle<Clip*> h) { order.push_back(h.Result()->name); });
    EXPECT_FALSE(a.IsDone());
    EXPECT_EQ(a.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(a.Result(), nullptr);
    EXPECT_TRUE(order.empty());

    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"horn", "click"}));
    EXPECT_TRUE(a.IsDone());
    EXPECT_EQ(a.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(std::string(AsyncOperationStatusName(a.Status())), "Succeeded");

    // A callback added to a finished handle runs at once; a dropped token never runs.
    int late = 0;
    auto sl = a.Completed([&](AsyncOperationHandle<Clip*>) { ++late; });
    EXPECT_EQ(late, 1);
    auto c = Addressables::LoadAssetAsync<Clip>("Sounds/click");
    // Resetting the returned token before the step cancels the callback, so late stays at 1
    // although the load itself still goes on.
    c.Completed([&](AsyncOperationHandle<Clip*>) { ++late; }).Reset();
    Step();
    EXPECT_EQ(late, 1);

    // With three completion frames the load is still open after two steps and finishes in the
    // third; the loads above needed a single step.
    Addressables::SetCompletionFrames(3);
    auto slow = Addressables::LoadAssetAsync<Clip>("Sounds/click");
    StepFrames(2);
    EXPECT_FALSE(slow.IsDone());
    Step();
    EXPECT_TRUE(slow.IsDone());
}

TEST_F(AddressablesTest, UnknownWrongTypeAndFailingAddressesFail) {
    struct Case {
        std::string key;
        std::string error;
    };
    // Horn is registered and has the right type, so its failure below comes from this switch
    // alone.
    Addressables::SetFailing("Sounds/horn");
    // Each case fails for its own reason: unknown key, wrong type, forced failure, and a key that
    // differs from a registered one only in case, which shows that keys are case-sensitive. The
    // type message names the stored type first and the requested one second.
    for (const Case& c : {Case{"Sounds/nothing", "Addressables: no asset has the key \"Sounds/nothing\""},
                          Case{"Texts/readme", "Addressables: \"Texts/readme\" is a TextAsset, not a Clip"},
                          Case{"Sounds/horn", "Addressables: \"Sounds/horn\" failed to load"},
                          Case{"sounds/click", "Addressables: no asset has the key \"sounds/click\""}}) {
        SCOPED_TRACE(c.key);
        auto h = Addressables::LoadAssetAsync<Clip>(c.key);
        Step();
        EXPECT_TRUE(h.IsDone());
        EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(h.Result(), nullptr);
        EXPECT_EQ(h.OperationException(), c.error);
        EXPECT_TRUE(logs.Has(LogType::Error, c.error));
        EXPECT_TRUE(h.IsValid());  // a failed load stays until released
        Addressables::Release(h);
        EXPECT_FALSE(h.IsValid());
    }
    // Turning the switch off lets the next request for the key succeed; nothing has to be
    // registered again.
    Addressables::SetFailing("Sounds/horn", false);
    auto ok = Addressables::LoadAssetAsync<Clip>("Sounds/horn");
    Step();
    EXPECT_EQ(ok.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AddressablesTest, InstancesArriveUnderTheirParentAndGoBackThroughRelease) {
    GameObject* parent = GameObject::Create("Service");
    // The offset parent tells the two overloads apart. Without a pose the instance keeps its local
    // origin and lands at (5, 0, 0). With a pose the position is in world space, so (1, 2, 3)
    // stays (1, 2, 3); taken as local it would become (6, 2, 3).
    parent->transform()->SetPosition({5, 0, 0});
    auto h = Addressables::InstantiateAsync("Popups/Message.prefab", parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 0);
    Step();
    GameObject* popup = h.Result();
    // An ASSERT is used because the following lines dereference popup, and a null pointer would
    // crash the whole run.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name, "Message(Clone)");
    EXPECT_EQ(popup->transform()->parent(), parent->transform());
    EXPECT_EQ(popup->transform()->position(), Vector3(5, 0, 0));
    EXPECT_NE(popup->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(Addressables::ActiveHandleCount(), 1);

    GameObject* plain = GameObject::Create("Plain");
    EXPECT_FALSE(Addressables::ReleaseInstance(plain));  // not made here: the caller destroys it
    EXPECT_TRUE(Addressables::ReleaseInstance(popup));
    EXPECT_FALSE(h.IsValid());
    // The handle turns invalid at once, while the object and its place under the parent are
    // checked only after a frame has run.
    Step();
    EXPECT_EQ(h.Result(), nullptr);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(Addressables::ActiveHandleCount(), 0);

    auto posed = Addressables::InstantiateAsync("Popups/Message.prefab", Vector3(1, 2, 3), Quaternion::identity(),
                                                parent->transform());
    Step();
    EXPECT_EQ(posed.Result()->transform()->position(), Vector3(1, 2, 3));
    Addressables::Release(posed);  // releasing an instantiation destroys its instance
    Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);

    // A second release of the same handle does nothing but log an error.
    Addressables::Release(posed);
    EXPECT_TRUE(logs.Has(LogType::Error, "Addressables.Release: the handle is not valid"));
}

TEST_F(AddressablesTest, AnInstanceWhoseParentWentFailsInsteadOfLandingInTheRoot) {
    // Two frames leave room for the parent to be destroyed at the end of the first one while the
    // instance is still pending.
    Addressables::SetCompletionFrames(2);
    GameObject* parent = GameObject::Create("Icon");
    auto h = Addressables::InstantiateAsync("Popups/Message.prefab", parent->transform());
    Destroy(parent);  // gone at the end of this frame, before the instance is made
    StepFrames(2);
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(GameObject::Find("Message(Clone)"), nullptr);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "was destroyed before the instance was made"));

    // The two-frame setting is still in force, so this request needs two steps as well.
    auto notPrefab = Addressables::InstantiateAsync("Sounds/click");
    StepFrames(2);
    EXPECT_EQ(notPrefab.OperationException(), "Addressables: \"Sounds/click\" is a Clip, not a prefab");
}

TEST_F(AddressablesTest, LabelsLoadEveryAssetOfTheTypeInRegistrationOrder) {
    std::vector<std::string> seen;
    // The callback runs once per matching asset, and the handle's result collects the same assets
    // in a vector.
    auto h = Addressables::LoadAssetsAsync<Clip>("sfx", [&](Clip* c) { seen.push_back(c->name); });
    Step();
    ASSERT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "horn"}));  // the text under the label is skipped
    EXPECT_EQ(h.Result().size(), 2u);

    auto single = Addressables::LoadAssetAsync<Clip>("truck");  // a label names its first asset
    auto none = Addressables::LoadAssetsAsync<Clip>("music");
    Step();
    EXPECT_EQ(single.Result()->name, "horn");
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
    // A failed label load yields an empty vector, where a failed single load yields a null
    // pointer.
    EXPECT_TRUE(none.Result().empty());
}

// Each request is made only after the previous await has resumed, so the three never overlap. A
// failed await gives null instead of throwing, which lets the coroutine go on to the last load.
// The caller must keep the vector alive until the task ends.
Task<void> LoadInTurn(std::vector<std::string>* got) {
    Clip* clip = co_await Addressables::LoadAssetAsync<Clip>("Sounds/click");
    got->push_back(clip ? clip->name : "null");
    GameObject* go = co_await Addressables::InstantiateAsync("Missing/Thing");
    got->push_back(go ? go->name : "null");
    Clip* horn = co_await Addressables::LoadAssetAsync<Clip>("Sounds/horn").AsTask();
    got->push_back(horn->name);
}

TEST_F(AddressablesTest, TasksAwaitHandlesAndReadNothingOnFailure) {
    std::vector<std::string> got;
    // The task runs up to its first await and stops there, so nothing is recorded yet. The first
    // step delivers click; the next two deliver the failed instance and then horn, one frame each.
    RunTask(LoadInTurn(&got));
    EXPECT_TRUE(got.empty());
    Step();
    EXPECT_EQ(got, std::vector<std::string>{"click"});
    StepFrames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"click", "null", "horn"}));
}

// The handle is taken by value, so the coroutine holds its own copy while suspended; the flag is a
// pointer and must outlive the task.
Task<void> AwaitOne(AsyncOperationHandle<Clip*> h, bool* resumedEmpty) {
    Clip* c = co_await h;
    *resumedEmpty = c == nullptr;
}

TEST_F(AddressablesTest, ReleasingAWaitingHandleEndsItWithoutCallbacks) {
    int called = 0;
    bool resumed = false;
    auto h = Addressables::LoadAssetAsync<Clip>("Sounds/click");
    auto sub = h.Completed([&](AsyncOperationHandle<Clip*>) { ++called; });
    RunTask(AwaitOne(h, &resumed));
    // Releasing before the step cancels the callback, yet the awaiting coroutine must still be
    // resumed, with null, or it would stay suspended forever.
    Addressables::Release(h);
    Step();
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(Addressables::PendingCount(), 0);
}

TEST_F(AddressablesTest, ACompletionThatThrowsIsLoggedAndTheOthersRun) {
    auto a = Addressables::LoadAssetAsync<Clip>("Sounds/click");
    auto b = Addressables::LoadAssetAsync<Clip>("Sounds/horn");
    // The throwing callback is added first, so both the second callback on this handle and the one
    // on the other handle run after it.
    auto sa = a.Completed([](AsyncOperationHandle<Clip*>) { throw std::runtime_error("bad icon"); });
    bool aRan = false;
    bool bRan = false;
    auto sa2 = a.Completed([&](AsyncOperationHandle<Clip*>) { aRan = true; });
    auto sb = b.Completed([&](AsyncOperationHandle<Clip*>) { bRan = true; });
    Step();
    EXPECT_TRUE(aRan);
    EXPECT_TRUE(bRan);
    EXPECT_TRUE(logs.Has(LogType::Exception, "Addressables: a completion of \"Sounds/click\" threw: bad icon"));
}

TEST_F(AddressablesTest, ACompletionThatDropsAnotherCallbacksTokenStopsIt) {
    auto a = Addressables::LoadAssetAsync<Clip>("Sounds/click");
    std::vector<std::string> calls;
    // Declared ahead of the first callback, which captures it by reference, and assigned before
    // the step. The first callback therefore cancels the second while the completion is already
    // under way.
    Subscription second;
    auto first = a.Completed([&](AsyncOperationHandle<Clip*>) {
        calls.push_back("first");
        second.Reset();  // its owner went away: it must not run
    });
    second = a.Completed([&](AsyncOperationHandle<Clip*>) { calls.push_back("second"); });
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(AddressablesTest, ResourcesAndReferencesResolveByKey) {
    auto text = std::make_unique<TextAsset>();
    text->text = "hello";
    Resources::Register("Configs/greeting", std::move(text));
    // The key and the resource path differ, so a successful load proves that the one was mapped to
    // the other.
    Addressables::RegisterResource<TextAsset>("greeting", "Configs/greeting");

    AssetReference ref("greeting");
    // Validity here means that the reference holds a load, not that its key exists.
    EXPECT_FALSE(ref.IsValid());
    auto h = ref.LoadAssetAsync<TextAsset>();
    auto again = ref.LoadAssetAsync<TextAsset>();  // a held load is returned, with an error
    EXPECT_TRUE(logs.Has(LogType::Error, "AssetReference: greeting already holds a load; release it first"));
    EXPECT_TRUE(again == AsyncOperationHandle<TextAsset*>(h));
    Step();
    ASSERT_NE(h.Result(), nullptr);
    EXPECT_EQ(h.Result()->text, "hello");
    EXPECT_EQ(ref.Asset(), h.Result());
    // Releasing through the reference also invalidates the handle that the caller kept.
    ref.ReleaseAsset();
    EXPECT_FALSE(ref.IsValid());
    EXPECT_FALSE(h.IsValid());

    AssetReference broken("nowhere");
    // The returned handle is dropped on purpose: the reference keeps the operation itself.
    broken.LoadAssetAsync<TextAsset>();
    Step();
    EXPECT_TRUE(broken.IsValid());  // the failed load is kept, so it is not tried again
    EXPECT_TRUE(broken.IsDone());
    EXPECT_EQ(broken.Asset(), nullptr);
}

TEST_F(AddressablesTest, AResetDropsOperationsAndSwitchesButKeepsRegistrations) {
    Addressables::SetFailing("Sounds/click");
    auto pending = Addressables::LoadAssetAsync<Clip>("Sounds/click");
    Engine::Reset();
    EXPECT_EQ(Addressables::PendingCount(), 0);
    EXPECT_EQ(Addressables::ActiveHandleCount(), 0);
    // Nothing was registered since the reset, so success shows both that the clip is still known
    // and that the failing switch was cleared. The old handle stays unfinished even after the
    // step.
    auto h = Addressables::LoadAssetAsync<Clip>("Sounds/click");
    Step();
    EXPECT_FALSE(pending.IsDone());
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AddressablesTest, AtlasRequestsAreAnsweredThroughTheirCallback) {
    std::vector<std::string> asked;
    std::vector<SpriteAtlasManager::RegisterCallback> callbacks;
    std::vector<std::string> registered;
    auto s1 = SpriteAtlasManager::atlasRequested().Subscribe(
        [&](const std::string& name, SpriteAtlasManager::RegisterCallback cb) {
            asked.push_back(name);
            // The callback is stored instead of called, so the test can look at the state between
            // the request and its answer.
            callbacks.push_back(std::move(cb));
        });
    auto s2 = SpriteAtlasManager::atlasRegistered().Subscribe([&](SpriteAtlas* a) { registered.push_back(a->name); });

    SpriteAtlas shop("Shop", {"coin", "gem"});
    SpriteAtlasManager::RequestAtlas("Shop");
    ASSERT_EQ(asked, std::vector<std::string>{"Shop"});
    EXPECT_FALSE(SpriteAtlasManager::IsRegistered("Shop"));
    // Answering registers the atlas, raises the registered event and makes it available by its own
    // name and by the names of its sprites. The manager hands back the same address, so the atlas
    // must outlive its registration.
    callbacks[0](&shop);
    EXPECT_EQ(registered, std::vector<std::string>{"Shop"});
    EXPECT_EQ(SpriteAtlasManager::GetAtlas("Shop"), &shop);
    EXPECT_EQ(SpriteAtlasManager::FindAtlasFor("gem"), &shop);
    SpriteAtlasManager::RequestAtlas("Shop");  // registered: not asked again
    EXPECT_EQ(asked.size(), 1u);

    callbacks[0](nullptr);
    EXPECT_TRUE(logs.Has(LogType::Warning, "SpriteAtlasManager: a request was answered without an atlas"));
    Engine::Reset();
    EXPECT_FALSE(SpriteAtlasManager::IsRegistered("Shop"));
}

}  // namespace
}  // namespace Engine
