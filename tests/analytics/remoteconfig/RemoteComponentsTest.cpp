/*
 * Tests the components that copy remote values into another component's fields, and the tracker
 * that reports a remote variable as an analytics event. TableRemote supplies the values: a test
 * fills its table, calls Finish to end loading, and invokes updated to announce a change. Tuning
 * is the target whose fields are compared afterwards. The tracker test binds no remote service, so
 * that the timeout can be seen.
 */
#include "analytics/remoteconfig/RemoteComponent.h"

#include <gtest/gtest.h>

#include "analytics/remoteconfig/RemoteConfigurable.h"
#include "analytics/remoteconfig/RemoteVarAnalyticsTracker.h"
#include "engine/core/GameObject.h"
#include "tests/analytics/AnalyticsFixture.h"

using namespace AnalyticsTest;

namespace {

// The starting values differ from the ones the tests send, so a field that was left alone can be
// told from one that was written.
class Tuning : public Engine::Behaviour, public Tavrick::RemoteConfig::RemoteConfigurableOf<Tuning> {
public:
    int speed = 1;
    bool boost = false;
    std::string title = "t";
    float ratio = 0.5f;
    TAVRICK_RECORD(speed, boost, title, ratio)
};

/// A remote service with a value table, loaded at once.
class TableRemote : public Tavrick::Service, public Tavrick::IRemoteConfigManager {
public:
    // The transparent comparator std::less<> lets find take a string_view without building a
    // string first.
    std::map<std::string, std::string, std::less<>> values;
    Engine::Event<> updated;
    Engine::Event<>& ConfigUpdated() override { return updated; }
    std::string GetValue(std::string_view key) override {
        auto it = values.find(key);
        // A missing key reads as an empty string, which the components treat as no value.
        return it == values.end() ? "" : it->second;
    }
    void UpdateRemoteConfig() override {}
    // Lets a test choose the moment loading ends, and so check that nothing is applied before it.
    void Finish() { ServiceLoadingComplete(); }
};

class RemoteComponentsTest : public AnalyticsFixture {
protected:
    // The service comes back bound but with an empty table and loading not finished; the caller
    // does both.
    TableRemote* BindRemote() {
        auto* r = Engine::GameObject::Create("Remote")->AddComponent<TableRemote>();
        r->MarkAsLoadedByLoader();
        Tavrick::ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(r);
        return r;
    }
    /// A "Tuned" object whose remote JSON object overwrites `tuning` from the value "tuning".
    Tavrick::RemoteConfig::RemoteJsonObject* MakeJsonObject(Tuning*& tuning) {
        auto* object = Engine::GameObject::Create("Tuned");
        tuning = object->AddComponent<Tuning>();
        auto* json = object->AddComponent<Tavrick::RemoteConfig::RemoteJsonObject>();
        // The target and the variable name are set before a frame is stepped, because the
        // component reads its value at start.
        json->targetComponent = tuning;
        json->RemoteConfigVar = "tuning";
        return json;
    }
};

TEST_F(RemoteComponentsTest, FieldsByNameApplyOnceLoadedAndAgainOnEveryUpdate) {
    TableRemote* remote = BindRemote();
    remote->values = {{"k_speed", "7"}, {"k_boost", "True"}, {"k_title", "hello"}, {"k_none", "3"}};
    auto* object = Engine::GameObject::Create("Tuned");
    auto* tuning = object->AddComponent<Tuning>();
    auto* binder = object->AddComponent<Tavrick::RemoteConfig::RemoteFieldByName>();
    binder->targetComponent = tuning;
    // Two entries must do nothing: "nothing" is not a field of Tuning, and "k_empty" has no value
    // in the table, so ratio stays 0.5. Neither stops the other fields from being set.
    binder->remoteVars = {{"speed", "k_speed"}, {"boost", "k_boost"}, {"title", "k_title"},
                          {"nothing", "k_none"}, {"ratio", "k_empty"}};
    StepSeconds(0.5);
    EXPECT_EQ(tuning->speed, 1);  // the service has not loaded yet
    remote->Finish();
    StepSeconds(0.2);
    EXPECT_EQ(tuning->speed, 7);
    EXPECT_TRUE(tuning->boost);
    EXPECT_EQ(tuning->title, "hello");
    EXPECT_EQ(tuning->ratio, 0.5f);
    remote->values["k_speed"] = "9";
    // No frame is stepped before the next check, so the update is applied inside Invoke itself.
    remote->updated.Invoke();
    EXPECT_EQ(tuning->speed, 9);
}

TEST_F(RemoteComponentsTest, JsonObjectOverwritesOrReportsNullAndKeepsFieldsOnBadJson) {
    TableRemote* remote = BindRemote();
    remote->Finish();
    Tuning* tuning = nullptr;
    auto* json = MakeJsonObject(tuning);
    int nulls = 0, successes = 0;
    json->valueLoadedNull = [&] { ++nulls; };
    json->valueLoadedSuccess = [&] { ++successes; };
    Step();
    // The table has no "tuning" entry yet, so the first load takes the null callback.
    EXPECT_EQ(nulls, 1);
    remote->values["tuning"] = R"({"speed":4,"title":"x"})";
    remote->updated.Invoke();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(tuning->speed, 4);
    // Text cannot go into an int. The object is refused, speed keeps the earlier 4, and the
    // success count does not rise.
    remote->values["tuning"] = R"({"speed":"fast"})";
    remote->updated.Invoke();
    EXPECT_EQ(tuning->speed, 4);
    EXPECT_EQ(successes, 1);
}

TEST_F(RemoteComponentsTest, JsonObjectRefusesNumbersItsFieldsCannotHoldAndLogsAnExcerpt) {
    TableRemote* remote = BindRemote();
    remote->Finish();
    Tuning* tuning = nullptr;
    auto* json = MakeJsonObject(tuning);
    Step();
    // 1e10 is beyond a 32-bit int and 1e39 beyond the largest float, about 3.4e38. The first
    // object also holds a valid title, which must stay "t": one bad number rejects the whole
    // object.
    for (const char* bad : {R"({"speed":1e10,"title":"x"})", R"({"ratio":1e39})"}) {
        remote->values["tuning"] = bad;
        remote->updated.Invoke();
        EXPECT_EQ(tuning->speed, 1) << bad;
        EXPECT_EQ(tuning->title, "t") << bad;
        EXPECT_EQ(tuning->ratio, 0.5f) << bad;
    }
    // A title of 100000 characters makes the full JSON far longer than the limit of 1000 checked
    // below, so the message has to be cut.
    tuning->title = std::string(100000, 'x');
    // Cleared so that the entry count covers this one call.
    logs.Clear();
    json->ParseObjectToJsonInLog();
    ASSERT_EQ(logs.Entries().size(), 1u);
    EXPECT_LT(logs.Entries()[0].message.size(), 1000u);
    EXPECT_TRUE(logs.HasSubstring(Engine::LogType::Log, "RemoteJsonObject: Tuned {\"speed\":1,"));
}

TEST_F(RemoteComponentsTest, VarTrackerWithoutRemoteSendsMinusOneOnceAfterTenSeconds) {
    // With the outlets left uninitialised, events stay in the queue, where the test can inspect
    // them.
    initOutlets = false;
    MakeService();
    auto* tracker = Engine::GameObject::Create("Tracker")->AddComponent<Tavrick::RemoteConfig::RemoteVarAnalyticsTracker>();
    tracker->RemoteVarName = "level_order";
    tracker->AnalyticsEvent = "tk_remote_value";
    StepSeconds(9.5);
    EXPECT_EQ(Outlet(0)->QueuedCount(), 0u);
    // Runs well past the ten seconds, so a second report would show up as another key in the list.
    StepSeconds(20);
    ASSERT_EQ(Outlet(0)->QueuedKeys(), (std::vector<std::string>{"tk_remote_value"}));
    EXPECT_EQ(Outlet(0)->Queue()[0].pr_content_id(), "-1");
}

}  // namespace
