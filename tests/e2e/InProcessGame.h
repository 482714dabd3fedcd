#pragma once

// The whole game inside the test process, as the runner brings it up: a fresh process's state,
// the first scene, and frames until a condition holds.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineTest.h"
#include "engine/web/Web.h"
#include "framework/services/MonoHelper.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/Loader.h"
#include "framework/startup/ProjectEntryPoint.h"

namespace TavrickE2E {

class InProcessGame : public Engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // What a fresh process starts with.
        Tavrick::ServiceLocator::ResetForTests();
        Tavrick::MonoHelper::ResetForTests();
        Tavrick::Loader::ResetForTests();
        Tavrick::ProjectEntryPoint::ResetForTests();
    }
    void TearDown() override {
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        EngineTest::TearDown();
    }
    /// Frames until `done` holds, bounded by real time rather than by a count of frames: on a
    /// loaded machine the transfer thread may start late.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Web::WaitForActivity(0.002);
            Step();
        }
        return true;
    }
    /// Brings up the first scene as the runner does and waits for the game scene.
    ::testing::AssertionResult StartUp() {
        Tavrick::App::RegisterAll();
        Engine::SceneManager::LoadScene(0);
        if (Pump([] {
                auto* loader = Tavrick::ServiceLocator::Get<Tavrick::Loader>(true);
                return Engine::SceneManager::GetActiveScene().buildIndex() == 1 && loader &&
                       loader->IsLoadingComplete();
            }))
            return ::testing::AssertionSuccess();
        std::string notLoaded;
        if (auto* loader = Tavrick::ServiceLocator::Get<Tavrick::Loader>(true))
            loader->CheckAllServicesLoaded(notLoaded);
        return ::testing::AssertionFailure()
               << "start-up did not end; not loaded: " << notLoaded << " active scene "
               << Engine::SceneManager::GetActiveScene().buildIndex() << " quit "
               << Engine::Application::quitRequested() << "\n"
               << Engine::DumpHierarchy() << logs.Dump();
    }
};

}  // namespace TavrickE2E
