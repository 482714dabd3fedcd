#pragma once

#include <cstdint>

#include "eventsdk/SimpleDataStore.h"

namespace TavrickDL {

/// Execution counts by variant id, in "counts" of the folder "eventTrigger": lines of id, a
/// blank and the count.
class ExecutionCountManager : public SimpleDataStore<int64_t, int64_t> {
public:
    ExecutionCountManager();
    int64_t GetExecutionCount(int64_t variantId) const { return GetOrDefault(variantId, 0); }
    void incrementExecutionCount(int64_t variantId) { Put(variantId, GetExecutionCount(variantId) + 1); }

protected:
    bool parseKey(const std::string& text, int64_t& out) const override;
    bool parseValue(const std::string& text, int64_t& out) const override;
    std::string createLine(const int64_t& key, const int64_t& value) const override;
};

}  // namespace TavrickDL
