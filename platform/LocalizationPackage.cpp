/*
 * Looks terms up in per-language tables kept in one shared state, where a single armed failure
 * takes precedence over the next lookup.
 */
#include "platform/LocalizationPackage.h"

#include <stdexcept>

#include "platform/StandIn.h"

namespace Platform {

LocalizationPackage::State& LocalizationPackage::state() { return StandInState<State>(); }

bool LocalizationPackage::TryGetTranslation(const std::string& term, std::string& translation, bool, int, bool, bool) {
    State& s = state();
    if (s.failure) {
        // Moved out and reset before throwing, so the failure is spent even if the caller catches
        // it and retries.
        std::string message = std::move(*s.failure);
        s.failure.reset();
        throw std::runtime_error(message);
    }
    // On either miss the method returns before touching `translation`, so the caller's earlier
    // value survives.
    auto language = s.terms.find(s.current);
    if (language == s.terms.end()) return false;
    auto it = language->second.find(term);
    if (it == language->second.end()) return false;
    translation = it->second;
    return true;
}

void LocalizationPackage::SetTerm(const std::string& term, const std::string& translation) {
    // The text is filed under the language current at this call; switching language later does not
    // move it.
    state().terms[state().current][term] = translation;
}

void LocalizationPackage::SetTerm(const std::string& languageCode, const std::string& term,
                                  const std::string& translation) {
    state().terms[languageCode][term] = translation;
}

void LocalizationPackage::SetCurrentLanguage(const std::string& languageCode) { state().current = languageCode; }

const std::string& LocalizationPackage::CurrentLanguage() { return state().current; }

void LocalizationPackage::FailNextLookup(std::string message) { state().failure = std::move(message); }

}  // namespace Platform
