/*
 * Stands in for the analytics service where a benchmark needs one but wants no cost or output from
 * it. Calls arrive through the IAnalyticsManager interface, and nearly all of them end in an empty
 * body, so their arguments are neither kept nor checked. The one piece of state is a public
 * counter, which CustomEvent raises and the benchmark reads directly. No call order is needed,
 * since no method depends on an earlier one.
 */
#pragma once

// Analytics for the benchmarks: every event is taken and dropped; custom events are counted so a
// benchmark can show they were raised.

#include <string>

#include "framework/contracts/IAnalyticsManager.h"

namespace TavrickBench {

using Tavrick::PLACE;
using Tavrick::Analytics::AnalyticsParameters;

// Each method is marked override, so a changed signature in the interface breaks the build here
// instead of leaving a method that is no longer called.
class CountingAnalytics : public Tavrick::Analytics::IAnalyticsManager {
public:
    // Nothing in the class sets this back to 0. An instance shared by several benchmarks keeps
    // adding up, so compare the values before and after a run. It is a plain long, so raise it
    // from one thread only.
    long events = 0;
    void Load() override {  }
    // Stays false even after Load, so code that waits for loaded analytics must not be run against
    // this class.
    bool IsLoaded() const override { return false; }
    void LoadingConfigs(const std::string&, const std::string&, int) override {  }
    void LoadingStart() override {  }
    void LoadingStep(int, int) override {  }
    void LoadingEnd(int) override {  }
    void TutorialCompleted(int, const AnalyticsParameters&) override {  }
    void TutorialStarted(const AnalyticsParameters&) override {  }
    void UserLevelAchieved(int, const AnalyticsParameters&) override {  }
    void LevelCompleted(int, const std::string&, int, const AnalyticsParameters&) override {  }
    void LevelFailed(int, const std::string&, int, const AnalyticsParameters&) override {  }
    void LevelOpened(int, const std::string&, const AnalyticsParameters&) override {  }
    void LevelStarted(int, const std::string&, const AnalyticsParameters&) override {  }
    void NewScore(int, const std::string&, int, const AnalyticsParameters&) override {  }
    void AchievementUnlocked(const std::string&, const AnalyticsParameters&) override {  }
    void ResourcesBalance(Tavrick::Analytics::IAnalyticsManager::OptionalCurrency, int, const AnalyticsParameters&) override {  }
    void ResourceAdd(Tavrick::Analytics::IAnalyticsManager::OptionalCurrency, int, const std::string&, const std::string&, PLACE, int, const AnalyticsParameters&) override {  }
    // The overloads with text in place of the currency and PLACE types need empty bodies of their
    // own; ResourceRemove and the checkout calls come in the same pairs.
    void ResourceAdd(const std::string&, int, const std::string&, const std::string&, const std::string&, int, const AnalyticsParameters&) override {  }
    void ResourceRemove(Tavrick::Analytics::IAnalyticsManager::OptionalCurrency, int, const std::string&, const std::string&, PLACE, int, const AnalyticsParameters&) override {  }
    void ResourceRemove(const std::string&, int, const std::string&, const std::string&, const std::string&, int, const AnalyticsParameters&) override {  }
    void PurchaseCanceled(const std::string&, const std::string&, const std::string&, const std::string&) override {  }
    void PurchaseFailed(const std::string&, const std::string&, const std::string&, Platform::PurchaseFailureReason, const std::string&) override {  }
    void PurchaseInitiatedCheckout(const std::string&, const std::string&, const std::string&, const std::string&) override {  }
    void PurchaseSuccess(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&) override {  }
    // Differs from the overload above only in taking six strings instead of five.
    void PurchaseSuccess(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&, const std::string&) override {  }
    void AdRevenue(const std::string&, double, const std::string&, const std::string&, const std::string&) override {  }
    void RequestCheckout(const std::string&, PLACE, const AnalyticsParameters&) override {  }
    void RequestCheckout(const std::string&, const std::string&, const AnalyticsParameters&) override {  }
    void RequestSuccess(const std::string&, PLACE, const AnalyticsParameters&) override {  }
    void RequestSuccess(const std::string&, const std::string&, const AnalyticsParameters&) override {  }
    void ShareCheckout(const std::string&, PLACE, const AnalyticsParameters&) override {  }
    void ShareSuccess(const std::string&, PLACE, const AnalyticsParameters&) override {  }
    void SocialSignUp(const AnalyticsParameters&) override {  }
    // Counts every call alike, whatever its name, number or parameters. A LevelStarted followed by
    // two custom events leaves the counter at 2.
    void CustomEvent(const std::string&, int, const AnalyticsParameters&) override { ++events; }
    bool IsTesterUser() override { return false; }
    void LogDebug(const std::string&, bool) override {  }
    // The parameter is dropped, so later events do not carry it.
    void SetGeneralParameterToAllEvents(const std::string&, const Engine::Json::OrderedValue&) override {  }
};

}  // namespace TavrickBench
