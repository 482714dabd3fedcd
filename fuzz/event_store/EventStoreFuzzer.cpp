// The event store's two framed files as a restart finds them: the input is the in file and the
// out file (the first two bytes give the in file's length, the third which name each has).
// Opening, building an upload batch from the out file, reading it, appending, swapping and
// reading again never fail hard, every record read has a length the format allows, a batch body
// is JSON and what it leaves is its whole records, and a record pushed after opening is never
// lost.

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "eventsdk/EventStore.h"
#include "eventsdk/Json.h"
#include "eventsdk/Logger.h"
#include "fuzz/common/FuzzEvents.h"
#include "fuzz/common/FuzzSupport.h"

namespace {

using TavrickDL::EventStore;

void CheckRecords(const std::vector<std::string>& records) {
    for (const std::string& r : records)
        FUZZ_CHECK(!r.empty() && r.size() <= static_cast<size_t>(EventStore::MAX_FILE_SIZE_BYTES - 4),
                   "a record of a length the format does not allow");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = TavrickFuzz::EventFolder();
    if (size < 3) return -1;
    size_t inSize = std::min<size_t>(static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8, size - 3);
    const bool swapped = data[2] & 1;
    std::string_view in = TavrickFuzz::Text(data + 3, inSize);
    std::string_view out = TavrickFuzz::Text(data + 3 + inSize, size - 3 - inSize);

    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::PlayerPrefs::DeleteAll();
    if (swapped) {
        Engine::PlayerPrefs::SetString(EventStore::PF_KEY_IN_FILE, EventStore::FILE_B);
        Engine::PlayerPrefs::SetString(EventStore::PF_KEY_OUT_FILE, EventStore::FILE_A);
    }
    TavrickFuzz::WriteFile(dir + "/" + std::string(swapped ? EventStore::FILE_B : EventStore::FILE_A), in);
    TavrickFuzz::WriteFile(dir + "/" + std::string(swapped ? EventStore::FILE_A : EventStore::FILE_B), out);

    EventStore store(dir, true);
    FUZZ_CHECK(store.IsInitialised(), "the store did not open its files");
    const EventStore::Batch sent = store.ReadBatch();
    FUZZ_CHECK(sent.body && TavrickDL::Json::IsValid(*sent.body), "a batch body that is not JSON");
    // What the batch read stays for a later upload, cut back to its whole records; an out file
    // with nothing to send is cleared.
    const std::vector<std::string> kept = store.Read();
    CheckRecords(kept);
    FUZZ_CHECK(kept.size() == (sent.records == 0 ? 0 : sent.records + sent.dropped),
               "the out file lost whole records or kept damaged ones");
    const std::string marker = "{\"fuzz\":1}";
    const bool pushed = store.Push(marker);
    store.ClearOut();
    FUZZ_CHECK(store.Swap(), "an emptied out file did not take the in file");
    std::vector<std::string> batch = store.Read();
    CheckRecords(batch);
    // The record pushed after a restart is in the next batch, whatever the in file held (a
    // torn last record is cut off on opening).
    if (pushed)
        FUZZ_CHECK(!batch.empty() && batch.back() == marker, "the record pushed after opening is lost");
    store.ClearOut();
    store.FlushBuffers();
    return 0;
}
