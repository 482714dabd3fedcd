/*
 * Calls the registration functions of the framework and the libraries in a fixed order, then
 * installs the start-up, level-run and sublevels reports. No call passes a result to the next, so
 * the order is the one rule kept here.
 */
#include "app/Registration.h"

#include "analytics/AnalyticsRegistration.h"
#include "app/LevelRunReport.h"
#include "app/StartupReport.h"
#include "app/SublevelsReport.h"
#include "content/ContentRegistration.h"
#include "economy/EconomyRegistration.h"
#include "framework/startup/FrameworkScenes.h"
#include "game/levels/LevelsRegistration.h"
#include "game/screens/ScreensRegistration.h"
#include "game/sublevels/SublevelsRegistration.h"
#include "monetisation/MonetisationRegistration.h"
#include "support/SupportRegistration.h"
#include "ui/UiRegistration.h"

namespace Tavrick::App {

void RegisterAll() {
    // Each library adds its registration call here as it lands, in dependency order.
    Tavrick::RegisterFrameworkScenes();
    Tavrick::UI::RegisterUi();
    Tavrick::Analytics::RegisterAnalytics();
    Tavrick::Content::RegisterContent();
    Tavrick::Economy::RegisterEconomy();
    Tavrick::Monetisation::RegisterMonetisation();
    Tavrick::Game::Levels::RegisterLevels();
    Tavrick::Sublevels::RegisterSublevels();
    Tavrick::Support::RegisterSupport();
    Tavrick::Game::Screens::RegisterScreens();
    // Listens for scene loads, so it has to run before the start scene has loaded for the chunk
    // times to be printed.
    InstallStartupReport();
    InstallLevelRunReport();
    InstallSublevelsReport();
}

}  // namespace Tavrick::App
