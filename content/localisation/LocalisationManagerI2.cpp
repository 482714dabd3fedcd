/*
 * Fetches a text by key from the localization package and fills its placeholders. A failed lookup,
 * an empty text or an exception all give "!" followed by the key.
 */
#include "content/localisation/LocalisationManagerI2.h"

#include <exception>

#include "content/localisation/CompositeFormat.h"
#include "engine/core/Debug.h"
#include "platform/LocalizationPackage.h"

namespace Tavrick::Localisation {

std::string LocalisationManagerI2::GetTranslation(const std::string& key, const std::vector<std::any>& valuesForInsert) {
    std::string text;
    try {
        if (!::Platform::LocalizationPackage::TryGetTranslation(key, text, true, 0, true, false)) text.clear();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("LocalisationManagerI2 GetTranslation Exception ") + e.what(), this);
        return "!" + key;
    }
    if (text.empty()) return "!" + key;
    // Without values the text skips formatting, so doubled braces stay doubled.
    if (valuesForInsert.empty()) return text;
    std::string error;
    if (auto filled = FormatComposite(text, valuesForInsert, &error)) return *filled;
    // A text that cannot be filled is still returned, with its placeholders showing.
    Engine::Debug::LogError("LocalisationManagerI2 GetTranslation Exception " + error, this);
    return text;
}

}  // namespace Tavrick::Localisation
