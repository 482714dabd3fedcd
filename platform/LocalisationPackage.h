#pragma once

#include <map>
#include <optional>
#include <string>

namespace Tavrick::Platform {

/// A stand-in for a localisation package: terms per language, one current language, and a
/// lookup with the package's right-to-left options. Tests fill it and may make the next
/// lookup fail.
class LocalisationPackage {
public:
    /// The term's text in the current language; empty when the package lacks it. Throws
    /// `std::runtime_error` when a test asked for a failure.
    static std::string GetTranslation(const std::string& term, bool fixForRTL = true, int maxLineLengthForRTL = 0,
                                      bool ignoreRTLnumbers = true, bool applyParameters = false);

    static void SetTerm(const std::string& languageCode, const std::string& term, const std::string& text);
    static void SetCurrentLanguage(const std::string& languageCode);
    static const std::string& CurrentLanguage();
    /// The next lookup throws with `message`.
    static void FailNextLookup(std::string message);
    static void ResetForTests();

private:
    struct State {
        std::map<std::string, std::map<std::string, std::string>> terms;  // language -> term -> text
        std::string current = "en";
        std::optional<std::string> failure;
    };
    static State& S();
};

}  // namespace Tavrick::Platform
