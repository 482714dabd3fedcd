/*
 * Turns an environment variable into an endpoint address, or gives back the caller's fallback. An
 * unset variable and an empty one count the same, and the fallback is returned untouched, so
 * `dropSlash` never trims it.
 */
#include "analytics/outlets/EndpointSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/web/Address.h"

namespace Tavrick::Analytics {

std::string EndpointSettings::FromEnvironment(const char* variable, std::string_view fallback, bool dropSlash) {
    const char* raw = std::getenv(variable);
    std::string url = raw ? raw : "";
    if (url.empty()) return std::string(fallback);
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("https://", 0) != 0 && lower.rfind("http://", 0) != 0) {
        Engine::Debug::LogWarning(std::string(variable) + " is not an http(s) address; using the built-in one");
        return std::string(fallback);
    }
    if (lower.rfind("http://", 0) == 0 && !Engine::IsLoopbackURL(url)) {
        Engine::Debug::LogWarning(std::string(variable) + ": plain http is for loopback addresses only; using https");
        url = "https://" + url.substr(7);
    }
    if (dropSlash)
        while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace Tavrick::Analytics
