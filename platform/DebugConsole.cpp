/*
 * Backs the debug console with two stores of different lifetimes. Actions and the enabled and
 * shown flags sit in StandInState, while variables are listed by pointer in a static vector that
 * their constructor and destructor maintain. Text entered for a variable ends in SetValue, which
 * holds the range check.
 */
#include "platform/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/Debug.h"
#include "platform/StandIn.h"

namespace Platform {

namespace {

struct ConsoleState {
    std::map<std::string, DebugConsole::Action> actions;
    bool enabled = true;
    int showRequests = 0;
    bool shown = false;
};

ConsoleState& State() { return StandInState<ConsoleState>(); }

// Not reset with the engine: variables belong to the statics that define them.
std::vector<DebugConsoleVariable*>& Variables() {
    // Created on first use, so a static variable in another source file can register whatever the
    // initialisation order. It is complete before that variable's constructor ends, so it is also
    // destroyed later.
    static std::vector<DebugConsoleVariable*> variables;
    return variables;
}

}  // namespace

DebugConsoleVariable::DebugConsoleVariable(std::string name, int defaultValue, std::vector<std::string> options)
    : name_(std::move(name)), default_(defaultValue), value_(defaultValue), options_(std::move(options)) {
    Variables().push_back(this);
}

DebugConsoleVariable::~DebugConsoleVariable() { std::erase(Variables(), this); }

bool DebugConsoleVariable::SetValue(int value) {
    // With three options only 0 to 2 pass; without options any int does. A refusal keeps the old
    // value.
    if (!options_.empty() && (value < 0 || value >= static_cast<int>(options_.size()))) return false;
    value_ = value;
    return true;
}

bool DebugConsoleVariable::SetFromText(std::string_view text) {
    // Option names are tried before numbers, so an option named "2" wins over index 2.
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i] == text) return SetValue(static_cast<int>(i));
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end check refuses "12ab".
    // Empty or overflowing text sets the error code.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    return SetValue(value);
}

void DebugConsole::RegisterAction(const std::string& name, Action action) { State().actions[name] = std::move(action); }

void DebugConsole::UnregisterAction(const std::string& name) { State().actions.erase(name); }

bool DebugConsole::HasAction(const std::string& name) { return State().actions.contains(name); }

bool DebugConsole::RunAction(const std::string& name) {
    auto it = State().actions.find(name);
    if (it == State().actions.end()) return false;
    Action action = it->second;  // the action may unregister itself
    action();
    return true;
}

DebugConsoleVariable* DebugConsole::FindVariable(std::string_view name) {
    // If two variables share a name, the one registered first is found.
    for (DebugConsoleVariable* v : Variables())
        if (v->Name() == name) return v;
    return nullptr;
}

void DebugConsole::SetEnabled(bool enabled) {
    State().enabled = enabled;
    // Enabling again does not reopen the console; that takes another Show.
    if (!enabled) State().shown = false;
}

bool DebugConsole::IsEnabled() { return State().enabled; }

void DebugConsole::Show() {
    ++State().showRequests;
    if (State().enabled) State().shown = true;
}

int DebugConsole::ShowRequests() { return State().showRequests; }

bool DebugConsole::IsShown() { return State().shown; }

}  // namespace Platform
