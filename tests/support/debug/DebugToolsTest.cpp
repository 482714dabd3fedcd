/*
 * Drives the developer-only components through whole engine frames and checks what a player's
 * build, a development build and a playing game would each show. Most tests follow the same path:
 * set the build kind and settings file, create components on fresh objects, step the engine so
 * that they wake, then read active flags, texts or global state. Settings and build kind are put
 * in place before the components they affect, because the tests expect the outcome from the first
 * frame on. The taps are simulated input, and the time scale, console switch and memory figure are
 * engine or platform globals that outlive a single object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Profiler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "framework/services/MonoHelper.h"
#include "platform/DebugConsole.h"
#include "support/debug/BuildGates.h"
#include "support/debug/ChangeTimeScale.h"
#include "support/debug/DebugMemoryCounter.h"
#include "support/debug/EditorTools.h"
#include "support/debug/EnableInDebugAndProductionBuild.h"
#include "support/debug/VarloConsoleRemoteActivator.h"
#include "tests/framework/ServiceFixture.h"

using Tavrick::Debuging::EnableInDebugAndProductionBuild;

namespace {

// Builds on the config-assets fixture because the unlock settings are read from a file under
// assetsDir. A test that does not call AllowReleaseUnlock runs with release unlocking not allowed.
class DebugToolsTest : public ConfigAssetsFixture {
protected:
    /// Writes the release-unlock settings the gates read.
    void AllowReleaseUnlock(int taps, float interval) {
        // An output stream does not create missing folders, so the directory has to exist before
        // the file is opened.
        std::filesystem::create_directories(assetsDir + "/Support");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a component can load it.
        std::ofstream(assetsDir + "/Support/DebugUnlockSettings.json")
            << "{\"ReleaseUnlockEnabled\": true, \"UnlockTapCount\": " << taps << ", \"UnlockTapInterval\": " << interval
            << "}";
    }
    template <class T>
    T* Make(const char* name) {
        // Every call makes a separate object, so a component that switches its own object off
        // cannot hide another one under test.
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
    /// Touches the screen for one frame and lets it go in the next.
    void Tap() {
        // Touch and release go into separate frames, so one tap takes two steps. The time those
        // frames take counts towards the interval between taps.
        Engine::Input::Simulated().TouchDown(0, {10, 10});
        Step();
        Engine::Input::Simulated().TouchUp(0);
        Step();
    }
};

// No build kind is set and no settings file is written, so this covers the default: a release
// build with unlocking not allowed. Thirty taps are far more than the five that unlock the gate in
// the next test, so a gate that counted anyway would show up here.
TEST_F(DebugToolsTest, ReleaseBuildHidesDeveloperObjectsAndTapsUnlockNothingWhileNotAllowed) {
    auto* debugOnly = Make<Tavrick::Debuging::EnableInDebugBuild>("DebugOnly");
    auto* editorOnly = Make<Tavrick::Debuging::ActiveOnlyInEditor>("EditorOnly");
    auto* gate = Make<EnableInDebugAndProductionBuild>("Gate");
    Step();
    EXPECT_FALSE(debugOnly->gameObject()->activeSelf());
    EXPECT_FALSE(editorOnly->gameObject()->activeSelf());
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_FALSE(gate->IsListening());
    for (int i = 0; i < 30; ++i) Tap();
    EXPECT_FALSE(gate->gameObject()->activeSelf());
}

// With UnlockTapCount 3 the releases count 0, 1, 2, 3, and the gate opens when the counter passes
// 3, so it takes five taps in a row. A gap longer than UnlockTapInterval starts over from 0.
TEST_F(DebugToolsTest, AllowedTapSequenceUnlocksAndAPauseRestartsTheCount) {
    AllowReleaseUnlock(3, 0.5f);
    auto* gate = Make<EnableInDebugAndProductionBuild>("Gate");
    Step();
    // The gate listens while its own object is inactive, so its listening cannot hang on that
    // object being active. Without it the taps below would prove nothing, hence the ASSERT.
    ASSERT_TRUE(gate->IsListening());
    ASSERT_FALSE(gate->gameObject()->activeSelf());
    // The first release starts the count at 0; three more in quick succession make 3.
    for (int i = 0; i < 4; ++i) Tap();
    EXPECT_EQ(gate->_touchCounter, 3);
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    StepSeconds(0.6);  // a pause longer than the interval
    Tap();
    // The late tap is not lost: it becomes the first of a new run and sets the counter to 0. Three
    // more bring it to 3, still closed, and the next makes 4 and unlocks.
    EXPECT_EQ(gate->_touchCounter, 0);
    for (int i = 0; i < 3; ++i) Tap();
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    Tap();
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    EXPECT_FALSE(gate->IsListening());
    // Unlocked for the object's life: later taps change nothing.
    Tap();
    EXPECT_EQ(gate->_touchCounter, 4);
}

TEST_F(DebugToolsTest, DevelopmentBuildShowsAtOnceWithoutListening) {
    // The build kind is set before the objects are made, so they wake as parts of a development
    // build.
    Engine::Application::SetDevelopmentBuild(true);
    // Unlocking is allowed here as well, to show that the development build takes precedence: the
    // gate is open at once and has no reason to listen for taps.
    AllowReleaseUnlock(3, 0.5f);
    auto* debugOnly = Make<Tavrick::Debuging::EnableInDebugBuild>("DebugOnly");
    auto* gate = Make<EnableInDebugAndProductionBuild>("Gate");
    auto* editorOnly = Make<Tavrick::Debuging::ActiveOnlyInEditor>("EditorOnly");
    Step();
    EXPECT_TRUE(debugOnly->gameObject()->activeSelf());
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    EXPECT_FALSE(gate->IsListening());
    // A development build is still not the editor, so the editor-only object stays hidden.
    EXPECT_FALSE(editorOnly->gameObject()->activeSelf());
}

TEST_F(DebugToolsTest, EditorListSwitchesItsPartsOffInEveryBuild) {
    Engine::Application::SetDevelopmentBuild(true);
    auto* list = Make<Tavrick::Debuging::ActiveOnlyInEditorList>("List");
    auto* renderer = Make<Engine::Renderer>("Mesh");
    auto* text = Make<Engine::Text>("Label");
    list->_hiddenRenderers = {renderer};
    // The null entry stands for an empty slot in the list. It has to be passed over without
    // stopping the rest from being switched off.
    list->_hiddenBehaviors = {text, nullptr};
    Step();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(text->enabled());
    // Unlike ActiveOnlyInEditor, the list disables single components and leaves its own object
    // active.
    EXPECT_TRUE(list->gameObject()->activeSelf());
}

// Each row is a fresh start that runs ConfigLoaded once. In a release build the console follows
// _enabled when unlocking is allowed and the device is listed, and is off otherwise; in a
// development build _enabled alone decides.
TEST_F(DebugToolsTest, RemoteConsoleActivatorTable) {
    struct Case {
        bool developmentBuild;
        bool releaseUnlockAllowed;
        bool listed;
        bool enabledField;
        bool consoleEnabled;
    };
    const Case cases[] = {
        {false, true, false, true, false},   // release, unlisted device: off whatever _enabled says
        {false, true, true, true, true},     // release, listed: as _enabled
        {false, true, true, false, false},
        {false, false, true, true, false},   // release unlocks not allowed: the list counts for nothing
        {true, false, false, true, true},    // development build: as _enabled
        {true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The message prints bools as words, so a failure in the first row is labelled
        // falsetruefalsetrue, in the order of the fields.
        SCOPED_TRACE(::testing::Message() << c.developmentBuild << c.releaseUnlockAllowed << c.listed << c.enabledField);
        // Objects, loaded resources and the settings file of the previous row all have to go. The
        // fourth row needs unlocking not allowed, right after three rows that wrote the file.
        Engine::Reset();
        Engine::Resources::UnloadAll();
        std::filesystem::remove_all(assetsDir + "/Support");
        if (c.releaseUnlockAllowed) AllowReleaseUnlock(10, 0.5f);
        Engine::Application::SetDevelopmentBuild(c.developmentBuild);
        Engine::SystemInfo::deviceUniqueIdentifier = "device-a";
        // The console starts in the opposite state of the expected one, so a row passes only if
        // ConfigLoaded really sets it, also when the answer is off.
        Platform::DebugConsole::SetEnabled(!c.consoleEnabled);
        auto* activator = Make<Tavrick::Debuging::VarloConsoleRemoteActivator>("Console");
        // An unlisted device is modelled by a list naming another device, so the match itself is
        // tested and not just an empty list.
        activator->_devices = {c.listed ? "device-a" : "device-b"};
        activator->_enabled = c.enabledField;
        activator->ConfigLoaded();
        EXPECT_EQ(Platform::DebugConsole::IsEnabled(), c.consoleEnabled);
    }
}

TEST_F(DebugToolsTest, TimeScaleCyclesThroughTheDefaults) {
    Engine::GameObject* go = Engine::GameObject::Create("TimeScale");
    // The object stays inactive until the label is assigned, so the component finds _buttonLabel
    // set when it wakes and can write the first text at once, without a step.
    go->SetActive(false);
    auto* label = Engine::GameObject::Create("Label", go->transform())->AddComponent<Engine::Text>();
    auto* change = go->AddComponent<Tavrick::Debuging::ChangeTimeScale>();
    change->_buttonLabel = label;
    go->SetActive(true);
    EXPECT_EQ(label->text(), "TimeScale:1");
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 1.0f);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        change->SetTimeScale();
        seen.push_back(label->text());
    }
    // The fourth press wraps round to the start of the list, and the fifth, below, gives 0.75
    // again.
    EXPECT_EQ(seen, (std::vector<std::string>{"TimeScale:0.75", "TimeScale:0.5", "TimeScale:0.25", "TimeScale:1"}));
    change->SetTimeScale();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 0.75f);
    Engine::Destroy(go);
    Step();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 0.75f);  // left at the last choice
}

// Scene values are brought into range: 3 is applied as 1 and -1 as 0. Index 7 does not fit a list
// of two; the results match a start at the first entry, with the press moving on to the second.
TEST_F(DebugToolsTest, TimeScaleOutsideZeroToOneAndAnIndexPastTheListAreKeptSafe) {
    Engine::GameObject* go = Engine::GameObject::Create("TimeScale");
    go->SetActive(false);
    auto* change = go->AddComponent<Tavrick::Debuging::ChangeTimeScale>();
    change->_timeScales = {3.0f, -1.0f};
    change->_index = 7;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 1.0f);
    change->SetTimeScale();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale, 0.0f);
}

// A megabyte is 1,000,000 bytes here and the fraction is cut off: 123456789 shows as 123, and
// 999999 shows as 0, not 1.
TEST_F(DebugToolsTest, MemoryCounterShowsWholeMegabytesOnceASecond) {
    Engine::Profiler::SetTotalReservedMemoryForTests(123456789);
    Engine::GameObject* go = Engine::GameObject::Create("Memory");
    auto* text = go->AddComponent<Engine::Text>();
    auto* counter = go->AddComponent<Tavrick::Debuging::DebugMemoryCounter>();
    Step();
    EXPECT_EQ(text->text(), "MB 123");
    EXPECT_EQ(counter->bakedText, "MB 123");
    Engine::Profiler::SetTotalReservedMemoryForTests(999999);
    // Half a second after the first reading the old text must stand. The further 0.6 seconds bring
    // the total to 1.1, past the one-second refresh.
    StepSeconds(0.5);
    EXPECT_EQ(text->text(), "MB 123");
    StepSeconds(0.6);
    EXPECT_EQ(text->text(), "MB 0");
}

TEST_F(DebugToolsTest, EditorOnlyHelpersLeaveAPlayingGame) {
    auto* axes = Make<Tavrick::Debuging::AxisDrawer>("Axes");
    auto* tester = Make<Tavrick::Debuging::MainUIStatesTestController>("StatesTest");
    // The id and the Refs are taken while the components are alive. After the step the raw
    // pointers may dangle, so the checks go through Refs, which turn false once their target is
    // destroyed.
    const int axesObject = axes->gameObject()->GetInstanceID();
    Engine::Ref<Tavrick::Debuging::AxisDrawer> axesRef = axes;
    Engine::Ref<Engine::GameObject> testerRef = tester->gameObject();
    Step();
    EXPECT_FALSE(axesRef);
    // The states tester takes its whole object with it, whereas the axis drawer below removes just
    // itself.
    EXPECT_FALSE(testerRef);
    Engine::GameObject* axesGo = Engine::GameObject::Find("Axes");
    ASSERT_NE(axesGo, nullptr);  // only the component goes
    EXPECT_EQ(axesGo->GetInstanceID(), axesObject);
}

}  // namespace
