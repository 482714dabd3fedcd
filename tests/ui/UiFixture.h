/*
 * Shared base and fakes for UI tests. UiFixture resets the engine through its base class and then
 * sets up templates, screen size and a canvas, under which the helpers place new objects. The
 * fakes stand in for services: a test binds one to the locator by pointer, lets the code under
 * test call it, and then reads its public fields or the events it raised.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/ServiceLocator.h"
#include "tests/framework/ServiceFakes.h"
#include "tests/framework/ServiceFixture.h"
#include "ui/UiRegistration.h"

namespace UiTest {

/// Analytics that keeps each custom event as (key, "pr_content_id").
class RecordingAnalytics : public ::testing::NiceMock<ServiceFakes::MockAnalytics> {
public:
    RecordingAnalytics() {
        // NiceMock keeps calls without an expectation quiet, while this default action still
        // records them. A test that sets its own action for CustomEvent replaces the recording.
        ON_CALL(*this, CustomEvent).WillByDefault([this](const std::string& key, int, const ServiceFakes::AnalyticsParameters& p) {
            // A missing id is stored as "", so it cannot be told apart from an empty one.
            std::string id = p.is_object() && p.contains("pr_content_id") ? p["pr_content_id"].get<std::string>() : "";
            events.emplace_back(key, id);
        });
    }
    int Count(const std::string& key, const std::string& id) const {
        int n = 0;
        // Adds 1 for each event where both key and id match. With ("a", "") and ("a", "x")
        // recorded, Count("a", "") is 1.
        for (const auto& e : events) n += e.first == key && e.second == id;
        return n;
    }
    std::vector<std::pair<std::string, std::string>> events;
};

/// A localisation service with a table, loaded when the test says so.
class FakeLocalisation : public Tavrick::Localisation::ILocalisationManager {
public:
    void Load() override { loaded = true; }
    bool IsLoaded() const override { return loaded; }
    Engine::Event<>& CurrentLanguageChanged() override { return languageChanged; }
    std::vector<Tavrick::Localisation::Language> GetAllLanguages() override { return {}; }
    // Ignores the language asked for and only raises the event, so listeners refresh while the
    // table stays the same.
    void SetCurrentLanguage(const std::string&) override { languageChanged.Invoke(); }
    std::optional<Tavrick::Localisation::Language> GetCurrentLanguage() override { return std::nullopt; }
    // Does not look at `loaded`, and ignores the format values. A key that is not in the table
    // comes back marked, "Foo" as "!Foo", so a missed lookup is visible in the text.
    std::string GetTranslation(const std::string& key, const std::vector<std::any>& = {}) override {
        if (key.empty()) return "";
        auto it = table.find(key);
        return it == table.end() ? "!" + key : it->second;
    }
    std::string GetTranslationByLanguage(const std::string& key, const std::string&,
                                         const std::vector<std::any>& values = {}) override {
        // The language is ignored; there is just the one table.
        return GetTranslation(key, values);
    }

    bool loaded = false;
    std::map<std::string, std::string> table;
    Engine::Event<> languageChanged;
};

/// A fresh engine and locator, the UI templates registered, an 800x600 screen and one overlay
/// canvas.
class UiFixture : public ServiceFixture {
protected:
    // The base has to run first, since the canvas is created in the engine it sets up. A derived
    // SetUp should call this one before it uses canvasGo or the Ui helpers.
    void SetUp() override {
        ServiceFixture::SetUp();
        Tavrick::UI::RegisterUi();
        Engine::Screen::width = 800;
        Engine::Screen::height = 600;
        canvasGo = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvasGo->AddComponent<Engine::Canvas>();
    }

    // The cast is unchecked, so `go` must have been created with a RectTransform, as both helpers
    // below do.
    static Engine::RectTransform* RectOf(Engine::GameObject* go) {
        return static_cast<Engine::RectTransform*>(go->transform());
    }

    /// A UI object under the canvas (or `parent`), built so its fields can be set before it wakes.
    template <class T>
    T* Ui(const char* name, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>(name, parent ? parent : canvasGo->transform());
        return go->AddComponent<T>();
    }

    /// A bare UI object under the canvas (or `parent`).
    Engine::GameObject* UiChildWith(const char* name, Engine::Transform* parent = nullptr) {
        return Engine::GameObject::Create<Engine::RectTransform>(name, parent ? parent : canvasGo->transform());
    }

    // Bound when the fixture is constructed, before SetUp runs, so it relies on Simulated()
    // returning the same object throughout the test.
    Engine::SimulatedInput& sim = Engine::Input::Simulated();
    Engine::GameObject* canvasGo = nullptr;
};

}  // namespace UiTest

namespace UiTest {

/// A wallet of balances that raises the balance events as the real one does.
class FakeWallet : public ServiceFakes::WalletStub {
public:
    using OC = OptionalCurrency;
    // The balance changes before the event goes out, so a listener that calls GetCurrency sees the
    // new value. The event carries the amount and the old balance: adding 5 to 10 sends (c, 5, 10)
    // and leaves 15.
    void AddCurrency(OC c, int value, Tavrick::REASON, const std::string&, Tavrick::PLACE) override {
        int before = balances[c];
        balances[c] += value;
        increased.Invoke(c, value, before);
    }
    // A currency that was never set reads as 0, and the lookup adds that entry to the map.
    int GetCurrency(OC c) override { return balances[c]; }
    bool RemoveCurrency(OC c, int value, Tavrick::REASON, const std::string&, Tavrick::PLACE) override {
        int before = balances[c];
        // A balance that is too small changes nothing and raises no event. Spending exactly what
        // is there is allowed and leaves 0.
        if (before < value) return false;
        balances[c] -= value;
        decreased.Invoke(c, value, before);
        return true;
    }
    // Replaces the balance without raising an event, so listeners do not hear of it.
    void SetCurrencyBalance(OC c, int value, Tavrick::REASON, const std::string&, Tavrick::PLACE) override {
        balances[c] = value;
    }

    std::map<OC, int> balances;
};

}  // namespace UiTest
