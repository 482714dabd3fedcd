/*
 * Looks up languages and regions in one fixed table of cultures. The device language goes from
 * enum value to English name, from name to table entry, and from entry to culture code. Region
 * names are cut out of the brackets in the same display names, so the table's wording is part of
 * the logic.
 */
#include "platform/Cultures.h"

#include <algorithm>

namespace Tavrick::Platform {

const std::vector<CultureInfo>& GetCultures() {
    // Built on the first call and kept for the process, so pointers returned by
    // FindCultureByEnglishName stay valid.
    static const std::vector<CultureInfo> cultures = {
        {"de", "German"},         {"de-AT", "German (Austria)"},
        {"de-DE", "German (Germany)"}, {"en", "English"},
        {"en-GB", "English (United Kingdom)"}, {"en-US", "English (United States)"},
        {"es", "Spanish"},        {"es-ES", "Spanish (Spain)"},
        {"es-MX", "Spanish (Mexico)"}, {"fr", "French"},
        {"fr-FR", "French (France)"}, {"it", "Italian"},
        {"ja", "Japanese"},       {"ko", "Korean"},
        {"pt", "Portuguese"},     {"pt-BR", "Portuguese (Brazil)"},
        {"ru", "Russian"},        {"ru-RU", "Russian (Russia)"},
        {"tr", "Turkish"},        {"uk", "Ukrainian"},
        {"zh-Hans", "Chinese (Simplified)"}, {"zh-Hant", "Chinese (Traditional)"},
    };
    return cultures;
}

std::string SystemLanguageName(Engine::SystemLanguage language) {
    switch (language) {
        case Engine::SystemLanguage::English: return "English";
        case Engine::SystemLanguage::Russian: return "Russian";
        case Engine::SystemLanguage::German: return "German";
        case Engine::SystemLanguage::French: return "French";
        case Engine::SystemLanguage::Spanish: return "Spanish";
        case Engine::SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case Engine::SystemLanguage::Unknown: return "Unknown";
    }
    return "Unknown";
}

const CultureInfo* FindCultureByEnglishName(std::string_view englishName) {
    for (const CultureInfo& culture : GetCultures())
        if (culture.EnglishName == englishName) return &culture;
    return nullptr;
}

std::string RegionEnglishName(std::string_view regionCode) {
    // The hyphen makes the code match a whole last part: "US" becomes "-US" and fits "en-US",
    // while "S" becomes "-S" and does not.
    const std::string suffix = "-" + std::string(regionCode);
    for (const CultureInfo& culture : GetCultures()) {
        const std::string& name = culture.Name;
        // The size test must come before the subtraction, which would wrap round for a shorter
        // name: "de" has 2 characters against 3 in "-DE".
        if (regionCode.empty() || name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const auto open = culture.EnglishName.find('(');
        const auto close = culture.EnglishName.rfind(')');
        // In "German (Austria)" open is 7 and close is 15, so 7 characters from index 8 give
        // "Austria".
        if (open != std::string::npos && close != std::string::npos && close > open + 1)
            return culture.EnglishName.substr(open + 1, close - open - 1);
    }
    return std::string(regionCode);
}

std::optional<std::string> DeviceLanguageAmong(const std::vector<std::string>& offered) {
    const CultureInfo* culture = FindCultureByEnglishName(SystemLanguageName(Engine::Application::systemLanguage()));
    // Whole codes are compared: English resolves to "en", so an offer of only "en-GB" gives
    // nothing.
    if (!culture || std::find(offered.begin(), offered.end(), culture->Name) == offered.end()) return std::nullopt;
    return culture->Name;
}

}  // namespace Tavrick::Platform
