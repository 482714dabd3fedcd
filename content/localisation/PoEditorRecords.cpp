#include "content/localisation/PoEditorRecords.h"

#include <filesystem>
#include <system_error>

#include "content/files/FilesLoadService.h"
#include "content/files/UrlPolicy.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/web/Web.h"
#include "framework/contracts/IFilesLoader.h"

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
    return &*list;
}

}  // namespace

Engine::Task<std::optional<std::string>> PostFormWithRetries(std::string url,
                                                            std::vector<std::pair<std::string, std::string>> form,
                                                            int tries, int timeoutSeconds, size_t maxReplyBytes) {
    for (int i = 0; i < tries; ++i) {
        Engine::WebRequest request = Engine::WebRequest::PostForm(url, form);
        request.timeoutSeconds = timeoutSeconds;
        request.maxResponseBytes = maxReplyBytes;
        Engine::Task<Engine::WebResponse> send = Engine::Web::SendAsync(std::move(request));
        Engine::WebResponse response = co_await send;
        if (response.error == Engine::WebError::None && response.statusCode < 400) co_return std::move(response.text);
        Engine::Debug::LogError("Error downloading from url " + url);
    }
    co_return std::nullopt;
}

Engine::Task<std::optional<std::string>> ListProjects(std::string url, std::string token, int tries, bool print) {
    if (token.empty() || !Files::IsSecureOrLoopback(url)) {
        Engine::Debug::LogError("PoEditor: the project list needs an access token and an https address");
        co_return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> form{{"api_token", std::move(token)}};
    Engine::Task<std::optional<std::string>> send = PostFormWithRetries(std::move(url), std::move(form), tries, 30);
    std::optional<std::string> body = co_await send;
    if (!body || !print) co_return body;
    std::string error;
    if (auto projects = ParseProjectsList(*body, &error))
        for (const ProjectData& p : *projects) Engine::Debug::LogError(p.name + " " + std::to_string(p.id));
    else
        Engine::Debug::LogError("PoEditor: project list not read: " + error);
    co_return body;
}

Engine::Task<std::optional<std::string>> ReadCachedEntry(IFilesLoader* files, std::string entry,
                                                        std::string cacheGroup) {
    if (!files) co_return std::nullopt;
    const std::string path = files->CachedAssetPath(entry);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) co_return std::nullopt;
    // What cannot be read now will not be read after a wait: it leaves the cache, and the start
    // goes on without it rather than retrying it like a download.
    auto unreadable = [&path, &entry](const std::string& why) {
        std::error_code removeError;
        std::filesystem::remove_all(path, removeError);
        Engine::Debug::LogWarning("PoEditor: cached " + entry + " cannot be read (" + why + "); removed from the cache");
    };
    size_t cap = static_cast<size_t>(Files::WebFilesLoaderConfig{}.MaxDownloadBytes);
    if (auto* loader = dynamic_cast<Files::FilesLoadService*>(files)) cap = loader->MaxBytes();
    if (!std::filesystem::is_regular_file(path, ec)) {
        unreadable("not a file");
        co_return std::nullopt;
    }
    if (const auto size = std::filesystem::file_size(path, ec); ec || size > cap) {
        unreadable(ec ? ec.message() : "over " + std::to_string(cap) + " bytes");
        co_return std::nullopt;
    }
    Engine::CancellationTokenSource source;
    auto read = files->GetFileFromLocal(path, cacheGroup, source.Token(), nullptr, nullptr);
    std::optional<IFilesLoader::Bytes> bytes = co_await read;
    if (!bytes) co_return std::nullopt;
    co_return std::string(bytes->begin(), bytes->end());
}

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
        if (!entry.is_object()) continue;
        ProjectData p;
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
