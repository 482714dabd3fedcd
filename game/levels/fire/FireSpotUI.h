#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine

namespace Tavrick::Game::Levels::FireQuench {

/// A colour of four 8-bit channels.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// The world-space bar over a fire spot: the remaining fire, and a completion icon once it is out.
/// Every tween runs on scaled time.
class FireSpotUI : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> rectransform;
    /// The filled image of the remaining fire.
    Engine::Ref<Engine::Image> _progress;
    /// The frame behind the bar; it shrinks away after completion.
    Engine::Ref<Engine::Image> _backProgress;
    Engine::Ref<Engine::Text> _wowPhrase;
    Engine::Ref<Engine::Image> _completeIcon;
    Engine::Ref<Engine::Canvas> _canvas;
    /// Showing completion: further progress is ignored.
    bool _fireQuenched = false;

    /// Faces the camera once: only while the canvas has no world camera yet.
    void SetBillboard(Engine::Camera* camera);
    void SetCompleteIcon(Engine::Sprite* image);
    void ResetProgress();
    /// Tweens the bar to `value` (clamped to 0..1); reaching 0 shows completion, then calls back.
    void SetProgress(float value, std::function<void()> callback);
    void AnimateCompleteIcon();
    void SetWord(const std::string& word, Color32 color);
    void AnimateWowWord();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnProgressComplete();

    /// The callback of the latest `SetProgress`, run when the bar reaches 0.
    std::function<void()> _progressCallback;
};

}  // namespace Tavrick::Game::Levels::FireQuench
