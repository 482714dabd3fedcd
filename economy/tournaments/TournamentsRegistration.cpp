/*
 * Sets up a development scene for tournaments in two stages. Registration stores the panel
 * builder, the flag sprites and the scene builder under their keys. When the scene is built, it
 * loads the flags, the test data and the name list, then wires the controller, the test and a
 * scroll list around an inactive panel template. One builder makes both the registered prefab and
 * that template, so the two have the same children and references.
 */
#include "economy/tournaments/TournamentsRegistration.h"

#include <memory>
#include <string>

#include "economy/tournaments/FakeTournamentController.h"
#include "economy/tournaments/FakeTournamentTest.h"
#include "economy/tournaments/FlagsSettings.h"
#include "economy/tournaments/TournamentPlayerPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Economy {

namespace {

using namespace Tournaments;

constexpr const char* kPanelPrefab = "Tournaments/TournamentPlayerPanel";
constexpr const char* kSceneData = "Tournaments/FakeTournamentTest";
constexpr const char* kFlags = "Tournaments/FlagsSettings";
constexpr const char* kNames = "Tournaments/FakeNames";

UI::UniversalText* Label(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent.transform());
    go->AddComponent<Engine::Text>();
    return go->AddComponent<UI::UniversalText>();
}

Engine::Image* Avatar(Engine::GameObject& parent, const std::string& name) {
    return Engine::GameObject::Create(name, parent.transform())->AddComponent<Engine::Image>();
}

void BuildPanel(Engine::GameObject& root) {
    // The panel component sits on the root itself, and its public references point at the children
    // created here.
    auto* panel = root.AddComponent<TournamentPlayerPanel>();
    panel->_infoLabel = Label(root, "Info");
    panel->_playerAvatar = Avatar(root, "PlayerAvatar");
    panel->_playerName = Label(root, "PlayerName");
    panel->_botAvatar = Avatar(root, "BotAvatar");
    panel->_botName = Label(root, "BotName");
}

/// One sprite per flag named in the flags asset, and the default one.
void RegisterFlagSprites() {
    // Registered before the flags asset is tried, so the default sprite exists even when that
    // asset can't be loaded.
    Engine::Resources::Register(FlagsSettings::DefaultFlagSprite,
                                std::make_unique<Engine::Sprite>("flag_default", Engine::Rect{0, 0, 64, 48}));
    const auto* flags = Engine::Resources::TryLoad<FlagsSettings>(kFlags);
    if (!flags) return;
    // A flag named "red" is stored under the prefix followed by "red", and its sprite is named
    // "flag_red".
    for (const FlagData& entry : flags->FlagsProvider())
        Engine::Resources::Register(FlagsSettings::FlagSpritePrefix + entry.Name,
                                    std::make_unique<Engine::Sprite>("flag_" + entry.Name, Engine::Rect{0, 0, 64, 48}));
}

void BuildTournamentTestScene(Engine::Scene) {
    auto* flags = Engine::Resources::Load<FlagsSettings>(kFlags);
    // The sprites are in Resources by now, because RegisterTournaments registers them before it
    // registers this scene.
    if (flags) flags->BindSprites();
    const auto* data = Engine::Resources::Load<FakeTournamentTestData>(kSceneData);

    Engine::GameObject* root = Engine::GameObject::Create("FakeTournamentTest");
    // The root stays inactive until the last step, so its components don't become active with
    // fields still unset.
    root->SetActive(false);
    auto* controller = root->AddComponent<FakeTournamentController>();
    controller->_fakeNamesList = Engine::Resources::Load<Engine::TextAsset>(kNames);
    auto* test = root->AddComponent<FakeTournamentTest>();

    Engine::GameObject* scroll = Engine::GameObject::Create("Scroll", root->transform());
    auto* scroller = scroll->AddComponent<Engine::ScrollRect>();
    Engine::GameObject* content = Engine::GameObject::Create("Content", scroll->transform());
    Engine::GameObject* templateObject = Engine::GameObject::Create("PanelTemplate", content->transform());
    templateObject->SetActive(false);
    BuildPanel(*templateObject);

    test->_scroller = scroller;
    test->_playerPanelPrefabTemplate = templateObject;
    test->_panelPrefab = Engine::Resources::Load<Engine::Prefab>(kPanelPrefab);
    test->_flagSettings = flags;
    // Without the data asset the scene is still built and activated; the tournaments, the id and
    // the player just keep their defaults.
    if (data) {
        controller->_tournaments = data->_tournaments;
        test->_tournamentId = data->_tournamentId;
        // A new player is made from the plain values, so score changes during a test don't write
        // to the data asset.
        test->_myPlayer = std::make_shared<TournamentPlayer>(data->playerId);
        test->_myPlayer->SetName(data->playerName);
        test->_myPlayer->SetScore(data->playerScore);
    }
    root->SetActive(true);
}

}  // namespace

void RegisterTournaments() {
    Engine::Resources::RegisterPrefab(kPanelPrefab, BuildPanel);
    RegisterFlagSprites();
    Engine::SceneManager::RegisterScene(kFakeTournamentTestSceneIndex, "FakeTournamentTest", BuildTournamentTestScene);
}

}  // namespace Tavrick::Economy
