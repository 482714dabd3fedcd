/*
 * Tests how FacebookManager moves between logged out and logged in, using a scripted Platform::FB
 * state and the login flag kept in PlayerPrefs. The fixture subscribes to the manager's events and
 * writes their names into one trace, so a test can compare both which events came and in what
 * order. Stored preferences and FB state are set before MakeManager, since the manager acts on
 * them while starting; frames are then stepped to let the answers arrive. Other tests cover token
 * redaction in logs, a repeated login, logout, and a session that is still alive at start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/login/FacebookManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "platform/Facebook.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Engine::PlayerPrefs;
using Platform::FB;
using Platform::LoginAnswer;
using Tavrick::Facebook::FacebookManager;

namespace {

class FacebookManagerTest : public ServiceFixture {
protected:
    // Subscribes before the test steps a frame, so events raised during the start-up frames land
    // in the trace. The subscriptions are held in subs, which has to be cleared when another
    // manager is made in the same test.
    FacebookManager* MakeManager() {
        auto* manager = Engine::GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
        subs += manager->InitCompleted.Subscribe([this] { trace.push_back("InitCompleted"); });
        subs += manager->InitCompletedActions.Subscribe([this] { trace.push_back("InitCompletedActions"); });
        subs += manager->LoginSuccessed.Subscribe([this] { trace.push_back("LoginSuccessed"); });
        subs += manager->LoginFailed.Subscribe([this] { trace.push_back("LoginFailed"); });
        subs += manager->LogoutSuccessed.Subscribe([this] { trace.push_back("LogoutSuccessed"); });
        return manager;
    }
    std::vector<std::string> trace;
    Engine::SubscriptionSet subs;
};

TEST_F(FacebookManagerTest, LoginStateTable) {
    struct Case {
        const char* name;
        int storedPref;  // -1: none
        LoginAnswer answer;
        bool clickLogin;
        bool completed, processed;
        int prefAfter;  // -1: none
        std::vector<std::string> trace;
    };
    // The init pair is raised once at start and again after a login attempt, whether it succeeded
    // or failed, so a clicked row has five entries. With a stored 1 the login is part of the
    // start: LoginSuccessed comes first and the init pair follows just once.
    const Case cases[] = {
        {"first start", -1, LoginAnswer::Success, false, false, false, -1, {"InitCompleted", "InitCompletedActions"}},
        {"login succeeds", -1, LoginAnswer::Success, true, true, true, 1,
         {"InitCompleted", "InitCompletedActions", "LoginSuccessed", "InitCompleted", "InitCompletedActions"}},
        {"login cancelled", -1, LoginAnswer::Cancelled, true, false, false, -1,
         {"InitCompleted", "InitCompletedActions", "LoginFailed", "InitCompleted", "InitCompletedActions"}},
        {"login error", 0, LoginAnswer::Error, true, false, false, 0,
         {"InitCompleted", "InitCompletedActions", "LoginFailed", "InitCompleted", "InitCompletedActions"}},
        {"auto login at start", 1, LoginAnswer::Success, false, true, true, 1,
         {"LoginSuccessed", "InitCompleted", "InitCompletedActions"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row uses the engine gtest has already set up; later rows rebuild it by hand.
        // The trace and subs belong to this test object and outlive that rebuild, so they are
        // emptied separately, or the second row would start with the first row's two events.
        if (&c != cases) {
            TearDown();
            SetUp();
            trace.clear();
            subs.Clear();
        }
        if (c.storedPref >= 0) PlayerPrefs::SetInt(FacebookManager::KEY_LOGINED, c.storedPref);
        FB::state().loginAnswer = c.answer;
        auto* manager = MakeManager();
        StepFrames(3);
        if (c.clickLogin) {
            manager->Login();
            StepFrames(3);
        }
        EXPECT_EQ(manager->LoginCompleted, c.completed);
        // A failed request is over: the login button may offer it again.
        EXPECT_EQ(manager->LoginProcessed, c.processed);
        // HasKey tells a missing flag from a stored 0. A failed login writes nothing: the
        // cancelled row still has no key (-1), and the error row keeps the 0 it began with.
        EXPECT_EQ(PlayerPrefs::HasKey(FacebookManager::KEY_LOGINED) ? PlayerPrefs::GetInt(FacebookManager::KEY_LOGINED) : -1,
                  c.prefAfter);
        EXPECT_EQ(trace, c.trace);
    }
}

TEST_F(FacebookManagerTest, LogsNeverCarryTheAccessToken) {
    FB::state().accessToken = "EAAB-secret-token-4242";
    auto* manager = MakeManager();
    StepFrames(2);
    EXPECT_TRUE(logs.Has(LogType::Log, "FacebookManager: User not loggined yet"));
    manager->Login();
    StepFrames(2);
    ASSERT_TRUE(manager->LoginCompleted);
    EXPECT_FALSE(logs.HasSubstring(LogType::Log, "EAAB-secret-token-4242"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, R"("access_token":"<redacted>")"));
    // A raw text that is not JSON still loses the token.
    Platform::LoginResult odd{"token=EAAB-secret-token-4242&x=1", "", false, "EAAB-secret-token-4242"};
    // The token here sits in plain text, so it has to be found by its value, passed as the last
    // field, and not by a JSON key.
    EXPECT_EQ(FacebookManager::RedactedResult(odd), "token=<redacted>&x=1");
    // A token that the placeholder itself contains is searched for after each placeholder.
    for (const char* token : {"d", "red", "<redacted>", "e"}) {
        Platform::LoginResult shortToken{std::string("a=") + token + "&b=" + token, "", false, token};
        EXPECT_EQ(FacebookManager::RedactedResult(shortToken), "a=<redacted>&b=<redacted>") << token;
    }
}

TEST_F(FacebookManagerTest, LoginWhileLoggedInOnlyCompletesInitAndLogoutClearsEverything) {
    auto* manager = MakeManager();
    StepFrames(2);
    manager->Login();
    StepFrames(2);
    // Drops the events of the first login, so the comparison below sees what the second call
    // raised. No frame is stepped in between, so those events must come from within Login itself.
    trace.clear();
    manager->Login();
    EXPECT_EQ(trace, (std::vector<std::string>{"InitCompleted", "InitCompletedActions"}));
    EXPECT_TRUE(logs.Has(LogType::Log, "FacebookManager:Already logined!"));
    EXPECT_EQ(FB::state().loginRequests.size(), 1u);
    EXPECT_EQ(FB::state().loginRequests[0], (std::vector<std::string>{"public_profile", "user_friends"}));

    manager->Logout();
    EXPECT_FALSE(manager->LoginCompleted);
    EXPECT_FALSE(manager->LoginProcessed);
    // Logout stores 0 and keeps the key; the default of -1 would show up here if the key had been
    // deleted.
    EXPECT_EQ(PlayerPrefs::GetInt(FacebookManager::KEY_LOGINED, -1), 0);
    EXPECT_EQ(trace.back(), "LogoutSuccessed");
    manager->Logout();  // not logged in: nothing
    EXPECT_EQ(FB::state().logouts, 1);
}

// A stored flag together with a live session takes a different path from the auto login row above:
// the token is refreshed, no login request is sent, and LoginSuccessed is not raised.
TEST_F(FacebookManagerTest, StoredLoginWithALiveSessionRefreshesTheToken) {
    PlayerPrefs::SetInt(FacebookManager::KEY_LOGINED, 1);
    FB::state().loggedIn = true;
    FB::state().initialized = true;
    auto* manager = MakeManager();
    Step();
    EXPECT_TRUE(manager->LoginCompleted);
    EXPECT_EQ(FB::state().tokenRefreshes, 1);
    EXPECT_TRUE(FB::state().loginRequests.empty());
    EXPECT_TRUE(logs.Has(LogType::Log, "FacebookManager: update acesstoken"));
    EXPECT_EQ(trace, (std::vector<std::string>{"InitCompleted", "InitCompletedActions"}));
}

}  // namespace
