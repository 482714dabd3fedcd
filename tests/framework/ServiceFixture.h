#pragma once

#include "engine/testing/EngineTest.h"
#include "framework/MonoHelper.h"
#include "framework/ServiceLocator.h"

/// A fresh engine plus an empty service locator and an uninitialised MonoHelper.
class ServiceFixture : public Engine::EngineTest {
protected:
    void SetUp() override {
        Engine::EngineTest::SetUp();
        Tavrick::ServiceLocator::ResetForTests();
        Tavrick::MonoHelper::ResetForTests();
    }
};
