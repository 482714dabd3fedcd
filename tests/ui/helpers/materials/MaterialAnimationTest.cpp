// The material animations: AnimatedMaterial and MaterialAnimation.

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiFixture.h"
#include "ui/helpers/materials/AnimatedMaterial.h"
#include "ui/helpers/materials/MaterialAnimation.h"

using namespace UiTest;
using namespace Tavrick::Components;

namespace {

class MaterialAnimationTest : public UiFixture {};

TEST_F(MaterialAnimationTest, MaterialHelpersWithoutAnImageChangeNothing) {
    Engine::GameObject* go = UiChildWith("Glow");
    auto* image = go->AddComponent<Engine::Image>();
    // No targetImage is set, although the same object carries an Image: the component must not
    // pick that one up by itself.
    auto* noTarget = go->AddComponent<AnimatedMaterial>();
    noTarget->MaterialProperty = "_Shift";
    auto* sweep = go->AddComponent<MaterialAnimation>();
    sweep->MaterialProperties = {"_Sweep"};
    StepSeconds(0.5);
    EXPECT_EQ(image->material(), Engine::Graphic::defaultGraphicMaterial());
    // The default material is shared by graphics that have none of their own, so a value written
    // to it would show on all of them.
    EXPECT_EQ(Engine::Graphic::defaultGraphicMaterial()->GetFloat("_Shift"), 0.0f);

    auto* animated = UiChildWith("Lit")->AddComponent<AnimatedMaterial>();
    auto* litImage = animated->gameObject()->AddComponent<Engine::Image>();
    animated->targetImage = litImage;
    animated->MaterialProperty = "_Shift";
    StepSeconds(0.5);
    // The animation has to run on a material of the image's own. The shift rises there while the
    // shared default stays at 0, as checked below.
    EXPECT_NE(litImage->material(), Engine::Graphic::defaultGraphicMaterial());
    EXPECT_GT(litImage->material()->GetFloat("_Shift"), 0.0f);
    EXPECT_EQ(Engine::Graphic::defaultGraphicMaterial()->GetFloat("_Shift"), 0.0f);
}

}  // namespace
