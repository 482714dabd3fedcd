#include "platform/LocalizationPackage.h"

#include "platform/StandIn.h"

namespace Platform {

LocalizationPackage::State& LocalizationPackage::state() { return StandInState<State>(); }

bool LocalizationPackage::TryGetTranslation(const std::string& term, std::string& translation, bool, int, bool, bool) {
    auto it = state().terms.find(term);
    if (it == state().terms.end()) return false;
    translation = it->second;
    return true;
}

void LocalizationPackage::SetTerm(const std::string& term, const std::string& translation) {
    state().terms[term] = translation;
}

}  // namespace Platform
