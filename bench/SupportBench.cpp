// bench-libs: support engine_core
// Support figures: the in-memory log hook per line with a full queue, which never grows past
// its bound (target: at most 2 us a line), and the development file log per line (target: at
// most 5 us a line, each line in the file when its call returns).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/logs/DebugLogHandler.h"
#include "support/logs/DevDebugLogHandler.h"

namespace {

std::string ScratchFolder() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("tavrick-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

const std::string kLine = "Loader object SaveService load completed 0.0166667 with some more words in it";

void BM_DebugLogHandlerLineFullQueue(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    const std::string dir = ScratchFolder();
    Engine::Application::SetPersistentDataPath(dir);
    auto* handler =
        Engine::GameObject::Create("DebugLogHandler")->AddComponent<Tavrick::Debuging::DebugLogHandler>();
    for (int i = 0; i < 2 * handler->_maxLines; ++i) Engine::Debug::Log(kLine);
    for (auto _ : state) Engine::Debug::Log(kLine);
    if (handler->LinesKept() != handler->_maxLines) state.SkipWithError("the queue grew past its bound");
    state.counters["kept"] = handler->LinesKept();
    Engine::Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DebugLogHandlerLineFullQueue);

void BM_DevDebugLogHandlerLine(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    const std::string dir = ScratchFolder();
    Engine::Application::SetPersistentDataPath(dir);
    Engine::Application::SetDevelopmentBuild(true);
    auto* handler = Engine::GameObject::Create("DevDebugLogHandler")
                        ->AddComponent<Tavrick::Support::DevDebugLogHandler>();
    if (!handler->IsWriting()) state.SkipWithError("the development log did not start");
    for (auto _ : state) Engine::Debug::Log(kLine);
    Engine::Reset();
    Engine::Application::SetDevelopmentBuild(false);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DevDebugLogHandlerLine);

}  // namespace
