#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/localisation/CachedTranslations.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Localisation {

/// "ServiceConfigs/PoEditorLocalizeService".
class PoEditorLocalizeServiceConfig : public ServiceConfig {
public:
    std::string DefaultLanguage = "en";
    /// Codes offered to the player and downloaded from the web service.
    std::vector<std::string> AvailableLanguages;
    int ProjectID = 0;
    /// Tries of the developer project list; the translation downloads have their own limit.
    int RepeatFailLoadMaxCount = 10;
    /// The web service's API endpoint: https (plain http only to a loopback host).
    std::string ApiUrl = "https://api.poeditor.com";

    TAVRICK_ASSET_RECORD(ServiceConfig, DefaultLanguage, AvailableLanguages, ProjectID, RepeatFailLoadMaxCount, ApiUrl)
};

/// The localisation service: one table of every language and term, taken at start from the
/// built-in copy, then from the copy cached on the device, and after the service reported
/// loaded refreshed from the localisation web service. Bound under `ILocalisationManager`.
///
/// The web service's access token is a secret read from the environment variable
/// `TOKEN_VARIABLE`; it travels only in request bodies and is never logged. Without it the
/// refresh is off, which is logged once.
class PoEditorLocalizeService : public ServiceWithConfigOf<PoEditorLocalizeServiceConfig>,
                                public ILocalisationManager {
    TAVRICK_SERVICE_BIND(ILocalisationManager)

public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    enum class TableSource { None, BuiltIn, Cache, Refreshed };

    static constexpr const char* PREF_KEY = "PoEditorCurrentLanguage";
    static constexpr const char* TRANSLATIONS_NAME = "Translations";
    static constexpr const char* RESOURCES_FOLDER = "PoEditor";
    static constexpr const char* CACHE_GROUP = "localisation";
    static constexpr const char* LANGUAGES_PATH = "/v2/languages/list";
    static constexpr const char* TERMS_PATH = "/v2/terms/list";
    static constexpr const char* PROJECTS_PATH = "/v2/projects/list";
    static constexpr const char* TOKEN_VARIABLE = "TAVRICK_POEDITOR_API_TOKEN";
    /// Tries of each translation download.
    static constexpr int DOWNLOAD_TRIES = 10;
    /// Seconds a web request may take before it counts as failed.
    static constexpr int REQUEST_TIMEOUT = 30;

    void Load() override;

    Engine::Event<>& CurrentLanguageChanged() override { return currentLanguageChanged_; }
    std::vector<Language> GetAllLanguages() override;
    void SetCurrentLanguage(const std::string& languageCode) override;
    std::optional<Language> GetCurrentLanguage() override;
    std::string GetTranslation(const std::string& key, const std::vector<std::any>& valuesForInsert = {}) override;
    std::string GetTranslationByLanguage(const std::string& key, const std::string& langCode,
                                         const std::vector<std::any>& valuesForInsert = {}) override;

    const PoEditorLocalizeServiceConfig* GetConfig() const { return Config(); }
    const std::string& CurrentLanguageCode() const { return _currentLanguageCode; }
    /// Where the table in use came from.
    TableSource Source() const { return source_; }
    /// Texts the table in use holds (0 without one).
    int TextCount() const { return _translations ? _translations->TextCount() : 0; }
    /// Of those, the texts its source supplied, and the built-in texts kept for the languages
    /// and terms a cached or refreshed table has no text for.
    int SourceTextCount() const { return sourceTexts_; }
    int BuiltInFallbackCount() const { return builtInFallbacks_; }
    /// The web refresh is still under way.
    bool IsRefreshing() const { return refreshing_; }
    /// Why there is no web refresh ("" when there is one).
    const std::string& RefreshOffReason() const { return refreshOff_; }

    // The stages of loading, each awaitable.
    Engine::Task<std::optional<CachedTranslations>> LoadTranslationsCachedInBuild();
    Engine::Task<std::optional<CachedTranslations>> LoadTranslationsCachedInDevice();
    /// A fresh table from the web service, written to the device cache; nothing when the
    /// refresh is off or failed, or when the table is not complete for the offered languages.
    Engine::Task<std::optional<CachedTranslations>> LoadTranslationInPoEditor();
    Engine::Task<std::optional<std::vector<Language>>> GetAvailableLanguages(std::string url, Form form);
    Engine::Task<void> GetLocalisation(std::string url, std::string key, Form form,
                                       std::shared_ptr<CachedTranslations> translations);
    /// The reply body after up to `DOWNLOAD_TRIES` tries; nothing when all failed.
    Engine::Task<std::optional<std::string>> DownloadFromApi(std::string url, Form form, int tries = DOWNLOAD_TRIES);

    // Developer operations.
    Engine::Task<void> SelectKoreanSymbols();
    Engine::Task<std::optional<std::string>> GetProjectsIds(bool print);

    /// "Name" + "/" + "Translations": the built-in table's resource path.
    static std::string BuiltInPath();
    /// The access token, or empty when none is set.
    static std::string ApiToken();

protected:
    /// The overlay may not move the web service's address (`ApiUrl`): the token follows it.
    bool ParseServiceConfig(const std::string& json) override;

private:
    Engine::Task<void> LoadRoutine();
    Engine::Task<void> RefreshRoutine();
    void ChooseStartupLanguage();
    void SetCurrentLanguageCode(std::string code);
    void Take(CachedTranslations table, TableSource source);
    std::string Lookup(const std::string& key, const std::string& code, const std::vector<std::any>& values,
                       bool fill);
    std::optional<std::string> RefreshAddress() const;

    std::optional<CachedTranslations> _translations;
    /// The built-in table, under every cached or refreshed one.
    std::optional<CachedTranslations> builtIn_;
    int sourceTexts_ = 0;
    int builtInFallbacks_ = 0;
    Engine::Event<> currentLanguageChanged_;
    std::string _currentLanguageCode;
    TableSource source_ = TableSource::None;
    bool refreshing_ = false;
    mutable std::string refreshOff_;
};

const char* TableSourceName(PoEditorLocalizeService::TableSource source);

}  // namespace Tavrick::Localisation
