#pragma once

#include <string>
#include <vector>

namespace Engine {
class TextAsset;
}

namespace Tavrick::Tournaments {

/// Display names for generated opponents, from one process-wide cached list of names.
class FakeNamesGenerator {
public:
    /// The number pool: names carry a number from -111 to 110, shown only when not negative.
    static constexpr int kNumberMin = -111;
    static constexpr int kNumberCount = 222;

    /// `totalPlayers` names: prefix + a cached name (the list is reused in order when shorter)
    /// + a number drawn without repeats while the pool lasts (later names carry none).
    /// Without `useCachedNames` the list is read from the asset again.
    static std::vector<std::string> GenerateFakeNames(int totalPlayers, const std::string& prefix,
                                                      const Engine::TextAsset* fakeNamesList, bool useCachedNames);
    /// The cached list (tests).
    static const std::vector<std::string>& CachedNames();
    static void ResetCacheForTests();
};

}  // namespace Tavrick::Tournaments
