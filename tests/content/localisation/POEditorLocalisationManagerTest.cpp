/*
 * Runs the localisation manager against a loopback server that plays the translation web service.
 * The fixture sets the access token, answers requests from the replies map and brings up the files
 * loader before the manager. A test writes the configuration, calls Start, and then reads
 * translations, text items, the language dropdown, cache files and the log. Restart imitates a new
 * run of the game; after it the configuration is written again and Start sets the pointers anew.
 * One test covers the adapter over the localization package, which answers from that package and
 * not from the web.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/files/FilesLoadService.h"
#include "content/localisation/LanguageDropdownComponent.h"
#include "content/localisation/LocalisationManagerI2.h"
#include "content/localisation/POEditorLocalisationManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/io/File.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/web/Web.h"
#include "platform/LocalizationPackage.h"
#include "tests/engine/web/LoopbackServer.h"
#include "tests/content/ContentFixture.h"
#include "tests/framework/ServiceFixture.h"

using namespace Tavrick::Localisation;
using Engine::LogType;
using Engine::Testing::LoopbackServer;
using Tavrick::Files::FilesLoadService;

namespace {

constexpr const char* kToken = "fedcba9876543210fedcba9876543210";

// Builds a reply by plain concatenation without escaping, so terms and texts passed in must hold
// no quotes or backslashes.
std::string Terms(const std::vector<std::pair<std::string, std::string>>& terms) {
    std::string out = R"({"response":{"status":"success"},"result":{"terms":[)";
    for (size_t i = 0; i < terms.size(); ++i)
        out += std::string(i ? "," : "") + R"({"term":")" + terms[i].first + R"(","translation":{"content":")" +
               terms[i].second + R"("}})";
    return out + "]}}";
}

class POEditorLocalisationManagerTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        setenv(POEditorLocalisationManager::TOKEN_VARIABLE, kToken, 1);
        // The lambda looks into replies at the moment of each request. It checks the token first,
        // so a request without it gets 403 whatever its path. The language list names English
        // twice and adds French, which the configuration does not offer; the dropdown and device
        // language tests rely on both.
        server.SetResponder([this](const LoopbackServer::Received& r, int) -> std::pair<int, std::string> {
            if (r.body.find(kToken) == std::string::npos) return {403, "{}"};
            if (r.path == "/v2/languages/list")
                return {200, R"({"result":{"languages":[{"name":"English","code":"en"},{"name":"Russian","code":"ru"},)"
                             R"({"name":"English","code":"en"},{"name":"French","code":"fr"}]}})"};
            if (r.path == "/v2/projects/list") return {200, R"({"result":{"projects":[{"id":77,"name":"Game"}]}})"};
            auto at = r.body.find("language=");
            // A terms request without a language asks for the bare term list, so its contents are
            // empty. That list holds Hello and Coins only, which makes Extra a term known from the
            // Russian reply alone.
            if (at == std::string::npos) return {200, Terms({{"Hello", ""}, {"Coins", ""}})};
            // "language=" is 9 characters long, so at + 9 is where the code starts. Two characters
            // are taken, which limits the keys of replies to two-letter codes; a code without an
            // entry is answered with 500.
            auto reply = replies.find(r.body.substr(at + 9, 2));
            return reply == replies.end() ? std::make_pair(500, std::string()) : std::make_pair(200, reply->second);
        });
    }
    void TearDown() override {
        unsetenv(POEditorLocalisationManager::TOKEN_VARIABLE);
        ContentFixture::TearDown();
    }
    // The extra text goes in right after the ApiUrl value, so it must start with a comma and hold
    // complete JSON members. Builtin is the one term that comes from the asset itself, which lets
    // a test tell the asset's texts from downloaded ones.
    void WriteConfig(const std::string& extra = "") {
        WriteConfigAsset("POEditorLocalisationManager",
                         R"({"ProjectID":"77","AvailableAppLanguages":["en","ru"],"RepeatFailLoadMaxCount":2,)"
                         R"("Terms":[{"term":"Builtin","language":["en"],"translation":["Built in"]}],"ApiUrl":")" +
                             server.Url("") + "\"" + extra + "}");
    }
    // Brings up the files loader and waits for it before the manager is created. The wait for
    // cache work at the end lets a test read the cached replies as soon as this returns.
    POEditorLocalisationManager* Start() {
        files = Engine::GameObject::Create("FilesLoadService")->AddComponent<FilesLoadService>();
        EXPECT_TRUE(StepUntil([&] { return files->IsLoaded(); }, 5));
        manager = Engine::GameObject::Create("POEditorLocalisationManager")->AddComponent<POEditorLocalisationManager>();
        EXPECT_TRUE(Pump([&] { return manager->IsLoaded(); }));
        files->WaitForCacheWork();
        return manager;
    }
    // Does not clear manager, so that pointer must not be used again until Start has set it.
    void Restart() {
        files = nullptr;
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        RestartPreferences();
        Engine::Resources::UnloadAll();
    }
    // The object stays inactive until _term is set. Added to an active object, the component could
    // come up before it had its term.
    Engine::Text* Item(const std::string& term) {
        auto* go = Engine::GameObject::Create("Item " + term);
        go->SetActive(false);
        auto* text = go->AddComponent<Engine::Text>();
        go->AddComponent<POEditorLocalisationItem>()->_term = term;
        go->SetActive(true);
        return text;
    }

    LoopbackServer server;
    // Each reply has a gap with a purpose: Coins is empty in Russian to force the default
    // language, and Extra exists only in Russian.
    std::map<std::string, std::string> replies = {
        {"en", Terms({{"Hello", "Hello"}, {"Coins", "{[count]} coins, {[count]}!"}})},
        {"ru", Terms({{"Hello", "Привет"}, {"Coins", ""}, {"Extra", "Ещё"}})},
        {"fr", Terms({{"Hello", "Bonjour"}})},
    };
    POEditorLocalisationManager* manager = nullptr;
};

// Covers two runs on the same data folder: the first downloads and fills the cache, the second has
// no token and must give the same texts from the cached replies.
TEST_F(POEditorLocalisationManagerTest, LoadsEveryListedLanguageAndCachesEachReplyOnItsOwn) {
    WriteConfig();
    Engine::PlayerPrefs::SetString(POEditorLocalisationManager::PREF_KEY, "ru");
    Start();
    EXPECT_EQ(manager->GetTranslation("Hello"), "Привет");
    EXPECT_EQ(manager->GetTranslation("Coins"), "{[count]} coins, {[count]}!") << "empty: the default language";
    EXPECT_EQ(manager->GetTranslation("Extra"), "Ещё") << "a term only one language has";
    EXPECT_FALSE(manager->GetTranslation("Builtin").has_value()) << "the downloaded term list replaced the asset's";
    EXPECT_FALSE(manager->GetTranslation("Nope").has_value());
    for (const char* code : {"en", "ru", "fr"}) {
        auto cached = Engine::File::Read(files->CachedAssetPath(POEditorLocalisationManager::TranslationsEntry(code)));
        ASSERT_TRUE(cached) << code;
        // The cache keeps the reply byte for byte, one entry for each language, not a merged
        // table. French is cached too, although the configuration does not offer it.
        EXPECT_EQ(*cached, replies[code]) << code;
    }

    // Next start without a network: each language takes its own cached reply.
    unsetenv(POEditorLocalisationManager::TOKEN_VARIABLE);
    // The stored code ru has to outlast the restart, because the second run expects Russian before
    // any language is chosen.
    Engine::PlayerPrefs::Save();
    Restart();
    WriteConfig();
    Start();
    EXPECT_EQ(manager->GetTranslation("Hello"), "Привет");
    manager->ChangeApplicationLanguage("en");
    EXPECT_EQ(manager->GetTranslation("Hello"), "Hello");
    EXPECT_EQ(logs.Count(LogType::Log, "POEditorLocalisationManager: web refresh is off: no access token in "
                                       "TAVRICK_POEDITOR_LEGACY_API_TOKEN or no https address"),
              1);
}

TEST_F(POEditorLocalisationManagerTest, WithoutAStoredCodeTheDeviceLanguageIsTakenOnlyWhenOffered) {
    struct Row {
        Engine::SystemLanguage device;
        std::string expected;
        std::string hello;
    };
    // The device language counts only if AvailableAppLanguages contains it. French shows the
    // difference: the service lists it and has texts for it, yet English is chosen.
    const std::vector<Row> rows = {
        {Engine::SystemLanguage::Russian, "ru", "Привет"},
        {Engine::SystemLanguage::French, "en", "Hello"},  // listed by the service, but not offered
        {Engine::SystemLanguage::Unknown, "en", "Hello"},
    };
    for (const auto& [device, expected, hello] : rows) {
        Restart();
        // Each run writes the code it chose to the preferences. Without this deletion the next row
        // would find a stored code and the device language would not be asked.
        Engine::PlayerPrefs::DeleteAll();
        WriteConfig();
        Engine::Application::SetSystemLanguage(device);
        Start();
        EXPECT_EQ(manager->Config()->AppLanguage, expected) << expected;
        EXPECT_EQ(Engine::PlayerPrefs::GetString(POEditorLocalisationManager::PREF_KEY), expected);
        EXPECT_EQ(manager->GetTranslation("Hello"), hello);
    }
    // The device language is set on the application and not on the fixture, so it is put back for
    // the tests that follow.
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::English);
}

TEST_F(POEditorLocalisationManagerTest, ItemsFollowTheLanguageAndTheirParameters) {
    WriteConfig();
    Start();
    Engine::Text* hello = Item("Hello");
    Engine::Text* coins = Item("Coins");
    Engine::Text* missing = Item("Nope");
    EXPECT_EQ(hello->text(), "Hello");
    EXPECT_EQ(missing->text(), "");
    auto* item = coins->gameObject()->GetComponent<POEditorLocalisationItem>();
    EXPECT_EQ(coins->text(), "{[count]} coins, {[count]}!") << "an unset parameter stays as written";
    // Setting a parameter refreshes the text at once and replaces every occurrence: "{[count]}
    // coins, {[count]}!" becomes "5 coins, 5!".
    item->SetParameter("count", 5);
    EXPECT_EQ(coins->text(), "5 coins, 5!");

    std::string seen;
    auto token = manager->OnLanguageChangedEvent().Subscribe(
        [&] { seen = Engine::PlayerPrefs::GetString(POEditorLocalisationManager::PREF_KEY); });
    manager->ChangeApplicationLanguage("ru");
    EXPECT_EQ(seen, "ru") << "the preference is written before the event";
    EXPECT_EQ(hello->text(), "Привет");
    // The Russian text for Coins is empty, so the English one is shown again, and the parameter
    // set earlier is applied to it once more.
    EXPECT_EQ(coins->text(), "5 coins, 5!");
}

// The same item component must also find a TextMesh on its object, both when it is enabled and on
// a change of language.
TEST_F(POEditorLocalisationManagerTest, ItemsOnMeshTextsShowTheirTerm) {
    WriteConfig();
    Start();
    auto* go = Engine::GameObject::Create("Mesh item");
    go->SetActive(false);
    auto* mesh = go->AddComponent<Engine::TextMesh>();
    go->AddComponent<POEditorLocalisationItem>()->_term = "Hello";
    go->SetActive(true);
    EXPECT_EQ(mesh->text, "Hello");
    manager->ChangeApplicationLanguage("ru");
    EXPECT_EQ(mesh->text, "Привет");
}

TEST_F(POEditorLocalisationManagerTest, ASlowOrBrokenServiceStillReportsLoadedInTime) {
    WriteConfig(R"(,"LoadTimeLimitSeconds":3)");
    // With the replies held back, only the time limit can end the loading. Start is not used here,
    // because it would wait for the manager to load and hide the moment at which that happens.
    server.Hold();
    files = Engine::GameObject::Create("FilesLoadService")->AddComponent<FilesLoadService>();
    StepUntil([&] { return files->IsLoaded(); }, 5);
    manager = Engine::GameObject::Create("POEditorLocalisationManager")->AddComponent<POEditorLocalisationManager>();
    // The two steps enclose the limit of 3 seconds: at 2.9 the manager must still be loading, at
    // 3.1 it must be done.
    StepSeconds(2.9);
    EXPECT_FALSE(manager->IsLoaded());
    StepSeconds(0.2);
    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "loading took longer than 3"));
    // No reply has come in, so the terms of the asset are still in use.
    EXPECT_EQ(manager->GetTranslation("Builtin"), "Built in");
    server.Release();

    Restart();
    WriteConfig();
    // The status is 200, so only the parsing of the body can turn this reply down.
    server.SetResponder([](const LoopbackServer::Received&, int) { return std::make_pair(200, std::string("<html>")); });
    Start();
    EXPECT_EQ(manager->GetTranslation("Builtin"), "Built in") << "malformed replies change nothing";
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "POEditorLocalisationManager: language list not read"));
}

TEST_F(POEditorLocalisationManagerTest, DropDownOffersListedLanguagesAndRemovesOnlyItsListener) {
    WriteConfig();
    Start();
    auto* go = Engine::GameObject::Create("Languages");
    go->SetActive(false);
    auto* dropdown = go->AddComponent<Engine::Dropdown>();
    int others = 0;
    // Stands for a listener that something else put on the dropdown. It is added before the
    // component, which must leave it alone when it removes its own.
    auto other = dropdown->onValueChanged.Subscribe([&](int) { ++others; });
    auto* component = go->AddComponent<Tavrick::LanguageDropdownComponent>();
    go->SetActive(true);
    ASSERT_EQ(dropdown->options.size(), 2u) << "English listed twice gives one option; French is not offered";
    EXPECT_EQ(dropdown->options[0].text, "English");
    EXPECT_EQ(dropdown->options[1].text, "Russian");

    Engine::Text* hello = Item("Hello");
    // The first call of the other listener; the Invoke further down is the second, hence the
    // expected count of 2.
    dropdown->SetValue(1);
    EXPECT_EQ(hello->text(), "Привет");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(POEditorLocalisationManager::PREF_KEY), "ru");

    go->SetActive(false);
    // Index 0 is English. With the component inactive its listener is removed, so the call must
    // not switch the language away from Russian.
    dropdown->onValueChanged.Invoke(0);
    EXPECT_EQ(others, 2) << "the scene's own listener stays";
    EXPECT_EQ(manager->Config()->AppLanguage, "ru") << "ours is gone";
    (void)component;
}

TEST_F(POEditorLocalisationManagerTest, ATouchOnTheLanguageListChoosesTheLanguage) {
    WriteConfig();
    Start();
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("Languages", canvas->transform());
    // The control is 60 high and centred at y 960, so its lower edge lies at 930, where the opened
    // list begins. The second tap is worked out from these numbers.
    static_cast<Engine::RectTransform*>(go->transform())->SetSizeDelta({300, 60});
    static_cast<Engine::RectTransform*>(go->transform())->SetPosition({540, 960, 0});
    go->SetActive(false);
    go->AddComponent<Engine::Image>();
    auto* dropdown = go->AddComponent<Engine::Dropdown>();
    go->AddComponent<Tavrick::LanguageDropdownComponent>();
    go->SetActive(true);
    Engine::Text* hello = Item("Hello");
    // Press and release fall in separate frames, so the input code sees the touch begin before it
    // ends.
    auto tap = [this](Engine::Vector2 at) {
        Engine::Input::Simulated().TouchDown(0, at);
        Step();
        Engine::Input::Simulated().TouchUp(0);
        Step();
    };
    tap({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    // From the centre, 30 down to the lower edge, 30 past the first item and 15 to the middle of
    // the second: y is 885. A change of the control's height or of the item height moves this
    // point.
    tap({540, 960 - 30 - 30 - 15});  // the second item, below the control
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(hello->text(), "Привет");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(POEditorLocalisationManager::PREF_KEY), "ru");
}

// The adapter passes lookups to the package's current language. A lookup that throws is logged and
// answered with the marked key, just like a term that does not exist.
TEST_F(POEditorLocalisationManagerTest, PackageAdapterAnswersFromThePackage) {
    using Package = ::Platform::LocalizationPackage;
    auto* adapter = Engine::GameObject::Create("I2")->AddComponent<LocalisationManagerI2>();
    StepFrames(2);
    EXPECT_TRUE(adapter->IsLoaded());
    int raised = 0;
    auto token = adapter->CurrentLanguageChanged().Subscribe([&] { ++raised; });
    Package::SetTerm("en", "Win", "You won {0} coins");
    Package::SetTerm("de", "Win", "Gewonnen");
    EXPECT_EQ(adapter->GetTranslation("Win", {3}), "You won 3 coins");
    // An empty list of values leaves the placeholder as written.
    EXPECT_EQ(adapter->GetTranslation("Win", {}), "You won {0} coins");
    EXPECT_EQ(adapter->GetTranslation("Lose"), "!Lose");
    Package::SetCurrentLanguage("de");
    EXPECT_EQ(adapter->GetTranslation("Win"), "Gewonnen");
    // Changing the language in the package itself does not raise the adapter's event, so
    // subscribers hear nothing of it.
    EXPECT_EQ(raised, 0);
    Package::FailNextLookup("table broken");
    EXPECT_EQ(adapter->GetTranslation("Win"), "!Win");
    EXPECT_TRUE(logs.Has(LogType::Error, "LocalisationManagerI2 GetTranslation Exception table broken"));
    Package::SetCurrentLanguage("en");
    EXPECT_EQ(adapter->GetTranslation("Win", {}), "You won {0} coins");
    // The code xx has no texts; the answer is the one for the current language, en.
    EXPECT_EQ(adapter->GetTranslationByLanguage("Win", "xx", {}), "You won {0} coins");
    EXPECT_FALSE(adapter->GetCurrentLanguage().has_value());
    EXPECT_TRUE(adapter->GetAllLanguages().empty());
}

TEST_F(POEditorLocalisationManagerTest, ProjectListUsesItsOwnTokenAndAlwaysLogs) {
    WriteConfig();
    Start();
    EXPECT_TRUE(Await(manager->GetProjectsIds()).has_value());
    // The project names and ids go to the log as errors, although the call has succeeded.
    EXPECT_TRUE(logs.Has(LogType::Error, "Game 77"));

    // The token is read at the time of the call, so removing it after start-up is enough to stop
    // the next request.
    unsetenv(POEditorLocalisationManager::TOKEN_VARIABLE);
    const size_t sent = server.Requests().size();
    EXPECT_FALSE(Await(manager->GetProjectsIds()).has_value());
    EXPECT_EQ(server.Requests().size(), sent) << "nothing is sent without a token";
}

}  // namespace
