#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "content/files/FilesLoadService.h"
#include "engine/core/Task.h"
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

    /// Runs a task to its end and yields its result.
    template <class T>
    T Await(Engine::Task<T> task) {
        std::optional<T> out;
        Engine::RunTask([](Engine::Task<T> t, std::optional<T>& o) -> Engine::Task<void> {
            o.emplace(co_await t);
        }(std::move(task), out));
        EXPECT_TRUE(Pump([&] { return out.has_value(); }));
        return out ? std::move(*out) : T{};
    }

    Tavrick::Files::FilesLoadService* files = nullptr;
};
