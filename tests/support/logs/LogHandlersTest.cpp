/*
 * Covers the in-memory log, the development log file and the button that shares the previous
 * launch's file. Handlers are bound to their service interface, receive lines through the engine's
 * log sinks, and are then compared with exact text or with files in the data folder. The
 * development handler moves the current file to the last one when it starts, so running two
 * handlers one after the other plays two launches. The build kind is read as a handler starts, so
 * tests set it beforehand. The fixture's own capture listens alongside and supplies the checks on
 * logged messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/services/ServiceInterfaceBinder.h"
#include "platform/NativeShare.h"
#include "support/logs/DebugLogHandler.h"
#include "support/logs/DevDebugLogHandler.h"
#include "support/logs/LastLogShareButton.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Tavrick::Debuging::DebugLogHandler;
using Tavrick::Support::DevDebugLogHandler;

namespace {

// Binary mode keeps line endings as written, so comparisons are exact to the byte. A file that
// cannot be opened reads as empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Matches do not overlap, since the search goes on after the whole match: "aa" is found twice in
// "aaaa". The part must not be empty, or the search would not advance.
int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class LogHandlersTest : public ServiceFixture {
protected:
    /// A handler bound under its interface as the game's scene binds it; the binder wakes
    /// first, so its own log line comes before the handler listens.
    template <class T>
    T* Make(const std::function<void(T&)>& configure = {}) {
        Engine::GameObject* go = Engine::GameObject::Create("Handler");
        // While the object is inactive nothing wakes, so the binder can be given its component and
        // configure can change fields before the handler reads them.
        go->SetActive(false);
        auto* binder = go->AddComponent<Tavrick::ServiceInterfaceBinder>();
        T* handler = go->AddComponent<T>();
        binder->BindedComponent = handler;
        if (configure) configure(*handler);
        go->SetActive(true);
        return handler;
    }
    // The handlers write into the same data folder, so a name passed here points at the file they
    // use.
    std::string Path(const char* name) const { return dataDir + "/" + name; }
};

/// Logs inside its own hook, as code that the hook calls might.
class ChattyLogHandler : public DebugLogHandler {
protected:
    // The nested line is logged before the base class stores the outer one. If the hook were fed
    // its own output, calls would rise above 1.
    void HandleLog(std::string_view logString, Engine::LogType type) override {
        ++calls;
        Engine::Debug::Log("inside the hook");
        DebugLogHandler::HandleLog(logString, type);
    }

public:
    int calls = 0;
};

TEST_F(LogHandlersTest, TheMemoryLogKeepsTheNewestLinesWithTheRemovedLinesNotice) {
    auto* handler = Make<DebugLogHandler>();
    ASSERT_EQ(Tavrick::ServiceLocator::Get<Tavrick::Debuging::IDebugLogHandler>(), handler);
    for (int i = 0; i < 600; ++i) Engine::Debug::Log("line " + std::to_string(i));
    EXPECT_EQ(handler->LinesKept(), 512);
    const int dropped = handler->DeletedLinesCounter();
    const std::string text = handler->GetLogAsString(true, true, true, true);
    const std::string head = "Application version: 1.0.0 \n Device id: 00000000000000000000000000000000 \n";
    ASSERT_EQ(text.substr(0, head.size()), head);
    const std::string notice = " \n... (first " + std::to_string(dropped) +
                               " lines of log was removed by limits of DebugLogHandler ) ... \n\n";
    // The notice stands between the header and the oldest kept line, so its position is checked
    // along with its wording.
    ASSERT_EQ(text.substr(head.size(), notice.size()), notice);
    EXPECT_EQ(dropped, 600 - 512);
    // The newest 512, oldest first.
    EXPECT_EQ(CountOf(text, " Log line "), 512);
    EXPECT_EQ(text.find("1/1/2026 12:00:00 PM Log line " + std::to_string(600 - 512) + "\n"),
              head.size() + notice.size());
    EXPECT_EQ(text.substr(text.size() - 9), "line 599\n");
    EXPECT_EQ(handler->_logEntry, "1/1/2026 12:00:00 PM Log line 599");
}

TEST_F(LogHandlersTest, TheLogTextSelectsTypesAndNeverCarriesAsserts) {
    auto* handler = Make<DebugLogHandler>();
    Engine::Debug::Log("info");
    Engine::Debug::LogWarning("careful");
    Engine::Debug::LogError("broken");
    Engine::Debug::LogException("thrown");
    // The assert is written through the same path as the other lines, so its absence below comes
    // from the handler and not from the logging call.
    Engine::Debug::Write(LogType::Assert, "asserted");
    struct Case {
        bool info, warnings, errors, exceptions;
        const char* expected;
    };
    const Case cases[] = {
        {true, true, true, true, "Log info|Warning careful|Error broken|Exception thrown|"},
        {false, true, true, true, "Warning careful|Error broken|Exception thrown|"},
        {true, false, false, false, "Log info|"},
        {false, false, true, false, "Error broken|"},
        {false, false, false, true, "Exception thrown|"},
        {false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        const std::string text = handler->GetLogAsString(c.info, c.warnings, c.errors, c.exceptions);
        std::string lines;
        // The device id is a run of zeros, so this pattern matches its last eight with the space
        // and newline, ten characters in all. What follows is the log lines alone.
        std::istringstream in(text.substr(text.find("00000000 \n") + 10));
        // Each line is cut after the "M " of its PM time stamp, so "1/1/2026 12:00:00 PM Log info"
        // becomes "Log info|".
        for (std::string line; std::getline(in, line);) lines += line.substr(line.find("M ") + 2) + "|";
        EXPECT_EQ(lines, c.expected);
        EXPECT_EQ(text.find("asserted"), std::string::npos);
    }
    EXPECT_EQ(handler->DeletedLinesCounter(), 0);
}

// A limit of 0 set in the scene is treated as 1, so the newest line survives: of "a" and "b", only
// "b" is left.
TEST_F(LogHandlersTest, TheBoundHoldsWhateverTheSceneSets) {
    auto* handler = Make<DebugLogHandler>([](DebugLogHandler& h) { h._maxLines = 0; });
    Engine::Debug::Log("a");
    Engine::Debug::Log("b");
    EXPECT_EQ(handler->LinesKept(), 1);
    EXPECT_NE(handler->GetLogAsString(true, true, true, true).find("Log b\n"), std::string::npos);
}

// Both handlers have the same setting and differ in the build kind when they woke. The first stays
// deaf after the switch to a development build, so the decision is made once, at the start.
TEST_F(LogHandlersTest, OnlyInDebugBuildsListensInDevelopmentBuildsOnly) {
    auto* release = Make<DebugLogHandler>([](DebugLogHandler& h) { h._onlyInDebugBuilds = true; });
    EXPECT_FALSE(release->IsListening());
    Engine::Application::SetDevelopmentBuild(true);
    auto* development = Make<DebugLogHandler>([](DebugLogHandler& h) { h._onlyInDebugBuilds = true; });
    EXPECT_TRUE(development->IsListening());
    Engine::Debug::Log("heard");
    EXPECT_EQ(release->LinesKept(), 0);
    EXPECT_GE(development->LinesKept(), 1);
}

// An information line that nothing prints or keeps is dropped before anything is built: the
// game's memory log keeps none in a player's build, warnings and errors it keeps always.
TEST_F(LogHandlersTest, InformationLinesNobodyTakesAreNeverBuilt) {
    Engine::Debug::RemoveSink(&logs);  // the test capture would take them
    auto* handler = Make<DebugLogHandler>([](DebugLogHandler& h) { h._keepInfoLines = false; });
    // With the capture gone and info lines not kept, nobody takes them, and the engine reports
    // info logging as off. Warnings do not depend on this switch.
    EXPECT_FALSE(Engine::Debug::IsLogEnabled());
    Engine::Debug::Log("CurrencyService: SetBalanceValue Coins = 5");
    Engine::Debug::LogWarning("kept warning");
    const std::string text = handler->GetLogAsString(true, true, true, true);
    EXPECT_EQ(text.find("SetBalanceValue"), std::string::npos);
    EXPECT_NE(text.find("Warning kept warning"), std::string::npos);
    {
        // Anything that takes them (a capture, a development build's handler) brings them back.
        Engine::LogCapture listener;
        EXPECT_TRUE(Engine::Debug::IsLogEnabled());
        Engine::Debug::Log("heard");
        EXPECT_TRUE(listener.Has(LogType::Log, "heard"));
        // Lines that get through for another listener still do not enter the memory log, because
        // the handler applies its own _keepInfoLines as well.
        EXPECT_EQ(handler->GetLogAsString(true, true, true, true).find("heard"), std::string::npos);
    }
    EXPECT_FALSE(Engine::Debug::IsLogEnabled());
    Engine::Application::SetDevelopmentBuild(true);
    // In a development build the handler keeps info lines although _keepInfoLines is false, so the
    // same configuration gives the opposite result.
    auto* development = Make<DebugLogHandler>([](DebugLogHandler& h) { h._keepInfoLines = false; });
    EXPECT_TRUE(Engine::Debug::IsLogEnabled());
    Engine::Debug::Log("development line");
    EXPECT_NE(development->GetLogAsString(true, false, false, false).find("development line"),
              std::string::npos);
    // Puts the fixture's capture back, so that the fixture is left with the sink it had at the
    // start.
    Engine::Debug::AddSink(&logs);
}

TEST_F(LogHandlersTest, ALineLoggedInsideTheHookIsNotFedBack) {
    auto* handler = Make<ChattyLogHandler>();
    // Clears whatever reached the hook while the handler was being set up, so the count covers the
    // one line below.
    handler->calls = 0;
    Engine::Debug::Log("outside");
    EXPECT_EQ(handler->calls, 1);
    EXPECT_EQ(handler->LinesKept(), 1);
    // "Log outside" has eleven characters; the last stored entry has to be the outer line and not
    // the nested one.
    EXPECT_EQ(handler->_logEntry.substr(handler->_logEntry.size() - 11), "Log outside");
    // Other listeners still hear it.
    EXPECT_TRUE(logs.Has(LogType::Log, "inside the hook"));
}

TEST_F(LogHandlersTest, SaveToFileWritesTheWholeLog) {
    auto* handler = Make<DebugLogHandler>();
    Engine::Debug::LogWarning("kept");
    // Old content shows that saving replaces the file and does not append to it.
    std::ofstream(Path("log.txt")) << "old";
    const std::string path = handler->SaveToFile();
    EXPECT_EQ(path, Path("log.txt"));
    // The text is built again after saving, so this also holds the save to logging no line the
    // file lacks.
    EXPECT_EQ(ReadFile(path), handler->GetLogAsString(true, true, true, true));
}

TEST_F(LogHandlersTest, ADestroyedHandlerStopsListening) {
    auto* handler = Make<DebugLogHandler>();
    Engine::Ref<DebugLogHandler> ref = handler;
    Engine::Destroy(handler->gameObject());
    // Destruction is complete after the step, which is why the Ref is checked only then.
    Step();
    EXPECT_FALSE(ref);
    Engine::Debug::Log("after");  // would reach a dead sink under the sanitizers
}

// The handler still answers in a release build: it names a path, but writes no file and reports no
// last log. Callers can therefore ask it without checking the build kind first.
TEST_F(LogHandlersTest, TheDevelopmentLogIsOffInAReleaseBuild) {
    auto* handler = Make<DevDebugLogHandler>();
    EXPECT_TRUE(logs.Has(LogType::Log, "DevDebugLogHandler no init cause not dev build"));
    EXPECT_FALSE(handler->IsWriting());
    EXPECT_FALSE(std::filesystem::exists(Path("DevDebugLogCurrent.txt")));
    // Without a start-up roll the last log path still names the current file; the next test sees
    // it move to the last file.
    EXPECT_EQ(handler->LastLogPathCombined(), Path("DevDebugLogCurrent.txt"));
    EXPECT_FALSE(handler->IsLastLogAvailable());
}

TEST_F(LogHandlersTest, TheDevelopmentLogRollsCurrentToLastOverTwoRuns) {
    Engine::Application::SetDevelopmentBuild(true);
    const std::string header =
        "Product Tavrick \ndevice : Tavrick Headless \nos : Android OS 13 / API-33 version : "
        "1.0.0 \nudid : 00000000000000000000000000000000 \n \n \n";
    auto* first = Make<DevDebugLogHandler>();
    ASSERT_TRUE(first->IsWriting());
    // On a first launch there is no earlier file to roll, so writing works while no last log is on
    // offer.
    EXPECT_FALSE(first->IsLastLogAvailable());
    Engine::Debug::LogWarning("first run");
    // Each line is in the file once its call returned.
    EXPECT_EQ(ReadFile(Path("DevDebugLogCurrent.txt")), header + "1/1/2026 12:00:00 PM Warning first run\n");
    // The first handler has to be gone before the second starts, as one launch ends before the
    // next begins; otherwise two handlers would use the same file.
    Engine::Destroy(first->gameObject());
    Step();

    auto* second = Make<DevDebugLogHandler>();
    Engine::Debug::Log("second run");
    // The earlier file moves over whole, with its header, and the new current file starts with a
    // header of its own.
    EXPECT_EQ(ReadFile(Path("DevDebugLogLast.txt")), header + "1/1/2026 12:00:00 PM Warning first run\n");
    EXPECT_EQ(ReadFile(Path("DevDebugLogCurrent.txt")), header + "1/1/2026 12:00:00 PM Log second run\n");
    auto* bound = Tavrick::ServiceLocator::Get<Tavrick::Support::IDevDebugLogHandler>();
    // The second handler took over the binding, so users of the interface get the running launch's
    // handler.
    EXPECT_EQ(bound, second);
    EXPECT_EQ(bound->LastLogPathCombined(), Path("DevDebugLogLast.txt"));
    EXPECT_TRUE(bound->IsLastLogAvailable());
}

// A symbolic link at the log's paths is rolled as a link: nothing outside the data folder is
// written, whether the link names a missing file or an existing one.
TEST_F(LogHandlersTest, TheDevelopmentLogNeverFollowsASymbolicLink) {
    Engine::Application::SetDevelopmentBuild(true);
    namespace fs = std::filesystem;
    // A sibling of the data folder, not a folder inside it, so anything that turns up here was
    // written through a link.
    const std::string outside = dataDir + "-outside";
    fs::create_directories(outside);
    std::ofstream(outside + "/kept.txt") << "keep";
    struct Case {
        const char* name;
        std::string current, last;  // link targets, "" for no link
    };
    const Case cases[] = {
        {"a dangling link", outside + "/written.txt", ""},
        {"a link to a file", outside + "/kept.txt", ""},
        {"links at both paths", outside + "/written.txt", outside + "/kept.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a link deletes the link and leaves its target, and a path that does not exist
        // is no error. Each row thus starts with both names free.
        fs::remove(Path("DevDebugLogCurrent.txt"));
        fs::remove(Path("DevDebugLogLast.txt"));
        // The target comes first and the link second. Nothing creates written.txt, so a link to it
        // dangles, and opening it for writing would create the file outside.
        fs::create_symlink(c.current, Path("DevDebugLogCurrent.txt"));
        if (!c.last.empty()) fs::create_symlink(c.last, Path("DevDebugLogLast.txt"));
        auto* handler = Make<DevDebugLogHandler>();
        ASSERT_TRUE(handler->IsWriting()) << logs.Dump();
        Engine::Debug::Log("inside");
        EXPECT_FALSE(fs::exists(outside + "/written.txt"));
        EXPECT_EQ(ReadFile(outside + "/kept.txt"), "keep");
        // The link was moved away and a real file now stands in its place, which is where the
        // logged line is found.
        EXPECT_FALSE(fs::is_symlink(Path("DevDebugLogCurrent.txt")));
        EXPECT_NE(ReadFile(Path("DevDebugLogCurrent.txt")).find("Log inside"), std::string::npos);
        Engine::Destroy(handler->gameObject());
        Step();
    }
    // The folder lies outside dataDir, so the test clears it away itself.
    fs::remove_all(outside);
}

// Each row breaks the start-up in a different way: the file cannot be created, or the roll cannot
// finish. Both must end the same way, with the handler off, a reason kept and a single error.
TEST_F(LogHandlersTest, AFailingFileTurnsTheFileLogOffWithOneError) {
    Engine::Application::SetDevelopmentBuild(true);
    struct Case {
        const char* name;
        std::function<void(const std::string& dir)> prepare;
        std::string current;
    };
    const Case cases[] = {
        {"the folder is missing", [](const std::string&) {}, "missing/DevDebugLogCurrent.txt"},
        {"the last file cannot be replaced",
         [](const std::string& dir) {
             std::ofstream(dir + "/DevDebugLogCurrent.txt") << "previous run";
             // A folder with something in it cannot be replaced by renaming a file over it, so the
             // roll from current to last fails.
             std::filesystem::create_directories(dir + "/DevDebugLogLast.txt/inside");
         },
         "DevDebugLogCurrent.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture is emptied per row, so the count of one error below belongs to this row
        // alone.
        logs.Clear();
        // The last path may hold a folder with content, which a plain remove would refuse.
        std::filesystem::remove_all(Path("DevDebugLogLast.txt"));
        c.prepare(dataDir);
        auto* handler =
            Make<DevDebugLogHandler>([&](DevDebugLogHandler& h) { h._currentLogFileName = c.current; });
        // Five further lines show that the error is reported once and not repeated for every line
        // that could not be written.
        for (int i = 0; i < 5; ++i) Engine::Debug::Log("more");
        EXPECT_FALSE(handler->IsWriting());
        EXPECT_FALSE(handler->OffReason().empty());
        EXPECT_EQ(logs.CountOfType(LogType::Error), 1) << logs.Dump();
        EXPECT_TRUE(logs.HasSubstring(LogType::Error, "the development log is off"));
        Engine::Destroy(handler->gameObject());
        Step();
    }
    // The earlier run's file was left where it was.
    EXPECT_EQ(ReadFile(Path("DevDebugLogCurrent.txt")), "previous run");
}

TEST_F(LogHandlersTest, TheShareButtonOffersThePreviousLaunchsLogInDevelopmentBuilds) {
    // The share result is set in advance, so a click completes without a real share dialog.
    Platform::NativeShare::ScriptResult(Platform::NativeShare::Result::Shared);
    auto makeButton = [] {
        Engine::GameObject* go = Engine::GameObject::Create("LastLogShareButton");
        go->AddComponent<Engine::Button>();
        return go->AddComponent<Tavrick::UI::LastLogShareButton>();
    };
    // In a release build the button hides itself as soon as it is created; no step is needed.
    auto* release = makeButton();
    EXPECT_FALSE(release->gameObject()->activeSelf());

    Engine::Application::SetDevelopmentBuild(true);
    // This plays the file left by the previous launch. The handler made further down rolls it to
    // the last name, which is the file the button offers.
    std::ofstream(Path("DevDebugLogCurrent.txt")) << "previous run";
    auto* button = makeButton();
    StepFrames(3);
    EXPECT_TRUE(button->gameObject()->activeSelf());  // waiting for the handler
    button->OnButtonClick();
    // A click before a handler is bound reports an error and shares nothing. The single share
    // counted further down confirms that.
    EXPECT_TRUE(logs.Has(LogType::Error, "_logHandler is null"));

    Make<DevDebugLogHandler>();
    Step();
    EXPECT_TRUE(button->gameObject()->activeSelf());
    // The click goes through the Button's own event this time, so the test also covers the button
    // having subscribed to it.
    button->button->onClick.Invoke();
    ASSERT_EQ(Platform::NativeShare::Shares().size(), 1u);
    EXPECT_EQ(Platform::NativeShare::Shares()[0].filePath, Path("DevDebugLogLast.txt"));
    EXPECT_TRUE(Platform::NativeShare::Shares()[0].fileExisted);

    // Without a previous launch's file the button stays hidden.
    std::filesystem::remove(Path("DevDebugLogLast.txt"));
    auto* hidden = makeButton();
    Step();
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

}  // namespace
