/*
 * Checks the size reported by a bounds component that adds an extra size to its box.
 */
#include <gtest/gtest.h>

#include "tests/ui/UiFixture.h"
#include "ui/helpers/camera/BoundsHelper.h"

using namespace UiTest;
using namespace Tavrick::Components;

namespace {

class BoundsHelperTest : public UiFixture {};

TEST_F(BoundsHelperTest, BoundsOffsetsApplyToTheFirstMeasure) {
    auto* bounds = Engine::GameObject::Create("Box")->AddComponent<BoundsHelper>();
    bounds->aabb = Engine::Bounds({0, 0, 0}, {2, 2, 2});
    bounds->_size = {1, 0, 0};
    bounds->Setup();
    // A second Setup must not add the offset again: the width stays 2 + 1 = 3, not 4.
    bounds->Setup();
    EXPECT_FLOAT_EQ(bounds->Width(), 3);
    EXPECT_FLOAT_EQ(bounds->Height(), 2);
}

}  // namespace
