/*
 * Keeps one record of the player's launches and name and hands it to the save service under a
 * fixed key. Load reads the record, counts this launch, repairs the date texts, compares the
 * previous launch day with today and then asks for a save. Without a save service the same steps
 * work on the record in memory.
 */
#include "framework/startup/UserInfoServiceLocal.h"

#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "framework/config/DateTimeFormat.h"

namespace Tavrick {

void UserInfoServiceLocal::Load() {
    Engine::Debug::Log("UserInfoServiceLocal: Load", this);
    Saves::ISaveService* saves = _saveManager.Get();
    if (saves)
        saves->RegisterAndLoad(SAVE_KEY, _saveVO);
    else
        Engine::Debug::LogError("UserInfoServiceLocal: no ISaveService, launches are not kept", this);

    // An empty saved name leaves the one from the scene in place.
    if (!_saveVO->Name.empty()) _playerName = _saveVO->Name;

    const Engine::DateTime now = Engine::Clock::Now();
    // An empty install date marks the first launch. `SessionCount` then stays 0, which is what
    // IsFirstLaunch tests; the second launch makes it 1.
    if (_saveVO->InstallDate.empty()) {
        _saveVO->InstallDate = DateTimeFormat::ToTicksText(now);
        _saveVO->PreviousLaunchDate = DateTimeFormat::ToTicksText(now);
        _saveVO->PlayingDaysCount = 1;
    } else {
        ++_saveVO->SessionCount;
    }

    _previousLaunchDate = now;
    // Runs before the parse below, which must read the repaired text.
    TryFixSavedDate();
    DateTimeFormat::ParseSavedDate(_saveVO->PreviousLaunchDate, _previousLaunchDate);

    // Calendar dates: a launch a year later on the same day of the year is a new day too.
    if (_previousLaunchDate.Date() != now.Date()) ++_saveVO->PlayingDaysCount;
    // Overwritten only after the comparison; done earlier, the previous launch would be lost and
    // no new day would be counted.
    _saveVO->PreviousLaunchDate = DateTimeFormat::ToTicksText(now);

    // The load changed the record (every launch does); without this request a quit before any
    // other save would lose the install date and the launch.
    ServiceLoadingComplete();
    if (saves) saves->Save(false);
}

Engine::DateTime UserInfoServiceLocal::InstallDate() {
    // Worked out on the first call and then kept, so later changes to the record's text do not
    // show here.
    if (!_installDate) {
        Engine::DateTime date = Engine::Clock::Now();
        if (!_saveVO->InstallDate.empty()) DateTimeFormat::ParseSavedDate(_saveVO->InstallDate, date);
        _installDate = date;
    }
    return *_installDate;
}

void UserInfoServiceLocal::SetPlayerName(const std::string& playerName) {
    if (playerName == _playerName) return;
    _playerName = playerName;
    _saveVO->Name = playerName;
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
}

void UserInfoServiceLocal::TryFixSavedDate() {
    std::string install = _saveVO->InstallDate;
    std::string previous = _saveVO->PreviousLaunchDate;
    // Load writes tick texts, which need no repair. The install text alone decides this for both
    // dates.
    if (DateTimeFormat::IsWholeNumber(install)) return;

    // Giving up replaces both dates with the current time but leaves the session and day counts
    // alone.
    auto reset = [&] {
        const std::string now = DateTimeFormat::ToTicksText(Engine::Clock::Now());
        _saveVO->InstallDate = now;
        _saveVO->PreviousLaunchDate = now;
    };
    Engine::DateTime installDate;
    Engine::DateTime previousDate;
    const bool installSwapped = DateTimeFormat::ParseSavedDate(install, installDate);
    if (installSwapped) {
        install = DateTimeFormat::TryFixDateString(install);
        previous = DateTimeFormat::TryFixDateString(previous);
    }
    const bool previousSwapped = DateTimeFormat::ParseSavedDate(previous, previousDate);
    if (previousSwapped) {
        // The previous date is still flagged although both texts were already converted, so no
        // consistent reading is left.
        if (installSwapped) return reset();
        install = DateTimeFormat::TryFixDateString(install);
        if (DateTimeFormat::ParseSavedDate(install, installDate)) return reset();
    }
    // A previous launch cannot come before the install, so the order serves as a check: install on
    // 5 March with a previous launch on 4 January of that year fails it. If neither text was
    // flagged, both are converted once, and kept only if they come out unflagged and in order.
    if (previousDate < installDate) {
        if (installSwapped || previousSwapped) return reset();
        install = DateTimeFormat::TryFixDateString(install);
        previous = DateTimeFormat::TryFixDateString(previous);
        bool a = DateTimeFormat::ParseSavedDate(install, installDate);
        bool b = DateTimeFormat::ParseSavedDate(previous, previousDate);
        if (a || b || installDate > previousDate) return reset();
    }
    // If either date is still MinValue, both saved texts stay as they were.
    if (installDate != Engine::DateTime::MinValue() && previousDate != Engine::DateTime::MinValue()) {
        _saveVO->InstallDate = DateTimeFormat::ToTicksText(installDate);
        _saveVO->PreviousLaunchDate = DateTimeFormat::ToTicksText(previousDate);
    }
}

}  // namespace Tavrick
