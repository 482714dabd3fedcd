#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "framework/contracts/IFilesLoader.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::Localisation {

/// One term with its texts: `translation[i]` is the text in language `language[i]`.
struct Term {
    std::string term;
    std::vector<std::string> language;
    std::vector<std::string> translation;
    TAVRICK_RECORD(term, language, translation)
};

/// "ServiceConfigs/POEditorLocalisationManager": the older manager's settings and its table.
class POEditorLocalisationConfig : public ServiceConfig {
public:
    std::string ProjectID;
    std::string AppLanguage = "en";
    std::string DefaultLanguage = "en";
    std::vector<std::string> AvailableAppLanguages{"en"};
    /// The built-in table; a cached or downloaded term list replaces it at load.
    std::vector<Term> Terms;
    std::vector<Language> Languages;
    int RepeatFailLoadMaxCount = 5;
    /// The web service's API endpoint: https (plain http only to a loopback host).
    std::string ApiUrl = "https://api.poeditor.com";
    /// Seconds of unscaled time after which loading reports done whatever the web answered.
    float LoadTimeLimitSeconds = 15;

    TAVRICK_ASSET_RECORD(ServiceConfig, ProjectID, AppLanguage, DefaultLanguage, AvailableAppLanguages, Terms,
                         Languages, RepeatFailLoadMaxCount, ApiUrl, LoadTimeLimitSeconds)
};

/// The older manager's operations.
class ILocalisator {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    virtual ~ILocalisator() = default;
    virtual Engine::Event<>& OnLanguageChangedEvent() = 0;
    /// Fetches and merges the texts of language `key`; the reply body or nothing.
    virtual Engine::Task<std::optional<std::string>> GetLocalisation(std::string url, std::string key, Form form) = 0;
    virtual Engine::Task<std::optional<std::string>> GetAvailableLanguages(std::string url, Form form) = 0;
    /// The term's text in the app language, else the default one; nothing for an unknown term.
    /// Given values (also none) fill the numbered placeholders.
    virtual std::optional<std::string> GetTranslation(
        const std::string& key, const std::optional<std::vector<std::any>>& valuesForInsert = std::nullopt) = 0;
    /// The code becomes the app language, is stored, then the event is raised.
    virtual void ChangeApplicationLanguage(const std::string& newLanguage) = 0;
};

/// An earlier localisation service on the same web service, whose table is the term list of its
/// configuration and which caches the raw replies (each language's under its own entry). It
/// reports loaded once its requests ended, or after `LoadTimeLimitSeconds` whatever they do.
/// Bound under its own class. Its access token comes from `TOKEN_VARIABLE`.
class POEditorLocalisationManager : public ServiceWithConfigOf<POEditorLocalisationConfig>, public ILocalisator {
    TAVRICK_SERVICE_BIND(POEditorLocalisationManager)

public:
    static constexpr const char* PREF_KEY = "PoEditorCurrentLanguage";
    static constexpr const char* CACHE_GROUP = "localisation";
    static constexpr const char* TERMS_ENTRY = "PoEditorTerms";
    static constexpr const char* LANGUAGES_ENTRY = "PoEditorLanguages";
    static constexpr const char* TRANSLATIONS_ENTRY = "PoEditorTranslations";
    static constexpr const char* LANGUAGES_PATH = "/v2/languages/list";
    static constexpr const char* TERMS_PATH = "/v2/terms/list";
    static constexpr const char* PROJECTS_PATH = "/v2/projects/list";
    static constexpr const char* TOKEN_VARIABLE = "TAVRICK_POEDITOR_LEGACY_API_TOKEN";

    void Load() override;

    Engine::Event<>& OnLanguageChangedEvent() override { return languageChanged_; }
    Engine::Task<std::optional<std::string>> GetLocalisation(std::string url, std::string key, Form form) override;
    Engine::Task<std::optional<std::string>> GetAvailableLanguages(std::string url, Form form) override;
    std::optional<std::string> GetTranslation(
        const std::string& key, const std::optional<std::vector<std::any>>& valuesForInsert = std::nullopt) override;
    void ChangeApplicationLanguage(const std::string& newLanguage) override;

    Engine::Task<std::optional<std::string>> DownloadFromApi(std::string url, Form form);
    /// The configuration asset as stored in the resources, or null.
    static POEditorLocalisationConfig* GetConfig();
    /// The lookup on the stored asset (the editor's preview).
    static std::optional<std::string> GetTranslationFromEditor(const std::string& key,
                                                               const std::optional<std::vector<std::any>>& values);
    /// Developer operation: lists the account's projects (its configuration asset, its token)
    /// and logs each; the reply text, or nothing.
    Engine::Task<std::optional<std::string>> GetProjectsIds();
    /// The cache entry of one language's reply.
    static std::string TranslationsEntry(const std::string& languageCode);

protected:
    /// The overlay may not move the web service's address (`ApiUrl`): the token follows it.
    bool ParseServiceConfig(const std::string& json) override;

private:
    Engine::Task<void> LoadRoutine();
    Engine::Task<void> LoadDeadline(float seconds);
    Engine::Task<std::optional<std::string>> GetTerms(std::string url, Form form);
    /// The cached reply of an entry, as text; nothing when there is none.
    Engine::Task<std::optional<std::string>> CachedReply(std::string entry);
    /// Reads the cache, downloads, applies what parses and caches a downloaded reply.
    Engine::Task<std::optional<std::string>> Fetch(std::string entry, std::string url, Form form,
                                                   std::function<void(const std::string&)> apply);
    void MergeLanguage(const std::string& languageCode, const std::string& reply);
    void FinishLoading();
    static std::optional<std::string> Lookup(const POEditorLocalisationConfig& config, const std::string& key,
                                             const std::optional<std::vector<std::any>>& values);

    InjectService<IFilesLoader> _filesLoader{this};
    Engine::Event<> languageChanged_;
    bool tokenMissingLogged_ = false;
};

/// A text that shows one term of the older manager, with named parameters written as
/// "{[name]}" in the text. It writes through the object's `UniversalText` (added when the
/// object has none), so a toolkit text and a 3D text mesh both show it.
class POEditorLocalisationItem : public Engine::Behaviour {
public:
    int keyIndex = 0;
    std::vector<std::string> keys;
    std::string _term;

    const std::string& GetTerm() const { return _term; }
    /// Stores the term without updating the text.
    void SetTerm(const std::string& term, bool validate) {
        _term = term;
        _dontValidate = validate;
    }
    /// Stores or replaces the parameter and updates the text.
    void SetParameter(const std::string& key, std::any value);
    void UpdateText();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<POEditorLocalisationManager> _localisator;
    Engine::Ref<UI::UniversalText> _text;
    std::map<std::string, std::any> _parameterDictionary;
    bool _dontValidate = false;
    Engine::Subscription languageChanged_;
};

}  // namespace Tavrick::Localisation
