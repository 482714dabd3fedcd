/*
 * Checks the support mail from its text helpers up to the opened mailto link, then the version
 * label. The fixture registers a configuration resource, starts the log handler and the
 * configuration service, makes a button and invokes its click; the result is read back from
 * Application::OpenedUrls and compared with a link built by the test. The order is left to each
 * test: the resource comes before the configuration component, and a line reaches the mail only if
 * the log handler is already running when it is written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/config/ProjectConfig.h"
#include "framework/services/ServiceInterfaceBinder.h"
#include "support/logs/DebugLogHandler.h"
#include "support/mail/EmailUtil.h"
#include "support/mail/SupportEmailButton.h"
#include "support/version/AppVersionText.h"
#include "tests/ui/UiFixture.h"

using Engine::LogType;
using Tavrick::Support::EmailUtil;

namespace {

const std::string kEmoji = "\xF0\x9F\x98\x80";  // one character, two 16-bit units

TEST(EmailUtil, TheTailIsCountedIn16BitUnitsAndCutBetweenCharacters) {
    const std::string ascii(20000, 'a');
    EXPECT_EQ(EmailUtil::Utf16Tail(ascii, 16000), std::string(16000, 'a'));
    EXPECT_EQ(EmailUtil::Utf16Tail("short", 16000), "short");
    EXPECT_EQ(EmailUtil::Utf16Tail("", 16000), "");

    // A two-unit character across the cut is kept whole, never halved.
    const std::string split = std::string(100, 'x') + kEmoji + std::string(15999, 'b');
    // The b's fill 15999 units, so a cut at 16000 lands between the two halves of the emoji.
    // Keeping it whole makes the result 16001 units, one more than was asked for.
    EXPECT_EQ(EmailUtil::Utf16Tail(split, 16000), kEmoji + std::string(15999, 'b'));
    // Two-byte and three-byte characters are one unit each.
    const std::string accents = "\xC3\xA9\xE2\x82\xAC" + std::string(3, 'c');
    // The text is 1 + 1 + 3 = 5 units long, so a tail of 4 drops only the first character, which
    // is two bytes.
    EXPECT_EQ(EmailUtil::Utf16Tail(accents, 4), "\xE2\x82\xAC" + std::string(3, 'c'));
    EXPECT_EQ(EmailUtil::Utf16Length(accents + kEmoji), 7u);
    // Bytes that are no text still end up cut between bytes of their own.
    const std::string broken = "ok" + std::string(6, '\x80');
    // Each stray byte counts as one unit: 2 + 6 = 8 in all, and a tail of 2 is the last two bytes.
    EXPECT_EQ(EmailUtil::Utf16Tail(broken, 2), std::string(2, '\x80'));
    EXPECT_EQ(EmailUtil::Utf16Length(broken), 8u);
}

TEST(EmailUtil, BlanksBecomePercentTwentyAndBytesArePercentEncoded) {
    EXPECT_EQ(EmailUtil::MyEscapeURL("Support TVRK"), "Support%20TVRK");
    // A plus sign in the text has to be encoded, because a bare + in a query is often read back as
    // a blank.
    EXPECT_EQ(EmailUtil::MyEscapeURL("a+b"), "a%2Bb");
    EXPECT_EQ(EmailUtil::MyEscapeURL("line\nnext"), "line%0Anext");
    EXPECT_EQ(EmailUtil::MyEscapeURL("\xC3\xA9&?="), "%C3%A9%26%3F%3D");
}

class SupportMailTest : public UiTest::UiFixture {
protected:
    // The blanks around the address are deliberate input: the button is expected to end up with
    // the trimmed form. Call this before StartConfig, which starts the component that works from
    // this resource.
    void UseConfig(const std::string& code, bool includeLogs = true) {
        auto config = std::make_unique<Tavrick::ProjectConfigConfig>();
        config->ProjectCode = code;
        config->SupportEmail = "  help@tavrick.test ";
        config->IncludeLogs = includeLogs;
        Engine::Resources::Register("ServiceConfigs/ProjectConfig", std::move(config));
    }
    // The single step is enough for a button made afterwards to be inited by the time MakeButton
    // returns.
    void StartConfig() {
        Engine::GameObject::Create("ProjectConfig")->AddComponent<Tavrick::ProjectConfig>();
        Step();
    }
    // The object stays inactive while it is put together, so that the binder already has its
    // BindedComponent when activation comes.
    Tavrick::Debuging::DebugLogHandler* StartLogs() {
        Engine::GameObject* go = Engine::GameObject::Create("DebugLogHandler");
        go->SetActive(false);
        auto* binder = go->AddComponent<Tavrick::ServiceInterfaceBinder>();
        auto* handler = go->AddComponent<Tavrick::Debuging::DebugLogHandler>();
        binder->BindedComponent = handler;
        go->SetActive(true);
        return handler;
    }
    // The Button goes on first because SupportEmailButton works with the one on its own object.
    // The scene address differs from the configured one, so a test can tell which of the two was
    // used.
    Tavrick::UI::SupportEmailButton* MakeButton(const std::string& theme = "") {
        Engine::GameObject* go = Engine::GameObject::Create("SupportButton");
        go->AddComponent<Engine::Button>();
        auto* button = go->AddComponent<Tavrick::UI::SupportEmailButton>();
        button->MailTheme = theme;
        button->SupportEmail = "scene@tavrick.test";
        Step();
        return button;
    }
    // Builds the expected link with the same MyEscapeURL as the code under test, so only the
    // EmailUtil tests pin the escaping itself. The address goes in unescaped.
    static std::string Link(const std::string& email, const std::string& subject, const std::string& body) {
        return "mailto:" + email + "?subject=" + EmailUtil::MyEscapeURL(subject) +
               "&body=" + EmailUtil::MyEscapeURL(body);
    }
    void Click(Tavrick::UI::SupportEmailButton* button) { button->button->onClick.Invoke(); }

    // Records nothing until a test binds it to the locator.
    UiTest::RecordingAnalytics analytics;
};

TEST_F(SupportMailTest, TheMailCarriesTheDeviceFactsAndTheLogTail) {
    Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(&analytics);
    UseConfig("TVRK");
    auto* logs = StartLogs();
    StartConfig();
    auto* button = MakeButton();
    ASSERT_TRUE(button->Inited);
    EXPECT_EQ(button->SupportEmail, "help@tavrick.test");
    EXPECT_EQ(button->MailTheme, "Support TVRK");
    // An Assert line stays out of the mail even though warnings, errors and exceptions are
    // switched on.
    Engine::Debug::Write(LogType::Assert, "asserted");
    Engine::Debug::LogWarning("a warning");
    Engine::Debug::Log("an info line");
    // The configuration's defaults: warnings, errors and exceptions, no information lines.
    const std::string tail = logs->GetLogAsString(false, true, true, true);
    // The expected tail is read before the click, since the click writes a log line of its own.
    Click(button);

    const std::string device =
        "\n Describe your problem please: \n \nTavrick \n device:Tavrick Headless \n os:Android OS 13 / "
        "API-33 "
        "version:\n1.0.0 \n udid:00000000000000000000000000000000 \n \n ";
    EXPECT_EQ(button->GetDefaultDeviceInfo(), device);
    ASSERT_FALSE(Engine::Application::OpenedUrls().empty());
    const std::string link = Engine::Application::OpenedUrls().back();
    EXPECT_EQ(link, Link("help@tavrick.test", "Support TVRK", device + tail));
    EXPECT_NE(link.find("subject=Support%20TVRK&"), std::string::npos);
    // Blanks must arrive as %20, so no plus sign may appear anywhere in the link.
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(link.find("asserted"), std::string::npos);
    EXPECT_EQ(link.find("an%20info%20line"), std::string::npos);
    EXPECT_NE(link.find("a%20warning"), std::string::npos);
    // The local `logs` is the handler and hides the fixture's log recorder, hence `this->`. The
    // logged length is that of device facts and log tail together, before escaping.
    EXPECT_TRUE(this->logs.Has(
        LogType::Log, "EmailUtil:SendEmail email:help@tavrick.test subject:Support TVRK body lenght:" +
                          std::to_string(device.size() + tail.size())));
    // The empty id matches an event sent without a "pr_content_id".
    EXPECT_EQ(analytics.Count("tk_support_send", ""), 1);
}

TEST_F(SupportMailTest, ALongLogIsCutToItsLast16000Units) {
    UseConfig("TVRK");
    auto* logs = StartLogs();
    StartConfig();
    auto* button = MakeButton();
    // Ten lines of 503 units and thirty of 504 make 20150, so the log passes 20000 even before the
    // handler adds anything to a line.
    for (int i = 0; i < 40; ++i)
        Engine::Debug::LogWarning(std::string(500, 'w') + kEmoji + std::to_string(i));
    const std::string whole = logs->GetLogAsString(false, true, true, true);
    ASSERT_GT(EmailUtil::Utf16Length(whole), 20000u);
    Click(button);
    // The limit applies to the log alone; the device facts come on top of the 16000 units.
    const std::string body = button->GetDefaultDeviceInfo() + std::string(EmailUtil::Utf16Tail(whole, 16000));
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), Link("help@tavrick.test", "Support TVRK", body));
    // The upper bound is 16001 because a cut that falls inside an emoji keeps both its units.
    EXPECT_LE(EmailUtil::Utf16Length(EmailUtil::Utf16Tail(whole, 16000)), 16001u);
    EXPECT_GE(EmailUtil::Utf16Length(EmailUtil::Utf16Tail(whole, 16000)), 16000u);
}

TEST_F(SupportMailTest, WithLogsSwitchedOffTheMailCarriesTheDeviceFactsOnly) {
    UseConfig("TVRK", false);
    StartLogs();
    StartConfig();
    // The handler is running and hears this error, so only the IncludeLogs switch can keep it out
    // of the mail.
    Engine::Debug::LogError("not sent");
    auto* button = MakeButton();
    Click(button);
    EXPECT_EQ(Engine::Application::OpenedUrls().back(),
              Link("help@tavrick.test", "Support TVRK", button->GetDefaultDeviceInfo()));
}

TEST_F(SupportMailTest, WithoutALogHandlerTheMailCarriesTheDeviceFactsOnly) {
    UseConfig("TVRK");
    // IncludeLogs is on here but no handler is bound, and the mail must still go out.
    StartConfig();
    Engine::Debug::LogError("not sent");
    auto* button = MakeButton();
    Click(button);
    EXPECT_EQ(Engine::Application::OpenedUrls().back(),
              Link("help@tavrick.test", "Support TVRK", button->GetDefaultDeviceInfo()));
}

TEST_F(SupportMailTest, TheSubjectFallsBackToTheSceneThenTheProductName) {
    // Without a project code there is no "Support ..." subject. The button's own MailTheme is used
    // instead, and the product name when that is empty too.
    UseConfig("");
    StartConfig();
    EXPECT_EQ(MakeButton("")->MailTheme, "Tavrick");
    EXPECT_EQ(MakeButton("Help me")->MailTheme, "Help me");
    Click(MakeButton(""));
    // A find result of 0 means that the link starts with this text.
    EXPECT_EQ(Engine::Application::OpenedUrls().back().find("mailto:help@tavrick.test?subject=Tavrick&body="),
              0u);
}

TEST_F(SupportMailTest, ClicksBeforeTheConfigurationLoadedOnlyWarn) {
    // The resource is registered but no ProjectConfig component exists yet, so the button cannot
    // init.
    UseConfig("TVRK");
    auto* button = MakeButton("");
    Click(button);
    EXPECT_TRUE(logs.Has(LogType::Warning, "SupportEmailButton not inited yet"));
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 1) << logs.Dump();  // the lookups are silent

    // Tried again once a second.
    StartConfig();
    // The configuration is up by now, but the button looks again only at its next one-second try.
    EXPECT_FALSE(button->Inited);
    StepSeconds(1.0);
    EXPECT_TRUE(button->Inited);
    Click(button);
    // One link, not two: the early click was dropped rather than kept for later.
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), 1u);
}

TEST_F(SupportMailTest, TheVersionLabelReadsItsTranslation) {
    auto label = [] {
        Engine::GameObject* go = Engine::GameObject::Create("AppVersion");
        go->AddComponent<Engine::Text>();
        return go->AddComponent<Tavrick::UI::AppVersionText>();
    };
    auto* bare = label();
    Step();
    // With no localisation service bound, the key itself serves as the label.
    EXPECT_EQ(bare->text(), "AppVersion: 1.0.0");
    UiTest::FakeLocalisation texts;
    texts.table["AppVersion"] = "Version";
    Tavrick::ServiceLocator::Bind<Tavrick::Localisation::ILocalisationManager>(&texts);
    Engine::Application::SetVersion("2.3.4");
    // A second label is made because the service and the new version were set after the first had
    // its text. The fake's `loaded` flag is still false, and the translation is read all the same.
    auto* translated = label();
    Step();
    EXPECT_EQ(translated->text(), "Version: 2.3.4");
}

}  // namespace
