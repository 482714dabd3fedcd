/*
 * Takes one top-level member out of a JSON overlay with a warning, or hands the text back
 * unchanged when it does not parse, is no object or lacks the member.
 */
#include "content/localisation/AddressOverlay.h"

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Localisation {

std::string OverlayWithoutAddress(const std::string& json, std::string_view member, const std::string& owner,
                                  const std::string& remoteVarId) {
    auto doc = Engine::Json::Parse(json);
    const std::string key(member);
    // Text that is no object is the overlay reader's to refuse.
    if (!doc || !doc->is_object() || !doc->contains(key)) return json;
    doc->erase(key);
    Engine::Debug::LogWarning(owner + ": the remote overlay " + remoteVarId + " may not change " +
                              std::string(member) + "; the built-in address stays");
    // Written anew from the parsed document, so spacing may differ from the input.
    return doc->dump();
}

}  // namespace Tavrick::Localisation
