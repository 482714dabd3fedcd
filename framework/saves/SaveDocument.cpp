/*
 * Builds the text of the save document and reads values back out of it. `Build` writes members
 * from four sources in falling priority (records, saveables, the last built document, the loaded
 * one), and the first source to write a key wins. It notes where each value lies, which lets the
 * next build copy untouched members as raw text. `Member` and `TextIn` undo the nesting and
 * escaping that `Build` applies to records. `SaveDocumentAside` holds a document with an
 * unreadable member until it has been copied to a file of its own.
 */
#include "framework/saves/SaveDocument.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/io/File.h"
#include "framework/saves/LocalSavedStorage.h"

namespace Tavrick::Saves {

namespace {

// Empty parts are kept: "a//b" gives "a", "" and "b", and an empty text gives one empty part. The
// count is thus always the number of separators plus one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

// The view points into `text`, so it is valid only while this document lives and its text is
// unchanged.
std::optional<std::string_view> BuiltDocument::MemberText(std::string_view key) const {
    for (const auto& [k, span] : members)
        if (k == key) return std::string_view(text).substr(span.first, span.second);
    return std::nullopt;
}

std::optional<std::string> SaveDocument::BuildText(const SaveRecords& records,
                                                   const std::vector<Engine::Ref<ISaveable>>& saveables,
                                                   std::string* error, const Utils::JSONNode* kept) {
    // `kept` takes the place of the loaded document; with no last build there are no spans to copy
    // from.
    std::optional<BuiltDocument> built = Build(records, saveables, error, nullptr, kept);
    if (!built) return std::nullopt;
    return std::move(built->text);
}

std::optional<BuiltDocument> SaveDocument::Build(const SaveRecords& records,
                                                 const std::vector<Engine::Ref<ISaveable>>& saveables,
                                                 std::string* error, const BuiltDocument* last,
                                                 const Utils::JSONNode* loaded) {
    // Written straight into the text: a document of a hundred kilobytes is built at every save.
    BuiltDocument doc;
    std::string& out = doc.text;
    // Leaves an eighth of room for growth: a last text of 80,000 bytes reserves 90,000.
    if (last) out.reserve(last->text.size() + last->text.size() / 8);
    out = "{";
    auto& written = doc.members;
    written.reserve(records.size() + saveables.size() + (last ? last->members.size() : 0));
    // This check sets the priority between sources and keeps keys unique. A key repeated within
    // one source is also written only once, with its first value.
    auto taken = [&written](std::string_view key) {
        for (const auto& [k, span] : written)
            if (k == key) return true;
        return false;
    };
    // Opens member `key`; the value that follows is closed by `EndValue`.
    auto beginMember = [&](const std::string& key) {
        if (written.size() > 0) out += ',';
        Utils::AppendJsonString(out, key);
        out += ':';
        // The offset is taken after the colon, and the length stays 0 until `endValue`. For a
        // first member "a" the text is `{"a":`, so the offset is 5; after the value `{"a":"x"}`
        // the text is 14 long and the length becomes 9.
        written.push_back({key, {out.size(), 0}});
    };
    auto endValue = [&] { written.back().second.second = out.size() - written.back().second.first; };
    for (const auto& [key, record] : records) {
        if (taken(key)) continue;
        beginMember(key);
        // The key is repeated inside the value, which is why readers call `Member` and then
        // `TextIn` with the same key.
        out += '{';
        Utils::AppendJsonString(out, key);
        out += ':';
        Utils::AppendJsonString(out, Utils::UrlEscape(record.ToJson()));
        out += '}';
        endValue();
    }
    for (const auto& ref : saveables) {
        ISaveable* saveable = ref.Get();
        // A saveable that is gone writes nothing, so its member can still come from `last` or
        // `loaded` below.
        if (!saveable) continue;
        std::string id = saveable->SaveId();
        if (taken(id)) continue;
        beginMember(id);
        // One value that can't be written abandons the whole build; the partly written text is
        // dropped with `doc`.
        if (!Utils::AppendJsonValue(out, saveable->Save(), error)) return std::nullopt;
        endValue();
    }
    if (last)
        for (const auto& [key, span] : last->members) {
            if (taken(key)) continue;
            beginMember(key);
            // The bytes are copied without parsing. The span belongs to the old text, and
            // `beginMember` and `endValue` record the new position.
            out.append(last->text, span.first, span.second);
            endValue();
        }
    if (loaded && loaded->is_object())
        for (auto it = loaded->begin(); it != loaded->end(); ++it) {
            if (taken(it.key())) continue;
            beginMember(it.key());
            out += Engine::Json::Dump(it.value());
            endValue();
        }
    out += '}';
    return doc;
}

// For a key such as "wallet/coins/0" the member "wallet" must be an object holding an array
// "coins". Every failed check returns 0, so a caller can't tell a missing value from a stored
// zero.
int SaveDocument::GetJsonCurrency(const std::optional<Utils::JSONNode>& jsonNode, const std::string& currencyKey) {
    if (!jsonNode) {
        Engine::Debug::Log("SaveService: GetJsonCurrency jsonNode is null");
        return 0;
    }
    try {
        Engine::Debug::Log("jsonNode = " + Engine::LogExcerpt(Engine::Json::Dump(*jsonNode)));
        std::vector<std::string> parts = Split(currencyKey, '/');
        if (parts.size() != 3) {
            Engine::Debug::LogError("SaveService: currencyKey wrong path");
            return 0;
        }
        if (!jsonNode->is_object() || !jsonNode->contains(parts[0])) {
            Engine::Debug::LogError("SaveService: currencyKey not find key " + parts[0]);
            return 0;
        }
        const Utils::JSONNode& member = (*jsonNode)[parts[0]];
        if (!member.is_object() || !member.contains(parts[1]) || !member[parts[1]].is_array()) {
            Engine::Debug::LogError("SaveService: currencyKey not find key " + parts[1] + " or not array");
            return 0;
        }
        const Utils::JSONNode& values = member[parts[1]];
        if (values.empty() || !values[0].is_number()) return 0;
        // Clamped into the int range before converting: a conversion out of range is undefined.
        const Utils::JSONNode& value = values[0];
        // Unsigned values are handled first, in their own type, so that one too large for
        // `int64_t` is still compared correctly: 3000000000 gives 2147483647.
        if (value.is_number_unsigned())
            return value.get<uint64_t>() > INT32_MAX ? INT32_MAX : static_cast<int>(value.get<uint64_t>());
        if (value.is_number_integer())
            return static_cast<int>(std::clamp<int64_t>(value.get<int64_t>(), INT32_MIN, INT32_MAX));
        // A fraction is cut toward zero, so 12.9 gives 12.
        return static_cast<int>(std::clamp<double>(value.get<double>(), INT32_MIN, INT32_MAX));
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("SaveService: GetJsonCurrency exception - ") + e.what());
        return 0;
    }
}

std::optional<Utils::JSONNode> SaveDocument::Member(const std::optional<Utils::JSONNode>& document,
                                                    const std::string& id) {
    if (!document || !document->is_object()) return std::nullopt;
    auto it = document->find(id);
    if (it == document->end()) return std::nullopt;
    return *it;
}

// Accepts the result of `Member` as it is, so a missing member simply passes through as nothing.
std::optional<std::string> SaveDocument::TextIn(const std::optional<Utils::JSONNode>& member,
                                                const std::string& key) {
    if (!member || !member->is_object()) return std::nullopt;
    auto it = member->find(key);
    if (it == member->end() || !it->is_string()) return std::nullopt;
    return Utils::UrlUnescape(it->get_ref<const std::string&>());
}

void SaveDocumentAside::Hold(const std::string& memberKey, std::optional<std::string> documentText) {
    if (!_text) {
        // With no text there is nothing to keep, and the key isn't noted either.
        if (!documentText) return;
        _text = std::move(documentText);
        _keys.clear();
    }
    // Later calls add only their key, for the log: "a" and then "b" give "a, b".
    _keys += _keys.empty() ? memberKey : ", " + memberKey;
}

// Must run before the save file is replaced. The target is a free name, so earlier copies stay.
void SaveDocumentAside::KeepBeforeWrite(const char* service, const Engine::Object* context) {
    if (!_text) return;
    const std::string aside = LocalSavedStorage::CorruptPathFor(LocalSavedStorage::SaveFilePath());
    std::string error;
    if (!Engine::File::WriteAtomic(aside, *_text, &error)) {
        Engine::Debug::LogError(std::string(service) + ": can't keep the save with unreadable " + _keys +
                                    " aside - " + error,
                                context);
        // `_text` and `_keys` are left as they are, which is what makes the next call try again.
        return;
    }
    Engine::Debug::LogWarning(std::string(service) + ": the save as it was, with the unreadable " + _keys +
                                  ", is kept as " + aside,
                              context);
    _text.reset();
    _keys.clear();
}

}  // namespace Tavrick::Saves
