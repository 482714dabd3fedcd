// Every popup address the game registers, opened once through the popup service of the running
// game: each one comes up as a popup, and nothing the service refuses is left registered.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/Task.h"
#include "framework/config/Constants.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"
#include "tests/e2e/InProcessRun.h"
#include "ui/popups/Popup.h"

namespace {

using Tavrick::POPUP;

class PopupsRunTest : public E2E::InProcessRun {};

TEST_F(PopupsRunTest, EveryRegisteredPopupAddressOpensOnce) {
    ASSERT_TRUE(StartUp());
    auto* popups = Tavrick::ServiceLocator::Get<Tavrick::IPopupsManager>();
    ASSERT_NE(popups, nullptr);
    // Start-up may have opened popups of its own; they are closed first so the loop does not stack
    // onto them.
    popups->CloseAllPopups();
    StepFrames(3);
    int opened = 0;
    for (const auto& member : Tavrick::EnumMembers<POPUP>()) {
        const std::string address = "Popups/" + std::string(member.name);
        // Members without an address under their own name are skipped and not counted in `opened`.
        if (!Engine::Addressables::IsRegistered(address)) continue;
        SCOPED_TRACE(address);
        // Emptied for each popup, so an error found below belongs to this address and not to an
        // earlier one.
        logs.Clear();
        bool done = false;
        Tavrick::UI::Popup* shown = nullptr;
        // The lambda captures nothing: its closure is a temporary that dies with this statement,
        // while parameters are copied into the coroutine's frame and last across the `co_await`.
        Engine::RunTask([](Tavrick::IPopupsManager* m, POPUP id, Tavrick::UI::Popup** out,
                           bool* finished) -> Engine::Task<void> {
            *out = co_await m->ShowPopupAsync(id, Tavrick::PopupShow::STACK);
            *finished = true;
        }(popups, member.value, &shown, &done));
        ASSERT_TRUE(Pump([&] { return done; }));
        EXPECT_NE(shown, nullptr);
        EXPECT_FALSE(logs.HasSubstring(Engine::LogType::Error, "PopupsManager")) << logs.Dump();
        ++opened;
        popups->CloseAllPopups();
        StepFrames(3);
    }
    // Guards against a pass in which the loop skipped nearly every member and so checked almost
    // nothing.
    EXPECT_GE(opened, 10);
}

}  // namespace
