/*
 * Keeps a log file for the current launch and the one before it. Awake calls Open, which moves the
 * old file aside, creates the new one and writes its header; only then is the object added as a
 * log sink, so Write finds an open stream. A file error at any stage goes through TurnOff, which
 * records the first reason and closes the file. The mutex guards the stream and the reason, and is
 * released before TurnOff or Close is called, as both lock it themselves.
 */
#include "support/logs/DevDebugLogHandler.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "support/logs/LogHookScope.h"

namespace Tavrick::Support {

namespace {

std::string ErrorText(const std::error_code& ec) {
    return ec.message();
}

}  // namespace

DevDebugLogHandler::~DevDebugLogHandler() {
    Close();
}

// The path is built once, so a change to the file name after the first call has no effect.
const std::string& DevDebugLogHandler::LastPath() {
    if (_lastLogPathCombinedCashed.empty())
        _lastLogPathCombinedCashed = Engine::Application::persistentDataPath() + "/" + _lastLogFileName;
    return _lastLogPathCombinedCashed;
}

const std::string& DevDebugLogHandler::CurrentPath() {
    if (_currentLogPathCombinedCashed.empty())
        _currentLogPathCombinedCashed = Engine::Application::persistentDataPath() + "/" + _currentLogFileName;
    return _currentLogPathCombinedCashed;
}

void DevDebugLogHandler::Awake() {
    // Started at the wake rather than the first frame, so the file holds the start-up too.
    if (!Engine::Application::isDevelopmentBuild() && !Engine::Application::isEditor()) {
        Engine::Debug::Log("DevDebugLogHandler no init cause not dev build", this);
        return;
    }
    if (!Open()) return;
    Engine::Debug::AddSink(this);
    _listening = true;
}

bool DevDebugLogHandler::Open() {
    namespace fs = std::filesystem;
    const std::string& current = CurrentPath();
    const std::string& last = LastPath();
    std::error_code ec;
    // A symbolic link at either path is handled as the link itself, never as what it names:
    // the log must not write (or delete) anything outside the data folder.
    if (fs::exists(fs::symlink_status(current, ec))) {
        // The old last file goes first to make room for the move. If either step fails, Open stops
        // here, since the O_TRUNC below would otherwise erase the previous launch's log.
        if (fs::exists(fs::symlink_status(last, ec)) && !fs::remove(last, ec)) {
            TurnOff("DevDebugLogHandler: can't delete " + last + ": " + ErrorText(ec));
            return false;
        }
        fs::rename(current, last, ec);
        if (ec) {
            TurnOff("DevDebugLogHandler: can't move " + current + " to " + last + ": " + ErrorText(ec));
            return false;
        }
    }
    // Set only once the move can no longer fail: until then the previous launch's log is still at
    // the current path, and LastLogPathCombined must name that one.
    _rolled = true;
    const int fd = ::open(current.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    // A failed fdopen leaves the descriptor open, so it is closed by hand; after a success, fclose
    // closes it with the stream.
    if (!file && fd >= 0) ::close(fd);
    if (!file) {
        TurnOff("DevDebugLogHandler: can't open " + current + ": " + std::strerror(errno));
        return false;
    }
    std::string header =
        "Product " + Engine::Application::productName() + " \ndevice : " + Engine::SystemInfo::deviceModel +
        " \nos : " + Engine::SystemInfo::operatingSystem + " version : " + Engine::Application::version() +
        " \nudid : " + Engine::SystemInfo::deviceUniqueIdentifier + " \n \n \n";
    {
        std::lock_guard lock(_mutex);
        // Stored before the header is written, so that TurnOff can close the file if that write
        // fails.
        _streamWritter = file;
    }
    if (std::fwrite(header.data(), 1, header.size(), file) != header.size() || std::fflush(file) != 0) {
        TurnOff("DevDebugLogHandler: can't write " + current + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

void DevDebugLogHandler::Write(Engine::LogType type, std::string_view message, const Engine::Object*) {
    if (LogHookScope::Inside()) return;
    LogHookScope scope;
    std::string line = Engine::Clock::UtcNow().ToString();
    line += ' ';
    line += Engine::LogTypeName(type);
    line += ' ';
    line += message;
    line += '\n';
    bool failed = false;
    int error = 0;
    {
        std::lock_guard lock(_mutex);
        if (!_streamWritter) return;
        // Flushed line by line: the file exists to tell what happened before a crash.
        failed = std::fwrite(line.data(), 1, line.size(), _streamWritter) != line.size() ||
                 std::fflush(_streamWritter) != 0;
        // Copied at once, because later calls may overwrite errno before the message is built.
        if (failed) error = errno;
    }
    if (failed) TurnOff("DevDebugLogHandler: can't write " + CurrentPath() + ": " + std::strerror(error));
}

void DevDebugLogHandler::TurnOff(const std::string& reason) {
    {
        std::lock_guard lock(_mutex);
        // Several threads may fail at the same time; the first one sets the reason and the others
        // return without logging.
        if (!_offReason.empty()) return;
        _offReason = reason;
    }
    Close();
    // Comes after Close, so the line is not sent back to this sink. When the failure came from
    // Write, its LogHookScope is still active and the in-memory log skips the line as well.
    Engine::Debug::LogError(reason + "; the development log is off", this);
}

// May be called repeatedly, from TurnOff, OnDestroy and the destructor. A Write that gets the
// mutex after this finds a null stream and returns.
void DevDebugLogHandler::Close() {
    if (_listening) {
        _listening = false;
        Engine::Debug::RemoveSink(this);
    }
    std::lock_guard lock(_mutex);
    if (_streamWritter) {
        std::fclose(_streamWritter);
        _streamWritter = nullptr;
    }
}

void DevDebugLogHandler::OnDestroy() {
    Close();
}

std::string DevDebugLogHandler::LastLogPathCombined() {
    return _rolled ? LastPath() : CurrentPath();
}

bool DevDebugLogHandler::IsLastLogAvailable() {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    return std::filesystem::is_regular_file(LastLogPathCombined(), ec);
}

bool DevDebugLogHandler::IsWriting() const {
    std::lock_guard lock(_mutex);
    return _streamWritter != nullptr;
}

std::string DevDebugLogHandler::OffReason() const {
    std::lock_guard lock(_mutex);
    return _offReason;
}

}  // namespace Tavrick::Support
