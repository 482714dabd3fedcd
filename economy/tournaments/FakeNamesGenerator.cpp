/*
 * Builds player names from a prefix, a name out of a text list and a random number. The list is
 * parsed once into a cache shared by all calls, which each call shuffles in place before dealing
 * names from it in order.
 */
#include "economy/tournaments/FakeNamesGenerator.h"

#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "framework/extensions/ListExtensions.h"

namespace Tavrick::Tournaments {

namespace {

// `CachedNames` returns this same vector by reference, so its contents and order change with later
// calls.
std::vector<std::string>& Cache() {
    static std::vector<std::string> names;
    return names;
}

std::string Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

void ReadNames(const Engine::TextAsset* asset) {
    if (!asset) return;
    std::string_view text = asset->text;
    // Line by line; a final line break ends the last line rather than starting an empty one.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // A blank line inside the text is kept as an empty name, which yields just the prefix and
        // number.
        Cache().push_back(Trim(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

const std::vector<std::string>& FakeNamesGenerator::CachedNames() { return Cache(); }

void FakeNamesGenerator::ResetCacheForTests() { Cache().clear(); }

std::vector<std::string> FakeNamesGenerator::GenerateFakeNames(int totalPlayers, const std::string& prefix,
                                                               const Engine::TextAsset* fakeNamesList,
                                                               bool useCachedNames) {
    std::vector<std::string>& cache = Cache();
    if (!useCachedNames) cache.clear();
    // While the cache holds names the list passed in is ignored, even if it is a different one;
    // `useCachedNames` set to false forces a new read.
    if (cache.empty()) ReadNames(fakeNamesList);
    ListExtensions::Shuffle(cache);
    std::vector<std::string> names;
    if (totalPlayers <= 0) return names;
    names.reserve(static_cast<size_t>(totalPlayers));
    // Drawing from what is left of the pool gives distinct numbers without retrying.
    std::vector<int> pool(kNumberCount);
    for (int i = 0; i < kNumberCount; ++i) pool[static_cast<size_t>(i)] = kNumberMin + i;
    for (int i = 0; i < totalPlayers; ++i) {
        std::string name = prefix;
        // Names repeat once the list runs out: with 3 names, player 4 (i = 3) gets index 3 % 3 =
        // 0, the first one again.
        if (!cache.empty()) name += cache[static_cast<size_t>(i) % cache.size()];
        // After `kNumberCount` players the pool is empty, and further names carry no number.
        if (!pool.empty()) {
            const size_t pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
            const int number = pool[pick];
            // The last entry fills the gap, so removal needs no shifting: picking index 1 from 5,
            // 6, 7, 8 leaves 5, 8, 7.
            pool[pick] = pool.back();
            pool.pop_back();
            // A negative number still uses up its draw but is left out of the name.
            if (number >= 0) name += std::to_string(number);
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace Tavrick::Tournaments
