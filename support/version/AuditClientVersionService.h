#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/services/Service.h"

namespace Tavrick::Support {

/// What the start-up version check found.
enum class VersionGateResult { NotChecked, UpToDate, SoftUpdate, HardUpdate };

/// The start-up version check: compares the application's version with the current store's
/// minimum and released versions of the project configuration. Below the minimum it shows the
/// update popup without a close and never reports loaded, so start-up holds at its chunk; below
/// the released version it shows the popup with a close and reports loaded on the player's
/// first answer. A configured version that cannot be compared is logged and does not gate.
/// Stands among the loader's children without a bind key.
class AuditClientVersionService : public Service {
public:
    void Load() override;
    /// The popup's answer: start-up goes on. A second answer changes nothing.
    void UpdatePopupCallback();

    VersionGateResult Result() const { return _result; }
    /// The three versions compared, as configured and as the engine reports the application's.
    const std::string& AppVersion() const { return _appVersion; }
    const std::string& MinimumVersion() const { return _minimumVersion; }
    const std::string& ReleasedVersion() const { return _releasedVersion; }
    /// Raised once the check has decided (before the popup opens).
    Engine::Event<> CheckedEvent;

    /// An editor note, not read.
    bool _readMe = false;

private:
    void Decide(VersionGateResult result);
    void OpenPopup(bool isHardUpdate);

    VersionGateResult _result = VersionGateResult::NotChecked;
    std::string _appVersion;
    std::string _minimumVersion;
    std::string _releasedVersion;
};

/// "up to date", "soft update", "hard update" or "not checked".
const char* VersionGateResultName(VersionGateResult result);

/// The verdict on three version texts, and which of them could not be compared.
struct VersionGateDecision {
    VersionGateResult result = VersionGateResult::NotChecked;
    bool appUnreadable = false;
    bool minimumUnreadable = false;
    bool releasedUnreadable = false;
};

/// Hard below a readable minimum, else soft below a readable released version, else up to date;
/// not checked when the application's own version cannot be read. An unreadable configured
/// version never gates.
VersionGateDecision DecideVersionGate(std::string_view app, std::string_view minimum,
                                      std::string_view released);

}  // namespace Tavrick::Support
