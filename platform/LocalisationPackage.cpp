/*
 * Answers term lookups from in-memory tables held, with the current language and a pending
 * failure, in one static state.
 */
#include "platform/LocalisationPackage.h"

#include <stdexcept>

namespace Tavrick::Platform {

LocalisationPackage::State& LocalisationPackage::S() {
    static State state;
    return state;
}

std::string LocalisationPackage::GetTranslation(const std::string& term, bool, int, bool, bool) {
    State& s = S();
    if (s.failure) {
        // Cleared before the throw, so one request fails one lookup and the following lookup
        // answers normally.
        std::string message = std::move(*s.failure);
        s.failure.reset();
        throw std::runtime_error(message);
    }
    auto language = s.terms.find(s.current);
    if (language == s.terms.end()) return {};
    // An unknown term and a term stored with empty text both come back as an empty string.
    auto text = language->second.find(term);
    return text == language->second.end() ? std::string() : text->second;
}

void LocalisationPackage::SetTerm(const std::string& languageCode, const std::string& term, const std::string& text) {
    // Creates the language on first use; setting the same term again overwrites its text.
    S().terms[languageCode][term] = text;
}

void LocalisationPackage::SetCurrentLanguage(const std::string& languageCode) { S().current = languageCode; }

const std::string& LocalisationPackage::CurrentLanguage() { return S().current; }

void LocalisationPackage::FailNextLookup(std::string message) { S().failure = std::move(message); }

void LocalisationPackage::ResetForTests() { S() = State{}; }

}  // namespace Tavrick::Platform
