/*
 * Exercises small scene components one at a time: a proximity trigger, a scrolling texture, a
 * selection highlight, a random variant picker, animator state messages and a scene switch. Each
 * test builds the objects it needs, usually inactive so that the fields are set before the
 * component starts, then steps frames or seconds and reads the result from the engine object that
 * was acted on. The tests share no objects of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SendMessage.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "game/levels/city/ChangeScene.h"
#include "game/levels/city/DistanceActivator.h"
#include "game/levels/city/Match3dSelection.h"
#include "game/levels/city/RandomSelector.h"
#include "game/levels/city/SceneNameText.h"
#include "game/levels/city/StateBehaviorMessage.h"
#include "game/levels/city/TextureAutoOffset.h"
#include "tests/game/levels/truck/FakeVehicle.h"
#include "ui/widgets/UniversalText.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

class SceneHelpersTest : public Engine::EngineTest {};

TEST_F(SceneHelpersTest, DistanceActivatorFiresOnceWhenTheTargetComesNear) {
    auto* go = GameObject::Create("Gate");
    go->SetActive(false);
    auto* animator = go->AddComponent<Engine::Animator>();
    auto* activator = go->AddComponent<DistanceActivator>();
    auto* target = GameObject::Create("Truck")->transform();
    target->SetPosition({0, 0, 50});
    activator->Targ = target;
    activator->Distance = 10;
    // The distance is looked at only twice a second, so the tests wait over a span of time instead
    // of expecting a result on the next frame.
    activator->CheckDelay = 0.5f;
    activator->ActivateAnimName = "Open";
    go->SetActive(true);
    StepSeconds(1);
    EXPECT_FALSE(animator->IsTriggerSet("Open"));

    // At 9 units the target is inside the distance of 10, while the 50 before it was well outside.
    target->SetPosition({0, 0, 9});
    ASSERT_TRUE(StepUntil([&] { return animator->IsTriggerSet("Open"); }, 60));
    // Cleared by hand, so that a second firing would show. The target then leaves the range and
    // comes back, which rules out a watch that rearms on leaving.
    animator->ResetTrigger("Open");
    target->SetPosition({0, 0, 50});
    StepSeconds(1);
    target->SetPosition({0, 0, 1});
    StepSeconds(2);
    EXPECT_FALSE(animator->IsTriggerSet("Open"));  // the watch ended with the first firing
}

TEST_F(SceneHelpersTest, DistanceActivatorDisabledFirstNeverFires) {
    auto* go = GameObject::Create("Gate");
    auto* animator = go->AddComponent<Engine::Animator>();
    auto* activator = go->AddComponent<DistanceActivator>();
    auto* target = GameObject::Create("Truck")->transform();
    target->SetPosition({0, 0, 50});
    activator->Targ = target;
    activator->ActivateAnimName = "Open";
    // One frame lets the component start its watch, so that disabling interrupts a running one.
    Step();
    go->SetActive(false);
    target->SetPosition({0, 0, 1});
    StepSeconds(2);
    // Activating the object again does not resume the watch, although the target is now 1 unit
    // away and stays there for 3 seconds.
    go->SetActive(true);
    StepSeconds(3);
    EXPECT_FALSE(animator->IsTriggerSet("Open"));
}

TEST_F(SceneHelpersTest, TextureAutoOffsetScrollsWithItsSpeedAndTheCars) {
    Engine::Material material;
    material.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    auto* go = GameObject::Create("Road");
    go->SetActive(false);
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(&material);
    auto* scroll = go->AddComponent<TextureAutoOffset>();
    scroll->RenderObj = renderer;
    scroll->Speed = 1;
    // With no horizontal direction the x offset has to keep its initial 0.5.
    scroll->Directions = {0, 2};
    auto* car = GameObject::Create("Car")->AddComponent<Tavrick::Game::Levels::Testing::FakeVehicle>();
    car->kmh = 10;
    scroll->Car = static_cast<Engine::IVehicleController*>(car);
    scroll->ToCarMultipler = 0.5f;
    go->SetActive(true);
    Step(0.1f);
    // Start read the offset; one frame of 0.1 s added (2 * 1 + 2 * 10 * 0.5) * 0.1 = 1.2.
    Vector2 offset = renderer->material()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, 0.5f, 1e-5f);
    EXPECT_NEAR(offset.y, 0.25f + 1.2f, 1e-4f);
    EXPECT_NEAR(material.GetTextureOffset("_MainTex").y, 0.25f, 1e-6f);  // the shared one is untouched
    // Without a car only the scroll's own speed counts: 2 * 1 * 0.1 = 0.2 is added in the next
    // frame.
    scroll->Car = nullptr;
    Step(0.1f);
    EXPECT_NEAR(renderer->material()->GetTextureOffset("_MainTex").y, 0.25f + 1.2f + 0.2f, 1e-4f);
}

TEST_F(SceneHelpersTest, Match3dSelectionStartsDeselectedAndTintsOnSelect) {
    auto* go = GameObject::Create("Piece");
    go->SetActive(false);
    auto* selection = go->AddComponent<Tavrick::Match3dSelection>();
    Engine::Material material;
    std::vector<Engine::Renderer*> highlight;
    for (const char* name : {"Outline", "Glow"}) {
        auto* r = GameObject::Create(name, go->transform())->AddComponent<Engine::MeshRenderer>();
        r->SetSharedMaterial(&material);
        selection->_renderers.emplace_back(r);
        highlight.push_back(r);
    }
    // Set before the start, but it shows only on selection, since the start leaves the highlight
    // objects switched off.
    selection->SetSelectionColor(Engine::Color::red());
    go->SetActive(true);
    Step();
    EXPECT_FALSE(selection->IsSelected());
    for (auto* r : highlight) EXPECT_FALSE(r->gameObject()->activeSelf());

    // Hides the whole piece first, so that the call below has to bring back both the object and
    // its highlights.
    go->SetActive(false);
    selection->Select();  // also shows its own object
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(selection->IsSelected());
    for (auto* r : highlight) {
        EXPECT_TRUE(r->gameObject()->activeSelf());
        EXPECT_EQ(r->material()->GetColor(Tavrick::Match3dSelection::ColorCorrection()),
                  Engine::Color::red());
    }
    EXPECT_EQ(Tavrick::Match3dSelection::ColorCorrection(), Engine::Shader::PropertyToID("_ColorCorrection"));
    selection->Deselect();
    for (auto* r : highlight) EXPECT_FALSE(r->gameObject()->activeSelf());
}

TEST_F(SceneHelpersTest, RandomSelectorKeepsExactlyOneChild) {
    // The pick is random, so several rounds make it less likely that a wrong selector passes by
    // luck.
    for (int round = 0; round < 5; ++round) {
        auto* go = GameObject::Create("Variants");
        go->SetActive(false);
        // The object is inactive while its children are added, so all three exist when the
        // selector wakes and chooses.
        go->AddComponent<RandomSelector>();
        std::vector<GameObject*> children;
        for (int i = 0; i < 3; ++i)
            children.push_back(GameObject::Create("V" + std::to_string(i), go->transform()));
        go->SetActive(true);
        Step();
        int active = 0;
        for (auto* c : children) active += c->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, 1);
    }
}

// Records the two door messages and refuses any other by returning false. A refused message counts
// as having no receiver, which the warning at the end of the next test depends on.
class MessageLog : public Engine::Behaviour, public Engine::IMessageReceiver {
public:
    std::vector<std::string> got;
    bool OnMessage(std::string_view message) override {
        if (message != "DoorOpened" && message != "DoorClosed") return false;
        got.emplace_back(message);
        return true;
    }
};

TEST_F(SceneHelpersTest, StateBehaviorMessageSendsOnEnterAndExit) {
    Engine::AnimatorController controller("Door");
    controller.AddTrigger("Open");
    auto& closed = controller.AddState("Closed");
    auto& open = controller.AddState("Open", 0.5f);
    auto* message = open.AddStateMachineBehaviour<StateBehaviorMessage>();
    // The behaviour sits on the Open state, so entering it sends the first name and leaving it
    // sends the second.
    message->StateEnterMessage = "DoorOpened";
    message->StateExitMessage = "DoorClosed";
    open.AddTransition("Closed").AtExitTime(1.0f);
    closed.AddTransition("Open").When("Open");

    auto* go = GameObject::Create("Door");
    auto* animator = go->AddComponent<Engine::Animator>();
    auto* receiver = go->AddComponent<MessageLog>();
    animator->SetRuntimeAnimatorController(&controller);
    // Lets the animator settle in Closed, the first state added, before the trigger asks for the
    // transition.
    Step();
    animator->SetTrigger("Open");
    Step();
    ASSERT_EQ(receiver->got, (std::vector<std::string>{"DoorOpened"}));
    // Long enough for Open to reach its exit time and return to Closed; with the trigger used up
    // the door does not open again, so each message appears once.
    StepSeconds(1.5);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"DoorOpened", "DoorClosed"}));

    // Empty names send nothing; a message nobody answers is an authoring slip, said once.
    message->StateEnterMessage.clear();
    animator->SetTrigger("Open");
    Step();
    // Checked one frame after entering, before Open can end and send its exit message, which is
    // still set.
    EXPECT_EQ(receiver->got.size(), 2u);
    // The log on this object refuses the name, so the send ends without a receiver and the engine
    // warns.
    Engine::SendMessage(*go, "Nobody");
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "SendMessage Nobody has no receiver on Door"));
}

TEST_F(SceneHelpersTest, ChangeSceneLoadsTheNamedSceneWhichShowsItsName) {
    // The function builds the scene's contents when it is loaded. The label's text is left unset,
    // so the name found at the end must have been written by SceneNameText.
    Engine::SceneManager::RegisterScene(41, "CityBlock", [](Engine::Scene) {
        auto* label = GameObject::Create("Label");
        label->AddComponent<Engine::Text>();
        label->AddComponent<Tavrick::UI::UniversalText>();
        label->AddComponent<Tavrick::SceneNameText>();
    });
    auto* button = GameObject::Create("Button")->AddComponent<ChangeScene>();
    button->SceneName = "CityBlock";
    // Loading destroys the button together with its scene, so its fate is followed through a
    // handle that turns empty, and the raw pointer is not used after Load.
    Engine::Ref<GameObject> old = button->gameObject();
    button->Load();
    StepFrames(2);
    EXPECT_FALSE(old);  // replaced, not added
    auto* label = GameObject::Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Engine::Text>()->text(), "CityBlock");
}

}  // namespace
