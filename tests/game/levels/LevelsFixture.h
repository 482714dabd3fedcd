#pragma once

// The levels library's test fixture: a fresh engine and locator with the in-memory save service bound.

#include <memory>

#include "engine/core/Engine.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/game/levels/LevelDoubles.h"

namespace LevelsTest {

class LevelsFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        saves = std::make_unique<MemorySaves>();
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves.get());
    }
    void TearDown() override {
        Tavrick::ServiceLocator::ResetForTests();
        ServiceFixture::TearDown();
    }
    /// The application restarted: the scene's objects gone, a fresh save service over the same disk.
    void RestartApplication() {
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        saves = std::make_unique<MemorySaves>(saves->disk);
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(saves.get());
    }

    std::unique_ptr<MemorySaves> saves;
};

}  // namespace LevelsTest
