#pragma once

#include <string>

#include "ui/widgets/UniversalText.h"

namespace Tavrick::Debuging {

/// Shows the engine's reserved memory in whole megabytes ("MB 123"), once a second.
class DebugMemoryCounter : public UI::UniversalText {
public:
    float updateTimer = 0;
    /// Kept for the scene's value; the text changes every second.
    static inline float updateInterval = 1;
    std::string bakedText;

protected:
    void Update() override;
};

}  // namespace Tavrick::Debuging
