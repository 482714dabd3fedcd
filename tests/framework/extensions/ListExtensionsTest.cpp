/*
 * Checks the list helpers for shuffling, picking, finding and sorting, and the string helper that
 * takes the last characters of a text. Random results are judged by what must hold for any
 * outcome: the same elements, a pick that is in the list, a known number of draws. Inputs that
 * leave nothing to do, such as an empty list or a missing comparison, have to give a defined
 * answer instead of failing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/extensions/StringExtension.h"

namespace {
// Counts what is drawn from it.
struct CountingRng {
    using result_type = std::mt19937::result_type;
    // Together with result_type and the call operator, min and max are what the standard library
    // asks of a random source. They repeat the limits of the inner generator, whose values are
    // passed on unchanged.
    static constexpr result_type min() { return std::mt19937::min(); }
    static constexpr result_type max() { return std::mt19937::max(); }
    result_type operator()() {
        ++draws;
        return inner();
    }
    std::mt19937 inner{42};
    int draws = 0;
};
}  // namespace

TEST(ListExtensions, ShuffleKeepsTheElementsAndDrawsOncePerSwap) {
    CountingRng rng;
    std::vector<int> one{7};
    ListExtensions::Shuffle(one, rng);
    std::vector<int> none;
    ListExtensions::Shuffle(none, rng);
    // Lists of no or one element need no swap, so the generator must not have been touched.
    EXPECT_EQ(rng.draws, 0);
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    bool moved = false;
    // A single shuffle could give back the starting order by chance. Ten elements have 3,628,800
    // orders, so five such results in a row are practically ruled out.
    for (int round = 0; round < 5; ++round) {
        std::vector<int> copy = list;
        ListExtensions::Shuffle(copy);
        moved = moved || copy != list;
        // Sorting has to bring back the original list, which shows that no element was lost or
        // doubled.
        std::sort(copy.begin(), copy.end());
        EXPECT_EQ(copy, list);
    }
    EXPECT_TRUE(moved);
}

TEST(ListExtensions, RandomAndFindGiveNoneWhenNothingFits) {
    std::vector<int*> empty;
    EXPECT_EQ(ListExtensions::Random(empty), nullptr);
    std::vector<std::string> words{"a", "bb", "ccc"};
    const std::string picked = ListExtensions::Random(words);
    EXPECT_NE(std::find(words.begin(), words.end(), picked), words.end());
    EXPECT_EQ(ListExtensions::Find(words, [](const std::string& w) { return w.size() == 2; }), "bb");
    // Without a match the result is an empty string, which looks the same as having found an empty
    // element.
    EXPECT_EQ(ListExtensions::Find(words, [](const std::string& w) { return w.size() == 9; }), "");
}

TEST(ListExtensions, InsertionSortIsStable) {
    using Item = std::pair<int, char>;
    // The letter takes no part in the comparison and records the starting order: a, c and f share
    // the key 2 and have to come out in that order.
    std::vector<Item> items{{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}, {2, 'f'}};
    ListExtensions::InsertionSort<Item>(items,
                                        [](const Item& x, const Item& y) { return x.first - y.first; });
    EXPECT_EQ(items, (std::vector<Item>{{0, 'd'}, {1, 'b'}, {1, 'e'}, {2, 'a'}, {2, 'c'}, {2, 'f'}}));

    Engine::LogCapture logs;
    std::vector<int> untouched{3, 1, 2};
    // A null comparison is reported as an error and the list stays as it was.
    ListExtensions::InsertionSort<int>(untouched, nullptr);
    EXPECT_EQ(untouched, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(logs.CountOfType(Engine::LogType::Error), 1);
}

TEST(StringExtension, GetLastTakesWholeCharactersFromTheEnd) {
    struct Case {
        const char* source;
        int tail;
        const char* expected;
    };
    // Lengths count characters and not bytes: \xC3\xA9 is one letter in UTF-8, so the last four
    // characters in the final case take five bytes. A tail longer than the text gives all of it,
    // and zero or less gives nothing.
    const Case cases[] = {
        {"abcdef", 2, "ef"},
        {"ab", 5, "ab"},
        {"ab", 2, "ab"},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {"", 3, ""},
        {"h\xC3\xA9llo", 4, "\xC3\xA9llo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::GetLast(c.source, c.tail), c.expected) << c.source << " " << c.tail;
}
