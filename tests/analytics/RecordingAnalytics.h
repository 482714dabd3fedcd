/*
 * Stands in for the analytics service in tests of code that only sends custom events. Bind creates
 * it on a new object and puts it under IAnalyticsManager, so code that looks the interface up in
 * the ServiceLocator reaches it. CustomEvent appends to the event list, which a test reads
 * directly or through Keys. The other operations have empty bodies or return a fixed answer, so a
 * call to them leaves no trace.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceLocator.h"

namespace AnalyticsTest {

/// An analytics facade that keeps the custom events it is handed (key, amount) and ignores the
/// typed operations.
class RecordingAnalytics : public Engine::Behaviour, public Tavrick::Analytics::IAnalyticsManager {
public:
    using P = Tavrick::Analytics::AnalyticsParameters;
    // In the order of the calls, repeats included. Nothing here clears it, so a test that checks
    // in stages must clear it itself or count from the previous size.
    std::vector<std::pair<std::string, int>> events;

    /// A recorder on its own object, bound under the facade's interface.
    static RecordingAnalytics* Bind() {
        // Bind has to run before the code under test looks the interface up. Unlike the service
        // made by AnalyticsFixture, the object is not marked to outlive a scene load.
        auto* r = Engine::GameObject::Create("RecordingAnalytics")->AddComponent<RecordingAnalytics>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(r);
        return r;
    }
    // Returns a copy of the keys without the amounts, so later events do not change a list already
    // taken.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [k, a] : events) keys.push_back(k);
        return keys;
    }

    // The parameters are dropped, so a test that checks them needs a recorder of another kind,
    // such as RecordingPlatform. A click on the support mail button shows up here as
    // "tk_support_send" with amount 0.
    void CustomEvent(const std::string& key, int amount, const P&) override { events.emplace_back(key, amount); }
    void Load() override {}
    // True from the start, without a call to Load, so code that waits for analytics to load can go
    // on at once.
    bool IsLoaded() const override { return true; }
    void LoadingConfigs(const std::string&, const std::string&, int) override {}
    void LoadingStart() override {}
    void LoadingStep(int, int) override {}
    void LoadingEnd(int) override {}
    void TutorialCompleted(int, const P&) override {}
    void TutorialStarted(const P&) override {}
    void UserLevelAchieved(int, const P&) override {}
    void LevelCompleted(int, const std::string&, int, const P&) override {}
    void LevelFailed(int, const std::string&, int, const P&) override {}
    void LevelOpened(int, const std::string&, const P&) override {}
    void LevelStarted(int, const std::string&, const P&) override {}
    void NewScore(int, const std::string&, int, const P&) override {}
    void AchievementUnlocked(const std::string&, const P&) override {}
    void ResourcesBalance(OptionalCurrency, int, const P&) override {}
    void ResourceAdd(OptionalCurrency, int, const std::string&, const std::string&, Tavrick::PLACE, int,
                     const P&) override {}
    // Takes currency and place as texts where the overload above takes typed values. Both are
    // overridden because overriding one alone would hide the other from calls made through this
    // class.
    void ResourceAdd(const std::string&, int, const std::string&, const std::string&, const std::string&, int,
                     const P&) override {}
    void ResourceRemove(OptionalCurrency, int, const std::string&, const std::string&, Tavrick::PLACE, int,
                        const P&) override {}
    void ResourceRemove(const std::string&, int, const std::string&, const std::string&, const std::string&, int,
                        const P&) override {}
    void PurchaseCanceled(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void PurchaseFailed(const std::string&, const std::string&, const std::string&, Platform::PurchaseFailureReason,
                        const std::string&) override {}
    void PurchaseInitiatedCheckout(const std::string&, const std::string&, const std::string&,
                                   const std::string&) override {}
    void PurchaseSuccess(const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&) override {}
    void PurchaseSuccess(const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&, const std::string&) override {}
    void AdRevenue(const std::string&, double, const std::string&, const std::string&, const std::string&) override {}
    void RequestCheckout(const std::string&, Tavrick::PLACE, const P&) override {}
    void RequestCheckout(const std::string&, const std::string&, const P&) override {}
    void RequestSuccess(const std::string&, Tavrick::PLACE, const P&) override {}
    void RequestSuccess(const std::string&, const std::string&, const P&) override {}
    void ShareCheckout(const std::string&, Tavrick::PLACE, const P&) override {}
    void ShareSuccess(const std::string&, Tavrick::PLACE, const P&) override {}
    void SocialSignUp(const P&) override {}
    // Code that asks gets the answer for an ordinary player; a test of tester behaviour has to
    // override this.
    bool IsTesterUser() override { return false; }
    void LogDebug(const std::string&, bool) override {}
    // General parameters are not kept, so they do not show up in the recorded events either.
    void SetGeneralParameterToAllEvents(const std::string&, const Engine::Json::OrderedValue&) override {}
};

}  // namespace AnalyticsTest
