/*
 * Runs the cab's horn button: a press sinks it and plays the sound, a release puts it back and
 * raises OnSignalPushed. Awake records the resting place that the release restores, and the sound
 * follows the sound-effects mute switch.
 */
#include "game/levels/truck/FiretruckSignlal.h"

#include "content/sound/SoundsManager.h"
#include "engine/core/GameObject.h"

namespace Tavrick::Game::Levels {

void FiretruckSignlal::Awake() {
    if (Engine::GameObject* hint = _signalTutorUI.Get()) hint->SetActive(false);
    _startPos = transform()->localPosition();
}

// The subscription tells of later changes, so a mute already in force is picked up here.
void FiretruckSignlal::Start() {
    if (Engine::AudioSource* source = _source.Get())
        if (Managers::Sound::SoundsManager::IsInitialized() && Managers::Sound::SoundsManager::MuteSfx()) source->mute = true;
}

void FiretruckSignlal::OnEnable() {
    Engine::Ref<FiretruckSignlal> self(this);
    // Only the sound-effects switch concerns the horn; the music switch leaves it alone.
    _muteSubscription = Managers::Sound::SoundsManager::OnMuteSounds.Subscribe([self](Sound::Data::SoundType kind, bool muted) {
        if (!self || kind != Sound::Data::SoundType::Sfx) return;
        if (Engine::AudioSource* source = self->_source.Get()) source->mute = muted;
    });
}

void FiretruckSignlal::OnDisable() { _muteSubscription = {}; }

void FiretruckSignlal::Highlight() {
    if (Engine::GameObject* hint = _signalTutorUI.Get()) hint->SetActive(true);
}

void FiretruckSignlal::DisableHighlight() {
    if (Engine::GameObject* hint = _signalTutorUI.Get()) hint->SetActive(false);
}

void FiretruckSignlal::OnPointerDown(Engine::PointerEventData&) {
    DisableHighlight();
    isPushed = true;
    Engine::Vector3 p = transform()->localPosition();
    // Sets local z outright rather than adding to it: with -0.02 the button goes to z -0.02
    // wherever it rested.
    p.z = _pushForce;
    transform()->SetLocalPosition(p);
    if (Engine::AudioSource* source = _source.Get())
        if (source->clip()) source->Play();
}

void FiretruckSignlal::OnPointerUp(Engine::PointerEventData&) {
    transform()->SetLocalPosition(_startPos);
    // Cleared before the event, so listeners already see the horn released.
    isPushed = false;
    OnSignalPushed.Invoke();
}

}  // namespace Tavrick::Game::Levels
