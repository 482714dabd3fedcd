#include "game/screens/level/LevelScreensPlacements.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/Constants.h"
#include "game/levels/complete/LevelCompleteScene.h"
#include "game/levels/flow/GameScene.h"
#include "game/levels/progression/LevelsManager.h"
#include "game/levels/states/MainUIStatesController.h"
#include "monetisation/ads/widgets/BannerAdPlacer.h"
#include "monetisation/ads/widgets/RewardAdsTavrickButton.h"
#include "monetisation/promo/ui/PromoTriggers.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Screens {

namespace {

Engine::GameObject* View(const char* name) {
    return Engine::GameObject::Find(std::string(Levels::kGameCanvasName) + "/" + Levels::kMainUIStatesName +
                                    "/" + name);
}

// The one banner placement the game ships, up while its view is.
void AddBanner(Engine::GameObject& view) {
    view.AddComponent<Ads::BannerAdPlacer>()->Place = PLACE::Banner;
}

// Skipping a lost level counts it as passed, as the in-game skip does; only while the failed
// view is still what the player sees (the advertisement freezes the game, not the player's
// earlier taps).
void SkipFailedLevel() {
    auto* states = Engine::FindObjectOfType<UI::States::MainUIStatesController>();
    if (!states || states->CurrentState() != UI::States::MainUIState::LevelFailed) return;
    if (auto* levels = Engine::FindObjectOfType<Levels::LevelsManager>()) {
        levels->SetupNextLevel();
        levels->NextLevel();
    }
}

void AddSkipForAd(Engine::GameObject& failed) {
    Engine::Transform* parent = failed.transform()->Find("InnerContent");
    if (!parent) parent = failed.transform();
    Engine::GameObject* go = UI::UiChild(kSkipForAdButtonName, parent, {400, 140});
    go->AddComponent<Engine::Image>();
    Engine::GameObject* label = UI::UiChild("Label", go->transform(), {380, 120});
    label->AddComponent<Engine::Text>()->raycastTarget = false;
    auto* text = label->AddComponent<UI::UniversalText>();
    text->SetText("SKIP LEVEL");
    auto* selectable = go->AddComponent<Engine::Button>();
    auto* button = go->AddComponent<UI::CustomButton::CustomButton>();
    button->_button = selectable;
    button->_label = text;
    auto* skip = go->AddComponent<::Game::Helpers::RewardAdsTavrickButton>();
    skip->_button = button;
    skip->_rewardAdsPlacement = PLACE::LevelSkip;
    skip->OnAdsRewardComplete.SubscribeForever(SkipFailedLevel);
}

}  // namespace

void BuildLevelScreensPlacements(Engine::GameObject&) {
    if (Engine::GameObject* complete = View(Levels::kLevelCompleteViewName)) {
        // The view is shown at each win: the rate-us and interstitial promotions wait for it.
        complete->AddComponent<Promo::PromoPlaceOnEnable>()->place = PLACE::LevelComplete;
        AddBanner(*complete);
    }
    if (Engine::GameObject* inGame = View("InGame")) AddBanner(*inGame);
    if (Engine::GameObject* failed = View("LevelFailed")) {
        AddBanner(*failed);
        AddSkipForAd(*failed);
        UI::ApplyLayout(*failed, "LevelFailed");
    }
}

}  // namespace Tavrick::Game::Screens
