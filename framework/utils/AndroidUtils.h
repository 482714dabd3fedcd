#pragma once

#include <string>

namespace Tavrick::Utils {

class AndroidUtils {
public:
    /// The processor architecture the device reports ("arm64-v8a", "x86_64", ...), from the
    /// engine's device facts.
    static std::string GetArchitecture();
    static bool IsArch64();
};

}  // namespace Tavrick::Utils
