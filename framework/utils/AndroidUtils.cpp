/*
 * Reports the processor architecture as the engine stores it, and detects 64-bit by finding "64"
 * in it.
 */
#include "framework/utils/AndroidUtils.h"

#include "engine/core/Application.h"

namespace Tavrick::Utils {

std::string AndroidUtils::GetArchitecture() {
    return Engine::SystemInfo::processorType;
}

bool AndroidUtils::IsArch64() {
    return GetArchitecture().find("64") != std::string::npos;
}

}  // namespace Tavrick::Utils
