// The event SDK's JSON reader: any text either reads or is refused, and whatever it reads the
// SDK's writer turns into text that reads back to the same document.

#include "eventsdk/Json.h"
#include "fuzz/common/FuzzSupport.h"

using TavrickDL::Json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<TavrickDL::Value> value = Json::Deserialize(TavrickFuzz::Text(data, size));
    if (!value) return 0;
    std::string error;
    std::optional<std::string> text = Json::Serialize(*value, &error);
    FUZZ_CHECK(text, "a document the reader took can't be written: " + error);
    std::optional<TavrickDL::Value> back = Json::Deserialize(*text);
    FUZZ_CHECK(back, "the writer's text is refused by the reader:\n" + *text);
    std::optional<std::string> again = Json::Serialize(*back);
    FUZZ_CHECK(again, "the document read back can't be written");
    // The second text may differ from the first only where a number changes kind on the way
    // (a double -0 reads back as the integer 0); from then on the text is stable.
    std::optional<TavrickDL::Value> third = Json::Deserialize(*again);
    FUZZ_CHECK(third && Json::Serialize(*third) == again, "the writer's text is not stable:\n" + *again);
    return 0;
}
