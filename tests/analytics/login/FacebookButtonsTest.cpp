/*
 * Checks which of the login and logout buttons is visible as a scripted Facebook session changes.
 * The one test walks through start, a cancelled login, a click without network, a successful login
 * and a logout. Each step starts from the state the one before left behind, so the blocks can't be
 * reordered. The scripted answer or the network state is set before the click that depends on it,
 * and frames are stepped afterwards so the buttons can catch up.
 */
#include <gtest/gtest.h>

#include "analytics/login/FacebookButtons.h"
#include "analytics/login/FacebookManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/startup/NetworkManager.h"
#include "platform/Facebook.h"
#include "tests/analytics/ServiceMaker.h"
#include "tests/framework/ServiceFixture.h"

using Platform::FB;
using Platform::LoginAnswer;
using namespace Tavrick::Facebook;

namespace {

class FacebookButtonsTest : public ServiceFixture {
protected:
    // The Engine::Button goes on before T, on the same object, because Click looks it up there
    // through GetComponent.
    template <class T>
    T* MakeButton(const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::Button>();
        return go->AddComponent<T>();
    }
    static bool Shown(Engine::Component* c) { return c->gameObject()->activeSelf(); }
    static void Click(Engine::Component* c) { c->GetComponent<Engine::Button>()->onClick.Invoke(); }
};

TEST_F(FacebookButtonsTest, ButtonsFollowTheLoginState) {
    // The buttons come first; the manager is bound later and found when first needed.
    auto* login = MakeButton<FacebookButtonLogin>("Login");
    auto* logout = MakeButton<FacebookButtonLogout>("Logout");
    auto* manager = Engine::GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
    Tavrick::ServiceLocator::Bind<FacebookManager>(manager);
    auto* network = AnalyticsTest::MakeLoaderService<Tavrick::NetworkManager>();
    Tavrick::ServiceLocator::Bind<Tavrick::INetworkManager>(network);
    StepFrames(3);
    EXPECT_TRUE(Shown(login));
    EXPECT_FALSE(Shown(logout));

    FB::state().loginAnswer = LoginAnswer::Cancelled;
    Click(login);
    StepFrames(3);
    EXPECT_TRUE(Shown(login));  // the cancelled request is over: the player may try again
    EXPECT_FALSE(Shown(logout));

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    // The request count stays at 1, the one from the cancelled attempt, so an offline click sends
    // nothing to Facebook.
    Click(login);
    StepFrames(3);
    EXPECT_EQ(FB::state().loginRequests.size(), 1u);

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    FB::state().loginAnswer = LoginAnswer::Success;
    Click(login);
    StepFrames(3);
    EXPECT_FALSE(Shown(login));
    EXPECT_TRUE(Shown(logout));

    Click(logout);
    Step();
    EXPECT_TRUE(Shown(login));
    EXPECT_FALSE(Shown(logout));
}

}  // namespace
