/*
 * Collects log lines in a bounded queue and turns them into text on request. Awake registers the
 * object as a log sink, after which Write passes each line to HandleLog, which formats and queues
 * it. GetLogAsString filters the queue and SaveToFile stores that text. The mutex guards the queue
 * and the drop counter, since writers and readers may be on different threads.
 */
#include "support/logs/DebugLogHandler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/io/File.h"
#include "support/logs/LogHookScope.h"

namespace Tavrick::Debuging {

DebugLogHandler::~DebugLogHandler() {
    // Covers an object destroyed without OnDestroy, so the log keeps no pointer to it; after
    // OnDestroy the _listening flag makes this a no-op.
    StopListening();
}

void DebugLogHandler::Awake() {
    // Listening from the wake rather than the first frame keeps the start-up's own lines.
    _path = Engine::Application::persistentDataPath() + "/log.txt";
    if (!_onlyInDebugBuilds || Engine::Application::isDevelopmentBuild() || Engine::Application::isEditor()) {
        Engine::Debug::AddSink(this);
        _listening = true;
    }
}

void DebugLogHandler::OnDestroy() {
    StopListening();
}

void DebugLogHandler::StopListening() {
    if (!_listening) return;
    _listening = false;
    Engine::Debug::RemoveSink(this);
}

bool DebugLogHandler::TakesInfo() const {
    return _keepInfoLines || Engine::Application::isDevelopmentBuild() || Engine::Application::isEditor();
}

void DebugLogHandler::Write(Engine::LogType type, std::string_view message, const Engine::Object*) {
    // Must be tested before the scope is built, because the scope itself makes Inside() true.
    if (Support::LogHookScope::Inside()) return;
    Support::LogHookScope scope;
    HandleLog(message, type);
}

void DebugLogHandler::HandleLog(std::string_view logString, Engine::LogType type) {
    std::string line = Engine::Clock::Now().ToString();
    line += ' ';
    line += Engine::LogTypeName(type);
    line += ' ';
    line += logString;
    std::lock_guard lock(_mutex);
    // A zero or negative _maxLines becomes 1; a negative value cast directly to size_t would be
    // huge and lift the bound.
    const size_t bound = static_cast<size_t>(std::max(1, _maxLines));
    _logEntry = line;
    _logQueue.emplace_back(type, std::move(line));
    // A loop, because _maxLines may have been lowered: with 512 lines kept and a new bound of 100,
    // the next line makes 513 and 413 are dropped.
    while (_logQueue.size() > bound) {
        _logQueue.pop_front();
        ++_deletedLinesCounter;
    }
}

std::string DebugLogHandler::GetLogAsString(bool InfoLevel, bool WarningsLevel, bool ErrorLevel,
                                            bool ExceptionLevel) {
    std::string text = "Application version: " + Engine::Application::version() +
                       " \n Device id: " + Engine::SystemInfo::deviceUniqueIdentifier + " \n";
    // One lock covers both the counter and the queue, so the notice matches the lines that follow
    // it.
    std::lock_guard lock(_mutex);
    if (_deletedLinesCounter > 0)
        text += " \n... (first " + std::to_string(_deletedLinesCounter) +
                " lines of log was removed by limits of DebugLogHandler ) ... \n\n";
    for (const LogLine& line : _logQueue) {
        bool selected = false;
        switch (line.Logtype()) {
            case Engine::LogType::Log:
                selected = InfoLevel;
                break;
            case Engine::LogType::Warning:
                selected = WarningsLevel;
                break;
            case Engine::LogType::Error:
                selected = ErrorLevel;
                break;
            case Engine::LogType::Exception:
                selected = ExceptionLevel;
                break;
            case Engine::LogType::Assert:
                selected = false;
                break;
        }
        if (!selected) continue;
        text += line.Message();
        text += '\n';
    }
    return text;
}

std::string DebugLogHandler::SaveToFile() {
    const std::string path = _path.empty() ? Engine::Application::persistentDataPath() + "/log.txt" : _path;
    std::string error;
    if (!Engine::File::WriteAtomic(path, GetLogAsString(true, true, true, true), &error)) {
        // Logged with the mutex free, because a listening handler receives this line too and
        // HandleLog locks the same mutex.
        Engine::Debug::LogError("DebugLogHandler: SaveToFile: " + path + " could not be written: " + error,
                                this);
        return {};
    }
    return path;
}

int DebugLogHandler::LinesKept() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_logQueue.size());
}

int DebugLogHandler::DeletedLinesCounter() const {
    std::lock_guard lock(_mutex);
    return _deletedLinesCounter;
}

}  // namespace Tavrick::Debuging
