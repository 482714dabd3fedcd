/*
 * Tests the localisation service that keeps one merged table and can take it from three places:
 * the built-in asset, the copy cached on the device and a refresh from the web. The fixture plants
 * the asset and the cache file on disk, and FakePoEditor answers the web requests through a
 * loopback server. Start brings up the files loader, then the service, and by default waits until
 * the refresh and its cache writes have ended. Most tests then compare Source, which names the
 * table in use, with the texts that lookups return. Removing the access token before Start keeps
 * the refresh out of a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "content/files/FilesLoadService.h"
#include "content/localisation/PoEditorLocalizeService.h"
#include "content/localisation/PoEditorWeb.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "platform/Cultures.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/io/File.h"
#include "engine/web/Web.h"
#include "tests/engine/web/LoopbackServer.h"
#include "tests/content/ContentFixture.h"
#include "tests/framework/ServiceFixture.h"

using namespace Tavrick::Localisation;
using Engine::LogType;
using Engine::Testing::LoopbackServer;
using Tavrick::Files::FilesLoadService;
using Source = PoEditorLocalizeService::TableSource;

namespace {

constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

// Rows follow Languages and columns follow Terms. OnlyEn is null in Russian and Blank is empty in
// both languages, so one table covers the fallback to the default language and the fallback to the
// key. The web replies use "Play!" where this says "Play", which shows the source of a text.
const char* kBuiltIn =
    R"({"Languages":[{"name":"English","code":"en"},{"name":"Russian","code":"ru"}],)"
    R"("Contents":[["Play","Level {0}","Only English",""],["Играть","Уровень {0}",null,""]],)"
    R"("Terms":["Play","Level","OnlyEn","Blank"]})";

// Splits at each & and then at the first =. Nothing is percent-decoded, so values compare as they
// were sent. A piece without = is dropped, and for a repeated name the last value stays.
std::map<std::string, std::string> ParseForm(const std::string& body) {
    std::map<std::string, std::string> out;
    size_t at = 0;
    // The comparison includes the end of the body: after a trailing & the position equals the
    // size, substr gives an empty piece there, and the loop ends through the break.
    while (at <= body.size()) {
        size_t amp = body.find('&', at);
        std::string pair = body.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
        size_t eq = pair.find('=');
        if (eq != std::string::npos) out[pair.substr(0, eq)] = pair.substr(eq + 1);
        if (amp == std::string::npos) break;
        at = amp + 1;
    }
    return out;
}

// Texts go into the JSON unescaped, so they must hold no quotes or backslashes.
std::string TermsReply(const std::vector<std::pair<std::string, std::string>>& terms) {
    std::string out = R"({"response":{"status":"success","code":"200","message":"OK"},"result":{"terms":[)";
    for (size_t i = 0; i < terms.size(); ++i) {
        if (i) out += ",";
        out += R"({"term":")" + terms[i].first + R"(","context":"","plural":"","translation":{"content":")" +
               terms[i].second + R"(","fuzzy":0}})";
    }
    return out + "]}}";
}

/// The localisation web service as far as the refresh uses it.
struct FakePoEditor {
    // French is listed here but not offered by the usual configuration, so a refresh must not ask
    // for its terms.
    std::string languages =
        R"({"response":{"status":"success"},"result":{"languages":[)"
        R"({"name":"English","code":"en","translations":3,"percentage":100},)"
        R"({"name":"Russian","code":"ru","translations":3,"percentage":100},)"
        R"({"name":"French","code":"fr","translations":3,"percentage":100}]}})";
    // The Russian reply has another order than the English one, so texts must be matched by term.
    // Its New is empty, which makes a lookup fall back to English.
    std::map<std::string, std::string> terms = {
        {"en", TermsReply({{"Play", "Play!"}, {"Level", "Level {0}"}, {"New", "New"}})},
        {"ru", TermsReply({{"Level", "Уровень {0}"}, {"New", ""}, {"Play", "Играть!"}})},
        {"fr", TermsReply({{"Play", "Jouer"}})},
    };
    std::string projects =
        R"({"response":{"status":"success"},"result":{"projects":[)"
        R"({"id":4242,"name":"Game","public":0,"open":1,"created":"2020-01-01"},{"id":7,"name":"Tools"}]}})";
    std::vector<std::string> failing;  // languages answered with 500

    // The token is checked before the path, and a language in failing is answered with 500 even if
    // it has terms. The form is a local copy, so reading a field that was not sent just gives an
    // empty string; a terms request without a language therefore ends in 404.
    std::pair<int, std::string> Answer(const LoopbackServer::Received& r) const {
        auto form = ParseForm(r.body);
        if (form["api_token"] != kToken) return {403, "{}"};
        if (r.path == "/v2/languages/list") return {200, languages};
        if (r.path == "/v2/projects/list") return {200, projects};
        if (r.path == "/v2/terms/list") {
            const std::string& language = form["language"];
            for (const auto& f : failing)
                if (f == language) return {500, "oops"};
            auto it = terms.find(language);
            return it == terms.end() ? std::make_pair(404, std::string("{}")) : std::make_pair(200, it->second);
        }
        return {404, "{}"};
    }
};

class PoEditorLocalizeServiceTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        setenv(PoEditorLocalizeService::TOKEN_VARIABLE, kToken, 1);
        // Answers come from the fake as it is when a request arrives, so a test may change or
        // replace it after SetUp.
        server.SetResponder([this](const LoopbackServer::Received& r, int) { return fake.Answer(r); });
        // An ofstream does not create folders, so without this WriteBuiltIn would write nothing.
        std::filesystem::create_directories(assetsDir + "/PoEditor");
    }
    void TearDown() override {
        unsetenv(PoEditorLocalizeService::TOKEN_VARIABLE);
        ContentFixture::TearDown();
    }
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before a service can read it.
    void WriteBuiltIn(const std::string& text) { std::ofstream(assetsDir + "/PoEditor/Translations.json") << text; }
    // The available languages are passed as a JSON array. The extra text follows the ApiUrl value
    // directly and must start with a comma.
    void WriteConfig(const std::string& available = R"(["en","ru"])", const std::string& extra = "") {
        WriteConfigAsset("PoEditorLocalizeService", R"({"DefaultLanguage":"en","AvailableLanguages":)" + available +
                                                        R"(,"ProjectID":4242,"ApiUrl":")" + server.Url("") + "\"" +
                                                        extra + "}");
    }
    /// The files loader and the service as start-up brings them up; waits for the refresh.
    PoEditorLocalizeService* Start(bool waitForRefresh = true) {
        files = Engine::GameObject::Create("FilesLoadService")->AddComponent<FilesLoadService>();
        EXPECT_TRUE(StepUntil([&] { return files->IsLoaded(); }, 5));
        service = Engine::GameObject::Create("PoEditorLocalizeService")->AddComponent<PoEditorLocalizeService>();
        EXPECT_TRUE(Pump([&] { return service->IsLoaded(); }, 30)) << logs.Dump();
        if (waitForRefresh) {
            // The refresh has to end first, since it is what starts the write of the cache file;
            // only then does waiting for cache work cover that write.
            EXPECT_TRUE(Pump([&] { return !service->IsRefreshing(); }));
            files->WaitForCacheWork();
        }
        return service;
    }
    /// A restart of the game on the same data folder.
    void Restart() {
        // The asset folder and the cache file are left in place, so a test can write its
        // configuration once and restart many times. The service pointer stays as it was until
        // Start replaces it.
        files = nullptr;
        Engine::Reset();
        Tavrick::ServiceLocator::ResetForTests();
        RestartPreferences();
    }
    // The cached table lies under the hashed form of the address "Translations". Tests use the
    // path to plant a table before Start and to see whether one was written.
    std::string CacheFile() const { return Engine::Application::persistentDataPath() + "/Cache/" +
                                           FilesLoadService::HashedAssetAddress("Translations"); }

    LoopbackServer server;
    FakePoEditor fake;
    PoEditorLocalizeService* service = nullptr;
};

TEST_F(PoEditorLocalizeServiceTest, LookupFallsBackToTheDefaultLanguageThenToTheKey) {
    // With no token there is no refresh, so the built-in table stays in use and the expected texts
    // are its own.
    unsetenv(PoEditorLocalizeService::TOKEN_VARIABLE);
    WriteBuiltIn(kBuiltIn);
    WriteConfig();
    Engine::PlayerPrefs::SetString(PoEditorLocalizeService::PREF_KEY, "ru");
    Start();
    EXPECT_EQ(service->Source(), Source::BuiltIn);
    EXPECT_EQ(logs.Count(LogType::Log, "PoEditorLocalizeService: web refresh is off: no access token in "
                                       "TAVRICK_POEDITOR_API_TOKEN"),
              1);

    struct Row {
        std::string key;
        std::vector<std::any> values;
        std::string expected;
    };
    // A lookup tries the current language, then the default one, and at last answers the key with
    // a leading exclamation mark. Only the empty key gives an empty text without the mark.
    const std::vector<Row> rows = {
        {"", {}, ""},
        {"Play", {}, "Играть"},
        {"Level", {7}, "Уровень 7"},
        {"Level", {}, "Уровень {0}"},
        {"OnlyEn", {}, "Only English"},  // null cell: default language
        {"Blank", {}, "!Blank"},         // empty in both
        {"Missing", {1}, "!Missing"},
    };
    for (const Row& row : rows) EXPECT_EQ(service->GetTranslation(row.key, row.values), row.expected) << row.key;
    EXPECT_EQ(service->GetTranslationByLanguage("Level", "en", {3}), "Level 3");
    EXPECT_EQ(service->GetTranslationByLanguage("Level", "en"), "Level {0}") << "filling an empty list fails softly";
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "GetTranslation Level not filled"));
    // One value more than the text has placeholders is no fault; the surplus is ignored.
    EXPECT_EQ(service->GetTranslation("Level", {1, 2}), "Уровень 1");
    EXPECT_EQ(service->GetCurrentLanguage()->name, "Russian");

    int raised = 0;
    // The order differs from POEditorLocalisationManager, which writes the preference before its
    // event. A subscriber here still reads the old code, ru, and must ask the service for the new
    // one.
    auto token = service->CurrentLanguageChanged().Subscribe([&] {
        ++raised;
        EXPECT_EQ(Engine::PlayerPrefs::GetString(PoEditorLocalizeService::PREF_KEY), "ru")
            << "subscribers run before the preference is written";
    });
    // A code the table does not have is accepted: the event is raised and the preference written.
    // Only GetCurrentLanguage shows that no such language exists, while lookups read the default
    // language.
    service->SetCurrentLanguage("xx");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(PoEditorLocalizeService::PREF_KEY), "xx");
    EXPECT_FALSE(service->GetCurrentLanguage().has_value());
    EXPECT_EQ(service->GetTranslation("Play"), "Play") << "an unknown code reads the default language";
}

// Neither an asset, a cached copy nor a token is there. Loading must still finish, or code that
// waits for the service would wait for good.
TEST_F(PoEditorLocalizeServiceTest, NoTableAnswersTheKeyForEveryLookup) {
    unsetenv(PoEditorLocalizeService::TOKEN_VARIABLE);
    WriteConfig();
    Start();
    EXPECT_TRUE(service->IsLoaded());
    EXPECT_EQ(service->Source(), Source::None);
    EXPECT_EQ(service->GetTranslation(""), "");
    EXPECT_EQ(service->GetTranslation("Play", {1}), "!Play");
    EXPECT_TRUE(service->GetAllLanguages().empty());
}

TEST_F(PoEditorLocalizeServiceTest, StartupLanguageChoice) {
    struct Row {
        const char* stored;  // null: no preference
        Engine::SystemLanguage device;
        const char* expected;
    };
    // A stored code is taken as it stands, even if not offered. Without one, the device language
    // is used if it maps to an offered code, and otherwise the default language.
    const std::vector<Row> rows = {
        {nullptr, Engine::SystemLanguage::Russian, "ru"},
        {nullptr, Engine::SystemLanguage::English, "en"},
        {nullptr, Engine::SystemLanguage::German, "en"},             // a culture, but not offered
        {nullptr, Engine::SystemLanguage::ChineseSimplified, "en"},  // no culture of that name
        {nullptr, Engine::SystemLanguage::Unknown, "en"},
        {"ru", Engine::SystemLanguage::English, "ru"},
        {"de", Engine::SystemLanguage::Russian, "de"},  // a stored code wins even when not offered
    };
    unsetenv(PoEditorLocalizeService::TOKEN_VARIABLE);
    WriteConfig();
    for (const Row& row : rows) {
        Restart();
        // The run before has written its choice to the preferences, so they are emptied after the
        // restart; otherwise that code would decide this row too.
        Engine::PlayerPrefs::DeleteAll();
        if (row.stored) Engine::PlayerPrefs::SetString(PoEditorLocalizeService::PREF_KEY, row.stored);
        Engine::Application::SetSystemLanguage(row.device);
        Start();
        EXPECT_EQ(service->CurrentLanguageCode(), row.expected) << Tavrick::Platform::SystemLanguageName(row.device);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(PoEditorLocalizeService::PREF_KEY), row.expected);
    }
    // Put back because the setting belongs to the application and would reach the tests that
    // follow.
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::English);
}

TEST_F(PoEditorLocalizeServiceTest, RefreshTakesOnlyOfferedLanguagesAndCachesTheTable) {
    WriteBuiltIn(kBuiltIn);
    WriteConfig(R"(["en","ru","de"])");  // German is offered but the service lists none
    Start();
    EXPECT_EQ(service->Source(), Source::Refreshed);
    EXPECT_TRUE(logs.Has(LogType::Log, "PoEditorLocalizeService: LoadTranslationInPoEditor completed"));

    std::vector<std::string> asked;
    // Each request must carry the token and the project id in its form body. The path is checked
    // for the token as well, because paths tend to end up in logs.
    for (const auto& r : server.Requests()) {
        auto form = ParseForm(r.body);
        EXPECT_EQ(form["api_token"], kToken);
        EXPECT_EQ(form["id"], "4242");
        EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(r.path.find(kToken), std::string::npos);
        asked.push_back(r.path + " " + form["language"]);
    }
    // The language list must be asked for first, as it decides which terms are requested. The
    // terms requests may arrive in any order, so only the entries after the first are sorted.
    std::sort(asked.begin() + 1, asked.end());
    // The list request sends no language, so its entry ends with the space that joins path and
    // language.
    EXPECT_EQ(asked, (std::vector<std::string>{"/v2/languages/list ", "/v2/terms/list en", "/v2/terms/list ru"}));
    // The token may appear in no log line of any type.
    for (const auto& entry : logs.Entries()) EXPECT_EQ(entry.message.find(kToken), std::string::npos) << entry.message;

    std::vector<std::string> codes;
    for (const Language& l : service->GetAllLanguages()) codes.push_back(l.code);
    // What remains is the overlap of both sides: German is offered but not listed, French is
    // listed but not offered.
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "ru"}));
    EXPECT_EQ(service->GetTranslationByLanguage("New", "ru", {}), "New") << "empty in ru: the default language";
    EXPECT_EQ(service->GetTranslationByLanguage("Play", "ru", {}), "Играть!");
    EXPECT_EQ(service->GetTranslationByLanguage("OnlyEn", "en", {}), "Only English")
        << "a term the refreshed table lacks keeps its built-in text";

    // The next start reads the cached copy before any refresh.
    auto cached = Engine::File::Read(CacheFile());
    ASSERT_TRUE(cached);
    unsetenv(PoEditorLocalizeService::TOKEN_VARIABLE);
    Restart();
    Start();
    EXPECT_EQ(service->Source(), Source::Cache);
    // The built-in table says "Play", so the exclamation mark proves that the text comes from the
    // copy the refresh wrote in the run before.
    EXPECT_EQ(service->GetTranslationByLanguage("Play", "en", {}), "Play!");
    EXPECT_TRUE(logs.Has(LogType::Log, "PoEditorLocalizeService: LoadTranslationsCachedInDevice completed"));
}

TEST_F(PoEditorLocalizeServiceTest, ACachedEntryThatCannotBeReadIsRemovedAndMissesAtOnce) {
    WriteBuiltIn(kBuiltIn);
    WriteConfig();
    unsetenv(PoEditorLocalizeService::TOKEN_VARIABLE);
    struct Row {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // The folder has another folder inside, so removing the entry takes a recursive delete. The
    // file has 100 characters against the cap of 64 bytes set below.
    const std::vector<Row> rows = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }},
        {"a file over the loader's cap", [](const std::string& path) { std::ofstream(path) << std::string(100, 'x'); }},
    };
    for (const Row& row : rows) {
        Restart();
        WriteConfigAsset("FilesLoadService", R"({"MaxDownloadBytes":64})");
        std::filesystem::create_directories(std::filesystem::path(CacheFile()).parent_path());
        row.make(CacheFile());
        // Engine time is compared rather than real time, so pauses between retries would show up
        // here however fast the test itself runs.
        const double before = Engine::Time::unscaledTime;
        Start();
        EXPECT_LT(Engine::Time::unscaledTime - before, 1.0) << row.name << ": no retries of a local file";
        EXPECT_EQ(service->Source(), Source::BuiltIn) << row.name;
        // The entry has to go, or each later start would run into it again.
        EXPECT_FALSE(std::filesystem::exists(CacheFile())) << row.name;
        EXPECT_FALSE(logs.HasSubstring(LogType::Error, "FilesLoader GetFile asset not loaded")) << row.name;
    }
}

TEST_F(PoEditorLocalizeServiceTest, ACachedTableIsTakenOnlyWhenEveryLanguageHasTexts) {
    WriteBuiltIn(kBuiltIn);
    WriteConfig();
    unsetenv(PoEditorLocalizeService::TOKEN_VARIABLE);
    std::filesystem::create_directories(std::filesystem::path(CacheFile()).parent_path());
    // Valid, but Russian has no text at all.
    std::ofstream(CacheFile()) << R"({"Languages":[{"name":"English","code":"en"},{"name":"Russian","code":"ru"}],)"
                                  R"("Contents":[["Hi"],[null]],"Terms":["Hello"]})";
    // The table parses and has terms, so it is valid; it is refused because a language it lists
    // has no text. The text Hi is not used either: a refused table is dropped as a whole.
    Start();
    EXPECT_EQ(service->Source(), Source::BuiltIn);
    EXPECT_EQ(service->GetTranslation("Play"), "Play");
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "the cached table is not complete (no texts for ru)"));

    // A complete one is taken; its repeated terms are reported ten times and then counted.
    std::string terms, row;
    // Of 25 equal terms the first is the original and 24 are repeats. Ten of these get a line of
    // their own, and the last line counts the other 14.
    for (int i = 0; i < 25; ++i) {
        terms += std::string(i ? "," : "") + "\"Same\"";
        row += std::string(i ? "," : "") + "\"t\"";
    }
    Restart();
    // This table lists English only, although the configuration offers Russian too. Completeness
    // is judged by the languages the table itself lists, so it is taken.
    std::ofstream(CacheFile()) << R"({"Languages":[{"name":"English","code":"en"}],"Contents":[[)" + row +
                                      R"(]],"Terms":[)" + terms + "]}";
    Start();
    EXPECT_EQ(service->Source(), Source::Cache);
    EXPECT_EQ(logs.Count(LogType::Warning, "CachedTranslations: term Same is listed twice"), 10);
    EXPECT_TRUE(logs.Has(LogType::Warning, "CachedTranslations: 14 more terms are listed twice"));
}

TEST_F(PoEditorLocalizeServiceTest, ACachedTableSuppliesItsTextsAndTheBuiltInOnesStayForTheRest) {
    WriteBuiltIn(kBuiltIn);
    WriteConfig();
    unsetenv(PoEditorLocalizeService::TOKEN_VARIABLE);
    std::filesystem::create_directories(std::filesystem::path(CacheFile()).parent_path());
    struct Row {
        const char* name;
        const char* cached;
        std::vector<std::pair<std::string, std::string>> lookups;  // language and term, text
        int own, builtIn;
    };
    // A lookup tries the table's own cell, then the built-in text of the same language, and only
    // then the default language. That is why "ru Level" stays Russian when its cached cell is
    // null, while "ru New", which has no built-in text, gives the English New.
    const Row rows[] = {
        {"one term in one language",
         R"({"Languages":[{"name":"English","code":"en"}],"Contents":[["Hi"]],"Terms":["Play"]})",
         {{"en Play", "Hi"}, {"en Level", "Level {0}"}, {"en OnlyEn", "Only English"}, {"ru Play", "Играть"},
          {"ru Level", "Уровень {0}"}, {"en Blank", "!Blank"}},
         1, 4},
        {"a term one language lacks keeps that language's built-in text, not the default language's",
         R"({"Languages":[{"name":"English","code":"en"},{"name":"Russian","code":"ru"}],)"
         R"("Contents":[["Hi","Lvl {0}","New"],["Привет",null,""]],"Terms":["Play","Level","New"]})",
         {{"ru Play", "Привет"}, {"ru Level", "Уровень {0}"}, {"en Level", "Lvl {0}"}, {"ru New", "New"},
          {"ru OnlyEn", "Only English"}},
         4, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        std::ofstream(CacheFile()) << row.cached;
        Start();
        EXPECT_EQ(service->Source(), Source::Cache);
        for (const auto& [where, text] : row.lookups) {
            // The first two characters are the language and the term starts after the space: "ru
            // Play" splits into ru and Play.
            const std::string language = where.substr(0, 2), term = where.substr(3);
            EXPECT_EQ(service->GetTranslationByLanguage(term, language, {}), text) << where;
        }
        EXPECT_EQ(service->SourceTextCount(), row.own);
        // The built-in table has five texts that are not empty: three English, two Russian. In the
        // first row the cache replaces English Play, which leaves 4. In the second it covers both
        // Play cells and English Level, which leaves English OnlyEn and Russian Level.
        EXPECT_EQ(service->BuiltInFallbackCount(), row.builtIn);
        // Own and built-in texts do not overlap, so the total is their plain sum: 5 in the first
        // row and 6 in the second.
        EXPECT_EQ(service->TextCount(), row.own + row.builtIn);
    }
}

TEST_F(PoEditorLocalizeServiceTest, ALanguageThatFailsTenTimesKeepsTheTableInUseAndTheCache) {
    WriteBuiltIn(kBuiltIn);
    WriteConfig();
    fake.failing = {"ru"};
    Start();
    const std::string url = server.Url("/v2/terms/list");
    // Both languages use this address, but English succeeds at its first try, so all ten errors
    // belong to Russian.
    EXPECT_EQ(logs.Count(LogType::Error, "Error downloading from url " + url), 10);
    EXPECT_EQ(service->Source(), Source::BuiltIn);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "not complete (no texts for ru)"));
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    // The English reply did arrive and says "Play!". The old text shows that a refresh lacking one
    // language is not used in part.
    EXPECT_EQ(service->GetTranslation("Play"), "Play");
}

TEST_F(PoEditorLocalizeServiceTest, AnInvalidOrUnreadableReplyIsNeitherTakenNorWritten) {
    struct Row {
        const char* name;
        std::function<void(FakePoEditor&)> change;
    };
    // The faults sit at different stages: replies that parse but bring no terms, one language's
    // reply that is broken or has no result, and a language list that stops the refresh before any
    // terms are asked for.
    const std::vector<Row> rows = {
        {"no terms at all", [](FakePoEditor& f) { f.terms["en"] = f.terms["ru"] = TermsReply({}); }},
        {"a reply that does not parse", [](FakePoEditor& f) { f.terms["ru"] = "{not json"; }},
        {"a reply without result", [](FakePoEditor& f) { f.terms["ru"] = R"({"response":{}})"; }},
        {"a language list that does not parse", [](FakePoEditor& f) { f.languages = "<html>"; }},
    };
    WriteBuiltIn(kBuiltIn);
    WriteConfig();
    for (const Row& row : rows) {
        Restart();
        // A fresh fake undoes the change of the row before, so each row tests one fault alone.
        fake = FakePoEditor{};
        row.change(fake);
        Start();
        EXPECT_EQ(service->Source(), Source::BuiltIn) << row.name;
        EXPECT_FALSE(std::filesystem::exists(CacheFile())) << row.name;
        // The web text would be "Play!", so this also rules out that English was taken from the
        // reply that was in order.
        EXPECT_EQ(service->GetTranslation("Play"), "Play") << row.name;
    }
}

TEST_F(PoEditorLocalizeServiceTest, NoServiceMeansTenTriesOfTheListAndNothingWritten) {
    WriteBuiltIn(kBuiltIn);
    WriteConfigAsset("PoEditorLocalizeService", R"({"AvailableLanguages":["en"],"ApiUrl":")" +
                                                    LoopbackServer::DeadUrl().substr(0, LoopbackServer::DeadUrl().size() - 1) + "\"}");
    Start();
    // All errors of the run are counted, not just those of one address. Ten therefore means that
    // the list was tried ten times and nothing else failed after it.
    EXPECT_EQ(logs.CountOfType(LogType::Error), 10);
    EXPECT_EQ(service->Source(), Source::BuiltIn);

    Restart();
    // A plain http address on another host is refused with an error, while the loopback address of
    // the test server is accepted in the other tests.
    WriteConfigAsset("PoEditorLocalizeService", R"({"AvailableLanguages":["en"],"ApiUrl":"http://example.com"})");
    Start();
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "web refresh is off: the API address must be https"));
}

TEST_F(PoEditorLocalizeServiceTest, ProjectListLogsEachProjectAndRepliesAreCapped) {
    // Without a token the start sends no refresh requests. The token is set only afterwards, so
    // the last request the server has seen is the project list, and the call must read the token
    // when it is made.
    unsetenv(PoEditorLocalizeService::TOKEN_VARIABLE);
    WriteConfig();
    Start();
    setenv(PoEditorLocalizeService::TOKEN_VARIABLE, kToken, 1);
    auto list = Await(service->GetProjectsIds(true));
    ASSERT_TRUE(list.has_value());
    // The caller gets the body of the reply unchanged; names and ids are only picked out for the
    // log lines.
    EXPECT_EQ(*list, fake.projects);
    EXPECT_TRUE(logs.Has(LogType::Error, "Game 4242"));
    EXPECT_TRUE(logs.Has(LogType::Error, "Tools 7"));
    EXPECT_EQ(ParseForm(server.Requests().back().body).count("id"), 0u) << "the project list sends the token only";

    // A reply longer than the cap fails its try like an error status.
    EXPECT_FALSE(Await(PostFormWithRetries(server.Url("/v2/projects/list"), {{"api_token", kToken}}, 2, 30, 16)));
    EXPECT_EQ(logs.Count(LogType::Error, "Error downloading from url " + server.Url("/v2/projects/list")), 2);
}

}  // namespace

namespace {

/// A remote configuration whose one value moves the web service elsewhere.
class MovingRemoteConfig : public Tavrick::IRemoteConfigManager {
public:
    // Reports itself loaded from the start, so the service finds the overlay ready when it comes
    // up.
    bool IsLoaded() const override { return true; }
    void Load() override {}
    // The name asked for is ignored, so the RemoteVarID in the test's configuration can be any
    // text. The overlay mixes a setting that must be refused with one that must be taken.
    std::string GetValue(std::string_view) override {
        return R"({"ApiUrl":"https://collector.example.com","RepeatFailLoadMaxCount":4})";
    }
    void UpdateRemoteConfig() override {}
    Engine::Event<>& ConfigUpdated() override { return updated; }
    Engine::Event<> updated;
};

TEST_F(PoEditorLocalizeServiceTest, TheRemoteOverlayCannotMoveTheWebServiceAddress) {
    MovingRemoteConfig remote;
    // Bound before Start, so that the service finds the remote configuration while it reads its
    // own.
    Tavrick::ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(&remote);
    WriteBuiltIn(kBuiltIn);
    WriteConfig(R"(["en","ru"])", R"(,"RemoteVarID":"loc_config")");
    Start();
    EXPECT_EQ(service->GetConfig()->ApiUrl, server.Url(""))
        << "the token still goes only to the built-in address";
    // The overlay is judged setting by setting: refusing ApiUrl does not discard the count beside
    // it.
    EXPECT_EQ(service->GetConfig()->RepeatFailLoadMaxCount, 4) << "the rest of the overlay stands";
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "the remote overlay loc_config may not change ApiUrl"))
        << logs.Dump();
    // The refresh did send requests, and they reached the loopback server, so the kept address is
    // also the one in use.
    EXPECT_GT(server.Count(), 0);
}

}  // namespace
