/*
 * Keeps a table of terms with their texts per language and answers lookups from it, falling back
 * from the app language to the default one. Load starts two coroutines: one fetches the language
 * list, then the terms, then the texts of each language, and the other ends loading at a time
 * limit. The loading requests go through Fetch, which applies the cached reply first and the
 * downloaded one over it; the results land in the configuration object that the lookups read.
 * POEditorLocalisationItem subscribes to the language event and rewrites its text when it is
 * raised.
 */
#include "content/localisation/POEditorLocalisationManager.h"

#include <cstdlib>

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
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"
#include "platform/Cultures.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Localisation {

TAVRICK_ASSET_RECORD_JSON(POEditorLocalisationConfig)

namespace {

constexpr const char* kLog = "POEditorLocalisationManager: ";

// Read again at each call. An unset variable gives an empty string, which Fetch takes as a reason
// to stay off the web.
std::string Token() {
    const char* token = std::getenv(POEditorLocalisationManager::TOKEN_VARIABLE);
    return token ? std::string(token) : std::string();
}

}  // namespace

std::string POEditorLocalisationManager::TranslationsEntry(const std::string& languageCode) {
    return std::string(TRANSLATIONS_ENTRY) + "_" + languageCode;
}

POEditorLocalisationConfig* POEditorLocalisationManager::GetConfig() {
    return Engine::Resources::TryLoad<POEditorLocalisationConfig>("ServiceConfigs/POEditorLocalisationManager");
}

// ---- loading ----------------------------------------------------------------------------

void POEditorLocalisationManager::Load() {
    LoadServiceConfig();
    ServiceLocator::ResolveServicesInComponent(this);
    // A slow or broken web service must not hold start-up: loading ends by the deadline.
    if (!StartCoroutine(LoadDeadline(Config()->LoadTimeLimitSeconds), "LoadDeadline") ||
        !StartCoroutine(LoadRoutine(), "Load"))
        FinishLoading();
}

// Runs beside LoadRoutine and does not cancel it. When the limit passes first, the requests go on
// and their replies are still merged, but loading raises no second event for them. A limit of zero
// or less means no deadline.
Engine::Task<void> POEditorLocalisationManager::LoadDeadline(float seconds) {
    if (seconds <= 0) co_return;
    auto wait = Engine::WaitForSecondsUnscaled(seconds);
    co_await wait;
    if (IsLoaded()) co_return;
    Engine::Debug::LogWarning(std::string(kLog) + "loading took longer than " + std::to_string(seconds) +
                                  " s; the texts held so far stay in use",
                              this);
    FinishLoading();
}

// Reached from the deadline, from the end of LoadRoutine and from Load when a coroutine does not
// start; the guard lets just the first caller through. The event lets text items that woke before
// the table was ready draw themselves again.
void POEditorLocalisationManager::FinishLoading() {
    if (IsLoaded()) return;
    ServiceLoadingComplete();
    languageChanged_.Invoke();
}

