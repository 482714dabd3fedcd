#pragma once

#include <string>
#include <string_view>

namespace Tavrick::Localisation {

/// The remote overlay `json` without its `member` (the web service's address): the access token
/// goes wherever that address points, so only the built-in configuration may set it. A refused
/// member is logged as `owner`'s, naming the remote variable; the rest of the overlay stands.
std::string OverlayWithoutAddress(const std::string& json, std::string_view member, const std::string& owner,
                                  const std::string& remoteVarId);

}  // namespace Tavrick::Localisation
