/*
 * Puts a scripted ads service and a fake meta-room catalogue behind the service locator before
 * each test and builds the card prefab that strips are made from. Tests steer the roulette through
 * `ads` and `meta`.
 */
#pragma once

// The roulette's fixture: the scripted ads service behind the ads wrapper and a meta-room
// catalogue of the test's own.

#include <memory>

#include "framework/ads/AdsWrapperManager.h"
#include "framework/services/ServiceLocator.h"
#include "tests/framework/ServiceFixture.h"
#include "tests/game/levels/complete/CompleteFakes.h"
#include "tests/game/levels/complete/RouletteDoubles.h"
#include "tests/game/levels/complete/ScriptedAds.h"

namespace CompleteTest {

class RouletteFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
        ads = std::make_unique<ScriptedAds>();
        // The locator is given a raw pointer while the fixture keeps ownership, so the object has
        // to outlive the binding.
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(ads.get());
        Tavrick::ServiceLocator::Bind<Tavrick::Services::IGameMetaRoomService>(&meta);
        Tavrick::Wrappers::AdsWrapperManager::Instance().Initialize(Tavrick::PLACE::Banner, false);
        card = MakeCardPrefab();
    }
    void TearDown() override {
        ServiceFixture::TearDown();
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
        Tavrick::ServiceLocator::ResetForTests();
        // Released last, once the wrapper and the locator have been reset.
        ads.reset();
    }

    std::unique_ptr<ScriptedAds> ads;
    FakeMetaRoom meta;
    std::unique_ptr<Engine::Prefab> card;
};

}  // namespace CompleteTest