Engine::Task<void> POEditorLocalisationManager::LoadRoutine() {
    POEditorLocalisationConfig* config = Config();
    const std::string base = config->ApiUrl;
    Form form{{"api_token", Token()}, {"id", config->ProjectID}};
    // Must end before the loop below, which sends one request for each entry of config->Languages.
    // If no list could be read, the languages already in the configuration are used.
    Engine::Task<std::optional<std::string>> languages = GetAvailableLanguages(base + LANGUAGES_PATH, form);
    (void)co_await languages;

    // A stored choice wins. Without one, the device's language is taken if it is among the
    // available ones, else the default, and the result is stored, so later starts take the first
    // branch even when the device's language changes.
    if (Engine::PlayerPrefs::HasKey(PREF_KEY)) {
        config->AppLanguage = Engine::PlayerPrefs::GetString(PREF_KEY);
    } else {
        config->AppLanguage =
            Platform::DeviceLanguageAmong(config->AvailableAppLanguages).value_or(config->DefaultLanguage);
        Engine::PlayerPrefs::SetString(PREF_KEY, config->AppLanguage);
    }

    // Has to finish before the per-language requests: GetTerms replaces the whole table with terms
    // that have no texts, so running it after or beside MergeLanguage would wipe texts already
    // merged.
    Engine::Task<std::optional<std::string>> terms = GetTerms(base + TERMS_PATH, form);
    (void)co_await terms;

    std::vector<Engine::Task<void>> requests;
    for (const Language& language : config->Languages) {
        Form languageForm{{"api_token", Token()}, {"id", config->ProjectID}, {"language", language.code}};
        // The lambda captures nothing and takes its data as parameters, because a coroutine keeps
        // its parameters in its frame, while captures would die with the temporary closure.
        requests.push_back([](POEditorLocalisationManager* self, std::string url, std::string code,
                              Form f) -> Engine::Task<void> {
            Engine::Task<std::optional<std::string>> one = self->GetLocalisation(std::move(url), std::move(code), std::move(f));
            (void)co_await one;
        }(this, base + TERMS_PATH, language.code, std::move(languageForm)));
    }
    Engine::Task<void> all = Engine::WhenAll(std::move(requests));
    co_await all;
    FinishLoading();
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::DownloadFromApi(std::string url, Form form) {
    return PostFormWithRetries(std::move(url), std::move(form), Config() ? Config()->RepeatFailLoadMaxCount : 0, 30);
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::CachedReply(std::string entry) {
    auto read = ReadCachedEntry(_filesLoader.Get(), std::move(entry), CACHE_GROUP);
    std::optional<std::string> text = co_await read;
    if (!text || text->empty()) co_return std::nullopt;
    co_return text;
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::Fetch(
    std::string entry, std::string url, Form form, std::function<void(const std::string&)> apply) {
    // The object can be destroyed during either wait. The reference is tested after each one,
    // before a member is used or apply is called, whose lambdas hold a raw this.
    Engine::Ref<POEditorLocalisationManager> self(this);
    auto cachedTask = CachedReply(entry);
    std::optional<std::string> cached = co_await cachedTask;
    if (!self) co_return std::nullopt;
    if (cached) apply(*cached);
    // The form carries the token, so nothing is sent without one, or to an address that is neither
    // https nor loopback; the cached reply is then the result.
    const bool canDownload = !Token().empty() && Files::IsSecureOrLoopback(url);
    if (!canDownload) {
        if (!tokenMissingLogged_) {
            tokenMissingLogged_ = true;
            Engine::Debug::Log(std::string(kLog) + "web refresh is off: no access token in " + TOKEN_VARIABLE +
                                   " or no https address",
                               this);
        }
        co_return cached;
    }
    auto download = DownloadFromApi(url, std::move(form));
    std::optional<std::string> body = co_await download;
    if (!self) co_return std::nullopt;
    if (!body) co_return cached;
    apply(*body);
    if (IFilesLoader* files = _filesLoader.Get())
        files->WriteToCache(entry, CACHE_GROUP, IFilesLoader::Bytes(body->begin(), body->end()));
    co_return body;
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::GetAvailableLanguages(std::string url, Form form) {
    return Fetch(LANGUAGES_ENTRY, std::move(url), std::move(form), [this](const std::string& reply) {
        std::string error;
        auto list = ParseLanguageList(reply, &error);
        if (!list) {
            Engine::Debug::LogError(std::string(kLog) + "language list not read: " + error, this);
            return;
        }
        std::vector<Language> languages;
        for (const LanguageData& data : *list) languages.push_back(Language{data.name, data.code});
        Config()->Languages = std::move(languages);
    });
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::GetTerms(std::string url, Form form) {
    return Fetch(TERMS_ENTRY, std::move(url), std::move(form), [this](const std::string& reply) {
        std::string error;
        int skipped = 0;
        auto terms = ParseTermsList(reply, &error, &skipped);
        if (!terms) {
            Engine::Debug::Log("PoEditor: Cached terms is null", this);
            return;
        }
        std::vector<Term> fresh;
        // The terms start with empty text lists. Until MergeLanguage adds a text, Lookup finds
        // such a term but returns nothing for it.
        for (const TermsData& data : *terms) fresh.push_back(Term{data.term, {}, {}});
        Config()->Terms = std::move(fresh);
    });
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::GetLocalisation(std::string url, std::string key,
                                                                                    Form form) {
    return Fetch(TranslationsEntry(key), std::move(url), std::move(form),
                 [this, key](const std::string& reply) { MergeLanguage(key, reply); });
}

void POEditorLocalisationManager::MergeLanguage(const std::string& languageCode, const std::string& reply) {
    std::string error;
    int skipped = 0;
    auto terms = ParseTermsList(reply, &error, &skipped);
    if (!terms) {
        Engine::Debug::LogError(std::string(kLog) + "terms of " + languageCode + " not read: " + error, this);
        return;
    }
    // Works on a copy of the table taken when this reply is applied, not when its request was
    // sent, so languages may answer in any order and each builds on the texts merged before it.
    std::vector<Term> merged = Config()->Terms;
    for (const TermsData& entry : *terms) {
        auto term = std::find_if(merged.begin(), merged.end(), [&](const Term& t) { return t.term == entry.term; });
        if (term == merged.end()) {
            merged.push_back(Term{entry.term, {languageCode}, {entry.translation.content}});
            continue;
        }
        auto at = std::find(term->language.begin(), term->language.end(), languageCode);
        const size_t index = static_cast<size_t>(at - term->language.begin());
        if (at != term->language.end() && index < term->translation.size()) {
            term->translation[index] = entry.translation.content;
        } else {
            // Parallel lists that a stored table left uneven are evened out first.
            term->translation.resize(term->language.size());
            // Both lists grow together so that index i keeps naming one language and its text: en
            // with "Yes" plus fr with "Oui" gives {en, fr} and {"Yes", "Oui"}.
            term->language.push_back(languageCode);
            term->translation.push_back(entry.translation.content);
        }
    }
    Config()->Terms = std::move(merged);
}

// ---- lookups ----------------------------------------------------------------------------

std::optional<std::string> POEditorLocalisationManager::Lookup(const POEditorLocalisationConfig& config,
                                                               const std::string& key,
                                                               const std::optional<std::vector<std::any>>& values) {
    auto term = std::find_if(config.Terms.begin(), config.Terms.end(), [&](const Term& t) { return t.term == key; });
    if (term == config.Terms.end()) return std::nullopt;
    auto textFor = [&](const std::string& code) -> const std::string* {
        for (size_t i = 0; i < term->language.size() && i < term->translation.size(); ++i)
            if (term->language[i] == code) return &term->translation[i];
        return nullptr;
    };
    const std::string* text = textFor(config.AppLanguage);
    // An empty text in the app language counts as missing. With app language fr and default en,
    // the texts {"", "Yes"} for {fr, en} give "Yes"; an empty text in the default language,
    // though, is returned as it is.
    if (!text || text->empty()) text = textFor(config.DefaultLanguage);
    if (!text) return std::nullopt;
    // No value list means the raw text, placeholders included; an empty list still goes through
    // formatting.
    if (!values) return *text;
    std::string error;
    if (auto filled = FormatComposite(*text, *values, &error)) return *filled;
    Engine::Debug::LogWarning(std::string(kLog) + "GetTranslation " + key + " not filled: " + error);
    return *text;
}

std::optional<std::string> POEditorLocalisationManager::GetTranslation(
    const std::string& key, const std::optional<std::vector<std::any>>& valuesForInsert) {
    if (!Config()) return std::nullopt;
    return Lookup(*Config(), key, valuesForInsert);
}

std::optional<std::string> POEditorLocalisationManager::GetTranslationFromEditor(
    const std::string& key, const std::optional<std::vector<std::any>>& values) {
    POEditorLocalisationConfig* config = GetConfig();
    return config ? Lookup(*config, key, values) : std::nullopt;
}

void POEditorLocalisationManager::ChangeApplicationLanguage(const std::string& newLanguage) {
    if (!Config()) return;
    // Set before the event, because its handlers read it through Lookup. The code is not checked:
    // one without texts shows those of the default language.
    Config()->AppLanguage = newLanguage;
    Engine::PlayerPrefs::SetString(PREF_KEY, newLanguage);
    languageChanged_.Invoke();
}

Engine::Task<std::optional<std::string>> POEditorLocalisationManager::GetProjectsIds() {
    const POEditorLocalisationConfig* stored = GetConfig();
    const POEditorLocalisationConfig defaults;
    const POEditorLocalisationConfig& use = stored ? *stored : defaults;
    return ListProjects(use.ApiUrl + PROJECTS_PATH, Token(), use.RepeatFailLoadMaxCount, true);
}

// ---- the text item ----------------------------------------------------------------------

void POEditorLocalisationItem::Awake() {
    _localisator = ServiceLocator::Get<POEditorLocalisationManager>();
    UI::UniversalText* text = gameObject()->GetComponent<UI::UniversalText>();
    _text = text ? text : gameObject()->AddComponent<UI::UniversalText>();
    if (_localisator)
        languageChanged_ = _localisator->OnLanguageChangedEvent().Subscribe([this] { UpdateText(); });
    else
        Engine::Debug::LogWarning("POEditorLocalisationItem: no POEditorLocalisationManager for " + _term, this);
    UpdateText();
}

// The handler holds a raw this, so the subscription must end with the item.
void POEditorLocalisationItem::OnDestroy() { languageChanged_.Reset(); }

void POEditorLocalisationItem::SetParameter(const std::string& key, std::any value) {
    _parameterDictionary[key] = std::move(value);
    UpdateText();
}

void POEditorLocalisationItem::UpdateText() {
    if (!_text) return;
    // The item's placeholders are its named parameters, not numbered ones: nothing to fill here.
    std::string text = _localisator ? _localisator->GetTranslation(_term).value_or("") : std::string();
    if (!text.empty())
        for (const auto& [name, value] : _parameterDictionary) {
            const std::string placeholder = "{[" + name + "]}";
            const std::string written = FormatValue(value, "");
            // Take "Level {[level]}!" with level written as "3": the 9-character placeholder at
            // position 6 is replaced, giving "Level 3!", and the search goes on at 7. Resuming
            // after the written text keeps a value that contains its own placeholder from being
            // replaced without end.
            for (size_t at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder, at + written.size()))
                text.replace(at, placeholder.size(), written);
        }
    _text->SetText(text);
}

bool POEditorLocalisationManager::ParseServiceConfig(const std::string& json) {
    // The qualified call runs the base class's parser; an unqualified one would call this override
    // again. The parser gets the json only after OverlayWithoutAddress has handled it for
    // "ApiUrl".
    return ServiceWithConfig::ParseServiceConfig(
        OverlayWithoutAddress(json, "ApiUrl", gameObject()->name, _serviceConfig->RemoteVarID));
}

}  // namespace Tavrick::Localisation
