#include "game/sublevels/bonus/BonusRegistration.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Application.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/helpers/UiPrefabs.h"
#include "game/levels/flow/GameScene.h"
#include "game/levels/main/MainLevelBuilder.h"
#include "game/sublevels/bonus/BonusLevel.h"
#include "game/sublevels/bonus/BonusLevelController.h"
#include "game/sublevels/bonus/BonusRoadLayout.h"
#include "game/sublevels/bonus/CoinsToCollect.h"

namespace Tavrick::Sublevels {

using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr const char* kBonusFolder = "levels/bonus";
constexpr const char* kLevelPath = "Sublevels/LevelBonus";
// The element the interface's coin flights carry.
constexpr const char* kCoinFlyElement = "Levels/FlyCoin";
// The truck's body: the only thing on the default layer that moves into a coin.
constexpr int kTruckLayers = 1 << 0;
constexpr float kCoinRadius = 1.0f;
// How long the truck may stand before the restart hint lights up.
constexpr float kStuckDelay = 3.0f;

// The registered roads, in order: the level object builds its own from them.
std::vector<std::shared_ptr<const BonusRoad>>& Roads() {
    static std::vector<std::shared_ptr<const BonusRoad>> roads;
    return roads;
}

GameObject* Child(const std::string& name, Engine::Transform* parent) { return GameObject::Create(name, parent); }

void Place(Engine::Transform* t, const Game::Levels::LayoutPose& pose) {
    t->SetPosition(pose.position);
    t->SetRotation(Engine::Quaternion::Euler({0, pose.yaw, 0}));
}

GameObject* Box(const std::string& name, Engine::Transform* parent, const Game::Levels::LayoutBox& box, int layer) {
    GameObject* go = Child(name, parent);
    go->layer = layer;
    go->transform()->SetPosition(box.center);
    go->transform()->SetRotation(Engine::Quaternion::Euler({0, box.yaw, 0}));
    go->AddComponent<Engine::BoxCollider>()->SetSize(box.size);
    go->AddComponent<Engine::MeshRenderer>();
    return go;
}

// The coins' flight to the counter, in the game's canvas: the interface's own coin flight shows
// with the level-complete view only.
void BuildCoinsFlight(GameObject&) {
    GameObject* canvas = GameObject::Find(Game::Levels::kGameCanvasName);
    if (!canvas) return;
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width), static_cast<float>(Engine::Screen::height)};
    GameObject* fly = Tavrick::UI::UiChild(CoinsToCollect::SceneFlyEffectName, canvas->transform(), screen);
    auto* effect = fly->AddComponent<Effects::FlyUIElements::FlyUIElementLinearEffect>();
    auto& parameters = effect->FlyParameters();
    parameters.startTarget = fly->transform();
    GameObject* counter = GameObject::Find(std::string(Game::Levels::kGameCanvasName) + "/" +
                                           Game::Levels::kMainUIStatesName + "/CrossView/CurrencyPanel/Icon");
    parameters.flyTarget = counter ? counter->transform() : fly->transform();
    parameters.flyElementPrefab = Engine::Resources::TryLoad<Engine::Prefab>(kCoinFlyElement);
    parameters.duration = 0.8f;
    parameters.elementInsertTimeMultipler = 0.6f;
}

}  // namespace

std::string BonusRoadPath(int index) { return "Sublevels/Bonus/Road_" + std::to_string(index); }

void BuildBonusRoad(GameObject& root, const BonusRoad& layout) {
    auto* road = root.AddComponent<BonusLevel>();
    Engine::Transform* t = root.transform();
    GameObject* start = Child("StartPoint", t);
    Place(start->transform(), layout.start);
    road->StartPoint = start->transform();
    GameObject* finish = Child("FinishPoint", t);
    Place(finish->transform(), layout.finish);
    road->FinishPoint = finish->transform();
    // What the player sees of the finish: a line across the road.
    Child(kBonusFinishLine, finish->transform())->AddComponent<Engine::MeshRenderer>();

    Box("Ground", t, layout.ground, 0);
    GameObject* barriers = Child("Barriers", t);
    for (size_t i = 0; i < layout.barriers.size(); ++i)
        Box(kBonusBarrierPrefix + std::to_string(i), barriers->transform(), layout.barriers[i],
            Game::Levels::CityCrashLayer);
    GameObject* coins = Child("Coins", t);
    for (size_t i = 0; i < layout.coins.size(); ++i) {
        GameObject* go = Child(kBonusCoinPrefix + std::to_string(i), coins->transform());
        go->transform()->SetPosition(layout.coins[i].position);
        auto* trigger = go->AddComponent<Engine::SphereCollider>();
        trigger->SetRadius(kCoinRadius);
        trigger->SetIsTrigger(true);
        go->AddComponent<Engine::MeshRenderer>();
        auto* coin = go->AddComponent<CoinsToCollect>();
        coin->TruckLayers = kTruckLayers;
        coin->Count = layout.coins[i].count;
    }
}

void BuildLevelBonus(GameObject& root) {
    root.name = "LevelBonus";
    auto* level = root.AddComponent<BonusLevelController>();
    level->StuckDelay = kStuckDelay;
    GameObject* blink = Child("RestartBlink", root.transform());
    blink->AddComponent<Engine::MeshRenderer>();
    blink->SetActive(false);
    level->RestartBlinkObj = blink;
    // Authored here: the level manager counts the roads before the level first wakes.
    // Each road is kept hidden while it is built, so its parts wake only when the level drives it.
    for (size_t i = 0; i < Roads().size(); ++i) {
        GameObject* road = Child("BonusRoad_" + std::to_string(i), root.transform());
        road->SetActive(false);
        BuildBonusRoad(*road, *Roads()[i]);
        level->_subLevels.emplace_back(road->GetComponent<BonusLevel>());
    }
}

void RegisterBonusLevel() {
    Roads().clear();
    int index = 0;
    for (BonusRoadLayout* layout : Engine::Resources::LoadAll<BonusRoadLayout>(kBonusFolder)) {
        if (!layout->Sanitize(layout->name)) continue;
        // The builder keeps its own copy: the resource cache may drop the asset.
        auto data = std::make_shared<const BonusRoad>(static_cast<const BonusRoad&>(*layout));
        Engine::Resources::RegisterPrefab(BonusRoadPath(index), [data](GameObject& root) { BuildBonusRoad(root, *data); });
        Roads().push_back(data);
        ++index;
    }
    Engine::Resources::RegisterPrefab(kLevelPath, BuildLevelBonus);
    Game::Levels::AddGameSceneLevel("LevelBonus", BuildLevelBonus);
    Game::Levels::AddGameSceneObject("BonusCoinsFlight", BuildCoinsFlight);
}

}  // namespace Tavrick::Sublevels
