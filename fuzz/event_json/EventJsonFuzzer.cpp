// The event SDK's JSON reader: it takes JSON only (checked against a strict parser), reading and
// checking a text agree, and whatever it reads the SDK's writer turns into text that reads back
// to the same document.

#include "eventsdk/Json.h"
#include "fuzz/common/FuzzSupport.h"

using TavrickDL::Json;

namespace {

/// Whether the text escapes half of a surrogate pair ("\ud800"): the reader takes a lone half
/// as U+FFFD where a strict parser refuses the text.
bool EscapesSurrogate(std::string_view text) {
    for (size_t at = text.find("\\u"); at != std::string_view::npos; at = text.find("\\u", at + 1))
        if (at + 3 < text.size() && (text[at + 2] == 'd' || text[at + 2] == 'D') &&
            std::string_view("89abcdefABCDEF").find(text[at + 3]) != std::string_view::npos)
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input = TavrickFuzz::Text(data, size);
    std::optional<TavrickDL::Value> value = Json::Deserialize(input);
    FUZZ_CHECK(value.has_value() == Json::IsValid(input), "reading and checking disagree");
    if (!value) return 0;
    // Only JSON is read: a text the reader takes, a strict parser takes too.
    if (!EscapesSurrogate(input))
        FUZZ_CHECK(nlohmann::json::accept(input), "the reader took text that is not JSON");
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
