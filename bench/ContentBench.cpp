// bench-libs: content
// Reading the files cache record at start-up: linear in the number of names it holds.

#include <benchmark/benchmark.h>

#include <string>

#include "content/files/FilesLoadService.h"
#include "engine/core/Debug.h"

namespace {

std::string Record(int names) {
    std::string text = R"({"groups":[{"cacheGroup":"g","hashes":[)";
    for (int i = 0; i < names; ++i)
        text += (i ? ",\"" : "\"") + Tavrick::Files::FilesLoadService::HashedAssetAddress(std::to_string(i)) + "\"";
    return text + "]}]}";
}

void BM_CacheRecordLoad(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    const std::string text = Record(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto record = Tavrick::Files::FilesLoadService::ParseCacheRecord(text);
        benchmark::DoNotOptimize(record);
        if (!record) state.SkipWithError("the record was refused");
    }
    state.SetComplexityN(state.range(0));
}
// 28,000 names stay under the record's bound.
BENCHMARK(BM_CacheRecordLoad)->Arg(3500)->Arg(7000)->Arg(14000)->Arg(28000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
