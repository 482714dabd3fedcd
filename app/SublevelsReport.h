#pragma once

namespace Tavrick::App {

/// Tells the run report how each sublevel kind's attempts end ("failed (overfilled)", "bonus coins +14 kept").
void InstallSublevelsReport();

}  // namespace Tavrick::App
