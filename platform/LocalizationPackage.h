#pragma once

#include <map>
#include <optional>
#include <string>

namespace Platform {

/// Stand-in for the localisation package: its own term tables per language (the tables it ships
/// with the build) and one current language. The notifications read it directly, the
/// localisation adapter serves the game's texts from it. Tests fill it and may make the next
/// lookup fail.
class LocalizationPackage {
public:
    /// The translation of `term` in the package's current language; false when it has none.
    /// Right-to-left fixing is accepted and has nothing to fix in the stand-in's languages.
    /// Throws `std::runtime_error` when a test asked for a failure.
    static bool TryGetTranslation(const std::string& term, std::string& translation, bool fixForRTL = true,
                                  int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true,
                                  bool applyParameters = false);
    /// A term's text in the current language.
    static void SetTerm(const std::string& term, const std::string& translation);
    static void SetTerm(const std::string& languageCode, const std::string& term, const std::string& translation);
    static void SetCurrentLanguage(const std::string& languageCode);
    static const std::string& CurrentLanguage();
    /// The next lookup throws with `message`.
    static void FailNextLookup(std::string message);

    struct State {
        std::map<std::string, std::map<std::string, std::string>> terms;  // language -> term -> text
        std::string current = "en";
        std::optional<std::string> failure;
    };
    static State& state();
};

}  // namespace Platform
