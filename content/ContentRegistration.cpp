#include "content/ContentRegistration.h"

#include <memory>
#include <string>

#include "content/atlases/SpriteAtlasLateBindingService.h"
#include "content/files/FilesLoadService.h"
#include "content/localisation/PoEditorLocalizeService.h"
#include "content/sound/MusicService.h"
#include "content/sound/SoundService.h"
#include "content/tutorial/TutorialComponents.h"
#include "content/tutorial/TutorialManager.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/startup/FrameworkScenes.h"

namespace Tavrick::Content {

namespace {

/// A full-screen dimming canvas with one highlight frame and an arrow above it.
void BuildDefaultMask(Engine::GameObject& root) {
    Engine::GameObject* canvasGo = Engine::GameObject::Create<Engine::RectTransform>("MaskCanvas", root.transform());
    auto* canvas = canvasGo->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = 1000;
    Engine::GameObject* background = Engine::GameObject::Create<Engine::RectTransform>("Background", canvasGo->transform());
    auto* image = background->AddComponent<Engine::Image>();
    image->SetColor({0, 0, 0, 0.5f});
    Engine::GameObject* frame = Engine::GameObject::Create<Engine::RectTransform>("Frame", canvasGo->transform());
    frame->AddComponent<Engine::Image>()->raycastTarget = false;
    Engine::GameObject* arrow = Engine::GameObject::Create<Engine::RectTransform>("Arrow", canvasGo->transform());
    arrow->AddComponent<Engine::Image>()->raycastTarget = false;
    auto* arrowRect = static_cast<Engine::RectTransform*>(arrow->transform());
    arrowRect->SetAnchoredPosition({0, 120});

    auto* mask = canvasGo->AddComponent<Tutorial::Components::TutorialMask>();
    mask->_background = image;
    mask->_arrow = arrowRect;
    mask->_customTargets.push_back(static_cast<Engine::RectTransform*>(frame->transform()));
    mask->maskData.maskId = kDefaultMaskId;
}

}  // namespace

void RegisterContent() {
    // Start-up services: the files loader with the first chunk (the localisation service reads
    // its cached table through it), localisation and the atlases with the second.
    AddLoaderChild(1, "FilesLoadService", [](Engine::GameObject& child) { child.AddComponent<Files::FilesLoadService>(); });
    AddLoaderChild(2, "PoEditorLocalizeService",
                   [](Engine::GameObject& child) { child.AddComponent<Localisation::PoEditorLocalizeService>(); });
    AddLoaderChild(2, "SpriteAtlasLateBindingService",
                   [](Engine::GameObject& child) { child.AddComponent<Atlases::SpriteAtlasLateBindingService>(); });
    // Sound, music and the tutorial read the save, so they start in the chunk after it; scenes
    // built later (sound buttons, tutorial parts) find them in the locator.
    AddLoaderChild(2, "SoundService",
                   [](Engine::GameObject& child) { child.AddComponent<Audio::SoundService>(); });
    AddLoaderChild(2, "MusicService",
                   [](Engine::GameObject& child) { child.AddComponent<Audio::MusicService>(); });
    AddLoaderChild(2, "TutorialManager",
                   [](Engine::GameObject& child) { child.AddComponent<Tutorial::TutorialManager>(); });
    // The interface sounds the shipped sound configuration names.
    Engine::Resources::Register("Audio/click", std::make_unique<Engine::AudioClip>("click", 0.15f));
    Engine::Addressables::RegisterPrefab(std::string(kDefaultMaskAddress) + Tutorial::TutorialManager::MaskExtension,
                                         BuildDefaultMask);
}

}  // namespace Tavrick::Content
