/*
 * Shows one of three labels at a time with a pop, a hold and a fade. The show methods all go
 * through TweenText, which kills the running sequence, hides the other labels and keeps the new
 * sequence in _animation. Because that field is shared, a new word replaces the one still playing,
 * and OnDestroy has a single sequence to stop.
 */
#include "game/sublevels/overload/OberloadTextHints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweensUI.h"
#include "engine/ui/Text.h"

namespace Tavrick::Sublevels {

namespace {

void Show(const Engine::Ref<Engine::Text>& label, bool shown) {
    if (Engine::Text* text = label.Get()) text->gameObject()->SetActive(shown);
}

}  // namespace

void OberloadTextHints::Awake() {
    HideAll();
}

void OberloadTextHints::OnDestroy() {
    _animation.Kill();
}

void OberloadTextHints::HideAll() {
    _animation.Kill();
    _animation = {};
    Show(_overloadLabel, false);
    Show(_almostThereLabel, false);
    Show(_prefectLabel, false);
}

void OberloadTextHints::ShowOverloaded(float duration) {
    TweenText(_overloadLabel.Get(), duration, {});
}

void OberloadTextHints::ShowAlmostThere(float duration, std::function<void()> callback) {
    TweenText(_almostThereLabel.Get(), duration, std::move(callback));
}

void OberloadTextHints::ShowPerfect(float duration, std::function<void()> callback) {
    TweenText(_prefectLabel.Get(), duration, std::move(callback));
}

void OberloadTextHints::TweenText(Engine::Text* label, float duration, std::function<void()> callback) {
    _animation.Kill();
    for (const Engine::Ref<Engine::Text>* other : {&_overloadLabel, &_almostThereLabel, &_prefectLabel})
        if (other->Get() != label) Show(*other, false);
    if (!label) {
        // Nothing to show: the turn still goes on when the label would have faded.
        if (callback)
            _animation =
                Engine::Tweens::NewSequence().AppendInterval(2.5f * duration).OnComplete(std::move(callback));
        return;
    }
    label->gameObject()->SetActive(true);
    Engine::Color c = label->color();
    // A finished fade leaves the label active with alpha 0, so without this reset a repeated word
    // would stay invisible.
    c.a = 1.0f;
    label->SetColor(c);
    label->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    // With duration 0.4 the label grows until 0.4 s, stands until 0.8 s, then fades for 0.2 s and
    // ends at 1.0 s, which is the 2.5 × duration that the null-label branch waits.
    _animation =
        Engine::Tweens::NewSequence()
            .Append(Engine::Tweens::Scale(label->transform(), 1.0f, duration).SetEase(Engine::Ease::OutBack))
            .Insert(2.0f * duration,
                    Engine::Tweens::Fade(label, 0.0f, 0.5f * duration).SetEase(Engine::Ease::Linear))
            .SetTarget(this);
    if (callback) _animation.OnComplete(std::move(callback));
}

}  // namespace Tavrick::Sublevels
