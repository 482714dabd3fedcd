#pragma once

#include <map>
#include <string>

namespace Platform {

/// Stand-in for the localisation package's own term table (the tables it ships with the build),
/// which some plugins read without going through the game's localisation service. Tests fill it.
class LocalizationPackage {
public:
    /// The translation of `term` in the package's current language; false when it has none.
    /// Right-to-left fixing is accepted and has nothing to fix in the stand-in's languages.
    static bool TryGetTranslation(const std::string& term, std::string& translation, bool fixForRTL = true,
                                  int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true,
                                  bool applyParameters = false);
    static void SetTerm(const std::string& term, const std::string& translation);

    struct State {
        std::map<std::string, std::string> terms;
    };
    static State& state();
};

}  // namespace Platform
