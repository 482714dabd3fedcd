#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/io/File.h"
#include "engine/testing/EngineTest.h"
#include "platform/LocalNotifications.h"

using Engine::LogType;
using Engine::TimeSpan;
using Platform::LocalNotifications;

namespace {

class LocalNotificationsTest : public Engine::EngineTest {
protected:
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& n : LocalNotifications::Scheduled()) ids.push_back(n.Id);
        return ids;
    }
};

TEST_F(LocalNotificationsTest, IdsOfCallersAndOfThePluginNeverMeetAcrossRestarts) {
    EXPECT_EQ(LocalNotifications::SendNotification(TimeSpan::FromHours(1), "a", "first", 0), 1000);
    ASSERT_TRUE(LocalNotifications::SendNotification(0, TimeSpan::FromHours(2), "b", "reminder", 0));
    // The same caller id replaces its pending notification.
    ASSERT_TRUE(LocalNotifications::SendNotification(0, TimeSpan::FromHours(3), "b", "reminder again", 0));
    EXPECT_FALSE(LocalNotifications::SendNotification(-1, TimeSpan::FromHours(1), "c", "refused", 0));
    EXPECT_EQ(Ids(), (std::vector<int>{1000, 0}));
    EXPECT_EQ(LocalNotifications::Scheduled()[1].FireTicks, (Engine::Clock::Now() + TimeSpan::FromHours(3)).ticks);

    // The schedule survives a restart, and the next automatic id is not one given before.
    Engine::Reset();
    EXPECT_EQ(Ids(), (std::vector<int>{1000, 0}));
    EXPECT_EQ(LocalNotifications::SendNotification(TimeSpan::FromHours(1), "d", "after restart", 0), 1001);

    ASSERT_TRUE(LocalNotifications::CancelNotification(1000));
    ASSERT_TRUE(LocalNotifications::CancelNotification(77));  // nothing pending under it
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1001}));
    ASSERT_TRUE(LocalNotifications::ClearAllNotifications());
    EXPECT_TRUE(Ids().empty());
}

TEST_F(LocalNotificationsTest, AnUnreadableScheduleIsLoggedAndCountsAsEmpty) {
    ASSERT_TRUE(Engine::File::WriteAtomic(LocalNotifications::FilePath(), R"({"notifications":[{"id":3,)"));
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "LocalNotifications: unreadable"));
    // A fire time that is not a tick text drops that entry only.
    ASSERT_TRUE(Engine::File::WriteAtomic(
        LocalNotifications::FilePath(),
        R"({"notifications":[{"id":3,"fireTicks":"soon"},{"id":4,"fireTicks":"639000000000000001"}]})"));
    const auto pending = LocalNotifications::Scheduled();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Id, 4);
    EXPECT_EQ(pending[0].FireTicks, 639000000000000001);
    // A field of the wrong kind drops that entry only; a bad next id is ignored.
    ASSERT_TRUE(Engine::File::WriteAtomic(
        LocalNotifications::FilePath(),
        R"({"nextId":"many","notifications":[{"id":"three","fireTicks":"1"},{"id":5,"fireTicks":7},)"
        R"({"id":6,"fireTicks":"1","title":[1]},{"id":7,"fireTicks":"1","actions":[{"title":2}]},)"
        R"({"id":4,"fireTicks":"639000000000000001"}]})"));
    ASSERT_EQ(Ids(), std::vector<int>{4});
    // Sending still works over the damaged file.
    EXPECT_GT(LocalNotifications::SendNotification(TimeSpan::FromMinutes(5), "t", "m", 0), 0);
    EXPECT_EQ(Ids().size(), 2u);
}

TEST_F(LocalNotificationsTest, HostileSchedulesAreReadWithinTheirLimits) {
    auto write = [](const std::string& text) { ASSERT_TRUE(Engine::File::WriteAtomic(LocalNotifications::FilePath(), text)); };
    // A number its field cannot hold drops that entry, with a line that says so.
    write(R"({"notifications":[{"id":1e10,"fireTicks":"1"},{"id":2,"fireTicks":"1","bgColor":-1.5},)"
          R"({"id":3,"fireTicks":"1","bgColor":1e20},{"id":4,"fireTicks":"99999999999999999999"},)"
          R"({"id":6,"fireTicks":"1","bgColor":4294967295}]})");
    EXPECT_EQ(Ids(), std::vector<int>{6});
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "LocalNotifications: entry 0 dropped"));

    // Nesting deeper than any reader takes: the file is set aside and the schedule is empty.
    write(R"({"notifications":[{"id":1,"fireTicks":"1","actions":)" + std::string(5000, '[') + std::string(5000, ']') +
          "}]}");
    EXPECT_TRUE(Ids().empty());
    EXPECT_TRUE(std::filesystem::exists(LocalNotifications::FilePath() + ".corrupt"));
    EXPECT_FALSE(std::filesystem::exists(LocalNotifications::FilePath()));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "LocalNotifications: unreadable"));

    // Entries past the pending cap are dropped, in one warning.
    std::string many = R"({"notifications":[)";
    for (int i = 0; i < 520; ++i) many += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"fireTicks":"1"})";
    write(many + "]}");
    EXPECT_EQ(Ids().size(), 500u);
    EXPECT_EQ(logs.Count(LogType::Warning, "LocalNotifications: 20 entries over the cap of 500 dropped"), 1);

    // The automatic id wraps at the largest int to the first automatic one, past the ids in use.
    write(R"({"nextId":2147483647,"notifications":[{"id":1000,"fireTicks":"1"}]})");
    EXPECT_EQ(LocalNotifications::SendNotification(TimeSpan::FromHours(1), "a", "last", 0), 2147483647);
    EXPECT_EQ(LocalNotifications::SendNotification(TimeSpan::FromHours(1), "b", "wrapped", 0), 1001);
    EXPECT_EQ(Ids(), (std::vector<int>{1000, 2147483647, 1001}));
}

}  // namespace
