/*
 * Switches one coin object on and off forty times and reads its local rotation after each enable.
 * Only z may vary, it has to stay within 90 degrees either way, and the samples must spread over
 * more than ten whole degrees with both signs present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/complete/RandomFlyCoinsRotation.h"

using Tavrick::Game::Effects::RandomFlyCoinsRotation;

class RandomFlyCoinsRotationTest : public Engine::EngineTest {};

TEST_F(RandomFlyCoinsRotationTest, EachEnableTiltsAboutTheViewAxisWithinNinetyDegrees) {
    Engine::GameObject* coin = Engine::GameObject::Create<Engine::RectTransform>("Coin");
    // Inactive while the component is added, so its first enable already finds `_rectTransform`
    // assigned.
    coin->SetActive(false);
    auto* tilt = coin->AddComponent<RandomFlyCoinsRotation>();
    tilt->_rectTransform = static_cast<Engine::RectTransform*>(coin->transform());
    std::set<int> angles;
    for (int i = 0; i < 40; ++i) {
        coin->SetActive(true);
        const Engine::Vector3 e = coin->transform()->localEulerAngles();
        EXPECT_NEAR(e.x, 0.0f, 1e-3f);
        EXPECT_NEAR(e.y, 0.0f, 1e-3f);
        // Euler angles come back in [0, 360): a tilt of -30 reads 330.
        const float z = e.z > 180.0f ? e.z - 360.0f : e.z;
        EXPECT_GE(z, -90.001f);
        EXPECT_LE(z, 90.001f);
        // The cast truncates toward zero: 0.7 and -0.7 both count as 0 and satisfy neither sign
        // check below.
        angles.insert(static_cast<int>(z));
        coin->SetActive(false);
    }
    EXPECT_GT(angles.size(), 10u);
    EXPECT_TRUE(std::any_of(angles.begin(), angles.end(), [](int a) { return a < 0; }));
    EXPECT_TRUE(std::any_of(angles.begin(), angles.end(), [](int a) { return a > 0; }));
}
