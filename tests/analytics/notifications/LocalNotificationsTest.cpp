/*
 * Tests two services that put notifications into the same Platform::LocalNotifications schedule.
 * LocalNotificationService sends reminders by token, rotates through their texts and keeps its
 * progress in PlayerPrefs; LocalNotificationsService sends named notifications and schedules some
 * of them when the game goes to the background. The config has to be registered in Resources
 * before the service is made. Time moves when a test advances Engine::Clock, and whether a cancel
 * comes before or after the fire time decides what happens to the records.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/notifications/LocalNotificationService.h"
#include "analytics/notifications/LocalNotificationsService.h"
#include "analytics/notifications/ReturnLocalNotificationController.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/io/File.h"
#include "platform/LocalNotifications.h"
#include "platform/LocalizationPackage.h"
#include "tests/analytics/ServiceMaker.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Engine::PlayerPrefs;
using Engine::TimeSpan;
using Platform::LocalNotifications;
using namespace Tavrick::LocalNotifications;

namespace {

// This token is also the tail of the PlayerPrefs keys that the tests build by hand.
constexpr const char* kToken = "come_back";

class LocalNotificationServiceTest : public ServiceFixture {
protected:
    // Call this before making the service, which loads its config from the registered resource.
    // The texts go to the reminder under kToken, which also has a default title key for entries
    // with an empty title.
    void UseTexts(std::vector<NotificationTextData> texts, bool random = false) {
        auto config = std::make_unique<LocalNotificationConfig>();
        LocalNotificationObject other;
        other.Token = "other";
        other.TextList = {{"t", "x"}};
        LocalNotificationObject reminder;
        reminder.Token = kToken;
        reminder.DefaultTitle = "default_title_key";
        reminder.UseRandomText = random;
        reminder.TextList = std::move(texts);
        // The order matters: the reminder sits at index 1, behind the other entry, and the fire
        // time test expects that index as the notification's Id.
        config->Notifications = {other, reminder};
        Engine::Resources::Register("ServiceConfigs/LocalNotificationService", std::move(config));
    }
    static std::vector<std::string> PendingMessages() {
        std::vector<std::string> out;
        for (const auto& n : LocalNotifications::Scheduled()) out.push_back(n.Message);
        return out;
    }
    // The index follows the token without a separator, so text 0 is recorded as
    // USED_LOCAL_NTFC_TEXT_come_back0.
    static bool Used(int index) {
        return PlayerPrefs::HasKey(std::string("USED_LOCAL_NTFC_TEXT_") + kToken + std::to_string(index));
    }
};

TEST_F(LocalNotificationServiceTest, TextsRotateThroughEveryTextBeforeRepeating) {
    UseTexts({{"title0", "text0"}, {"", "text1"}, {"title2", "text2"}});
    auto* service = AnalyticsTest::MakeLoaderService<LocalNotificationService>();
    std::vector<std::string> shown;
    // Five rounds over three texts pick indexes 0, 1, 2, 0, 1, so the wrap-around is covered too.
    // Advancing two hours past a one-hour delay makes each reminder fire before it is cancelled;
    // cancelled earlier, its text would be freed and text0 would come up again.
    for (int round = 0; round < 5; ++round) {
        service->SendOneTimeNotification(kToken, TimeSpan::FromHours(1));  // the game goes to the background
        ASSERT_EQ(PendingMessages().size(), 1u);
        shown.push_back(PendingMessages().front());
        Engine::Clock::Advance(TimeSpan::FromHours(2));  // it fired
        service->CancelNotification(kToken);            // the player came back
    }
    // Without a translation service the keys themselves are handed over.
    EXPECT_EQ(shown, (std::vector<std::string>{"text0", "text1", "text2", "text0", "text1"}));
    // A text missing its title falls back to the default title key.
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "can't find title"));
}

TEST_F(LocalNotificationServiceTest, AReminderWithdrawnBeforeItFiresFreesItsText) {
    UseTexts({{"t0", "text0"}, {"t1", "text1"}});
    auto* service = AnalyticsTest::MakeLoaderService<LocalNotificationService>();
    service->SendOneTimeNotification(kToken, TimeSpan::FromHours(1));
    EXPECT_TRUE(Used(0));
    // Five minutes into a one-hour delay the fire time still lies ahead, so the cancel counts as a
    // withdrawal.
    Engine::Clock::Advance(TimeSpan::FromMinutes(5));
    service->CancelNotification(kToken);
    // Withdrawn from the phone too, and its text counts as unused.
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_FALSE(Used(0));
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string("NTFC_EXPIRY_TIME_") + kToken));
    // Since the mark was removed, the next send picks text0 again instead of moving on to text1.
    service->SendOneTimeNotification(kToken, TimeSpan::FromHours(1));
    EXPECT_EQ(PendingMessages(), std::vector<std::string>{"text0"});
}

TEST_F(LocalNotificationServiceTest, CancelAfterFiringKeepsTheUsedMarkAndLastText) {
    UseTexts({{"t0", "text0"}, {"t1", "text1"}});
    auto* service = AnalyticsTest::MakeLoaderService<LocalNotificationService>();
    service->SendOneTimeNotification(kToken, TimeSpan::FromSeconds(30));
    // One minute is past the 30-second delay, so the player has seen the text and the cancel must
    // not free it. The used mark and the last index 0 stay, which lets the rotation go on; just
    // the expiry record goes.
    Engine::Clock::Advance(TimeSpan::FromMinutes(1));
    service->CancelNotification(kToken);
    EXPECT_TRUE(Used(0));
    EXPECT_EQ(PlayerPrefs::GetInt(std::string("LAST_LOCAL_NTFC_TEXT_") + kToken, -1), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string("NTFC_EXPIRY_TIME_") + kToken));
}

TEST_F(LocalNotificationServiceTest, FireTimeIsStoredToTheTick) {
    UseTexts({{"t0", "text0"}});
    auto* service = AnalyticsTest::MakeLoaderService<LocalNotificationService>();
    Engine::Clock::Advance(TimeSpan{1234567});  // ticks a float could not hold
    // One day plus 1.3 microseconds gives the fire time low digits that rounding to a float, or to
    // whole seconds, would lose.
    const TimeSpan delay = TimeSpan::FromSeconds(86400 + 0.0000013);
    // Worked out before the send; nothing advances the clock in between, so the service must
    // arrive at the same tick.
    const int64_t expected = (Engine::Clock::Now() + delay).ticks;
    service->SendOneTimeNotification(kToken, delay);
    EXPECT_EQ(PlayerPrefs::GetString(std::string("NTFC_EXPIRY_TIME_") + kToken), std::to_string(expected));
    EXPECT_EQ(LocalNotificationService::StoredFireTicks(kToken), expected);
    const auto pending = LocalNotifications::Scheduled();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].FireTicks, expected);
    EXPECT_EQ(pending[0].Id, 1);  // its position among the configured reminders
    EXPECT_EQ(pending[0].BgColor, 0xFFFFFFFFu);
    // The file keeps the ticks as text, exact whatever reads it.
    auto text = Engine::File::Read(LocalNotifications::FilePath());
    ASSERT_TRUE(text);
    // The search includes the quotes, so a bare JSON number with the same digits would not match.
    EXPECT_NE(text->find("\"" + std::to_string(expected) + "\""), std::string::npos);
}

TEST_F(LocalNotificationServiceTest, AFloatFireTimeOfAnOlderVersionIsTakenOnlyWhenItFits) {
    const std::string key = std::string("NTFC_EXPIRY_TIME_") + kToken;
    struct Case {
        float stored;
        std::optional<int64_t> taken;
    };
    // A 64-bit tick count ends near 9.22e18, so 9.3e18 and 1e30 don't fit while 8.0e18 does.
    // Converting a float that is out of range, infinite or NaN to an integer is undefined in C++,
    // so the range has to be tested before the cast. Negative times are refused as well.
    for (const Case& c : {Case{1e30f, std::nullopt}, Case{9.3e18f, std::nullopt}, Case{-5.0f, std::nullopt},
                          Case{std::numeric_limits<float>::infinity(), std::nullopt},
                          Case{std::numeric_limits<float>::quiet_NaN(), std::nullopt}, Case{4096.0f, 4096},
                          Case{8.0e18f, static_cast<int64_t>(8.0e18f)}}) {
        PlayerPrefs::SetFloat(key, c.stored);
        EXPECT_EQ(LocalNotificationService::StoredFireTicks(kToken), c.taken) << c.stored;
    }
    // A start over the out-of-range record schedules as if none were kept.
    PlayerPrefs::SetFloat(key, 1e30f);
    UseTexts({{"t0", "text0"}});
    auto* service = AnalyticsTest::MakeLoaderService<LocalNotificationService>();
    service->SendOneTimeNotification(kToken, TimeSpan::FromHours(1));
    EXPECT_EQ(PendingMessages(), std::vector<std::string>{"text0"});
}

TEST_F(LocalNotificationServiceTest, NoTextsSendsNothingAndClearsTheRecords) {
    UseTexts({});
    auto* service = AnalyticsTest::MakeLoaderService<LocalNotificationService>();
    // Leftovers from a time when the reminder still had texts: index 2 no longer points at
    // anything. The send must remove both records, although it schedules nothing.
    PlayerPrefs::SetInt(std::string("LAST_LOCAL_NTFC_TEXT_") + kToken, 2);
    PlayerPrefs::SetString(std::string("NTFC_EXPIRY_TIME_") + kToken, "1");
    service->SendOneTimeNotification(kToken, TimeSpan::FromHours(1));
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(logs.Has(LogType::Warning, "LocalNotificationService: Notification come_back missing text!"));
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string("LAST_LOCAL_NTFC_TEXT_") + kToken));
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string("NTFC_EXPIRY_TIME_") + kToken));
    service->SendOneTimeNotification("unknown", TimeSpan::FromHours(1));
    EXPECT_TRUE(logs.Has(LogType::Error, "LocalNotificationService : can't find notification: unknown"));
}

// The order is random, so the test collects the messages in a set: four sends giving four distinct
// texts means none came twice.
TEST_F(LocalNotificationServiceTest, RandomChoiceNeverRepeatsBeforeAllAreUsed) {
    UseTexts({{"a", "0"}, {"b", "1"}, {"c", "2"}, {"d", "3"}}, true);
    auto* service = AnalyticsTest::MakeLoaderService<LocalNotificationService>();
    std::set<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        service->SendOneTimeNotification(kToken, TimeSpan::FromSeconds(1));
        seen.insert(PendingMessages().front());
        // The reminder has to fire before the cancel. Withdrawn early, its text would count as
        // unused and could be drawn again, and the set might end up smaller than four.
        Engine::Clock::Advance(TimeSpan::FromSeconds(2));
        service->CancelNotification(kToken);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(LocalNotificationServiceTest, ReturnReminderScheduledInTheBackgroundAndWithdrawnOnReturn) {
    UseTexts({{"t0", "text0"}, {"t1", "text1"}});
    AnalyticsTest::MakeLoaderService<LocalNotificationService>();
    auto* controller = Engine::GameObject::Create("Return")->AddComponent<ReturnLocalNotificationController>();
    controller->NotificationName = kToken;
    controller->DelayInSeconds = 3600;
    // The controller is added by hand, so its services are resolved by hand too, after the service
    // exists and before the first frame.
    Tavrick::ServiceLocator::ResolveServicesInComponent(controller);
    Step();
    Engine::SendApplicationPause(true);
    EXPECT_EQ(PendingMessages(), std::vector<std::string>{"text0"});
    Engine::SendApplicationPause(false);
    EXPECT_TRUE(PendingMessages().empty());  // a player who came back is not reminded
    // Quitting schedules the reminder just as a pause does. It carries text0 again, because the
    // return above withdrew the earlier one before it fired and freed its text.
    Engine::SendApplicationQuit();
    EXPECT_EQ(PendingMessages(), std::vector<std::string>{"text0"});
}

// ---- the framework's named notifications ----------------------------------------------------

class LocalNotificationsServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        auto config = std::make_unique<Tavrick::Services::LocalNotificationsConfig>();
        Tavrick::Services::NotificationData daily;
        daily._name = "daily";
        daily._titleLocaleId = "daily_title";
        daily._messageLocaleId = "daily_message";
        daily._schedulerDelaySeconds = 86400;
        daily.autoSetupScheduler = true;
        // The other two entries are copies of daily and keep what isn't overwritten. So welcome
        // shares the message id daily_message, and off still has autoSetupScheduler set, which
        // leaves _enabled as the reason it is not scheduled.
        Tavrick::Services::NotificationData once = daily;
        once._name = "welcome";
        once._titleLocaleId = "welcome_title";
        once.autoSetupScheduler = false;
        once.isSendOneTime = true;
        Tavrick::Services::NotificationData off = daily;
        off._name = "off";
        off._enabled = false;
        config->_notifications = {daily, once, off};
        Engine::Resources::Register("ServiceConfigs/LocalNotificationsService", std::move(config));
        // Just this one term is translated, so the same notification shows both a translated title
        // and the fallback message.
        Platform::LocalizationPackage::SetTerm("daily_title", "Come back!");
    }
};

// Two pauses and a quit ask for scheduling three times, yet one notification is pending and one
// log line is written. It is daily: welcome is not set up automatically and off is disabled.
// Coming back clears the schedule and also lets the next pause schedule again.
TEST_F(LocalNotificationsServiceTest, PausePauseQuitSchedulesOnce) {
    auto* service = AnalyticsTest::MakeLoaderService<Tavrick::Services::LocalNotificationsService>();
    Engine::SendApplicationPause(true);
    Engine::SendApplicationPause(true);
    Engine::SendApplicationQuit();
    const auto pending = LocalNotifications::Scheduled();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Title, "Come back!");
    EXPECT_EQ(pending[0].Message, "default_message");  // no translation
    EXPECT_EQ(pending[0].FireTicks, (Engine::Clock::Now() + TimeSpan::FromDays(1)).ticks);
    EXPECT_EQ(logs.Count(LogType::Log, "LocalNotification: notification daily title:daily_title message:daily_message "
                                       "sendOnce:False scheduled"),
              1);
    EXPECT_TRUE(service->SchedulersSetComplete());
    Engine::SendApplicationPause(false);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(logs.Has(LogType::Log, "LocalNotification: all schedulers clear"));
    Engine::SendApplicationPause(true);  // the next background schedules again
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
}

// The mark's key joins the name and the title id. It is written on the first attempt even though
// the platform refused it, so the second Send stops at the mark and nothing is scheduled, although
// sends are accepted again by then.
TEST_F(LocalNotificationsServiceTest, OneTimeNotificationIsMarkedAtTheFirstSendEvenWhenRefused) {
    auto* service = AnalyticsTest::MakeLoaderService<Tavrick::Services::LocalNotificationsService>();
    LocalNotifications::RefuseSends(true);
    service->Send("welcome", {});
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, "welcome title:welcome_title message:daily_message sendOnce:True not scheduled!"));
    EXPECT_TRUE(PlayerPrefs::HasKey("notification-pref-key-welcome-welcome_title"));
    LocalNotifications::RefuseSends(false);
    service->Send("welcome", {});
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, "sendOnce:True not send, it already send"));
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    service->Send("nope", {});
    EXPECT_TRUE(logs.Has(LogType::Log, "LocalNotifications: notification with id: nope not exist"));
}

TEST_F(LocalNotificationsServiceTest, DisabledNotificationStillHasItsPendingOneCancelled) {
    auto* service = AnalyticsTest::MakeLoaderService<Tavrick::Services::LocalNotificationsService>();
    // The returned pointer leads to the service's own data: changing _enabled through it alters
    // what the following Send calls do.
    Tavrick::Services::NotificationData* off = service->GetNotificationData("off");
    ASSERT_NE(off, nullptr);
    off->_enabled = true;
    service->Send("off", {{"open", "Open", "", true}});
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].Actions.size(), 1u);
    off->_enabled = false;
    // Sending a disabled notification still cancels the pending one from the earlier send, then
    // logs the refusal and schedules nothing new.
    service->Send("off", {});
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, "off title:daily_title message:daily_message sendOnce:False not send, it disabled"));
}

}  // namespace
