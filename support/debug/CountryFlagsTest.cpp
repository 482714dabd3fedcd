/*
 * Shows the flag whose display name equals the region's English name, then plays a shuffled run of
 * flags on a press. The run lays override sprites over the region's flag, so clearing the override
 * brings that flag back. `_startFlagsChangerRoutine` links the methods: it blocks a second run
 * until RotateFlags ends or OnDisable resets it.
 */
#include "support/debug/CountryFlagsTest.h"

#include <algorithm>
#include <utility>

#include "economy/tournaments/FlagsSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "platform/Cultures.h"
#include "support/debug/BuildGates.h"

namespace Tavrick::Debuging {

void CountryFlagsTest::Awake() {
    _regionName = Platform::RegionEnglishName(Engine::SystemInfo::region);
    Engine::Debug::Log("Current Region: " + _regionName, this);
    Tournaments::FlagsSettings* settings = _settings.Get();
    Engine::Image* image = _testImage.Get();
    if (!settings || !image) return;
    // Stays in use when no entry matches the region's name.
    Engine::Sprite* flag = settings->DefaultFlagIcon();
    for (const auto& entry : settings->FlagsProvider())
        if (entry.DisplayName == _regionName) {
            flag = entry.flag.Get();
            break;
        }
    image->SetSprite(flag);
}

void CountryFlagsTest::Update() {
    if (_startFlagsChangerRoutine || !PrimaryPointerPressed()) return;
    // Set before the coroutine starts, because RotateFlags clears it when there are no settings;
    // set afterwards, it could overwrite that and block later presses.
    _startFlagsChangerRoutine = true;
    StartCoroutine(RotateFlags(), "RotateFlags");
}

void CountryFlagsTest::OnDisable() {
    // The routine stops with the component: the next press may start one again.
    if (!_startFlagsChangerRoutine) return;
    _startFlagsChangerRoutine = false;
    if (Engine::Image* image = _testImage.Get()) image->SetOverrideSprite(nullptr);
}

Engine::Task<void> CountryFlagsTest::RotateFlags() {
    Engine::Ref<CountryFlagsTest> self = this;
    Tournaments::FlagsSettings* settings = _settings.Get();
    if (!settings) {
        _startFlagsChangerRoutine = false;
        co_return;
    }
    auto& flags = settings->_flagsProvider;
    // Shuffles from the back, swapping each entry with one at or before it. With 3 flags, `i` is 3
    // and then 2, so the partner index comes from 0 to 2, then from 0 to 1.
    for (size_t i = flags.size(); i > 1; --i)
        std::swap(flags[i - 1], flags[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(i)))]);
    const int total = static_cast<int>(flags.size());
    // From 1 up to, not including, the total; a list of one flag shows it, an empty one nothing.
    const int count = total > 1 ? Engine::Random::Range(1, total) : total;
    Engine::Debug::Log("Total random flags set: " + std::to_string(flags.size()), this);
    for (int i = 0; i < count; ++i) {
        // The wait comes before each flag: a run of 4 flags sets the last one after 36 frames.
        for (int frame = 0; frame < kFramesPerFlag; ++frame) co_await Engine::NextFrame();
        // The component may be gone after the wait, so this comes before any member is read.
        if (!self) co_return;
        // Leaves the loop instead of returning, so that the override and the running flag are
        // still cleared below.
        if (!_settings || static_cast<size_t>(i) >= _settings->_flagsProvider.size()) break;
        const Tournaments::FlagData& flag = _settings->_flagsProvider[static_cast<size_t>(i)];
        if (Engine::Image* image = _testImage.Get()) image->SetOverrideSprite(flag.flag.Get());
        Engine::Debug::Log(" Set flag of " + flag.DisplayName, this);
    }
    // Without this wait the last flag would be removed in the frame that set it.
    co_await Engine::NextFrame();
    if (!self) co_return;
    if (Engine::Image* image = _testImage.Get()) image->SetOverrideSprite(nullptr);
    _startFlagsChangerRoutine = false;
}

}  // namespace Tavrick::Debuging
