#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "framework/services/IService.h"

namespace Tavrick::Localisation {

/// A language as the localisation web service names it; lookups use the code ("en").
struct Language {
    std::string name;
    std::string code;

    TAVRICK_RECORD(name, code)
};

/// The texts of the current language. It reports loaded once its start-up language choice and
/// tables are in place; text widgets wait for that.
class ILocalisationManager : public virtual IService {
public:
    /// Raised every time the current language is assigned; subscribers read their texts again.
    virtual Engine::Event<>& CurrentLanguageChanged() = 0;
    virtual std::vector<Language> GetAllLanguages() = 0;
    virtual void SetCurrentLanguage(const std::string& languageCode) = 0;
    virtual std::optional<Language> GetCurrentLanguage() = 0;
    /// The key's text in the current language, else in the default one; "!" + key when neither
    /// has it; "" for an empty key. Values fill the numbered placeholders ("{0}", "{1:0.00}").
    virtual std::string GetTranslation(const std::string& key,
                                       const std::vector<std::any>& valuesForInsert = {}) = 0;
    virtual std::string GetTranslationByLanguage(const std::string& key, const std::string& langCode,
                                                 const std::vector<std::any>& valuesForInsert = {}) = 0;
};

}  // namespace Tavrick::Localisation
