/*
 * Posts forms to the localisation web service with repeated tries, lists an account's projects on
 * top of that, and reads back what the files loader cached. All three are coroutines that answer
 * with text or an empty optional. The cache read checks the file on disk before it hands the path
 * to the loader.
 */
#include "content/localisation/PoEditorWeb.h"

#include <filesystem>
#include <system_error>

#include "content/files/FilesLoadService.h"
#include "content/files/UrlPolicy.h"
#include "content/localisation/PoEditorRecords.h"
#include "engine/core/Debug.h"
#include "engine/web/Web.h"
#include "framework/contracts/IFilesLoader.h"

namespace Tavrick::Localisation {

Engine::Task<std::optional<std::string>> PostFormWithRetries(std::string url,
                                                            std::vector<std::pair<std::string, std::string>> form,
                                                            int tries, int timeoutSeconds, size_t maxReplyBytes) {
    // The request is built anew for each try because sending consumes it. The next try follows at
    // once, without a pause, and a count of 0 or less sends nothing and gives nullopt.
    for (int i = 0; i < tries; ++i) {
        Engine::WebRequest request = Engine::WebRequest::PostForm(url, form);
        request.timeoutSeconds = timeoutSeconds;
        request.maxResponseBytes = maxReplyBytes;
        Engine::Task<Engine::WebResponse> send = Engine::Web::SendAsync(std::move(request));
        Engine::WebResponse response = co_await send;
        // A status such as 302 passes as success here, while 404 uses up a try just as 503 does.
        if (response.error == Engine::WebError::None && response.statusCode < 400) co_return std::move(response.text);
        Engine::Debug::LogError("Error downloading from url " + url);
    }
    co_return std::nullopt;
}

Engine::Task<std::optional<std::string>> ListProjects(std::string url, std::string token, int tries, bool print) {
    // Checked before the form is built, so the token does not leave over plain http to a remote
    // host.
    if (token.empty() || !Files::IsSecureOrLoopback(url)) {
        Engine::Debug::LogError("PoEditor: the project list needs an access token and an https address");
        co_return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> form{{"api_token", std::move(token)}};
    Engine::Task<std::optional<std::string>> send = PostFormWithRetries(std::move(url), std::move(form), tries, 30);
    std::optional<std::string> body = co_await send;
    // The parsing below serves only the log: the caller gets the raw body even when the projects
    // in it cannot be read.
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
        // The path may be a directory, which goes with all its contents. The removal has its own
        // error code, which is ignored, so `ec` of the checks stays untouched.
        std::error_code removeError;
        std::filesystem::remove_all(path, removeError);
        Engine::Debug::LogWarning("PoEditor: cached " + entry + " cannot be read (" + why + "); removed from the cache");
    };
    // The default limit from the config record stands in unless the loader is a FilesLoadService,
    // which supplies the limit it really uses.
    size_t cap = static_cast<size_t>(Files::WebFilesLoaderConfig{}.MaxDownloadBytes);
    if (auto* loader = dynamic_cast<Files::FilesLoadService*>(files)) cap = loader->MaxBytes();
    if (!std::filesystem::is_regular_file(path, ec)) {
        unreadable("not a file");
        co_return std::nullopt;
    }
    // Tested before the read, so an oversized file is not pulled into memory. A file of exactly
    // `cap` bytes passes; one byte more removes it.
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

}  // namespace Tavrick::Localisation
