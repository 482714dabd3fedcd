/*
 * Turns reply bodies of the localisation web service into records. Each parser reads the JSON, has
 * ResultArray find the named list inside `result`, then walks the entries in order and keeps the
 * usable ones. A wrong outer shape fails the whole reply, while a bad entry costs only itself, so
 * an empty vector means a well-formed list with nothing usable in it.
 */
#include "content/localisation/PoEditorRecords.h"

#include "engine/core/Json.h"

namespace Tavrick::Localisation {

namespace {

// `result.<member>` as an array, or null with the reason.
const Engine::Json::Value* ResultArray(const Engine::Json::Value& doc, const char* member, std::string* error) {
    if (!doc.is_object()) {
        if (error) *error = "reply is not a JSON object";
        return nullptr;
    }
    auto result = doc.find("result");
    if (result == doc.end() || !result->is_object()) {
        if (error) *error = "reply has no result";
        return nullptr;
    }
    auto list = result->find(member);
    if (list == result->end() || !list->is_array()) {
        if (error) *error = std::string("reply has no result.") + member;
        return nullptr;
    }
    // Points into `doc`, so the caller has to keep the parsed document alive while it walks the
    // list; the parsers below hold it in a local until they return.
    return &*list;
}

}  // namespace

std::optional<std::vector<LanguageData>> ParseLanguageList(const std::string& body, std::string* error) {
    auto doc = Engine::Json::Parse(body, error);
    if (!doc) return std::nullopt;
    const Engine::Json::Value* list = ResultArray(*doc, "languages", error);
    if (!list) return std::nullopt;
    std::vector<LanguageData> out;
    for (const auto& entry : *list) {
        LanguageData language;
        if (!Engine::Json::Overwrite(entry, language) || language.code.empty()) continue;
        out.push_back(std::move(language));
    }
    return out;
}

std::optional<std::vector<TermsData>> ParseTermsList(const std::string& body, std::string* error, int* skipped) {
    // Reset before parsing, so a reply that fails leaves 0 here and not the count of an earlier
    // call.
    if (skipped) *skipped = 0;
    auto doc = Engine::Json::Parse(body, error);
    if (!doc) return std::nullopt;
    const Engine::Json::Value* list = ResultArray(*doc, "terms", error);
    if (!list) return std::nullopt;
    std::vector<TermsData> out;
    out.reserve(list->size());
    for (const auto& entry : *list) {
        // Plural terms carry an object in `content`; they and broken entries are left out.
        const bool hasText = entry.is_object() && entry.contains("term") && entry["term"].is_string() &&
                             entry.contains("translation") && entry["translation"].is_object() &&
                             entry["translation"].contains("content") &&
                             entry["translation"]["content"].is_string();
        TermsData data;
        if (!hasText) {
            if (skipped) ++*skipped;
            continue;
        }
        // Members of other types than ours (a numeric "plural", say) must not cost the text.
        data.term = entry["term"].get<std::string>();
        data.translation.content = entry["translation"]["content"].get<std::string>();
        // Copied one by one and only when they are strings: an entry with "plural": 2 keeps its
        // term and text and leaves `plural` empty. Tags and the other members of `translation` are
        // not copied and stay at their defaults.
        for (const char* member : {"context", "plural", "created", "updated", "reference", "comment"}) {
            auto it = entry.find(member);
            if (it == entry.end() || !it->is_string()) continue;
            (void)Engine::Json::SetField(data, member, *it);
        }
        out.push_back(std::move(data));
    }
    return out;
}

std::optional<std::vector<ProjectData>> ParseProjectsList(const std::string& body, std::string* error) {
    auto doc = Engine::Json::Parse(body, error);
    if (!doc) return std::nullopt;
    const Engine::Json::Value* list = ResultArray(*doc, "projects", error);
    if (!list) return std::nullopt;
    std::vector<ProjectData> out;
    for (const auto& entry : *list) {
        // Only entries that are not objects are dropped. Unlike a language without a code, a
        // project without an id or name is still listed, with 0 or an empty name.
        if (!entry.is_object()) continue;
        ProjectData p;
        // A member that is missing or not a JSON integer reads as 0, so "id": 7 gives 7 but "id":
        // "7" gives 0.
        auto integer = [&entry](const char* member) {
            auto it = entry.find(member);
            return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
        };
        p.id = integer("id");
        p.publicVar = integer("public");
        p.open = integer("open");
        if (auto it = entry.find("name"); it != entry.end() && it->is_string()) p.name = it->get<std::string>();
        if (auto it = entry.find("created"); it != entry.end() && it->is_string()) p.created = it->get<std::string>();
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace Tavrick::Localisation
