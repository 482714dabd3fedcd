/*
 * Runs the whole start-up with chosen application, minimum and released versions and checks
 * whether the version gate lets it through. Boot registers configuration, scenes and services,
 * loads scene 0 and counts loader chunks and game scene loads; the tests then step frames until
 * the gate has a result, the popup shows or the game scene is active. Below the minimum the popup
 * cannot be closed and loading stays at two chunks. Below only the released version, any one
 * answer to the popup lets the third chunk finish and the game scene load once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Button.h"
#include "framework/config/ProjectConfig.h"
#include "framework/saves/LocalSavedStorage.h"
#include "framework/startup/FrameworkScenes.h"
#include "support/SupportRegistration.h"
#include "support/logs/IDebugLogHandler.h"
#include "support/logs/IDevDebugLogHandler.h"
#include "support/version/AuditClientVersionService.h"
#include "support/version/UpdateClientVersionPopup.h"
#include "tests/framework/StartupFixture.h"
#include "ui/UiRegistration.h"
#include "ui/popups/PopupOverlay.h"

using Engine::LogType;
using Tavrick::Support::AuditClientVersionService;
using Tavrick::Support::VersionGateResult;
using Tavrick::UI::UpdateClientVersionPopup;

namespace {

class VersionGateTest : public StartupTest::StartupFixture {
protected:
    /// Starts the game's first scene with the application and configured versions.
    void Boot(const std::string& app, const std::string& minimum, const std::string& released) {
        auto config = std::make_unique<Tavrick::ProjectConfigConfig>();
        config->ProjectCode = "TEST";
        // The store entry takes the released version before the minimum, the reverse of Boot's own
        // parameters. Swapping them would turn soft updates into hard ones.
        config->StoresConfigs.push_back({"GooglePlay", "com.tavrick.test", released, minimum});
        Engine::Resources::Register("ServiceConfigs/ProjectConfig", std::move(config));
        Engine::Application::SetVersion(app);
        Tavrick::RegisterFrameworkScenes();
        Tavrick::UI::RegisterUi();
        Tavrick::Support::RegisterSupport();
        gameSceneLoads = 0;
        // Subscribed before the first scene loads, so no load of the game scene, build index 1,
        // can be missed.
        sceneLoaded =
            Engine::SceneManager::sceneLoaded().Subscribe([this](Engine::Scene scene, Engine::LoadSceneMode) {
                if (scene.buildIndex() == 1) ++gameSceneLoads;
            });
        Engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(StepUntil([] { return Loader() != nullptr; }, 2));
        // The loader exists only once scene 0 is running, so counting starts here and covers the
        // chunks reported from now on.
        chunks = 0;
        chunkLoaded = Loader()->ChunkLoadedEvent.Subscribe([this](int, int) { ++chunks; });
    }
    static Tavrick::Loader* Loader() { return Tavrick::ServiceLocator::Get<Tavrick::Loader>(true); }
    // Goes through the loader's object without a null check, so it may be called only after Boot
    // has found the loader.
    static AuditClientVersionService* Gate() {
        return Loader()->gameObject()->GetComponentInChildren<AuditClientVersionService>(true);
    }
    // Null when there is no popup manager, when no popup is open, and also when the open popup is
    // of another type.
    static UpdateClientVersionPopup* ShownPopup() {
        auto* popups = Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>(true);
        return popups ? dynamic_cast<UpdateClientVersionPopup*>(popups->GetCurrentPopup()) : nullptr;
    }
    static bool InGameScene() { return Engine::SceneManager::GetActiveScene().buildIndex() == 1; }
    /// Waits for the update popup; false when it never came.
    bool WaitForPopup() {
        return StepUntil([] { return ShownPopup() != nullptr; }, 900);
    }
    // Only presses the key. It stays down until the test calls KeyUp itself, after at least one
    // step has seen the press.
    static void PressBack() { Engine::Input::Simulated().KeyDown(Engine::KeyCode::Escape); }

    int gameSceneLoads = 0;
    // Two while the gate is holding, three once start-up has finished.
    int chunks = 0;
    // The subscriptions are declared after the counters their callbacks write to, so they are
    // destroyed before them.
    Engine::Subscription sceneLoaded;
    Engine::Subscription chunkLoaded;
};

// One row of the gate table. `unreadable` is null when no version may be reported as not
// comparable.
struct GateCase {
    const char* app;
    const char* minimum;
    const char* released;
    VersionGateResult expected;
    /// A configured version that is logged as not comparable.
    const char* unreadable;
};

class VersionGateTableTest : public VersionGateTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(VersionGateTableTest, GatesAsTheVersionsCompare) {
    const GateCase& c = GetParam();
    Boot(c.app, c.minimum, c.released);
    // The check happens some way into the start-up, so the result has to be waited for before it
    // is compared.
    ASSERT_TRUE(StepUntil([] { return Gate()->Result() != VersionGateResult::NotChecked; }, 900))
        << logs.Dump();
    EXPECT_EQ(Gate()->Result(), c.expected);
    EXPECT_TRUE(logs.Has(LogType::Log, "AuditClientVersionService Load"));
    if (c.unreadable)
        EXPECT_TRUE(logs.HasSubstring(LogType::Warning, std::string("version \"") + c.unreadable +
                                                            "\" cannot be compared, it does not gate"))
            << logs.Dump();
    else
        EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "cannot be compared")) << logs.Dump();
    if (c.expected == VersionGateResult::UpToDate) {
        EXPECT_TRUE(Gate()->IsLoaded());
        ASSERT_TRUE(StepUntil(InGameScene, 120));
        // Reaching the game scene is not enough: an up-to-date version must not bring up the popup
        // on the way either.
        EXPECT_EQ(ShownPopup(), nullptr);
    } else {
        ASSERT_TRUE(WaitForPopup());
        EXPECT_FALSE(Gate()->IsLoaded());
        // The close button is what tells the two popups apart: active for a soft update, hidden
        // for a hard one.
        EXPECT_EQ(ShownPopup()->_btnClose->gameObject()->activeSelf(),
                  c.expected == VersionGateResult::SoftUpdate);
    }
}

// The minimum is judged first. Version 1.4.2 is above 1.3 but below 1.5.0, which is a soft update;
// 1.0.0 is below both 1.1 and 2.0, and that is a hard one. A version that cannot be read is left
// out of the decision.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionGateTableTest,
    ::testing::Values(GateCase{"1.4.2", "1.3", "1.5.0", VersionGateResult::SoftUpdate, nullptr},
                      // A component left out is 0: "1.4" is the released "1.4.0", "1.0" the minimum "1.0.0".
                      GateCase{"1.4", "0.0.0", "1.4.0", VersionGateResult::UpToDate, nullptr},
                      GateCase{"1.0", "1.0.0", "1.0.0", VersionGateResult::UpToDate, nullptr},
                      GateCase{"1.0", "1.0.1", "1.0.1", VersionGateResult::HardUpdate, nullptr},
                      GateCase{"1.5.0", "1.0", "1.5.0", VersionGateResult::UpToDate, nullptr},
                      GateCase{"1.0", "", "", VersionGateResult::UpToDate, nullptr},
                      GateCase{"1.0.0", "0.0.0", "0.0.0", VersionGateResult::UpToDate, nullptr},
                      GateCase{"1.0.0", "1.1", "2.0", VersionGateResult::HardUpdate, nullptr},
                      GateCase{"1.0.0", "1.x", "1.0.0", VersionGateResult::UpToDate, "1.x"},
                      GateCase{"1.0.0", "1.2.3.4.5", "1.0.0", VersionGateResult::UpToDate, "1.2.3.4.5"},
                      GateCase{"1.0.0", "0.0.0", "-1.2", VersionGateResult::UpToDate, "-1.2"},
                      // An unreadable minimum leaves the released version to gate.
                      GateCase{"1.0.0", "1.x", "1.1", VersionGateResult::SoftUpdate, "1.x"}));

TEST_F(VersionGateTest, TheLogHandlersHearTheStartUpFromItsFirstChunk) {
    Boot("1.0.0", "1.0.0", "1.0.0");
    // Waiting for the game scene makes sure the start-up lines are all written before the log is
    // read.
    ASSERT_TRUE(StepUntil(InGameScene, 900));
    auto* memory = Tavrick::ServiceLocator::Get<Tavrick::Debuging::IDebugLogHandler>();
    ASSERT_NE(memory, nullptr);
    const std::string text = memory->GetLogAsString(true, true, true, true);
    // This line comes from the configuration's own loading, so finding it shows that the handler
    // was listening by then.
    EXPECT_NE(text.find(" Log ProjectConfig: Load\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Log AuditClientVersionService Load\n"), std::string::npos) << text;
    // A release build: the file log stays off and says so.
    auto* file = Tavrick::ServiceLocator::Get<Tavrick::Support::IDevDebugLogHandler>();
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->IsLastLogAvailable());
    EXPECT_TRUE(logs.Has(LogType::Log, "DevDebugLogHandler no init cause not dev build"));
}

TEST_F(VersionGateTest, AHardUpdateHoldsStartUpForGoodAndNoSaveIsWritten) {
    Boot("1.0.0", "1.1.0", "1.1.0");
    ASSERT_TRUE(WaitForPopup()) << logs.Dump();
    UpdateClientVersionPopup* popup = ShownPopup();
    EXPECT_FALSE(popup->_btnClose->gameObject()->activeSelf());

    // Neither the back key nor a press beside the popup closes it.
    PressBack();
    Step();
    Engine::Input::Simulated().KeyUp(Engine::KeyCode::Escape);
    Tavrick::UI::PopupOverlay::OnClick().Invoke();
    Step();
    // The same pointer as before, so the popup was not closed and opened anew.
    EXPECT_EQ(ShownPopup(), popup);

    // The update button only opens the store page.
    popup->_btnUpdate->onClick.Invoke();
    EXPECT_EQ(Engine::Application::OpenedUrls().back(),
              "https://play.google.com/store/apps/details?id=com.tavrick.test");
    // Opening the store is no answer for a hard update; the soft update test expects the same
    // button to let start-up go on.
    EXPECT_EQ(ShownPopup(), popup);

    // Far beyond every chunk's limit: the last chunk never reports, the game scene never comes.
    if (auto* saves = Tavrick::ServiceLocator::Get<Tavrick::Saves::ISaveService>()) saves->Save(true);
    // A save is requested just before this wait, so the missing file checked below shows that the
    // request was held back, not that nobody asked.
    StepSeconds(60.0, 0.1f);
    EXPECT_FALSE(Gate()->IsLoaded());
    EXPECT_FALSE(Loader()->IsLoadingComplete());
    // The gate's own chunk would be the third.
    EXPECT_EQ(chunks, 2);
    EXPECT_EQ(gameSceneLoads, 0);
    EXPECT_FALSE(std::filesystem::exists(Tavrick::Saves::LocalSavedStorage::SaveFilePath()));
    EXPECT_FALSE(logs.HasSubstring(LogType::Log, "Loader loading completed"));
    EXPECT_EQ(ShownPopup(), popup);
}

// The four ways a player can answer a soft update. Each has to lead to the same end state.
enum class Answer { Update, Close, BackKey, Background };

class SoftUpdateTest : public VersionGateTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(SoftUpdateTest, StartUpGoesOnAtTheFirstAnswerAndASecondChangesNothing) {
    Boot("1.4.2", "1.3", "1.5.0");
    ASSERT_TRUE(WaitForPopup()) << logs.Dump();
    UpdateClientVersionPopup* popup = ShownPopup();
    // The popup alone must not let start-up go on: thirty frames without an answer leave the gate
    // unloaded.
    StepFrames(30);
    EXPECT_FALSE(Gate()->IsLoaded());
    EXPECT_EQ(chunks, 2);

    switch (GetParam()) {
        case Answer::Update:
            popup->_btnUpdate->onClick.Invoke();
            EXPECT_EQ(Engine::Application::OpenedUrls().back(),
                      "https://play.google.com/store/apps/details?id=com.tavrick.test");
            break;
        case Answer::Close:
            popup->_btnClose->onClick.Invoke();
            break;
        case Answer::BackKey:
            PressBack();
            break;
        case Answer::Background:
            Tavrick::UI::PopupOverlay::OnClick().Invoke();
            break;
    }
    ASSERT_TRUE(StepUntil(InGameScene, 120)) << logs.Dump();
    // Releases the key that the BackKey case left down; the other cases never pressed it.
    Engine::Input::Simulated().KeyUp(Engine::KeyCode::Escape);
    EXPECT_TRUE(Gate()->IsLoaded());
    EXPECT_EQ(ShownPopup(), nullptr);

    // A late second answer: start-up has gone on once, and stays so.
    Gate()->UpdatePopupCallback();
    StepFrames(60);
    EXPECT_TRUE(Gate()->IsLoaded());
    EXPECT_EQ(chunks, 3);
    EXPECT_EQ(gameSceneLoads, 1);
    EXPECT_TRUE(Loader()->IsLoadingComplete());
}

INSTANTIATE_TEST_SUITE_P(Answers, SoftUpdateTest,
                         ::testing::Values(Answer::Update, Answer::Close, Answer::BackKey,
                                           Answer::Background));

// The released 1.4.1 is above 1.4, read as 1.4.0, so the popup is the soft one and both buttons
// can be used.
TEST_F(VersionGateTest, BothButtonsInOneFrameAnswerOnce) {
    Boot("1.4", "0.0.0", "1.4.1");
    ASSERT_TRUE(WaitForPopup());
    UpdateClientVersionPopup* popup = ShownPopup();
    popup->_btnUpdate->onClick.Invoke();
    // No step lies between the two clicks, so the second arrives before any later frame could have
    // taken the popup away.
    popup->_btnClose->onClick.Invoke();
    ASSERT_TRUE(StepUntil(InGameScene, 120));
    StepFrames(30);
    EXPECT_EQ(chunks, 3);
    EXPECT_EQ(gameSceneLoads, 1);
    // Both answers together must still leave no popup open.
    EXPECT_EQ(Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>()->GetOpenPopupsCount(), 0);
}

}  // namespace
