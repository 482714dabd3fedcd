#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/JSON.h"

namespace Tavrick::Saves {

/// The registered records of a save document, under their keys, in registration order.
using SaveRecords = std::vector<std::pair<std::string, SaveRecord>>;

/// A document as it was built: its text and where each member's value lies in it, so the next
/// build copies the members nobody writes this time, and a reader finds a member, without
/// reading or parsing the whole document again.
struct BuiltDocument {
    std::string text;
    /// Each member's key and its value's offset and length in `text`, in document order.
    std::vector<std::pair<std::string, std::pair<size_t, size_t>>> members;

    /// The JSON text of member `key`'s value, or nothing.
    std::optional<std::string_view> MemberText(std::string_view key) const;
};

/// The one document every save service writes and reads: a JSON object with a member
/// {"key":{"key":"<URL-escaped record JSON>"}} per registered record, then a member per
/// saveable, under its id, holding what it saves.
class SaveDocument {
public:
    /// The whole document: every record under its key in order, then each saveable whose id is
    /// not yet a member, then each member of `kept` (the document as last read) that neither
    /// wrote: the records of services not up yet (the game scene's, at start-up) keep their
    /// saved text. Nothing (the reason in `error`) when a value cannot be written.
    static std::optional<std::string> BuildText(const SaveRecords& records,
                                                const std::vector<Engine::Ref<ISaveable>>& saveables,
                                                std::string* error, const Utils::JSONNode* kept = nullptr);
    /// As `BuildText`, with two sources of the members neither records nor saveables write:
    /// first those of `last` (the document built before, copied as they were), then those of
    /// `loaded` (the document read at start-up) that `last` does not hold either.
    static std::optional<BuiltDocument> Build(const SaveRecords& records,
                                              const std::vector<Engine::Ref<ISaveable>>& saveables,
                                              std::string* error, const BuiltDocument* last,
                                              const Utils::JSONNode* loaded);
    /// The progress value at `currencyKey` ("member/array/index") of a document; 0 on any problem.
    static int GetJsonCurrency(const std::optional<Utils::JSONNode>& jsonNode, const std::string& currencyKey);
    /// The top-level member `id` of a document, or nothing.
    static std::optional<Utils::JSONNode> Member(const std::optional<Utils::JSONNode>& document,
                                                 const std::string& id);
    /// Within a member, the URL-unescaped text under `key`; nothing when there is no text there.
    static std::optional<std::string> TextIn(const std::optional<Utils::JSONNode>& member, const std::string& key);
};

/// A document whose member a record could not read: the record keeps its defaults, and the next
/// write would replace the member's saved text with them. The document is kept aside, named as
/// the local storage names its unreadable saves ("save.json.corrupt", ".1", ...), before that
/// write, so the text stays recoverable.
class SaveDocumentAside {
public:
    /// Remembers `documentText`, as read, to keep before the next write. The first text held
    /// since the last write is the one kept: no write has changed the document since.
    void Hold(const std::string& memberKey, std::optional<std::string> documentText);
    /// Keeps the held document aside, once; a copy that cannot be written is logged and tried
    /// again at the next write. `service` names the caller in the log lines.
    void KeepBeforeWrite(const char* service, const Engine::Object* context);
    bool IsHolding() const { return _text.has_value(); }

private:
    std::optional<std::string> _text;
    std::string _keys;
};

}  // namespace Tavrick::Saves
