#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "framework/services/InjectService.h"
#include "support/logs/IDevDebugLogHandler.h"

namespace Tavrick::Support {

/// In a development build, writes every log line to "DevDebugLogCurrent.txt" in the data
/// folder, after moving the previous launch's file to "DevDebugLogLast.txt". Each line reaches
/// the file when it is logged, so a crash keeps it. A file error is logged once and turns the
/// file log off for the rest of the run. Lines may arrive from any thread.
class DevDebugLogHandler : public Engine::Behaviour,
                           public Injectable,
                           public IDevDebugLogHandler,
                           private Engine::ILogSink {
    TAVRICK_SERVICE_INTERFACES(IDevDebugLogHandler)

public:
    ~DevDebugLogHandler() override;

    bool IsLastLogAvailable() override;
    std::string LastLogPathCombined() override;

    /// Whether lines go to the file now.
    bool IsWriting() const;
    /// Why the file log is off: empty while it writes or before it started.
    std::string OffReason() const;

    std::string _lastLogFileName = "DevDebugLogLast.txt";
    std::string _currentLogFileName = "DevDebugLogCurrent.txt";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Write(Engine::LogType type, std::string_view message, const Engine::Object* context) override;
    /// Rolls the files, opens the current one and writes its header; false after `TurnOff`.
    bool Open();
    /// Closes the file and stops listening; the first call logs why.
    void TurnOff(const std::string& reason);
    void Close();
    const std::string& LastPath();
    const std::string& CurrentPath();

    mutable std::mutex _mutex;
    std::FILE* _streamWritter = nullptr;
    std::string _lastLogPathCombinedCashed;
    std::string _currentLogPathCombinedCashed;
    std::string _offReason;
    bool _rolled = false;
    bool _listening = false;
};

}  // namespace Tavrick::Support
