#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A typed variable of the in-game debug console: an integer, or a choice among named options
/// (its value then indexes `Options()`). Variables live for the process: one defined in a
/// static stays listed by the console until the process ends.
class DebugConsoleVariable {
public:
    DebugConsoleVariable(std::string name, int defaultValue, std::vector<std::string> options = {});
    ~DebugConsoleVariable();
    DebugConsoleVariable(const DebugConsoleVariable&) = delete;
    DebugConsoleVariable& operator=(const DebugConsoleVariable&) = delete;

    const std::string& Name() const { return name_; }
    int Value() const { return value_; }
    int DefaultValue() const { return default_; }
    /// A choice keeps to its options; a value outside them is refused (false).
    bool SetValue(int value);
    /// As the console's prompt takes it: a number, or for a choice an option's name.
    bool SetFromText(std::string_view text);
    const std::vector<std::string>& Options() const { return options_; }
    void ResetToDefault() { value_ = default_; }

private:
    std::string name_;
    int default_ = 0;
    int value_ = 0;
    std::vector<std::string> options_;
};

/// Stand-in for the in-game debug console: named actions, the typed variables above, an
/// enabled state and a show request. Headless nothing is drawn; a test (or a tester at the
/// prompt) runs an action by name and reads what the console was asked to do.
class DebugConsole {
public:
    using Action = std::function<void()>;

    /// Replaces an action of the same name.
    static void RegisterAction(const std::string& name, Action action);
    static void UnregisterAction(const std::string& name);
    static bool HasAction(const std::string& name);
    /// Runs the action as the console's prompt would; false when there is none of that name.
    static bool RunAction(const std::string& name);

    /// The variable of that name, or null.
    static DebugConsoleVariable* FindVariable(std::string_view name);

    static void SetEnabled(bool enabled);
    /// Enabled until told otherwise.
    static bool IsEnabled();
    /// Opens the console (counted; a disabled console stays closed).
    static void Show();
    static int ShowRequests();
    static bool IsShown();
};

}  // namespace Platform
