#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "framework/services/InjectService.h"
#include "support/logs/IDebugLogHandler.h"
#include "support/logs/LogLine.h"

namespace Tavrick::Debuging {

/// Keeps the newest `_maxLines` log lines of the program and the engine in memory, for support
/// mails. It listens from the moment it wakes, in every build unless `_onlyInDebugBuilds` limits
/// it to development builds; the bound holds in every build. Lines may arrive from any thread.
class DebugLogHandler : public Engine::Behaviour,
                        public Injectable,
                        public IDebugLogHandler,
                        private Engine::ILogSink {
    TAVRICK_SERVICE_INTERFACES(IDebugLogHandler)

public:
    ~DebugLogHandler() override;

    std::string GetLogAsString(bool InfoLevel, bool WarningsLevel, bool ErrorLevel,
                               bool ExceptionLevel) override;
    std::string SaveToFile() override;

    /// Whether it listens to the log.
    bool IsListening() const { return _listening; }
    /// Lines held now, and lines dropped by the bound so far.
    int LinesKept() const;
    int DeletedLinesCounter() const;

    bool _onlyInDebugBuilds = false;
    /// The most lines kept; less than 1 counts as 1.
    int _maxLines = 512;
    /// Whether information lines are kept too; a development build keeps them always. Without
    /// them, an information line of the game is never built where nothing else prints it.
    bool _keepInfoLines = true;
    std::string _path;
    std::string _logEntry;

protected:
    void Awake() override;
    void OnDestroy() override;
    /// One log message: formats it with the local time and its type and keeps it.
    virtual void HandleLog(std::string_view logString, Engine::LogType type);

private:
    void Write(Engine::LogType type, std::string_view message, const Engine::Object* context) override;
    bool TakesInfo() const override;
    void StopListening();

    mutable std::mutex _mutex;
    int _deletedLinesCounter = 0;
    std::deque<LogLine> _logQueue;
    bool _listening = false;
};

}  // namespace Tavrick::Debuging
