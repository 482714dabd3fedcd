#include "app/SublevelsReport.h"

#include <string>

#include "app/LevelRunReport.h"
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
}

}  // namespace Tavrick::App
