// The files cache record ("<data>/Cache/database"): whatever it holds, its reader refuses it or
// keeps only cache file names, each once per group, and what it keeps writes a record that reads
// back the same.

#include <set>

#include "content/files/FilesLoadService.h"
#include "engine/core/Json.h"
#include "fuzz/common/FuzzSupport.h"

using Tavrick::Files::AssetsCacheDateBaseVO;
using Tavrick::Files::FilesLoadService;

namespace {

bool IsCacheFileName(const std::string& name) {
    if (name.size() != 32) return false;
    for (char c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (TavrickFuzz::Quiet(), true);
    (void)quiet;
    std::string error;
    std::optional<AssetsCacheDateBaseVO> record = FilesLoadService::ParseCacheRecord(TavrickFuzz::Text(data, size), &error);
    if (!record) {
        FUZZ_CHECK(!error.empty(), "a refusal without a reason");
        return 0;
    }
    for (const auto& group : record->groups) {
        std::set<std::string> seen;
        for (const std::string& name : group.hashes) {
            FUZZ_CHECK(IsCacheFileName(name), "a name that is not a cache file's: " + name);
            FUZZ_CHECK(seen.insert(name).second, "a name kept twice in a group: " + name);
        }
    }
    const std::string stored = Engine::Json::ToJson(*record);
    std::optional<AssetsCacheDateBaseVO> back = FilesLoadService::ParseCacheRecord(stored, &error);
    FUZZ_CHECK(back, "the written record is refused by its reader (" + error + "):\n" + stored);
    FUZZ_CHECK(Engine::Json::ToJson(*back) == stored, "the record changed on the way:\n" + stored);
    return 0;
}
