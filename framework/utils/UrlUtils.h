#pragma once

#include <string_view>

namespace Tavrick::Utils {

class UrlUtils {
public:
    /// Hands the link to the platform to open (browser, mail client, store page). This build
    /// records it through the engine and never starts a program. `target` is not used.
    static void OpenURL(std::string_view url, std::string_view target = {});
    /// The same as OpenURL.
    static void InternalUtilsWebGLProxyOpenURL(std::string_view url, std::string_view target = {});
};

}  // namespace Tavrick::Utils
