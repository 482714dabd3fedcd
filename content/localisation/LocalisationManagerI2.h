#pragma once

#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/Service.h"

namespace Tavrick::Localisation {

/// `ILocalisationManager` over the platform's localisation package: texts come from the
/// package in its own current language. It has no languages of its own: the language
/// operations do nothing and its event is never raised.
class LocalisationManagerI2 : public Service, public ILocalisationManager {
    TAVRICK_SERVICE_BIND(ILocalisationManager)

public:
    /// Editor note with the set-up steps; not read at run time.
    bool _readme = false;

    Engine::Event<>& CurrentLanguageChanged() override { return currentLanguageChanged_; }
    std::vector<Language> GetAllLanguages() override { return {}; }
    void SetCurrentLanguage(const std::string&) override {}
    /// The package has no language record to give: none.
    std::optional<Language> GetCurrentLanguage() override { return std::nullopt; }
    std::string GetTranslation(const std::string& key, const std::vector<std::any>& valuesForInsert = {}) override;
    /// The package looks up only its current language: the same as `GetTranslation`.
    std::string GetTranslationByLanguage(const std::string& key, const std::string& langCode,
                                         const std::vector<std::any>& valuesForInsert = {}) override {
        return GetTranslation(key, valuesForInsert);
    }

private:
    Engine::Event<> currentLanguageChanged_;
};

}  // namespace Tavrick::Localisation
