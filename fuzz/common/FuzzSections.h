#pragma once

// A fuzz target made of sections kept in several files: each file registers its own, so owners
// add theirs without touching a shared list. An input "<name>\n<payload>" runs that section on the
// payload (seeds stay meaningful as sections are added); any other input runs the section its
// first byte picks, counted in name order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace TavrickFuzz {

using SectionRun = void (*)(const uint8_t* data, size_t size);

struct Section {
    const char* name;
    SectionRun run;
};

inline std::vector<Section>& Sections() {
    static std::vector<Section> sections;
    return sections;
}

struct SectionRegistrar {
    SectionRegistrar(const char* name, SectionRun run) { Sections().push_back({name, run}); }
};

/// Runs the section the input names or picks; nothing when the target has none.
inline void RunSection(const uint8_t* data, size_t size) {
    std::vector<Section>& sections = Sections();
    if (sections.empty() || size == 0) return;
    static const bool sorted = (std::sort(sections.begin(), sections.end(),
                                          [](const Section& a, const Section& b) { return std::strcmp(a.name, b.name) < 0; }),
                                true);
    (void)sorted;
    const auto* newline = static_cast<const uint8_t*>(std::memchr(data, '\n', size));
    if (newline) {
        const size_t nameLength = static_cast<size_t>(newline - data);
        for (const Section& section : sections)
            if (std::strlen(section.name) == nameLength && std::memcmp(section.name, data, nameLength) == 0) {
                section.run(newline + 1, size - nameLength - 1);
                return;
            }
    }
    sections[data[0] % sections.size()].run(data + 1, size - 1);
}

}  // namespace TavrickFuzz

/// Defines a section of the target this file is linked into:
///   TAVRICK_FUZZ_SECTION(currencies) { ... use data, size ... }
#define TAVRICK_FUZZ_SECTION(name)                                                            \
    static void FuzzSection_##name(const uint8_t* data, size_t size);                         \
    static const ::TavrickFuzz::SectionRegistrar fuzzSectionRegistrar_##name(#name, FuzzSection_##name); \
    static void FuzzSection_##name([[maybe_unused]] const uint8_t* data, [[maybe_unused]] size_t size)
