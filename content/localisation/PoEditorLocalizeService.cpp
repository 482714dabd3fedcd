/*
 * Serves texts from one translation table that is filled in up to three steps: the table in the
 * build, the copy cached on the device, and a web download that runs after loading is reported
 * done. Each step hands its table to Take, which fills the gaps of the later ones from the
 * built-in one and makes the result current. Lookups read that table in the asked language, then
 * in the default one, and return the key marked with "!" when neither has a text. The language
 * code is kept in PlayerPrefs, and an event is raised each time it is set.
 */
#include "content/localisation/PoEditorLocalizeService.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "content/files/UrlPolicy.h"
#include "content/localisation/AddressOverlay.h"
#include "content/localisation/CompositeFormat.h"
#include "content/localisation/PoEditorRecords.h"
#include "content/localisation/PoEditorWeb.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/contracts/IFilesLoader.h"
#include "framework/services/ServiceLocator.h"
#include "platform/Cultures.h"

namespace Tavrick::Localisation {

TAVRICK_ASSET_RECORD_JSON(PoEditorLocalizeServiceConfig)

namespace {

constexpr const char* kLog = "PoEditorLocalizeService: ";

// {"fr", "de"} gives "fr, de". No codes give an empty string, which the completeness checks read
// as nothing missing.
std::string Joined(const std::vector<std::string>& codes) {
    std::string out;
    for (const std::string& code : codes) out += (out.empty() ? "" : ", ") + code;
    return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const char* TableSourceName(PoEditorLocalizeService::TableSource source) {
    switch (source) {
        case PoEditorLocalizeService::TableSource::None: return "none";
        case PoEditorLocalizeService::TableSource::BuiltIn: return "built in";
        case PoEditorLocalizeService::TableSource::Cache: return "cache";
        case PoEditorLocalizeService::TableSource::Refreshed: return "refreshed";
    }
    return "none";
}

std::string PoEditorLocalizeService::BuiltInPath() {
    return std::string(RESOURCES_FOLDER) + "/" + TRANSLATIONS_NAME;
}

std::string PoEditorLocalizeService::ApiToken() {
    const char* token = std::getenv(TOKEN_VARIABLE);
    return token ? std::string(token) : std::string();
}

// ---- loading ----------------------------------------------------------------------------

void PoEditorLocalizeService::Load() {
    Engine::Debug::Log(gameObject()->name + " Load", this);
    if (!StartCoroutine(LoadRoutine(), "Load")) {
        // An inactive service cannot run its loading; it still must not hold start-up.
        LoadServiceConfig();
        ChooseStartupLanguage();
        ServiceLoadingComplete();
    }
}

Engine::Task<void> PoEditorLocalizeService::LoadRoutine() {
    // The configuration comes first because choosing the language reads it. The built-in table
    // must be taken before the cached one, since Take fills the gaps of later tables from it.
    LoadServiceConfig();
    ChooseStartupLanguage();
    if (auto builtIn = co_await LoadTranslationsCachedInBuild(); builtIn && builtIn->IsValid())
        Take(std::move(*builtIn), TableSource::BuiltIn);
    if (auto cached = co_await LoadTranslationsCachedInDevice(); cached && cached->IsValid())
        Take(std::move(*cached), TableSource::Cache);
    // Start-up waits only for the local reads; the web refresh starts after this and cannot delay
    // it.
    ServiceLoadingComplete();
    StartCoroutine(RefreshRoutine(), "LoadTranslationInPoEditor");
}

Engine::Task<void> PoEditorLocalizeService::RefreshRoutine() {
    refreshing_ = true;
    auto fresh = co_await LoadTranslationInPoEditor();
    // Taken without an event: texts on screen change when they are next set.
    if (fresh && fresh->IsValid()) Take(std::move(*fresh), TableSource::Refreshed);
    refreshing_ = false;
}

// The built-in table is kept apart as builtIn_, and a later table is laid over that, not over the
// one in use: a refreshed table therefore drops what only the cached one held. Without a built-in
// table the new one is used as it is, with no fallbacks counted.
void PoEditorLocalizeService::Take(CachedTranslations table, TableSource source) {
    table.Restore();
    sourceTexts_ = table.TextCount();
    builtInFallbacks_ = 0;
    // A cached or downloaded table may hold only some of the terms, or of the languages: what it
    // has no text for keeps the built-in text, term by term and language by language, rather
    // than showing the key.
    if (source == TableSource::BuiltIn) builtIn_ = table;
    else if (builtIn_) table = table.Over(*builtIn_, &sourceTexts_, &builtInFallbacks_);
    _translations = std::move(table);
    source_ = source;
}

// The code is set before the event, so handlers that ask for the current language or a text get
// the new one. Setting the same code raises the event again, and saving the choice is left to the
// callers.
void PoEditorLocalizeService::SetCurrentLanguageCode(std::string code) {
    _currentLanguageCode = std::move(code);
    currentLanguageChanged_.Invoke();
}

void PoEditorLocalizeService::ChooseStartupLanguage() {
    if (Engine::PlayerPrefs::HasKey(PREF_KEY)) {
        SetCurrentLanguageCode(Engine::PlayerPrefs::GetString(PREF_KEY));
        return;
    }
    const PoEditorLocalizeServiceConfig* config = Config();
    // The default goes in first, and the device's language replaces it if it is available. With
    // default en and an available device language fr, the event is raised twice and fr is saved;
    // later starts then take the branch above.
    SetCurrentLanguageCode(config->DefaultLanguage);
    if (auto device = Platform::DeviceLanguageAmong(config->AvailableLanguages)) SetCurrentLanguageCode(*device);
    Engine::PlayerPrefs::SetString(PREF_KEY, _currentLanguageCode);
}

Engine::Task<std::optional<CachedTranslations>> PoEditorLocalizeService::LoadTranslationsCachedInBuild() {
    auto* asset = Engine::Resources::TryLoad<Engine::TextAsset>(BuiltInPath());
    if (!asset) co_return std::nullopt;
    std::string error;
    auto table = CachedTranslations::FromStoredJson(asset->text, &error);
    if (!table) {
        Engine::Debug::LogError(std::string(kLog) + "LoadTranslationsCachedInBuild: the built-in table is not valid: " +
                                    error,
                                this);
        co_return std::nullopt;
    }
    Engine::Debug::Log(std::string(kLog) + "LoadTranslationsCachedInBuild completed", this);
    co_return table;
}

Engine::Task<std::optional<CachedTranslations>> PoEditorLocalizeService::LoadTranslationsCachedInDevice() {
    auto read = ReadCachedEntry(ServiceLocator::Get<IFilesLoader>(), TRANSLATIONS_NAME, CACHE_GROUP);
    std::optional<std::string> text = co_await read;
    if (!text) co_return std::nullopt;
    std::string error;
    auto table = CachedTranslations::FromStoredJson(*text, &error);
    if (!table) {
        Engine::Debug::LogError(std::string(kLog) + "LoadTranslationsCachedInDevice: the cached table is not valid: " +
                                    error,
                                this);
        co_return std::nullopt;
    }
    // The same test a refreshed table passes: a cached copy never replaces a fuller table.
    const std::string missing = Joined(table->LanguagesWithoutTexts());
    if (!table->IsValid() || !missing.empty()) {
        Engine::Debug::LogWarning(std::string(kLog) + "LoadTranslationsCachedInDevice: the cached table is not complete" +
                                      (missing.empty() ? std::string() : " (no texts for " + missing + ")") +
                                      "; it is not taken",
                                  this);
        co_return std::nullopt;
    }
    Engine::Debug::Log(std::string(kLog) + "LoadTranslationsCachedInDevice completed", this);
    co_return table;
}

// ---- web refresh ------------------------------------------------------------------------

std::optional<std::string> PoEditorLocalizeService::RefreshAddress() const {
    const PoEditorLocalizeServiceConfig* config = Config();
    if (ApiToken().empty()) {
        refreshOff_ = "no access token";
        Engine::Debug::Log(std::string(kLog) + "web refresh is off: no access token in " + TOKEN_VARIABLE, this);
        return std::nullopt;
    }
    // Each request form carries the token, so the address must be https or a loopback host before
    // anything is sent. It is logged through RedactCredentials, because a URL can hold a user name
    // and password.
    if (!Files::IsSecureOrLoopback(config->ApiUrl)) {
        refreshOff_ = "the API address is not https";
        Engine::Debug::LogError(std::string(kLog) + "web refresh is off: the API address must be https: \"" +
                                    Files::RedactCredentials(config->ApiUrl) + "\"",
                                this);
        return std::nullopt;
    }
    return config->ApiUrl;
}

Engine::Task<std::optional<std::string>> PoEditorLocalizeService::DownloadFromApi(std::string url, Form form,
                                                                                  int tries) {
    return PostFormWithRetries(std::move(url), std::move(form), tries, REQUEST_TIMEOUT);
}

Engine::Task<std::optional<std::vector<Language>>> PoEditorLocalizeService::GetAvailableLanguages(std::string url,
                                                                                                 Form form) {
    auto body = co_await DownloadFromApi(url, std::move(form));
    if (!body) co_return std::nullopt;
    std::string error;
    auto list = ParseLanguageList(*body, &error);
    if (!list) {
        Engine::Debug::LogError(std::string(kLog) + "language list not read: " + error, this);
        co_return std::nullopt;
    }
    std::vector<Language> languages;
    for (const LanguageData& data : *list) languages.push_back(Language{data.name, data.code});
    co_return languages;
}

Engine::Task<void> PoEditorLocalizeService::GetLocalisation(std::string url, std::string key, Form form,
                                                            std::shared_ptr<CachedTranslations> translations) {
    auto body = co_await DownloadFromApi(url, std::move(form));
    // A failure just returns, and the language stays without texts in the shared table, where the
    // completeness check finds it. From here on no member is used, so a reply arriving after the
    // service is gone touches only the table, which the shared pointer keeps alive.
    if (!body) co_return;
    std::string error;
    int skipped = 0;
    auto terms = ParseTermsList(*body, &error, &skipped);
    if (!terms) {
        Engine::Debug::LogError(std::string(kLog) + "terms of " + key + " not read: " + error);
        co_return;
    }
    if (skipped > 0)
        Engine::Debug::LogWarning(std::string(kLog) + "terms of " + key + ": " + std::to_string(skipped) +
                                  " entries without a text were skipped");
    translations->AddLanguage(key, *terms);
}

Engine::Task<std::optional<CachedTranslations>> PoEditorLocalizeService::LoadTranslationInPoEditor() {
    auto address = RefreshAddress();
    if (!address) co_return std::nullopt;
    const PoEditorLocalizeServiceConfig* config = Config();
    // Token, id, languages and address are copied before the first wait, so the whole refresh uses
    // one set of values even if the configuration changes meanwhile.
    const std::string token = ApiToken();
    const std::string projectId = std::to_string(config->ProjectID);
    const std::vector<std::string> available = config->AvailableLanguages;
    const std::string base = *address;
    Engine::Ref<PoEditorLocalizeService> self(this);

    Form listForm;
    listForm.emplace_back("api_token", token);
    listForm.emplace_back("id", projectId);
    auto listed = co_await GetAvailableLanguages(base + LANGUAGES_PATH, std::move(listForm));
    if (!listed || !self) co_return std::nullopt;
    // Languages the app does not offer are not requested. If AvailableLanguages is {en, fr, de}
    // and the web lists en, es and fr, kept is en and fr, in the web's order, with one request
    // each.
    std::vector<Language> kept;
    for (const Language& language : *listed)
        if (Contains(available, language.code)) kept.push_back(language);
    auto table = std::make_shared<CachedTranslations>(kept);

    std::vector<Engine::Task<void>> requests;
    for (const Language& language : kept) {
        Form form;
        form.emplace_back("api_token", token);
        form.emplace_back("id", projectId);
        form.emplace_back("language", language.code);
        requests.push_back(GetLocalisation(base + TERMS_PATH, language.code, std::move(form), table));
    }
    co_await Engine::WhenAll(std::move(requests));
    if (!self) co_return std::nullopt;

    // Only a table with every offered language replaces the one in use and its cached copy.
    const std::string missing = Joined(table->LanguagesWithoutTexts());
    if (!table->IsValid() || !missing.empty()) {
        Engine::Debug::LogWarning(std::string(kLog) + "LoadTranslationInPoEditor: the downloaded table is not complete" +
                                      (missing.empty() ? std::string() : " (no texts for " + missing + ")") +
                                      "; the table in use stays",
                                  this);
        co_return std::nullopt;
    }
    // This is the downloaded table alone, before Take fills its gaps. Built-in texts are therefore
    // not frozen into the cache, and at the next start the gaps are filled from the table of the
    // build then running. The name and group are the ones LoadTranslationsCachedInDevice reads.
    const std::string stored = table->ToStoredJson();
    if (IFilesLoader* files = ServiceLocator::Get<IFilesLoader>())
        files->WriteToCache(TRANSLATIONS_NAME, CACHE_GROUP, IFilesLoader::Bytes(stored.begin(), stored.end()));
    Engine::Debug::Log(std::string(kLog) + "LoadTranslationInPoEditor completed", this);
    // The requests are done with the table, so its content is moved out; *table is not a local
    // variable, and without the move it would be copied.
    co_return std::move(*table);
}

// ---- lookups ----------------------------------------------------------------------------

std::string PoEditorLocalizeService::Lookup(const std::string& key, const std::string& code,
                                            const std::vector<std::any>& values, bool fill) {
    if (key.empty()) return {};
    const std::string* text = _translations ? _translations->Find(code, key) : nullptr;
    // The default language is tried only when the asked one gives no text. Before any table is
    // taken both attempts are skipped, and "menu.play" gives "!menu.play", which makes the gap
    // visible.
    if (!text && _translations && Config()) text = _translations->Find(Config()->DefaultLanguage, key);
    if (!text) return "!" + key;
    if (!fill) return *text;
    std::string error;
    // If the values cannot be filled in, the reason is logged and the raw text is returned with
    // its placeholders, so a bad placeholder does not cost the whole text.
    if (auto filled = FormatComposite(*text, values, &error)) return *filled;
    Engine::Debug::LogWarning(std::string(kLog) + "GetTranslation " + key + " not filled: " + error, this);
    return *text;
}

std::string PoEditorLocalizeService::GetTranslation(const std::string& key,
                                                    const std::vector<std::any>& valuesForInsert) {
    // Without values the text is returned unformatted, so its braces stay as written.
    // GetTranslationByLanguage asks for formatting even with an empty list.
    return Lookup(key, _currentLanguageCode, valuesForInsert, !valuesForInsert.empty());
}

std::string PoEditorLocalizeService::GetTranslationByLanguage(const std::string& key, const std::string& langCode,
                                                              const std::vector<std::any>& valuesForInsert) {
    return Lookup(key, langCode, valuesForInsert, true);
}

// Empty until a table is taken. After that it holds the languages found both in the table and in
// AvailableLanguages, in the table's order, so the result can change once a refresh is taken.
std::vector<Language> PoEditorLocalizeService::GetAllLanguages() {
    std::vector<Language> out;
    if (!_translations || !Config()) return out;
    for (const Language& language : _translations->Languages())
        if (Contains(Config()->AvailableLanguages, language.code)) out.push_back(language);
    return out;
}

void PoEditorLocalizeService::SetCurrentLanguage(const std::string& languageCode) {
    // The event is raised inside this call, before the choice is saved. The code is not checked:
    // one the table lacks leaves the lookups with the default language and GetCurrentLanguage with
    // nothing.
    SetCurrentLanguageCode(languageCode);
    Engine::PlayerPrefs::SetString(PREF_KEY, _currentLanguageCode);
}

std::optional<Language> PoEditorLocalizeService::GetCurrentLanguage() {
    if (!_translations) return std::nullopt;
    for (const Language& language : _translations->Languages())
        if (language.code == _currentLanguageCode) return language;
    return std::nullopt;
}

// ---- developer operations ---------------------------------------------------------------

Engine::Task<void> PoEditorLocalizeService::SelectKoreanSymbols() {
    // A named awaiter: g++ 12 mishandles temporaries of a co_await in a frame destroyed while waiting.
    auto wait = Engine::WaitForSeconds(7.0);
    co_await wait;
    std::set<std::string> symbols;
    if (_translations)
        for (const std::string& term : _translations->Terms()) {
            const std::string text = _translations->GetTranslation("ko", term);
            // One UTF-8 character at a time.
            for (size_t i = 0; i < text.size();) {
                const unsigned char c = static_cast<unsigned char>(text[i]);
                // The first byte tells the length: a Korean syllable such as U+D55C starts with
                // 0xED, which is below 0xF0 but not below 0xE0, so 3 bytes are taken and i moves
                // on by 3. At the end of the text substr takes just the bytes that are left.
                size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                symbols.insert(text.substr(i, len));
                i += len;
            }
        }
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& s : symbols) list.push_back(s);
    // The false keeps the characters readable instead of writing escapes, and the replace handler
    // puts a substitute for malformed UTF-8, where the default handler would throw.
    Engine::Debug::LogError(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), this);
}

Engine::Task<std::optional<std::string>> PoEditorLocalizeService::GetProjectsIds(bool print) {
    auto* config = Engine::Resources::TryLoad<PoEditorLocalizeServiceConfig>("ServiceConfigs/PoEditorLocalizeService");
    const PoEditorLocalizeServiceConfig defaults;
    const PoEditorLocalizeServiceConfig& use = config ? *config : defaults;
    return ListProjects(use.ApiUrl + PROJECTS_PATH, ApiToken(), use.RepeatFailLoadMaxCount, print);
}

bool PoEditorLocalizeService::ParseServiceConfig(const std::string& json) {
    // The requests send the token to ApiUrl, so the json passes through OverlayWithoutAddress
    // before the base class parses it.
    return ServiceWithConfig::ParseServiceConfig(
        OverlayWithoutAddress(json, "ApiUrl", gameObject()->name, _serviceConfig->RemoteVarID));
}

}  // namespace Tavrick::Localisation
