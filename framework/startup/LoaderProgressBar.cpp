/*
 * Fills a progress image from two sources that share `_fill`: the loader's chunk events, and a
 * coroutine that creeps forward each frame until the bar is full. Both write through SetFill,
 * which keeps the number even when there is no image. The helper at the end listens to the same
 * chunk event and announces that loading is over.
 */
#include "framework/startup/LoaderProgressBar.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/Loader.h"

namespace Tavrick {

void LoaderProgressBar::SetFill(float fill) {
    _fill = fill;
    if (Engine::Image* image = _progressBar.Get()) image->SetFillAmount(fill);
}

void LoaderProgressBar::Start() {
    _progressBar = GetComponent<Engine::Image>();
    if (Loader* loader = ServiceLocator::Get<Loader>())
        _chunkLoaded =
            loader->ChunkLoadedEvent.Subscribe([this](int step, int total) { OnChunkLoaded(step, total); });
    SetFill(0.0f);
    StartCoroutine(FakeProgress(), "FakeProgress");
}

Engine::Task<void> LoaderProgressBar::FakeProgress() {
    while (_fill < 1.0f) {
        co_await Engine::EndOfFrame();
        // At a factor of 0.1 a frame of 0.02 seconds adds 0.002, so an empty bar fills in about
        // ten seconds without any chunk. The clamp lands on exactly 1, which ends the loop.
        SetFill(std::min(1.0f, _fill + _fakePreloadFactor * Engine::Time::unscaledDeltaTime));
    }
}

void LoaderProgressBar::OnChunkLoaded(int step, int total) {
    if (total <= 0 || !_progressBar) return;  // no markers: nothing to measure progress against
    float progress = static_cast<float>(std::min(step, total)) / static_cast<float>(total);
    // The creep may be ahead of the real progress: at step 1 of 4 with `_fill` at 0.4, the bar
    // stays at 0.4 and does not drop to 0.25.
    SetFill(std::max(progress, _fill));
}

void LoaderCompleteHelper::Awake() {
    Loader* loader = GetComponent<Loader>();
    if (!loader) return;
    _chunkLoaded = loader->ChunkLoadedEvent.Subscribe([this](int loaded, int markers) {
        if (loaded != markers) return;
        OnLoadComplete.Invoke();
        Engine::Destroy(this, 1.0f);
    });
}

void LoaderCompleteHelper::OnDestroy() {
    _chunkLoaded.Reset();
}

}  // namespace Tavrick
