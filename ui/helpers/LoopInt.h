#pragma once

#include <string>

namespace Game::Helpers {

/// Counts round 0 .. maxLimit - 1, remembering its value in the preference store under a key.
class LoopInt {
public:
    explicit LoopInt(int value = 0, std::string prefsCacheKey = {});
    int GetCurrentValue(int maxLimit);
    /// The value before the step.
    int GetNextValue(int maxLimit);
    int GetPrevValue(int maxLimit);

private:
    void Store() const;
    int _value;
    std::string _prefsCacheKey;
};

}  // namespace Game::Helpers
