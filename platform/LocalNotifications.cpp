/*
 * Keeps the schedule of pending notifications in one JSON file: listing, sending and cancelling
 * read it whole, and a change rewrites it whole. Memory holds just the refusal switch and the next
 * automatic id, which is stored beside the list so that a later run goes on from it. Both kinds of
 * send meet in one function that picks the id, computes the fire time and reports success only
 * once the list is stored. A bad entry is dropped alone, while a file without a usable list is set
 * aside.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "platform/StandIn.h"

namespace Platform {

namespace {

// Limits both what is taken from the file and what a send may add.
constexpr size_t kMaxPending = 500;
constexpr int kFirstAutomaticId = 1000;

struct PluginState {
    bool refuse = false;
    // Automatic ids stay clear of the small ids callers choose (positions in their lists).
    int nextId = kFirstAutomaticId;
};

PluginState& State() { return StandInState<PluginState>(); }

// The stored forms, read through the record conversions: a member of the wrong kind, or a
// number its field cannot hold, refuses the entry it stands in.
struct StoredAction {
    std::string identifier;
    std::string title;
    std::string icon;
    bool foreground = true;
    TAVRICK_RECORD(identifier, title, icon, foreground)
};

struct StoredNotification {
    int id = 0;
    // Fire times are 64-bit tick counts; a text keeps every digit through any JSON reader.
    std::string fireTicks = "0";
    std::string title;
    std::string message;
    uint32_t bgColor = 0;
    bool sound = false;
    bool vibrate = false;
    bool lights = false;
    std::string bigIcon;
    std::string soundName;
    std::string channel;
    std::vector<StoredAction> actions;
    TAVRICK_RECORD(id, fireTicks, title, message, bgColor, sound, vibrate, lights, bigIcon, soundName, channel, actions)
};

struct StoredCounter {
    int nextId = kFirstAutomaticId;
    TAVRICK_RECORD(nextId)
};

// One stored entry; none (the reason in `error`) when the entry is refused.
std::optional<ScheduledNotification> ReadEntry(const Engine::Json::Value& n, std::string& error) {
    StoredNotification stored;
    if (!Engine::Json::Overwrite(n, stored, &error)) return std::nullopt;
    // Sends refuse negative ids as well, so the same rule holds for an id from either way in.
    if (stored.id < 0) {
        error = "negative id";
        return std::nullopt;
    }
    ScheduledNotification s;
    s.Id = stored.id;
    const std::string& ticks = stored.fireTicks;
    // The whole text must be used up: "12x" stops before the x and is refused, as is a number too
    // large for the field.
    auto [end, ec] = std::from_chars(ticks.data(), ticks.data() + ticks.size(), s.FireTicks);
    if (ticks.empty() || ec != std::errc() || end != ticks.data() + ticks.size()) {
        error = "fireTicks is not a tick count";
        return std::nullopt;
    }
    s.Title = std::move(stored.title);
    s.Message = std::move(stored.message);
    s.BgColor = stored.bgColor;
    s.Sound = stored.sound;
    s.Vibrate = stored.vibrate;
    s.Lights = stored.lights;
    s.BigIcon = std::move(stored.bigIcon);
    s.SoundName = std::move(stored.soundName);
    s.Channel = std::move(stored.channel);
    for (StoredAction& a : stored.actions)
        s.Actions.push_back({std::move(a.identifier), std::move(a.title), std::move(a.icon), a.foreground});
    return s;
}

// An unreadable file is kept aside for a look later; the schedule starts empty.
void SetAside(const std::string& path, const std::string& reason) {
    // The error-code form does not throw. A failed rename only drops the "kept as" part of the log
    // line, and a successful one replaces a .corrupt file left by an earlier call. Moving the file
    // away keeps the next store from overwriting it.
    std::error_code ec;
    std::filesystem::rename(path, path + ".corrupt", ec);
    Engine::Debug::LogError("LocalNotifications: unreadable " + path + " (" + reason + "), treated as empty" +
                            (ec ? "" : "; kept as " + std::string(LocalNotifications::FileName) + ".corrupt"));
}

std::vector<ScheduledNotification> ReadFile() {
    std::vector<ScheduledNotification> out;
    const std::string path = LocalNotifications::FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return out;  // nothing scheduled yet
    std::string error;
    std::optional<std::string> text = Engine::File::Read(path, &error);
    if (!text) {
        Engine::Debug::LogError("LocalNotifications: " + path + " not read (" + error + "), treated as empty");
        return out;
    }
    std::optional<Engine::Json::Value> doc = Engine::Json::Parse(*text, &error);
    if (doc && !doc->is_object()) error = "not an object";
    // Stays null when the text does not parse, the root is not an object, or the list is absent or
    // not an array, so one test below covers them all. It points into `doc`, which must outlive
    // the loop.
    const Engine::Json::Value* list = nullptr;
    if (doc && doc->is_object())
        if (auto found = doc->find("notifications"); found != doc->end() && found->is_array()) list = &*found;
    if (doc && doc->is_object() && !list) error = "no list of notifications";
    if (!list) {
        SetAside(path, error);
        return out;
    }
    // Refused entries are named up to a few, then counted: a hostile file may hold many.
    constexpr size_t kNamedRefusals = 10;
    size_t index = 0, overCap = 0, refusals = 0;
    for (const Engine::Json::Value& n : *list) {
        // Taken before an entry can be skipped, so the logged number is its place in the file,
        // counted from 0.
        const size_t at = index++;
        std::string refused;
        std::optional<ScheduledNotification> s = ReadEntry(n, refused);
        if (!s) {
            // With 14 refused entries, ten are named here and one line after the loop counts the
            // other 4.
            if (++refusals <= kNamedRefusals)
                Engine::Debug::LogWarning("LocalNotifications: entry " + std::to_string(at) + " dropped (" + refused +
                                          ")");
            continue;
        }
        // Checked after the entry has been read, so refused entries take no room: the first 500
        // readable ones are kept.
        if (out.size() >= kMaxPending) {
            ++overCap;
            continue;
        }
        out.push_back(std::move(*s));
    }
    if (refusals > kNamedRefusals)
        Engine::Debug::LogWarning("LocalNotifications: " + std::to_string(refusals - kNamedRefusals) +
                                  " more entries dropped");
    if (overCap > 0)
        Engine::Debug::LogWarning("LocalNotifications: " + std::to_string(overCap) + " entries over the cap of " +
                                  std::to_string(kMaxPending) + " dropped");
    // Read apart from the entries, so an unusable counter does not cost the list. The larger
    // number wins: with 1005 in memory and 1002 stored, 1005 stays, and reading an older file does
    // not step the counter back.
    StoredCounter counter;
    std::string counterError;
    if (doc->contains("nextId") && Engine::Json::Overwrite(*doc, counter, &counterError))
        State().nextId = std::max(State().nextId, counter.nextId);
    return out;
}

// The next automatic id: from the stored counter on, past ids in use, wrapping at the largest
// int to the first automatic id.
int TakeAutomaticId(const std::vector<ScheduledNotification>& list) {
    // Compares before adding, because adding 1 to the largest int would be signed overflow, which
    // is undefined.
    auto next = [](int id) { return id >= std::numeric_limits<int>::max() ? kFirstAutomaticId : id + 1; };
    // Example: with the counter at 1000 and ids 1000 and 1001 pending, two tries fail, 1002 is
    // returned and the counter becomes 1003.
    int id = std::max(State().nextId, kFirstAutomaticId);
    // At most `list.size()` ids are in use, so one of the first `list.size() + 1` tried is free.
    for (size_t tries = 0; tries <= list.size(); ++tries) {
        if (std::none_of(list.begin(), list.end(), [id](const ScheduledNotification& n) { return n.Id == id; })) break;
        id = next(id);
    }
    // The counter moves on in memory before the store, and stays there if the store fails, so that
    // id is skipped.
    State().nextId = next(id);
    return id;
}

bool WriteFile(const std::vector<ScheduledNotification>& list, std::string* error) {
    nlohmann::json doc = nlohmann::json::object();
    // Taken from memory at the time of writing, so a new id must be drawn before this call.
    // Cancelling and clearing write it too, which keeps the numbering going after the list is
    // emptied.
    doc["nextId"] = State().nextId;
    nlohmann::json items = nlohmann::json::array();
    for (const auto& s : list) {
        nlohmann::json actions = nlohmann::json::array();
        for (const auto& a : s.Actions)
            actions.push_back({{"identifier", a.Identifier}, {"title", a.Title}, {"icon", a.Icon},
                               {"foreground", a.Foreground}});
        items.push_back({{"id", s.Id},
                         {"fireTicks", std::to_string(s.FireTicks)},
                         {"title", s.Title},
                         {"message", s.Message},
                         {"bgColor", s.BgColor},
                         {"sound", s.Sound},
                         {"vibrate", s.Vibrate},
                         {"lights", s.Lights},
                         {"bigIcon", s.BigIcon},
                         {"soundName", s.SoundName},
                         {"channel", s.Channel},
                         {"actions", actions}});
    }
    doc["notifications"] = items;
    // Invalid UTF-8 in a title must not make the writer throw.
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // Flushed by the file writer's thread; the caller still learns whether it is stored.
    const Engine::FileWriter::Ticket written = Engine::FileWriter::Write(LocalNotifications::FilePath(), std::move(text));
    // Blocks the caller until this write is finished; without the wait, a failure could not yet be
    // known on the next line.
    Engine::FileWriter::WaitFor(written);
    std::optional<std::string> failure = Engine::FileWriter::TakeFailure(written);
    if (failure && error) *error = *failure;
    return !failure;
}

// Stores `s` under `id` (replacing a pending one with that id), or under the next automatic id
// when there is none; the id it went under, or nothing when nothing was scheduled.
std::optional<int> Schedule(std::optional<int> id, Engine::TimeSpan delay, ScheduledNotification s) {
    // Returns before the file is touched. A chosen id of 0 passes; only negative ones are refused.
    if (State().refuse || (id && *id < 0)) return std::nullopt;
    std::vector<ScheduledNotification> list = ReadFile();
    // Done before the cap is checked, so a full schedule of 500 can still replace one of its own
    // entries.
    if (id) std::erase_if(list, [&](const ScheduledNotification& n) { return n.Id == *id; });
    if (list.size() >= kMaxPending) return std::nullopt;
    s.Id = id ? *id : TakeAutomaticId(list);
    // The stored time is absolute, and a negative delay counts as none: at tick 1000, a delay of
    // 50 gives 1050 and -50 gives 1000.
    s.FireTicks = Engine::Clock::Now().ticks + std::max<int64_t>(0, delay.ticks);
    list.push_back(std::move(s));
    std::string error;
    // The list is a local copy, so after a failed store there is no schedule in memory to roll
    // back.
    if (!WriteFile(list, &error)) {
        Engine::Debug::LogError("LocalNotifications: could not store the schedule: " + error);
        return std::nullopt;
    }
    return list.back().Id;
}

ScheduledNotification Make(const std::string& title, const std::string& message, uint32_t bgColor, bool sound,
                           bool vibrate, bool lights, const std::string& bigIcon, const std::string& soundName,
                           const std::string& channel, const std::vector<LocalNotificationAction>& actions) {
    // The two leading zeros are the id and the fire time, which Schedule fills in. The values go
    // by position, so their order must match that of ScheduledNotification.
    return {0, 0, title, message, bgColor, sound, vibrate, lights, bigIcon, soundName, channel, actions};
}

}  // namespace

std::string LocalNotifications::FilePath() { return Engine::Application::persistentDataPath() + "/" + FileName; }

int LocalNotifications::SendNotification(Engine::TimeSpan delay, const std::string& title, const std::string& message,
                                         uint32_t bgColor, bool sound, bool vibrate, bool lights,
                                         const std::string& bigIcon, const std::string& soundName,
                                         const std::string& channel,
                                         const std::vector<LocalNotificationAction>& actions) {
    // Automatic ids start at 1000, so 0 cannot be mistaken for one and stands for nothing
    // scheduled.
    return Schedule(std::nullopt, delay,
                    Make(title, message, bgColor, sound, vibrate, lights, bigIcon, soundName, channel, actions))
        .value_or(0);
}

bool LocalNotifications::SendNotification(int id, Engine::TimeSpan delay, const std::string& title,
                                         const std::string& message, uint32_t bgColor, bool sound, bool vibrate,
                                         bool lights, const std::string& bigIcon, const std::string& soundName,
                                         const std::string& channel,
                                         const std::vector<LocalNotificationAction>& actions) {
    // A chosen id may be 0, so success is told by whether an id came back and not by its value.
    return Schedule(id, delay,
                    Make(title, message, bgColor, sound, vibrate, lights, bigIcon, soundName, channel, actions))
        .has_value();
}

bool LocalNotifications::CancelNotification(int id, std::string* error) {
    std::vector<ScheduledNotification> list = ReadFile();
    const size_t before = list.size();
    std::erase_if(list, [&](const ScheduledNotification& n) { return n.Id == id; });
    // An unknown id counts as cancelled: nothing is written and `error` is left as it was.
    if (list.size() == before) return true;
    return WriteFile(list, error);
}

bool LocalNotifications::ClearAllNotifications(std::string* error) {
    if (ReadFile().empty()) return true;
    // Writes an empty list instead of deleting the file, so the stored counter survives.
    return WriteFile({}, error);
}

// Fire times are not compared with the clock, so an entry whose time has passed is still returned
// until it is cancelled, replaced or cleared.
std::vector<ScheduledNotification> LocalNotifications::Scheduled() { return ReadFile(); }

// Holds back later sends only; listing, cancelling and clearing go on as before.
void LocalNotifications::RefuseSends(bool refuse) { State().refuse = refuse; }

}  // namespace Platform
