#pragma once

#include <functional>

#include "content/files/FilesLoadService.h"
#include "engine/web/Web.h"
#include "tests/framework/ServiceFixture.h"

/// Configuration assets of the test's own, and frames that let the loopback servers answer and
/// the files loader's cache worker finish its queued work, as a real frame's time would.
class ContentFixture : public ConfigAssetsFixture {
protected:
    bool Pump(const std::function<bool()>& done, int maxFrames = 900) {
        return StepUntil(
            [&] {
                Engine::Web::WaitForActivity(0.005);
                if (files) files->WaitForCacheWork();
                return done();
            },
            maxFrames);
    }

    Tavrick::Files::FilesLoadService* files = nullptr;
};
