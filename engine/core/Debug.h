#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Where log lines go. Sinks are called on the thread that logs; the console and capture
/// sinks are thread-safe.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogType type, std::string_view message, const Object* context) = 0;
    /// Whether information lines (`LogType::Log`) reach this sink; asked when it is added.
    virtual bool TakesInfo() const { return true; }
};

/// Engine logging. Lines go to every installed sink; the console sink is installed by default
/// and can be muted (tests mute it and read a capture sink instead).
class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(std::string_view what, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);
    /// Console output on or off (on by default).
    static void SetConsoleEnabled(bool enabled);
    /// Minimum level the console prints: Log prints everything, Warning hides information lines.
    static void SetConsoleLevel(LogType lowest);
    /// Whether an information line goes anywhere (the console prints them or a sink takes
    /// them). A hot path asks before building its text; `Log` drops the line when not.
    static bool IsLogEnabled();
};

/// Collects log lines for tests to assert exact texts.
class LogCapture : public ILogSink {
public:
    struct Entry {
        LogType type;
        std::string message;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogType type, std::string_view message, const Object* context) override;

    std::vector<Entry> Entries() const;
    /// Whether a line of that type equals the text exactly.
    bool Has(LogType type, std::string_view text) const;
    /// Whether a line of that type contains the text.
    bool HasSubstring(LogType type, std::string_view text) const;
    /// How many lines of that type equal the text.
    int Count(LogType type, std::string_view text) const;
    int CountOfType(LogType type) const;
    void Clear();
    /// All captured lines, one per row, for failure messages.
    std::string Dump() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

const char* LogTypeName(LogType type);

/// The most of a text that one log line carries.
inline constexpr size_t kLogExcerptBytes = 512;
/// `text` for a log line: whole when short, else its first `maxBytes` (cut before a split
/// UTF-8 sequence) and "... (N bytes)", so no line carries a whole document.
std::string LogExcerpt(std::string_view text, size_t maxBytes = kLogExcerptBytes);

/// Logs an exception that a callback of `target` threw, naming its component and object.
void ReportCallbackException(const Object* target, const char* what, const char* message);

/// Runs `fn`, a callback of `target`; an exception it throws is logged (see above) instead of
/// escaping, so the caller's walk goes on.
template <class F>
void GuardedCall(const Object* target, const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ReportCallbackException(target, what, e.what());
    } catch (...) {
        ReportCallbackException(target, what, "unknown exception");
    }
}


}  // namespace Engine
