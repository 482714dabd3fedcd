/*
 * Checks the handler that loads scenes by name, with or without an overlay fading in first, and
 * the two small components that reach it through the service locator. The fixture builds the
 * handler on an object that survives scene changes, gives it an overlay and a progress image, and
 * counts its begin and completed events. Completed follows the change of the active scene, whoever
 * asked for it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/startup/SceneLoadingHandler.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Tavrick::SceneLoadingHandler;

namespace {

class SceneLoadingHandlerTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Engine::SceneManager::RegisterScene(
            5, "Alpha", [this](Engine::Scene) { builtAt.push_back(Engine::Time::unscaledTime); });
        Engine::SceneManager::RegisterScene(6, "Beta", [](Engine::Scene) {});
        Engine::GameObject* go = Engine::GameObject::Create("SceneLoading");
        // The handler has to outlive the scenes it loads. The overlay and the bar are its children
        // and live on with it.
        Engine::DontDestroyOnLoad(go);
        handler = go->AddComponent<SceneLoadingHandler>();
        auto* overlayObject = Engine::GameObject::Create("Overlay", go->transform());
        overlay = overlayObject->AddComponent<Engine::CanvasGroup>();
        overlay->alpha = 0;
        // Starts out inactive, so a test can tell whether the handler has touched it.
        overlayObject->SetActive(false);
        bar = Engine::GameObject::Create("Bar", go->transform())->AddComponent<Engine::Image>();
        handler->loaderCanvasGroup = overlay;
        handler->processbar = bar;
        sub1 = handler->LoadBeginEvent().Subscribe([this] { ++begins; });
        sub2 = handler->LoadCompletedEvent().Subscribe([this] { ++completions; });
        Step();
    }
    bool InScene(const char* name) { return Engine::SceneManager::GetActiveScene().name() == name; }

    SceneLoadingHandler* handler = nullptr;
    Engine::CanvasGroup* overlay = nullptr;
    Engine::Image* bar = nullptr;
    // Unscaled time of each build of Alpha. It gives the delay before the load and, by its size,
    // the number of builds.
    std::vector<double> builtAt;
    int begins = 0, completions = 0;
    Engine::Subscription sub1, sub2;
};

TEST_F(SceneLoadingHandlerTest, WithoutFadeTheLoadStartsInTheCall) {
    handler->LoadScene("Alpha", false);
    EXPECT_EQ(begins, 1);
    EXPECT_TRUE(logs.Has(LogType::Log, "SceneLoadingHandler: LoadScene Alpha"));
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
    EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "the overlay is not touched";
    ASSERT_TRUE(StepUntil([&] { return InScene("Alpha"); }, 30));
    StepFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_TRUE(logs.Has(LogType::Log, "SceneLoadingHandler: OnSceneChanged Alpha"));
}

TEST_F(SceneLoadingHandlerTest, FadeInRunsInUnscaledTimeBeforeTheLoad) {
    // A fade that ran on scaled time would stand still at 0, and Alpha would not be loaded.
    Engine::Time::timeScale = 0;
    const double start = Engine::Time::unscaledTime;
    handler->LoadScene("Alpha", true);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return InScene("Alpha"); }, 60));
    ASSERT_EQ(builtAt.size(), 1u);
    // The fade takes 0.25 s and the load must not overtake it. The 1e-6 absorbs rounding in the
    // summed frame times, and the 0.4 below leaves some frames for the load itself.
    EXPECT_GE(builtAt[0] - start, 0.25 - 1e-6);
    EXPECT_LT(builtAt[0] - start, 0.4);
    EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "hidden at the change";
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneLoadingHandlerTest, FadeWithoutOverlayStartsAtTheNextStep) {
    // With no overlay there is nothing to fade. The load still does not happen inside the call,
    // but it is done in under 0.1 s, well short of the 0.25 s of a fade.
    handler->loaderCanvasGroup = nullptr;
    handler->LoadScene("Alpha", true);
    EXPECT_TRUE(builtAt.empty());
    const double start = Engine::Time::unscaledTime;
    ASSERT_TRUE(StepUntil([&] { return InScene("Alpha"); }, 30));
    ASSERT_EQ(builtAt.size(), 1u);
    EXPECT_LT(builtAt[0] - start, 0.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneLoadingHandlerTest, EveryActiveSceneChangeCompletes) {
    // Goes straight to the scene manager, past the handler. A listener therefore cannot count on a
    // begin event before each completed one.
    Engine::SceneManager::LoadScene("Beta");
    ASSERT_TRUE(StepUntil([&] { return InScene("Beta"); }, 10));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(begins, 0);
}

TEST_F(SceneLoadingHandlerTest, WrapperGoesThroughTheHandler) {
    Tavrick::ServiceLocator::Bind<Tavrick::ISceneLoadingHandler>(handler);
    auto* wrapper = Engine::GameObject::Create("Wrapper")->AddComponent<Tavrick::SceneLoadWrapper>();
    // The wrapper would otherwise go with the scene it was created in and could not report that
    // Beta has arrived.
    Engine::DontDestroyOnLoad(wrapper->gameObject());
    int completed = 0;
    auto sub = wrapper->OnSceneLoadComplete.Subscribe([&] { ++completed; });
    wrapper->LoadScene("Beta");
    EXPECT_EQ(begins, 1);
    ASSERT_TRUE(StepUntil([&] { return InScene("Beta"); }, 30));
    EXPECT_EQ(completed, 1);
    wrapper->ReloadScene();
    EXPECT_TRUE(logs.Has(LogType::Log, "SceneLoadingHandler: LoadScene Beta"));

    // Empties the locator for the component below, whose LoadScene must then return without a
    // handler to call.
    Tavrick::ServiceLocator::Unbind<Tavrick::ISceneLoadingHandler>();
    auto* component = Engine::GameObject::Create("Button")->AddComponent<Tavrick::SceneLoadingComponent>();
    component->sceneLoading = "Alpha";
    component->LoadScene();  // nothing bound: the locator's warning, nothing else
    EXPECT_TRUE(
        logs.HasSubstring(LogType::Warning, "ServiceLocator: The requested service is not registered"));
}

}  // namespace
