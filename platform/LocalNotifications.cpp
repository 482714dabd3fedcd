#include "platform/LocalNotifications.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/io/File.h"
#include "platform/StandIn.h"

namespace Platform {

namespace {

struct PluginState {
    bool refuse = false;
    // Automatic ids stay clear of the small ids callers choose (positions in their lists).
    int nextId = 1000;
};

PluginState& State() { return StandInState<PluginState>(); }

constexpr size_t kMaxPending = 500;

// One stored entry; none when a field is missing its form (that entry alone is dropped).
std::optional<ScheduledNotification> ReadEntry(const nlohmann::json& n) {
    if (!n.is_object()) return std::nullopt;
    ScheduledNotification s;
    try {
        s.Id = n.value("id", 0);
        // Fire times are 64-bit tick counts; a text keeps every digit through any JSON reader.
        s.FireTicks = std::stoll(n.value("fireTicks", std::string("0")));
        s.Title = n.value("title", "");
        s.Message = n.value("message", "");
        s.BgColor = n.value("bgColor", 0u);
        s.Sound = n.value("sound", false);
        s.Vibrate = n.value("vibrate", false);
        s.Lights = n.value("lights", false);
        s.BigIcon = n.value("bigIcon", "");
        s.SoundName = n.value("soundName", "");
        s.Channel = n.value("channel", "");
        if (n.contains("actions") && n["actions"].is_array())
            for (const auto& a : n["actions"])
                if (a.is_object())
                    s.Actions.push_back({a.value("identifier", ""), a.value("title", ""), a.value("icon", ""),
                                         a.value("foreground", true)});
    } catch (...) {
        return std::nullopt;
    }
    if (s.Id < 0) return std::nullopt;
    return s;
}

std::vector<ScheduledNotification> ReadFile() {
    std::vector<ScheduledNotification> out;
    std::string error;
    std::optional<std::string> text = Engine::File::Read(LocalNotifications::FilePath(), &error);
    if (!text) return out;  // nothing scheduled yet
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc["notifications"].is_array()) {
        Engine::Debug::LogError("LocalNotifications: unreadable " + LocalNotifications::FilePath() +
                                ", treated as empty");
        return out;
    }
    for (const auto& n : doc["notifications"]) {
        if (out.size() >= kMaxPending) break;
        if (std::optional<ScheduledNotification> s = ReadEntry(n)) out.push_back(std::move(*s));
    }
    const auto next = doc.find("nextId");
    if (next != doc.end() && next->is_number_integer())
        State().nextId = std::max(State().nextId, next->get<int>());
    return out;
}

bool WriteFile(const std::vector<ScheduledNotification>& list, std::string* error) {
    nlohmann::json doc = nlohmann::json::object();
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
    return Engine::File::WriteAtomic(LocalNotifications::FilePath(), text, error);
}

// Stores `s` under `id` (replacing a pending one with that id), or under the next automatic id
// when there is none; the id it went under, or nothing when nothing was scheduled.
std::optional<int> Schedule(std::optional<int> id, Engine::TimeSpan delay, ScheduledNotification s) {
    if (State().refuse || (id && *id < 0)) return std::nullopt;
    std::vector<ScheduledNotification> list = ReadFile();
    if (id) std::erase_if(list, [&](const ScheduledNotification& n) { return n.Id == *id; });
    if (list.size() >= kMaxPending) return std::nullopt;
    s.Id = id ? *id : State().nextId++;
    s.FireTicks = Engine::Clock::Now().ticks + std::max<int64_t>(0, delay.ticks);
    list.push_back(std::move(s));
    std::string error;
    if (!WriteFile(list, &error)) {
        Engine::Debug::LogError("LocalNotifications: could not store the schedule: " + error);
        return std::nullopt;
    }
    return list.back().Id;
}

ScheduledNotification Make(const std::string& title, const std::string& message, uint32_t bgColor, bool sound,
                           bool vibrate, bool lights, const std::string& bigIcon, const std::string& soundName,
                           const std::string& channel, const std::vector<LocalNotificationAction>& actions) {
    return {0, 0, title, message, bgColor, sound, vibrate, lights, bigIcon, soundName, channel, actions};
}

}  // namespace

std::string LocalNotifications::FilePath() { return Engine::Application::persistentDataPath() + "/" + FileName; }

int LocalNotifications::SendNotification(Engine::TimeSpan delay, const std::string& title, const std::string& message,
                                         uint32_t bgColor, bool sound, bool vibrate, bool lights,
                                         const std::string& bigIcon, const std::string& soundName,
                                         const std::string& channel,
                                         const std::vector<LocalNotificationAction>& actions) {
    return Schedule(std::nullopt, delay,
                    Make(title, message, bgColor, sound, vibrate, lights, bigIcon, soundName, channel, actions))
        .value_or(0);
}

bool LocalNotifications::SendNotification(int id, Engine::TimeSpan delay, const std::string& title,
                                         const std::string& message, uint32_t bgColor, bool sound, bool vibrate,
                                         bool lights, const std::string& bigIcon, const std::string& soundName,
                                         const std::string& channel,
                                         const std::vector<LocalNotificationAction>& actions) {
    return Schedule(id, delay,
                    Make(title, message, bgColor, sound, vibrate, lights, bigIcon, soundName, channel, actions))
        .has_value();
}

bool LocalNotifications::CancelNotification(int id, std::string* error) {
    std::vector<ScheduledNotification> list = ReadFile();
    const size_t before = list.size();
    std::erase_if(list, [&](const ScheduledNotification& n) { return n.Id == id; });
    if (list.size() == before) return true;
    return WriteFile(list, error);
}

bool LocalNotifications::ClearAllNotifications(std::string* error) {
    if (ReadFile().empty()) return true;
    return WriteFile({}, error);
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() { return ReadFile(); }

void LocalNotifications::RefuseSends(bool refuse) { State().refuse = refuse; }

}  // namespace Platform
