/*
 * Checks the tweens for UI properties: anchored position, size, colour, alpha and fill. Each test
 * creates the elements in code, sets or takes over known start values, steps the clock and
 * compares the properties half way and at the end. The tweens often overlap on one element, which
 * shows that each writes just its own part and ends with the object it is bound to.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TweensUI.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

class UiTweenTest : public EngineTest {
protected:
    // The cast holds because the object is created with a RectTransform as its transform; an
    // object made by the plain Create must not go through it.
    RectTransform* MakeRect(const char* name = "rect") {
        return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name)->transform());
    }
};

// Both axes live in one vector, so a tween that wrote back the whole vector it started from would
// undo the other. At 0.5 s x is half way from 10 to 110, and y has already arrived at -80 and
// stays there.
TEST_F(UiTweenTest, OneAxisMovesLeaveTheOtherAxisToOthers) {
    RectTransform* rt = MakeRect();
    rt->SetAnchoredPosition({10, 20});
    Tweens::AnchorPosX(rt, 110, 1.0f).SetEase(Ease::Linear);
    Tweens::AnchorPosY(rt, -80, 0.5f).SetEase(Ease::Linear);
    Tweens::SizeDelta(rt, {300, 50}, 1.0f).SetEase(Ease::Linear);
    StepFrames(5, 0.1f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(60, -80));
    // A new rectangle measures 100 by 100, so half way to 300 by 50 is 200 by 75.
    EXPECT_EQ(rt->sizeDelta(), Vector2(200, 75));
    StepFrames(5, 0.1f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(110, -80));
    Tweens::AnchorPos(rt, {0, 0}, 0.2f);
    StepFrames(2, 0.1f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 0));
}

TEST_F(UiTweenTest, FadesAndColoursReachTheirTargets) {
    RectTransform* rt = MakeRect();
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* text = MakeRect("label")->gameObject()->AddComponent<Text>();
    auto* group = MakeRect("group")->gameObject()->AddComponent<CanvasGroup>();
    // The material lives on the stack and its tween only points to it, so the tween has to be over
    // before the test returns; the ten frames below see to that.
    Material material;
    image->SetColor(Color::red());
    text->SetColor(Color::white());
    image->SetFillAmount(1.0f);
    Tweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Color(text, Color(0, 0, 1, 0.5f), 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Color(&material, Color::black(), 1.0f).SetEase(Ease::Linear);
    StepFrames(5, 0.1f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));  // a fade keeps red, green and blue
    EXPECT_EQ(text->color(), Color(0.5f, 0.5f, 1, 0.75f));
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    EXPECT_EQ(material.color(), Color(0.5f, 0.5f, 0.5f, 1));
    StepFrames(5, 0.1f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0));
    EXPECT_EQ(text->color(), Color(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(UiTweenTest, HintAppearsThenFadesAndReportsAtTwoAndAHalfDurations) {
    // A label pops up with an overshoot, waits, fades out; the callback comes with the fade's end.
    const float d = 0.4f;
    RectTransform* rt = MakeRect();
    auto* label = rt->gameObject()->AddComponent<Text>();
    rt->SetLocalScale(Vector3::one() * 0.5f);
    // Stays negative if the callback does not come, so the time check below fails in that case
    // too.
    double calledAt = -1;
    Tweens::Scale(rt, 1.0f, d).SetEase(Ease::OutBack);
    Tweens::Fade(label, 0.0f, 0.5f * d).SetEase(Ease::Linear).SetDelay(2 * d).OnComplete([&] {
        calledAt = Time::time;
    });
    StepFrames(3, 0.1f);
    // At 0.3 s of 0.4 s the curve stands at about 1.06, which puts the scale near 0.5 + 0.5 * 1.06
    // = 1.03.
    EXPECT_GT(rt->localScale().x, 1.0f);  // overshooting
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(rt->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    // The fade waits 2 * 0.4 = 0.8 s and lasts 0.2 s, so it ends at 1.0 s, which is 2.5 * 0.4.
    StepFrames(2, 0.1f);
    EXPECT_NEAR(calledAt, 2.5 * d, 1e-4);
    EXPECT_FLOAT_EQ(label->color().a, 0.0f);
}

TEST_F(UiTweenTest, UiTweensDieWithTheirTargetsAndRefuseNull) {
    RectTransform* rt = MakeRect();
    auto* image = rt->gameObject()->AddComponent<Image>();
    Tween fade = Tweens::Fade(image, 0.0f, 1.0f);
    Tween move = Tweens::AnchorPos(rt, {5, 5}, 1.0f);
    Step(0.1f);
    // Destroying the component ends only the tween bound to it; the move is bound to the rectangle
    // and goes with the whole object below.
    DestroyImmediate(image);
    Step(0.1f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());  // its rectangle is still there
    DestroyImmediate(rt->gameObject());
    Step(0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(logs.Entries().size(), 0u) << logs.Dump();

    EXPECT_FALSE(Tweens::FillAmount(nullptr, 1.0f, 1.0f).IsActive());
    // Fade takes several kinds of target, so the null needs a type to choose the CanvasGroup
    // overload.
    EXPECT_FALSE(Tweens::Fade(static_cast<CanvasGroup*>(nullptr), 1.0f, 1.0f).IsActive());
    EXPECT_TRUE(logs.Has(LogType::Error, "Tweens.FillAmount: target is null"));
    EXPECT_TRUE(logs.Has(LogType::Error, "Tweens.Fade: target is null"));
}

}  // namespace
}  // namespace Engine
