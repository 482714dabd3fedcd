#pragma once

#include <string_view>

namespace Tavrick::Utils {

/// Sharing on a desktop store build; this build has none, so it does nothing.
class UWPUtils {
public:
    static void Share(std::string_view shareText, std::string_view imagePath, std::string_view url,
                      std::string_view subject) {}
};

}  // namespace Tavrick::Utils
