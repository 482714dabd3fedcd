// The event store's waiting files as a restart finds them: the input is a list of files of the
// event folder, each a name and its bytes (a byte of name length, the name, two bytes of
// content length, the content), then the in file. Opening lists the waiting files without
// reading them; draining the store (swap, build the batch, read, clear) then never fails hard,
// ends after at most one batch per file, gives batch bodies that are JSON and records of a
// length the format allows, sends a record pushed after opening last and once, and leaves no
// waiting file behind.

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "eventsdk/EventStore.h"
#include "eventsdk/Json.h"
#include "eventsdk/Logger.h"
#include "eventsdk/Utils.h"
#include "fuzz/common/FuzzEvents.h"
#include "fuzz/common/FuzzSupport.h"

namespace {

using TavrickDL::EventStore;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = TavrickFuzz::EventFolder();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::PlayerPrefs::DeleteAll();

    size_t at = 0, files = 0;
    while (at < size && files < 8) {
        const size_t nameSize = data[at++] % 24;
        if (at + nameSize + 2 > size) break;
        const std::string name(TavrickFuzz::Text(data + at, nameSize));
        at += nameSize;
        size_t contentSize = static_cast<size_t>(data[at]) | static_cast<size_t>(data[at + 1]) << 8;
        at += 2;
        contentSize = std::min(contentSize, size - at);
        // The in and out files have their own part of the input.
        if (TavrickDL::Utils::IsPlainFileName(name) && name != EventStore::FILE_A && name != EventStore::FILE_B) {
            TavrickFuzz::WriteFile(dir + "/" + name, TavrickFuzz::Text(data + at, contentSize));
            ++files;
        }
        at += contentSize;
    }
    TavrickFuzz::WriteFile(dir + "/" + std::string(EventStore::FILE_A), TavrickFuzz::Text(data + at, size - at));

    EventStore store(dir, true);
    FUZZ_CHECK(store.IsInitialised(), "the store did not open its files");
    FUZZ_CHECK(store.QueuedFiles() <= files, "more waiting files than the folder holds");
    const std::string marker = "{\"fuzz\":1}";
    const bool pushed = store.Push(marker);
    int markers = 0;
    bool markerLast = false;
    // A swap of two empty files succeeds too: the drain ends at the first empty batch.
    for (size_t batches = 0; store.Swap() && store.OutLength() > 0; ++batches) {
        FUZZ_CHECK(batches <= files + 1, "draining takes more batches than there are files");
        const EventStore::Batch sent = store.ReadBatch();
        FUZZ_CHECK(sent.body && TavrickDL::Json::IsValid(*sent.body), "a batch body that is not JSON");
        const std::vector<std::string> records = store.Read();
        for (const std::string& r : records) {
            FUZZ_CHECK(!r.empty() && r.size() <= static_cast<size_t>(EventStore::MAX_FILE_SIZE_BYTES - 4),
                       "a record of a length the format does not allow");
            markers += r == marker;
        }
        markerLast = !records.empty() && records.back() == marker;
        store.ClearOut();
    }
    if (pushed) FUZZ_CHECK(markers == 1 && markerLast, "the record pushed after opening is lost, doubled or early");
    FUZZ_CHECK(store.QueuedFiles() == 0 && store.TotalLength() == 0, "records left after draining");
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        FUZZ_CHECK(EventStore::QueuedFileSequence(entry.path().filename().string()) == 0 ||
                       std::filesystem::file_size(entry.path()) == 0,
                   entry.path().string());
    return 0;
}
