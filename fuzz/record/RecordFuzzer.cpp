// Record overwrite from JSON text (saved records, configuration assets, remote values).

#include "fuzz/common/FuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (TavrickFuzz::Quiet(), true);
    (void)quiet;
    std::string_view text = TavrickFuzz::Text(data, size);
    TavrickFuzz::CheckRecordText(text);
    return 0;
}
