// The local-notification plugin's schedule file: whatever "local_notifications.json" holds, a
// read never fails hard, an unreadable file is set aside, the schedule keeps at most its cap,
// and what the plugin writes back is read again without loss.

#include <filesystem>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "fuzz/common/FuzzSupport.h"
#include "platform/LocalNotifications.h"

using Platform::LocalNotifications;
using Platform::ScheduledNotification;

namespace {

// Bounds what a read may return, and is also the only size at which the send further down may
// answer 0.
constexpr size_t kCap = 500;

// Compares field by field, with the action counts first so that one index is valid in both lists.
// A field missing here could be lost on the way without a failure.
bool Same(const ScheduledNotification& a, const ScheduledNotification& b) {
    if (a.Actions.size() != b.Actions.size()) return false;
    for (size_t i = 0; i < a.Actions.size(); ++i)
        if (a.Actions[i].Identifier != b.Actions[i].Identifier || a.Actions[i].Title != b.Actions[i].Title ||
            a.Actions[i].Icon != b.Actions[i].Icon || a.Actions[i].Foreground != b.Actions[i].Foreground)
            return false;
    return a.Id == b.Id && a.FireTicks == b.FireTicks && a.Title == b.Title && a.Message == b.Message &&
           a.BgColor == b.BgColor && a.Sound == b.Sound && a.Vibrate == b.Vibrate && a.Lights == b.Lights &&
           a.BigIcon == b.BigIcon && a.SoundName == b.SoundName && a.Channel == b.Channel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        TavrickFuzz::Quiet();
        Engine::Application::SetPersistentDataPath(TavrickFuzz::ScratchDir());
        return true;
    }();
    (void)ready;
    const std::string path = LocalNotifications::FilePath();
    // A file set aside for the previous input would make this one look refused, so it goes before
    // the first read.
    std::filesystem::remove(path + ".corrupt");
    TavrickFuzz::WriteFile(path, TavrickFuzz::Text(data, size));

    const std::vector<ScheduledNotification> read = LocalNotifications::Scheduled();
    FUZZ_CHECK(read.size() <= kCap, "more entries than the cap were read");
    for (const auto& n : read) FUZZ_CHECK(n.Id >= 0, "a negative id was read");
    const bool setAside = std::filesystem::exists(path + ".corrupt");
    // On two bools != means exactly one: both files present fails, and so does neither.
    FUZZ_CHECK(setAside != std::filesystem::exists(path), "the file is either in place or set aside");

    // A send writes the schedule back: it reads again as it was, with the new entry added.
    std::set<int> before;
    for (const auto& n : read) before.insert(n.Id);
    const int id = LocalNotifications::SendNotification(Engine::TimeSpan::FromHours(1), "t", "m", 0);
    const std::vector<ScheduledNotification> after = LocalNotifications::Scheduled();
    // A file set aside by the first read may still be there. One that first shows up now can only
    // come from what the send wrote.
    FUZZ_CHECK(!std::filesystem::exists(path + ".corrupt") || setAside, "the plugin's own file is refused");
    if (id == 0) {
        FUZZ_CHECK(read.size() >= kCap, "a send under the cap was refused");
        return 0;
    }
    // The ids read from the file may themselves be 1000 or more, so the range alone does not prove
    // the new one free.
    FUZZ_CHECK(id >= 1000 && !before.count(id), "the automatic id is taken or out of its range");
    FUZZ_CHECK(after.size() == read.size() + 1, "entries lost on the way");
    // Pairs entries by position, so a changed order fails too. The size check above keeps after[i]
    // in range.
    for (size_t i = 0; i < read.size(); ++i) FUZZ_CHECK(Same(read[i], after[i]), "an entry changed on the way");
    FUZZ_CHECK(after.back().Id == id, "the new entry is not last");
    return 0;
}
