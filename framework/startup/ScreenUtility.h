#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Tavrick::Utils {

/// Watches the screen size (subscribers hear of a change after the frame it happened in),
/// tells a tablet from a phone, and restricts autorotation per device kind.
class ScreenUtility : public Engine::Behaviour {
public:
    static constexpr float TABLET_DIAGONAL = 7.0f;
    static constexpr float kPollInterval = 0.05f;

    bool BlockPortraitRotatePhone = false;
    bool BlockLandscapeRotatePhone = false;
    bool BlockPortraitRotateTablet = false;
    bool BlockLandscapeRotateTablet = false;
    /// Inside the engine's editor, treat the screen as a tablet.
    bool EditorAlwaysTablet = false;

    /// The component that started last; null before (and once it is gone).
    static ScreenUtility* Instance() { return _instance.Get(); }

    static bool IsTablet();
    static float DeviceDiagonalSizeInInches();
    static bool IsHorizontal();
    /// Returns the subscription (empty without an instance); the handler lives as long as it.
    [[nodiscard]] static Engine::Subscription SubscribeToScreenChangeEvent(
        std::function<void()> delegateAction);
    static void UnsubscribeToScreenChangeEvent(Engine::Subscription& subscription) { subscription.Reset(); }
    static bool AllowScreenAutoRotation();
    static void SetAllowScreenAutoRotation(bool value);

protected:
    void Start() override;

private:
    Engine::Task<void> WatchSize();
    void SetupRotation();
    void LockRotation();
    void RestoreRotation();

    Engine::Event<> _screenSizeChangedEvent;
    Engine::Vector2 resolution;
    bool running = true;
    bool screenAutoRotation = true;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    static inline Engine::Ref<ScreenUtility> _instance;
};

}  // namespace Tavrick::Utils
