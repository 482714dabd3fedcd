/*
 * Checks the view that offers a room element as a gift, together with the box that reveals it. The
 * fixture wires a box prefab and inactive views by hand; activating a view makes it choose an
 * element, and claiming buys that element through the metaroom service. With an icon the claim
 * calls back at once, while with a box the callback waits for the opening animation and a click on
 * OK. Start has to run before a view is enabled, because it creates and binds the service.
 */
#include <gtest/gtest.h>

#include "economy/metaroom/gift/GiftBox.h"
#include "economy/metaroom/gift/UnlockMetaElementPromo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/economy/metaroom/MetaRoomFixture.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/CustomButton.h"

namespace MetaRoomTest {
namespace {

using Tavrick::CURRENCY;
using Tavrick::Game::UI::GiftBox;
using Tavrick::Game::UI::Promo::UnlockMetaElementPromo;

class GiftViewTest : public MetaRoomFixture {
protected:
    void SetUp() override {
        MetaRoomFixture::SetUp();
        // The promo orders are 5, 3 and 1, and the tests expect a to be offered before b, so here
        // the larger order comes first.
        rooms = {Room(0, {Product("a", 10, 5), Product("b", 10, 3), Product("c", 10, 1)})};
        // The file name doubles as the sprite name the tests compare: id a is written as
        // MetaRoom_0/PromoIcons/a.png.
        for (const char* id : {"a", "b", "c"}) WriteSprite(std::string("MetaRoom_0/PromoIcons/") + id);
        boxPrefab = Tavrick::UI::MakeUiPrefab("GiftBox", [](Engine::GameObject& root) {
            auto* box = root.AddComponent<GiftBox>();
            box->_giftBoxAnimator = root.AddComponent<Engine::Animator>();
            Engine::GameObject* image = Tavrick::UI::UiChild("Reward", root.transform());
            box->_rewardImage = image->AddComponent<Engine::Image>();
            Engine::GameObject* ok = Tavrick::UI::UiChild("Ok", root.transform());
            ok->AddComponent<Engine::Image>();
            auto* selectable = ok->AddComponent<Engine::Button>();
            auto* button = ok->AddComponent<Tavrick::UI::CustomButton::CustomButton>();
            button->_button = selectable;
            box->_okButton = button;
        });
    }

    /// A view, inactive until `Enable`; with `image` it shows icons, else gift boxes.
    UnlockMetaElementPromo* MakeView(bool image) {
        Engine::GameObject* go = Tavrick::UI::UiChild("Promo", nullptr);
        // Deactivated before the component is added, so the image or the box prefab is already
        // assigned when Enable first activates the view.
        go->SetActive(false);
        auto* view = go->AddComponent<UnlockMetaElementPromo>();
        if (image) view->_rewardImage = Tavrick::UI::UiChild("Icon", go->transform())->AddComponent<Engine::Image>();
        else view->_giftBoxPrefab = boxPrefab.get();
        return view;
    }
    void Enable(UnlockMetaElementPromo* view, bool on) { view->gameObject()->SetActive(on); }
    // Sends a whole press, down then up then click, with one shared event.
    void Click(Tavrick::UI::CustomButton::CustomButton* button) {
        Engine::PointerEventData data;
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
    }

    // Owns the prefab that MakeView passes on as a bare pointer, so it must outlive the views' use
    // of it.
    std::unique_ptr<Engine::Prefab> boxPrefab;
};

TEST_F(GiftViewTest, AnEnableOffersTheGiftOfTheCompletedLevelCount) {
    wallet.balances[CURRENCY::Level] = 2;
    Start();
    UnlockMetaElementPromo* view = MakeView(true);
    Enable(view, true);
    EXPECT_EQ(view->GetItemId(), "a");
    ASSERT_NE(view->_rewardImage->sprite(), nullptr);
    EXPECT_EQ(view->_rewardImage->sprite()->name, "a");
    Enable(view, false);
    EXPECT_FALSE(view->_rewardImage->gameObject()->activeSelf());
    // Shown again (its screen re-activated) before another level is completed: the same gift.
    Enable(view, true);
    EXPECT_EQ(view->GetItemId(), "a");
    Enable(view, false);
    // The balance changes while the view is inactive; the next activation then moves the offer
    // from a to b.
    wallet.balances[CURRENCY::Level] = 3;
    Enable(view, true);
    EXPECT_EQ(view->GetItemId(), "b");

    // The named element replaces the current offer, so the claim below buys c and leaves b
    // unowned.
    view->ShowCustomRewardedItem("c");
    EXPECT_EQ(view->_rewardImage->sprite()->name, "c");
    int calls = 0;
    view->ClaimRewardElement([&] { ++calls; });
    EXPECT_TRUE(Find("c")->Purchased());
    EXPECT_FALSE(Find("b")->Purchased());
    EXPECT_EQ(calls, 1);  // without a box nothing waits for a confirmation
}

TEST_F(GiftViewTest, TheGiftBoxCallsBackAtOkAfterItOpened) {
    Start();
    UnlockMetaElementPromo* view = MakeView(false);
    Enable(view, true);
    // The box is looked for after a step, and the assertion ends the test before a missing box
    // could be dereferenced.
    Step();
    ASSERT_TRUE(view->_giftBox);
    GiftBox* box = view->_giftBox.Get();
    EXPECT_FALSE(box->_okButton->gameObject()->activeSelf());
    int calls = 0;
    view->ClaimRewardElement([&] { ++calls; });
    // The element is owned as soon as it is claimed; only the callback is held back, so the count
    // stays 0 until OK is clicked.
    EXPECT_TRUE(Find("a")->Purchased());
    EXPECT_TRUE(box->_giftBoxAnimator->IsTriggerSet(GiftBox::OpenGiftTrigger));
    EXPECT_EQ(box->_rewardImage->sprite()->name, "a");
    EXPECT_EQ(calls, 0);
    // Both events carry the same first string, so the second one decides: "Other" leaves OK hidden
    // and "OpenGift" shows it.
    Engine::AnimationEvent other{"OnAnimationComplete", "Other"};
    box->OnAnimationEvent(other);
    EXPECT_FALSE(box->_okButton->gameObject()->activeSelf());
    Engine::AnimationEvent opened{"OnAnimationComplete", "OpenGift"};
    box->OnAnimationEvent(opened);
    EXPECT_TRUE(box->_okButton->gameObject()->activeSelf());
    Click(box->_okButton.Get());
    EXPECT_EQ(calls, 1);

    Enable(view, false);
    // The view has let go of the box after this step, so the local box pointer must not be used
    // from here on.
    Step();
    EXPECT_FALSE(view->_giftBox);
}

TEST_F(GiftViewTest, NothingIsOfferedWhenEverythingIsOwned) {
    Start();
    // Everything is bought before the view is enabled, because the offer is chosen on activation.
    for (const char* id : {"a", "b", "c"}) service->ClaimPromoRewardItem(id);
    UnlockMetaElementPromo* view = MakeView(false);
    Enable(view, true);
    EXPECT_EQ(view->GetItemId(), "");
    EXPECT_FALSE(view->_giftBox);
    // Read after the three claims, so that only a save caused by the empty claim below could
    // change the number.
    const int savesBefore = saves.normalSaves;
    view->ClaimRewardElement(nullptr);
    EXPECT_EQ(saves.normalSaves, savesBefore);
}

}  // namespace
}  // namespace MetaRoomTest
