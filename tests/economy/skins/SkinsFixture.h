/*
 * Gives the skins tests their common ground: fake saves, a theme listener that counts, ready-made
 * configurations and a fixture that starts the manager. A test sets up the saves first, then
 * passes a configuration to StartManager, which registers it as a resource and loads the manager.
 * The fixture binds the fake saves as the save service, so changes to their fields reach the
 * manager through that contract.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/skins/themes/IThemeBehaviour.h"
#include "economy/skins/SkinsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "tests/economy/items/ItemsFakes.h"
#include "tests/framework/ServiceFixture.h"

namespace SkinsTest {

using Tavrick::Skins::SkinsManager;
namespace Config = Tavrick::Skins::Config;

/// Fake saves that also answer `LoadSave` with whole members, and may not have loaded yet.
class SkinsSaves : public ItemsTest::FakeSaves {
public:
    std::map<std::string, Engine::Json::Value> members;
    // Set it to false before StartManager to have the manager load while the saves are not ready.
    bool loaded = true;

    bool IsLoaded() const override { return loaded; }
    // An id without an entry gives nullopt, as for a player with no record. A found value is
    // returned as a copy, so the caller cannot change the stored one.
    std::optional<Engine::Json::Value> LoadSave(const std::string& id) override {
        if (auto it = members.find(id); it != members.end()) return it->second;
        return std::nullopt;
    }
};

/// A registry entry that counts its notifications and may run something when notified.
class CountingBehaviour : public Tavrick::Skins::IThemeBehaviour {
public:
    explicit CountingBehaviour(std::string slot) : id_(std::move(slot)) {}
    const std::string& ID() const override { return id_; }
    void ID(const std::string& id) override { id_ = id; }
    void NotifyThemeChanged() override {
        // The count goes up before the callback runs, so the callback already sees its own
        // notification. The callback acts in the middle of the notification; when it is not set,
        // the entry only counts.
        ++notified;
        if (onNotify) onNotify();
    }
    int notified = 0;
    std::function<void()> onNotify;

private:
    std::string id_;
};

// The red channel tells the slots apart: 0.0 for slot 0, 0.1 for slot 1. Colours are the same in
// all themes made here. With the prefix "Icons/", slot 1 of "light" gets the path "Icons/light/1";
// with an empty prefix the paths stay unset.
inline Config::Theme MakeTheme(const std::string& name, bool locked, size_t slots, const std::string& pathPrefix = "") {
    Config::Theme theme;
    theme.name = name;
    theme.isLocked = locked;
    for (size_t i = 0; i < slots; ++i) {
        Config::ThemeItem item;
        item.color = Engine::Color(0.1f * static_cast<float>(i), 0.5f, 0.5f, 1.0f);
        if (!pathPrefix.empty()) item.ResourcePath = pathPrefix + name + "/" + std::to_string(i);
        theme.themeItems.push_back(item);
    }
    return theme;
}

/// Group 0: slots "ShopIcon" and "Tint", themes "light", "dark" (locked). Group 1: slots
/// "ShopIcon" and "Coin", themes "classic", "gold", "neon" (locked).
inline std::unique_ptr<Config::SkinsManagerConfig> TwoGroups() {
    auto config = std::make_unique<Config::SkinsManagerConfig>();
    Config::SkinsGroup window;
    // Both groups have two slots, and so the themes below are made with two items. ShopIcon stands
    // in both groups, so the id alone does not tell which group is meant.
    window.Ids = {{"ShopIcon", Config::SkinType::Image}, {"Tint", Config::SkinType::Color}};
    window.Skins = {MakeTheme("light", false, 2), MakeTheme("dark", true, 2)};
    Config::SkinsGroup coins;
    coins.Ids = {{"ShopIcon", Config::SkinType::Image}, {"Coin", Config::SkinType::Color}};
    coins.Skins = {MakeTheme("classic", false, 2), MakeTheme("gold", false, 2), MakeTheme("neon", true, 2)};
    config->_groups = {window, coins};
    return config;
}

class SkinsFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
    }
    void TearDown() override {
        // Drops the registered configuration, so that the next test does not start with this one's
        // groups.
        Engine::Resources::UnloadAll();
        ServiceFixture::TearDown();
    }

    /// Registers the configuration, makes and binds the manager, loads it.
    SkinsManager* StartManager(std::unique_ptr<Config::SkinsManagerConfig> config, const std::string& defaultTheme = "") {
        // With a null configuration nothing is registered, which lets a test start the manager
        // without one.
        if (config) Engine::Resources::Register("ServiceConfigs/SkinsManager", std::move(config));
        Engine::GameObject* go = Engine::GameObject::Create("SkinsManager");
        manager = go->AddComponent<SkinsManager>();
        // The manager is made by hand, so the steps of a service's start are done here in order:
        // marked, bound, its fields resolved, and only then loaded.
        manager->MarkAsLoadedByLoader();
        manager->BindDeclaredService();
        manager->ResolveInjectedFields(true);
        // Set before Load, so that the name is in place when the manager loads.
        manager->defaultThemeName = defaultTheme;
        manager->Load();
        return manager;
    }

    SkinsSaves saves;
    // Null until StartManager has been called.
    SkinsManager* manager = nullptr;
};

}  // namespace SkinsTest
