/*
 * Checks thin platform helpers through state that the engine exposes: the list of opened
 * addresses, the reported processor type and an event that tests can subscribe to.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"
#include "framework/utils/AndroidUtils.h"
#include "framework/utils/FacebookUtils.h"
#include "framework/utils/UrlUtils.h"

using namespace Tavrick::Utils;

class PlatformUtilsTest : public Engine::EngineTest {};

// Both calls end up in one list, in call order and with the text unchanged. The spaces and the
// semicolon are neither escaped nor cut, and the "_blank" target leaves no trace.
TEST_F(PlatformUtilsTest, OpenUrlGoesThroughTheEngineRecorder) {
    UrlUtils::OpenURL("mailto:support@example.com?subject=Support%20MIRT", "_blank");
    UrlUtils::InternalUtilsWebGLProxyOpenURL("https://example.com/a b; rm -rf /");
    EXPECT_EQ(Engine::Application::OpenedUrls(),
              (std::vector<std::string>{"mailto:support@example.com?subject=Support%20MIRT",
                                        "https://example.com/a b; rm -rf /"}));
}

TEST_F(PlatformUtilsTest, ArchitectureAndSdkSignal) {
    Engine::SystemInfo::processorType = "arm64-v8a";
    EXPECT_TRUE(AndroidUtils::IsArch64());
    Engine::SystemInfo::processorType = "armeabi-v7a";
    EXPECT_FALSE(AndroidUtils::IsArch64());

    FacebookUtils::OnFacebookInitialized();  // nobody listening: nothing happens
    int raised = 0;
    {
        // The subscription lasts as long as this object. The block ends it before the third
        // signal, so only the second one is counted, and before the captured counter goes out of
        // scope.
        auto sub = FacebookUtils::FacebookInitializedEvent.Subscribe([&] { ++raised; });
        FacebookUtils::OnFacebookInitialized();
    }
    FacebookUtils::OnFacebookInitialized();
    EXPECT_EQ(raised, 1);
}
