#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Engine {
class Image;
}

namespace Tavrick {

/// Fills its own image from 0 to 1 as the loader's chunks load, creeping forward by
/// `_fakePreloadFactor` per unscaled second while a chunk waits.
class LoaderProgressBar : public Engine::Behaviour {
public:
    float _fakePreloadFactor = 0.1f;
    float FillAmount() const { return _fill; }
    Engine::Image* ProgressBar() const { return _progressBar.Get(); }

protected:
    void Start() override;

private:
    void OnChunkLoaded(int step, int total);
    Engine::Task<void> FakeProgress();
    void SetFill(float fill);

    Engine::Ref<Engine::Image> _progressBar;
    float _fill = 0.0f;
    Engine::Subscription _chunkLoaded;  // ends with the bar, so the loader never calls a dead one
};

/// On the loader's object: raises `OnLoadComplete` at the chunk event whose count equals the
/// number of markers, then removes itself a second later.
class LoaderCompleteHelper : public Engine::Behaviour {
public:
    Engine::Event<> OnLoadComplete;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Subscription _chunkLoaded;
};

}  // namespace Tavrick
