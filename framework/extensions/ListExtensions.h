#pragma once

#include <cstddef>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

/// Helpers on lists. Operations that draw take any standard random generator; without one
/// they use the process-wide `rng`.
class ListExtensions {
public:
    /// The shared generator, seeded by the platform on first use. Main thread only.
    static std::mt19937& rng() {
        static std::mt19937 generator{std::random_device{}()};
        return generator;
    }

    /// Fisher-Yates from the end, in place.
    template <class T, class Rng>
    static void Shuffle(std::vector<T>& list, Rng& random) {
        for (size_t n = list.size(); n > 1; --n) {
            const size_t k = NextBelow(random, n);
            using std::swap;
            swap(list[k], list[n - 1]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, rng());
    }

    /// An element at a uniformly drawn index; an empty list gives a value-initialised T
    /// (null for pointers).
    template <class T, class Rng>
    static T Random(const std::vector<T>& list, Rng& random) {
        if (list.empty()) return T{};
        return list[NextBelow(random, list.size())];
    }
    template <class T>
    static T Random(const std::vector<T>& list) {
        return Random(list, rng());
    }

    /// Stable insertion sort in place; `comparison` answers below, equal to or above zero.
    template <class T>
    static void InsertionSort(std::vector<T>& list,
                              const std::function<int(const T&, const T&)>& comparison) {
        if (!comparison) {
            Engine::Debug::LogError("ListExtensions.InsertionSort: argument 'comparison' is missing");
            return;
        }
        for (size_t i = 1; i < list.size(); ++i) {
            T item = std::move(list[i]);
            size_t j = i;
            for (; j > 0 && comparison(list[j - 1], item) > 0; --j) list[j] = std::move(list[j - 1]);
            list[j] = std::move(item);
        }
    }

    /// The first element that satisfies the predicate; none gives a value-initialised T.
    template <class T, class Predicate>
    static T Find(const std::vector<T>& array, Predicate&& predicate) {
        for (const T& item : array)
            if (predicate(item)) return item;
        return T{};
    }

private:
    template <class Rng>
    static size_t NextBelow(Rng& random, size_t n) {
        return std::uniform_int_distribution<size_t>(0, n - 1)(random);
    }
};
