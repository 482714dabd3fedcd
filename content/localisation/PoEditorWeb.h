#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

// The requests of the localisation web service and the read of its cached replies.

namespace Tavrick {
class IFilesLoader;
}

namespace Tavrick::Localisation {

/// The most bytes of a reply taken; a longer one fails its try.
inline constexpr size_t MAX_REPLY_BYTES = 32u * 1024 * 1024;

/// Up to `tries` form POSTs of `form` to `url`, one after another; the first reply without a
/// transport error or an error status (400 and above) gives its body. Each failed try logs
/// "Error downloading from url " + the address (which carries no secret: the token travels in
/// the body). A reply longer than `maxReplyBytes` fails its try. Nothing when every try failed.
Engine::Task<std::optional<std::string>> PostFormWithRetries(std::string url,
                                                            std::vector<std::pair<std::string, std::string>> form,
                                                            int tries, int timeoutSeconds,
                                                            size_t maxReplyBytes = MAX_REPLY_BYTES);

/// The developer operation that lists the projects of an account: the token POSTed to `url`
/// (https, or http to a loopback host) with up to `tries` tries; nothing without a token; with `print`, each project is logged at error level as its name, a
/// blank and its id. The reply text, or nothing when every try failed.
Engine::Task<std::optional<std::string>> ListProjects(std::string url, std::string token, int tries, bool print);

/// The text of what `files` cached under `entry` in `cacheGroup`; nothing without a loader, a
/// cached file or a successful read.
Engine::Task<std::optional<std::string>> ReadCachedEntry(IFilesLoader* files, std::string entry,
                                                        std::string cacheGroup);

}  // namespace Tavrick::Localisation
