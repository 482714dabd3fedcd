// The save document as the save service reads it: the document, the progress value that picks
// the storage, each member's URL-escaped record text; then the document written again from
// what was read, which its own reader must take back.

#include <memory>
#include <utility>
#include <vector>

#include "framework/saves/JSON.h"
#include "framework/saves/SaveDocument.h"
#include "framework/startup/UserInfoServiceLocal.h"
#include "fuzz/common/FuzzRecords.h"

namespace {

using Tavrick::Saves::SaveRecord;
using Tavrick::Saves::SaveDocument;
namespace Utils = Tavrick::Utils;

void CheckWriterRoundTrip(const Utils::JSONNode& document) {
    Engine::Json::OrderedValue ordered(document);
    std::string error;
    std::optional<std::string> text = Utils::JSON::ConvertToJsonString(ordered, false, &error);
    if (!text) return;  // a null somewhere: refused, as documented
    std::optional<Utils::JSONNode> back = Utils::JSON::Parse(*text, &error);
    FUZZ_CHECK(back, "the writer's document is refused by its reader: " + error + "\n" + *text);
    FUZZ_CHECK(*back == document, "the writer's document reads back different:\n" + *text);

    // Escaped again, the document is the contents of a JSON string.
    std::optional<std::string> quoted = Utils::JSON::ConvertToJsonString(ordered, true, &error);
    FUZZ_CHECK(quoted, "the escaped form failed where the plain one did not");
    std::optional<Utils::JSONNode> inner = Utils::JSON::Parse("\"" + *quoted + "\"", &error);
    FUZZ_CHECK(inner && inner->is_string() && inner->get<std::string>() == *text,
               "the escaped document is not a JSON string of the document");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (TavrickFuzz::Quiet(), true);
    (void)quiet;
    std::optional<Utils::JSONNode> document = Utils::JSON::Parse(TavrickFuzz::Text(data, size));
    if (!document) return 0;

    (void)SaveDocument::GetJsonCurrency(document, "Currencies/currency_values/0");
    CheckWriterRoundTrip(*document);
    if (!document->is_object()) return 0;

    // Each member {"key": {"key": "<URL-escaped record text>"}} into records, as RegisterAndLoad does.
    Tavrick::Saves::SaveRecords records;
    for (const auto& item : document->items()) {
        const std::string& key = item.key();
        std::optional<std::string> found = SaveDocument::TextIn(SaveDocument::Member(document, key), key);
        if (!found) continue;
        const std::string& text = *found;
        TavrickFuzz::CheckRecordText(text);
        auto record = std::make_shared<TavrickFuzz::Everything>();
        auto user = std::make_shared<Tavrick::UserInfoSaveVO>();
        SaveRecord saved = SaveRecord::Of(record);
        (void)saved.FromJsonOverwrite(text);
        (void)SaveRecord::Of(user).FromJsonOverwrite(text);
        records.emplace_back(key, std::move(saved));
    }

    // The document the service would write next from those records.
    std::string error;
    std::optional<std::string> written = SaveDocument::BuildText(records, {}, &error);
    FUZZ_CHECK(written, "a document of records can't be written: " + error);
    std::optional<Utils::JSONNode> back = Utils::JSON::Parse(*written, &error);
    FUZZ_CHECK(back, "the service's document is refused by its reader: " + error);
    for (const auto& [key, record] : records) {
        const Utils::JSONNode& member = (*back)[key][key];
        FUZZ_CHECK(member.is_string() && Utils::UrlUnescape(member.get<std::string>()) == record.ToJson(),
                   "the written member does not read back as the record: " + key);
    }
    return 0;
}
