#pragma once

// The sublevels library's test fixture: a fresh engine and locator, the shared tuning read
// again for each test.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/levels/data/GameConstants.h"
#include "game/sublevels/tangle/RopeSettings.h"
#include "tests/framework/ServiceFixture.h"

namespace SublevelsTest {

class SublevelsFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Tavrick::GameConstants::ResetForTests();
        Tavrick::Sublevels::RopeSettings::ResetForTests();
    }
    void TearDown() override {
        Tavrick::ServiceLocator::ResetForTests();
        ServiceFixture::TearDown();
    }

    static Engine::GameObject* Make(const std::string& name, Engine::Vector3 at = {}, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        return go;
    }
};

}  // namespace SublevelsTest
