#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"

namespace Tavrick::Platform {

/// One culture as the platform lists it: its name ("en", "en-GB") and its English display name
/// ("English", "English (United Kingdom)"). A culture of a whole language has the bare
/// language name; a country's culture adds the country in brackets.
struct CultureInfo {
    std::string Name;
    std::string EnglishName;
};

/// Every culture the platform knows, whole languages and their countries.
const std::vector<CultureInfo>& GetCultures();

/// The English name of the device language ("English", "German", "Unknown").
std::string SystemLanguageName(Engine::SystemLanguage language);

/// The first culture whose English display name is exactly `englishName`, or null.
const CultureInfo* FindCultureByEnglishName(std::string_view englishName);

/// The English name of a region ("US" -> "United States"), from the cultures of its country;
/// the code itself when no culture names it.
std::string RegionEnglishName(std::string_view regionCode);

/// The code among `offered` that names the culture of the device language, or nothing.
std::optional<std::string> DeviceLanguageAmong(const std::vector<std::string>& offered);

}  // namespace Tavrick::Platform
