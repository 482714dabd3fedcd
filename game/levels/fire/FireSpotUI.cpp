/*
 * Draws the bar over a fire spot and plays its completion. SetProgress tweens the bar and stores
 * the caller's callback; when a tween ends with the bar at 0, OnProgressComplete starts the icon
 * animation and runs that callback once. _fireQuenched blocks further progress from then until the
 * animation ends or ResetProgress is called. A separate pair of methods, SetWord and
 * AnimateWowWord, prepares and plays a short phrase.
 */
#include "game/levels/fire/FireSpotUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweensUI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/data/GameConstants.h"

namespace Tavrick::Game::Levels::FireQuench {

void FireSpotUI::Awake() {
    if (!_canvas) _canvas = GetComponentInChildren<Engine::Canvas>(true);
    if (auto* icon = _completeIcon.Get()) icon->gameObject()->SetActive(false);
    if (auto* bar = _progress.Get()) bar->SetFillAmount(1.0f);
    if (auto* phrase = _wowPhrase.Get()) phrase->gameObject()->SetActive(false);
}

void FireSpotUI::SetBillboard(Engine::Camera* camera) {
    Engine::Canvas* canvas = _canvas.Get();
    // The canvas camera doubles as the mark that the turn has been done, so later calls leave the
    // widget's direction alone.
    if (!canvas || !camera || canvas->worldCamera) return;
    transform()->SetForward(camera->transform()->forward());
    canvas->worldCamera = camera;
}

void FireSpotUI::SetCompleteIcon(Engine::Sprite* image) {
    if (auto* icon = _completeIcon.Get()) icon->SetSprite(image);
}

void FireSpotUI::ResetProgress() {
    _fireQuenched = false;
    if (auto* bar = _progress.Get()) {
        // The running tween is killed before the bar is filled; left alive, it would go on pulling
        // the bar down and could still report completion.
        Engine::Tweens::Kill(bar);
        bar->SetFillAmount(1.0f);
    }
    _progressCallback = nullptr;
    if (auto* icon = _completeIcon.Get()) icon->gameObject()->SetActive(false);
    // Undoes the shrinking that the completion animation applied to the frame.
    if (auto* frame = _backProgress.Get()) frame->transform()->SetLocalScale({1, 1, 1});
}

void FireSpotUI::SetProgress(float value, std::function<void()> callback) {
    if (_fireQuenched) return;
    Engine::Image* bar = _progress.Get();
    if (!bar) return;
    // The bar is tweened at every power step: the caller's callback waits here, so the tween's
    // own callback holds the widget alone and is made without an allocation.
    _progressCallback = std::move(callback);
    Engine::Tweens::FillAmount(bar, std::clamp(value, 0.0f, 1.0f), GameConstants::Instance().FireSpotUiProgressDuration())
        .OnComplete([this] { OnProgressComplete(); });
}

void FireSpotUI::OnProgressComplete() {
    // The tween dies with the bar, and the widget's end kills it: the widget is alive here.
    if (_fireQuenched) return;
    Engine::Image* bar = _progress.Get();
    // Tweens to values above 0 end here. After a step to 0.8 the callback stays stored, and the
    // next SetProgress replaces it.
    if (!bar || bar->fillAmount() > 0.0f) return;
    // Set before the callback runs, so a SetProgress call made from inside it is ignored.
    _fireQuenched = true;
    AnimateCompleteIcon();
    // Taken out first: the callback may set the progress again.
    std::function<void()> callback = std::move(_progressCallback);
    _progressCallback = nullptr;
    if (callback) callback();
}

void FireSpotUI::OnDestroy() {
    if (auto* bar = _progress.Get()) Engine::Tweens::Kill(bar);
    _progressCallback = nullptr;
}

void FireSpotUI::AnimateCompleteIcon() {
    const GameConstants& constants = GameConstants::Instance();
    // The sequence ends later, when the widget may be gone, so its last step goes through a
    // reference and checks it.
    Engine::Ref<FireSpotUI> self(this);
    Engine::Sequence seq = Engine::Tweens::NewSequence().SetTarget(this);
    if (auto* icon = _completeIcon.Get()) {
        icon->gameObject()->SetActive(true);
        // Starts from nothing so the icon can grow to full size. The frame shrinks after that, as
        // Append puts its tween behind the icon's.
        icon->transform()->SetLocalScale({0, 0, 0});
        seq.Append(Engine::Tweens::Scale(icon->transform(), 1.0f, constants.FireSpotUiProgressDuration())
                       .SetEase(Engine::Ease::OutBack));
    }
    if (auto* frame = _backProgress.Get())
        seq.Append(Engine::Tweens::Scale(frame->transform(), 0.0f, constants.FireSpotUiHideDuration())
                       .SetEase(Engine::Ease::InBack));
    // The frame stays shrunk until the next reset; the bar is full again for that reset.
    seq.AppendCallback([self] {
        FireSpotUI* ui = self.Get();
        if (!ui) return;
        if (auto* b = ui->_progress.Get()) b->SetFillAmount(1.0f);
        // From here SetProgress is accepted again, even without a reset.
        ui->_fireQuenched = false;
    });
}

void FireSpotUI::SetWord(const std::string& word, Color32 color) {
    Engine::Text* phrase = _wowPhrase.Get();
    if (!phrase) return;
    // Hidden until AnimateWowWord shows it, so the new text does not appear early.
    phrase->gameObject()->SetActive(false);
    phrase->SetText(word);
    // Channels go from 0..255 to 0..1: 255 becomes 1 and 51 becomes 0.2.
    phrase->SetColor({color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f});
}

void FireSpotUI::AnimateWowWord() {
    Engine::Text* phrase = _wowPhrase.Get();
    if (!phrase) return;
    const GameConstants& constants = GameConstants::Instance();
    const float appear = constants.FireSpotUiWowWordAppearDuration();
    Engine::Transform* t = phrase->transform();
    phrase->gameObject()->SetActive(true);
    Engine::Color c = phrase->color();
    // An earlier run has faded the phrase out, so full opacity must be restored before it is shown
    // again.
    c.a = 1.0f;
    phrase->SetColor(c);
    t->SetLocalScale({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    // The word tilts by up to 10 degrees to either side while it grows; Join runs both tweens
    // together. After a pause of 0.1 seconds it fades but stays active.
    const float angle = Engine::Random::Range(-10.0f, 10.0f);
    Engine::Tweens::NewSequence()
        .SetTarget(this)
        .Append(Engine::Tweens::Scale(t, 1.0f, appear).SetEase(Engine::Ease::OutBack))
        .Join(Engine::Tweens::LocalRotate(t, {0, 0, angle}, appear).SetEase(Engine::Ease::Linear))
        .AppendInterval(0.1f)
        .Append(Engine::Tweens::Fade(phrase, 0.0f, constants.FireSpotUiHideDuration()));
}

}  // namespace Tavrick::Game::Levels::FireQuench
