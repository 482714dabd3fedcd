#pragma once

#include <string>
#include <vector>

namespace Platform {

/// The haptics plugin: the feedback patterns the game plays. Headless it records each call in
/// order, so tests and the scripted player can read them.
class Haptics {
public:
    enum class Pattern { Light, Medium, Heavy, Selection, Success, Warning, Failure, Vibrate };

    static void Play(Pattern pattern) { Calls().push_back(pattern); }
    static std::vector<Pattern>& Calls() {
        static std::vector<Pattern> calls;
        return calls;
    }
};

}  // namespace Platform
