/*
 * Both entry points end in the engine's own OpenURL, the second by way of the first, and only the
 * link reaches it.
 */
#include "framework/utils/UrlUtils.h"

#include "engine/core/Application.h"

namespace Tavrick::Utils {

void UrlUtils::OpenURL(std::string_view url, std::string_view target) {
    Engine::Application::OpenURL(url);
}

void UrlUtils::InternalUtilsWebGLProxyOpenURL(std::string_view url, std::string_view target) {
    OpenURL(url, target);
}

}  // namespace Tavrick::Utils
