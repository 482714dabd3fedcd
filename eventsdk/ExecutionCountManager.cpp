/*
 * Keeps int64 counts by int64 id as lines of text: both parse hooks share one strict reader that
 * refuses leftovers such as "12x", and the line hook writes the form they read.
 */
#include "eventsdk/ExecutionCountManager.h"

#include <charconv>

namespace TavrickDL {

namespace {
bool ParseLong(const std::string& text, int64_t& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}
}  // namespace

// Load runs here, since a virtual call made in the base constructor would not reach this class's
// overrides.
ExecutionCountManager::ExecutionCountManager() : SimpleDataStore("eventTrigger", "counts", ' ') { Load(); }

bool ExecutionCountManager::parseKey(const std::string& text, int64_t& out) const { return ParseLong(text, out); }

bool ExecutionCountManager::parseValue(const std::string& text, int64_t& out) const { return ParseLong(text, out); }

std::string ExecutionCountManager::createLine(const int64_t& key, const int64_t& value) const {
    return std::to_string(key) + paramSeparator + std::to_string(value);
}

}  // namespace TavrickDL
