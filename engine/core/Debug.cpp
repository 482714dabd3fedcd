/*
 * Sends each log line to standard error and to a process-wide list of sinks. The Log calls end in
 * one Write, which drops unheard information lines early, copies the sink list and console
 * settings under a mutex, then prints and calls the sinks with the mutex released. Sinks are plain
 * pointers and not owned, so a sink must be removed before it dies. LogCapture is such a sink: it
 * adds itself on construction, stores lines under its own mutex and answers queries from that
 * store.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/core/Assert.h"


namespace Engine {

namespace {

// The mutex guards both lists and the two console settings; the atomic flag is derived from them
// and can be read without it.
struct LogState {
    std::mutex mutex;
    std::vector<ILogSink*> sinks;
    std::vector<ILogSink*> infoSinks;  // the sinks that take information lines
    bool console = true;
    LogType consoleLowest = LogType::Log;
    std::atomic<bool> infoListened{true};
};

LogState& State() {
    static LogState state;
    return state;
}

// Under the mutex: after every change of the sinks or the console.
void UpdateInfoListened(LogState& s) {
    // Example: a console set to Warning with no information sinks gives false, and Write then
    // drops information lines before it locks or copies.
    s.infoListened.store((s.console && s.consoleLowest == LogType::Log) || !s.infoSinks.empty(),
                         std::memory_order_relaxed);
}

// LogType's own numbers are not in order of severity (Error is 0, Log is 3), so levels are
// compared through this mapping.
int Severity(LogType t) {
    switch (t) {
        case LogType::Log: return 0;
        case LogType::Warning: return 1;
        default: return 2;
    }
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

bool Debug::IsLogEnabled() {
    return State().infoListened.load(std::memory_order_relaxed);
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    LogState& s = State();
    const bool info = type == LogType::Log;
    if (info && !IsLogEnabled()) return;
    std::vector<ILogSink*> sinks;
    bool console;
    LogType lowest;
    {
        std::lock_guard lock(s.mutex);
        sinks = info ? s.infoSinks : s.sinks;
        console = s.console;
        lowest = s.consoleLowest;
    }
    // With lowest at Warning (1), a Log line (0) stays hidden while Warning (1) and Exception (2)
    // print.
    if (console && Severity(type) >= Severity(lowest)) {
        const char* tag = type == LogType::Log ? "" : type == LogType::Warning ? "[warning] " : "[error] ";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
    }
    // Runs on the copy without the mutex: a sink may itself log, add or remove sinks, which would
    // deadlock on the non-recursive mutex if it were still held.
    for (ILogSink* sink : sinks) sink->Write(type, message, context);
}

void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}
void Debug::LogException(std::string_view what, const Object* context) {
    Write(LogType::Exception, what, context);
}

void detail::AssertFailed(const char* condition, const char* message, const char* file, int line) {
    std::string text = std::string("Assertion failed: ") + message + " (" + condition + ") at " + file + ":" +
                       std::to_string(line);
    // Straight to standard error, whatever the console settings: the process ends next.
    std::fprintf(stderr, "[assert] %s\n", text.c_str());
    std::fflush(stderr);
    std::vector<ILogSink*> sinks;
    {
        std::lock_guard lock(State().mutex);
        sinks = State().sinks;
    }
    for (ILogSink* sink : sinks) sink->Write(LogType::Assert, text, nullptr);
    std::abort();
}

void Debug::AddSink(ILogSink* sink) {
    // Asked before locking, so TakesInfo may itself log. A sink added twice gets its lines twice.
    const bool info = sink->TakesInfo();
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(sink);
    if (info) s.infoSinks.push_back(sink);
    UpdateInfoListened(s);
}

void Debug::RemoveSink(ILogSink* sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Erases every copy of the pointer; an unknown sink changes nothing.
    std::erase(s.sinks, sink);
    std::erase(s.infoSinks, sink);
    UpdateInfoListened(s);
}

void Debug::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
    UpdateInfoListened(s);
}

void Debug::SetConsoleLevel(LogType lowest) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLowest = lowest;
    UpdateInfoListened(s);
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

std::string LogExcerpt(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[cut] exists because the text is longer than maxBytes. Example: "abc", a two-byte
    // character and "d" (6 bytes) with maxBytes 4: byte 4 is a continuation byte, so cut drops to
    // 3 and the result is "abc... (6 bytes)".
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // continuation byte
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// The state exists before the sink is registered, as another thread may log to it at once.
LogCapture::LogCapture() : state_(std::make_unique<State>()) { Debug::AddSink(this); }
LogCapture::~LogCapture() { Debug::RemoveSink(this); }

void LogCapture::Write(LogType type, std::string_view message, const Object*) {
    std::lock_guard lock(state_->mutex);
    // The view may not outlive the call, so the text is copied.
    state_->entries.push_back({type, std::string(message)});
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

bool LogCapture::Has(LogType type, std::string_view text) const { return Count(type, text) > 0; }

// An empty text matches every line of that type.
bool LogCapture::HasSubstring(LogType type, std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    return std::any_of(state_->entries.begin(), state_->entries.end(), [&](const Entry& e) {
        return e.type == type && e.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogType type, std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(std::count_if(state_->entries.begin(), state_->entries.end(),
                                          [&](const Entry& e) { return e.type == type && e.message == text; }));
}

int LogCapture::CountOfType(LogType type) const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(std::count_if(state_->entries.begin(), state_->entries.end(),
                                          [&](const Entry& e) { return e.type == type; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->entries.clear();
}

std::string LogCapture::Dump() const {
    std::lock_guard lock(state_->mutex);
    std::string out;
    for (const Entry& e : state_->entries) {
        out += LogTypeName(e.type);
        out += ": ";
        out += e.message;
        out += '\n';
    }
    return out;
}

}  // namespace Engine
