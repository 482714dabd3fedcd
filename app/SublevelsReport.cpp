#include "app/SublevelsReport.h"

#include <string>

#include "app/LevelRunReport.h"
#include "game/sublevels/bonus/BonusLevelController.h"
#include "game/sublevels/overload/LevelOverloadController.h"

namespace Tavrick::App {

namespace {

// The level object the manager holds is the kind's controller itself.
template <class Controller>
const Controller* As(const ILevelController& level) {
    return dynamic_cast<const Controller*>(&level);
}

}  // namespace

void InstallSublevelsReport() {
    SetLevelKindReport(LevelType::Overload,
                       {[](const ILevelController& level) {
                            const auto* overload = As<Sublevels::LevelOverloadController>(level);
                            return overload ? std::string(overload->FailureWord()) : std::string();
                        },
                        nullptr});
    // The bonus road ends in a loss only by a crash; its lines tell what became of the run's coins.
    SetLevelKindReport(LevelType::Bonus,
                       {[](const ILevelController&) { return std::string("crash"); },
                        [](const ILevelController& level, bool) {
                            const auto* bonus = As<Sublevels::BonusLevelController>(level);
                            return bonus ? bonus->LastRunText() : std::string();
                        }});
}

}  // namespace Tavrick::App
