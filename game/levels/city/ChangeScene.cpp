/*
 * Replaces the current scene with the one named in SceneName.
 */
#include "game/levels/city/ChangeScene.h"

#include "engine/core/Scene.h"

void ChangeScene::Load() {
    Engine::SceneManager::LoadScene(SceneName, Engine::LoadSceneMode::Single);
}
