#pragma once

#include <string>
#include <string_view>

namespace Tavrick::Analytics {

/// The addresses of the maker's collection points, settable for a run through environment
/// variables without rebuilding.
class EndpointSettings {
public:
    /// The event SDK's collect address (the configuration's form: scheme, host, path).
    static constexpr const char* COLLECT_URL_VARIABLE = "TAVRICK_COLLECT_URL";
    /// The metrics endpoint's base address (scheme and host).
    static constexpr const char* METRICS_URL_VARIABLE = "TAVRICK_METRICS_URL";
    /// The content-delivery base of the files loader (scheme, host and path, ending in "/").
    static constexpr const char* CDN_URL_VARIABLE = "TAVRICK_CDN_URL";

    /// The variable's address when it is a usable one, else `fallback`. Plain "http://" is kept
    /// for loopback hosts only; elsewhere it becomes "https://" (with a warning); an address of
    /// another scheme is refused with a warning. A trailing "/" is dropped when `dropSlash`.
    static std::string FromEnvironment(const char* variable, std::string_view fallback, bool dropSlash);
};

}  // namespace Tavrick::Analytics
