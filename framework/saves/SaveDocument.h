#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/saves/ISaveService.h"
#include "framework/saves/JSON.h"

namespace Tavrick::Saves {

/// The registered records of a save document, under their keys, in registration order.
using SaveRecords = std::vector<std::pair<std::string, SaveRecord>>;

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
