#pragma once

namespace Tavrick::App {

/// Prints the start-up as it happens: each loader chunk with its time, then, once the game
/// scene is in, the services that loaded, the launch facts from the user info and the save path.
void InstallStartupReport();

/// Prints, at the end of a run, how many events each analytics outlet received and where the
/// remote configuration came from.
void PrintAnalyticsReport();

/// Prints, at the end of a run, the ad network's state and what it showed.
void PrintAdsReport();

/// Prints, at the end of a run, whether the store started, its products and how many were bought.
void PrintPurchasesReport();
/// Prints, at the end of a run, the promotions: how many are configured, what the start-up
/// placement showed, and the offerwall's platform.
void PrintPromoReport();

/// Prints, at the end of a run, how many lines the in-memory log keeps and dropped, and
/// whether the development log writes.
void PrintLogsReport();

}  // namespace Tavrick::App
