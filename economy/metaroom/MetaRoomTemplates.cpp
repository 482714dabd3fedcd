/*
 * Builds the meta room's scene parts in code and registers each builder under a template address.
 * The builders create child objects, attach components and wire the references between them. Parts
 * find one another by address: the controller loads the store and room templates, and the boxed
 * gift view loads the gift box.
 */
#include "economy/metaroom/MetaRoomTemplates.h"

#include "economy/metaroom/MetaRoomController.h"
#include "economy/metaroom/cats/MoveCat.h"
#include "economy/metaroom/gift/GiftBox.h"
#include "economy/metaroom/gift/UnlockMetaElementPromo.h"
#include "economy/metaroom/room/MetaGame.h"
#include "economy/metaroom/room/RoomLayout.h"
#include "economy/metaroom/store/MetaRoomStoreUI.h"
#include "economy/metaroom/store/StoreTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/ButtonIndicator.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::MetaRoom {

namespace {

using Tavrick::UI::UiChild;
using Tavrick::UI::CustomButton::CustomButton;
using Tavrick::UI::CustomButton::CustomIndicatorButton;

// The game object holds the returned component; the caller only wires it. `T` must be a component
// with a `_button` member that accepts an `Engine::Button`.
template <class T = CustomButton>
T* MakeButton(const char* name, Engine::Transform* parent) {
    Engine::GameObject* go = UiChild(name, parent, {120, 60});
    go->AddComponent<Engine::Image>();
    auto* selectable = go->AddComponent<Engine::Button>();
    auto* button = go->AddComponent<T>();
    button->_button = selectable;
    return button;
}

void BuildController(Engine::GameObject& root) {
    auto* open = MakeButton<CustomIndicatorButton>("OpenStore", root.transform());
    // A child of the button, so it moves and hides together with it.
    open->_indicator = UiChild("Indicator", open->transform(), {24, 24})->AddComponent<Tavrick::UI::ButtonIndicator>();
    MetaRoomController* controller = nullptr;
    auto* storePrefab = Engine::Resources::Load<Engine::Prefab>(UI::kStoreTemplate);
    // With no prefab the store stays null, and the close button below then hangs from the root
    // instead.
    UI::MetaRoomStoreUI* store =
        storePrefab ? Engine::Instantiate<UI::MetaRoomStoreUI>(*storePrefab, root.transform()) : nullptr;
    Engine::GameObject* progressView = UiChild("ProgressView", root.transform(), {600, 40});
    Engine::GameObject* hand = UiChild("HandTutorial", root.transform(), {80, 80});
    // Lets pointer hits pass through the hand to whatever button it covers.
    hand->AddComponent<Engine::Image>()->raycastTarget = false;
    controller = root.AddComponent<MetaRoomController>();
    controller->_openStore = open;
    // The store's own close button stands in the store, above its pages: shown with the store
    // only, never over whatever a closed room leaves on screen.
    controller->_closeButton = MakeButton("CloseStore", store ? store->transform() : root.transform());
    // The offset applies only to a rectangle transform; a plain one keeps its place.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(controller->_closeButton->transform()))
        rect->SetAnchoredPosition({0, 260});
    controller->_rewardAdsButton = MakeButton("RewardAds", root.transform());
    Engine::GameObject* rewardLabel = UiChild("Label", controller->_rewardAdsButton->transform(), {110, 50});
    rewardLabel->AddComponent<Engine::Text>()->raycastTarget = false;
    rewardLabel->AddComponent<Tavrick::UI::UniversalText>();
    controller->_closeMetaGameButton = MakeButton("CloseRoom", root.transform());
    controller->_storeUI = store;
    controller->_handTutorial = hand;
    controller->ProgressView = progressView;
    controller->Progress = progressView->AddComponent<Engine::Image>();
    // Position 0 is the room that `RegisterMetaRoomTemplates` registers; another index here needs
    // its own registration there.
    controller->_roomPrefab = Engine::Resources::TryLoad<Engine::Prefab>(RoomTemplateAddress(0));
    // Comes last, when the whole tree stands; a child added after this call would miss the layout.
    Tavrick::UI::ApplyLayout(root, "MetaRoom");
}

// The box's opening: the trigger plays a one-second opening whose end tells the box to show
// its OK button. One controller for every box, kept for the process.
Engine::AnimatorController* GiftBoxOpening() {
    // The initialiser runs once, on the first call, so the trigger, states and transition are
    // added a single time however many boxes are built. Every box is handed this same object, so a
    // change to it is not private to one box.
    static Engine::AnimatorController* controller = [] {
        static Engine::AnimatorController c("GiftBox");
        c.AddTrigger(Tavrick::Game::UI::GiftBox::OpenGiftTrigger);
        c.AddState("Closed");
        Engine::AnimationClip* opening = c.AddClip("Open", 1.0f);
        // The event time equals the clip length of 1.0 second, so it falls at the very end; change
        // the two together.
        opening->AddEvent(1.0f, "OnAnimationComplete", "OpenGift");
        c.AddState("Open", opening);
        c.defaultState = "Closed";
        c.AddAnyStateTransition("Open").When(Tavrick::Game::UI::GiftBox::OpenGiftTrigger);
        return &c;
    }();
    return controller;
}

void BuildGiftBox(Engine::GameObject& root) {
    auto* box = root.AddComponent<Tavrick::Game::UI::GiftBox>();
    box->_giftBoxAnimator = root.AddComponent<Engine::Animator>();
    box->_giftBoxAnimator->SetRuntimeAnimatorController(GiftBoxOpening());
    box->_raysAnimator = UiChild("Rays", root.transform())->AddComponent<Engine::Animator>();
    box->_rewardImage = UiChild("Reward", root.transform(), {160, 160})->AddComponent<Engine::Image>();
    box->_okButton = MakeButton("Ok", root.transform());
}

// With `giftBox` the view gets a box prefab and no picture of its own; without it, a picture and
// no box.
void BuildGiftView(Engine::GameObject& root, bool giftBox) {
    auto* view = root.AddComponent<Tavrick::Game::UI::Promo::UnlockMetaElementPromo>();
    if (giftBox) {
        view->_giftBoxPrefab = Engine::Resources::Load<Engine::Prefab>(kGiftBoxTemplate);
    } else {
        Engine::GameObject* icon = UiChild("RewardImage", root.transform(), {200, 200});
        // Hidden from the start, so a view just placed shows no empty picture.
        icon->SetActive(false);
        view->_rewardImage = icon->AddComponent<Engine::Image>();
    }
}

void BuildLevelCat(Engine::GameObject& root) {
    auto* cat = root.AddComponent<MoveCat>();
    cat->Anim = root.AddComponent<Engine::Animator>();
    cat->MoveAnim = "Move";
    cat->JumpAnim = "Jump";
    cat->StopAnim = "Stop";
    // Units per second: a frame of 0.02 seconds moves the cat by at most 0.04.
    cat->Speed = 2.0f;
    Engine::GameObject* target = Engine::GameObject::Create("Pt1");
    target->transform()->SetParent(root.transform());
    target->transform()->SetLocalPosition({3, 0, 0});
    cat->Pt1 = target->transform();
}

}  // namespace

// The store and room templates go first because `BuildController` loads both, and the gift box
// precedes the view that loads it. Keep a template ahead of those that use it.
void RegisterMetaRoomTemplates() {
    UI::RegisterStoreTemplates();
    RegisterRoomTemplate(0);
    Tavrick::UI::RegisterUiPrefab(kControllerTemplate, BuildController);
    Tavrick::UI::RegisterUiPrefab(kGiftBoxTemplate, BuildGiftBox);
    Tavrick::UI::RegisterUiPrefab(kGiftViewTemplate, [](Engine::GameObject& root) { BuildGiftView(root, false); });
    Tavrick::UI::RegisterUiPrefab(kGiftBoxViewTemplate, [](Engine::GameObject& root) { BuildGiftView(root, true); });
    Engine::Resources::RegisterPrefab(kLevelCatTemplate, BuildLevelCat);
}

}  // namespace Tavrick::Game::MetaRoom
