/*
 * Fetches files, textures and audio clips by address, with retries and a disk cache bounded per
 * group. The public getters end in Request, which tries the cache file, then calls Fetch up to the
 * configured number of times, builds the object with the getter's make function and caches the
 * bytes if a group was named. cacheVO lists each group's file names from least to most recently
 * used and is never touched by worker jobs. Cache files are read, written and evicted through one
 * worker, in queue order. Load reads the saved record; OnDisable and OnDestroy flush a pending
 * one.
 */
#include "content/files/FilesLoadService.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "analytics/outlets/EndpointSettings.h"
#include "content/files/ImageSize.h"
#include "content/files/UrlPolicy.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/io/File.h"
#include "engine/render/Texture.h"
#include "engine/web/Web.h"
#include "framework/utils/HashString.h"

namespace Tavrick::Files {

TAVRICK_ASSET_RECORD_JSON(WebFilesLoaderConfig)

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileScheme = "file://";
// A texture header that claims more than this per side is not one we can hold.
constexpr int kMaxTextureSide = 4096;

// The log texts for one kind of request. first and failure are prefixes that the address is
// appended to; hit and web are logged as they stand.
struct Lines {
    const char* first;
    const char* hit;
    const char* web;
    const char* failure;
};

// kind indexes the table without a range check, so the rows must stay in the order of the Kind
// values. The table is static, so the reference stays valid across the waits in Request.
const Lines& LinesOf(int kind) {
    static const Lines lines[] = {
        {"FilesLoader GetTexture ", "FilesLoader GetTexture founded in Cache", "FilesLoader GetTexture founded in Web",
         "FilesLoader GetTexture asset not loaded: "},
        {"FilesLoader GetAudioClip ", "FilesLoader GetAudioClipByUrlCoroutine founded in Cache",
         "FilesLoader GetAudioClipByUrlCoroutine founded in Web", "FilesLoader GetAudioClip asset not loaded: "},
        {"FilesLoader GetFileByUrlCoroutine ", "FilesLoader GetFile founded in Cache", "FilesLoader GetFile founded in Web",
         "FilesLoader GetFile asset not loaded: "},
    };
    return lines[kind];
}

// Accepts exactly 32 lower-case hexadecimal digits. Slashes and dots are refused, so a name that
// passes cannot lead out of the cache folder when it is appended to the path.
bool IsCacheFileName(std::string_view name) {
    if (name.size() != 32) return false;
    for (char c : name)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Gives the last path part without query, fragment and last extension: "a/b/song.ogg?v=2" gives
// "song" and "x.tar.gz" gives "x.tar". A name whose only dot comes first, such as ".ogg", is kept
// whole.
std::string FileStem(std::string_view url) {
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

}  // namespace

struct FilesLoadService::Fetched {
    std::string bytes;
    /// The address that was read (the cache file's for a hit).
    std::string url;
};

// ---- start-up ---------------------------------------------------------------------------

void FilesLoadService::Load() {
    // The saved record is read before completion is announced, because LoadCacheDataBase replaces
    // cacheVO as a whole and would discard entries added earlier.
    Engine::Debug::Log("FilesLoader: Load", this);
    LoadServiceConfig();
    LoadCacheDataBase();
    ServiceLoadingComplete();
}

std::string FilesLoadService::CachePath() { return Engine::Application::persistentDataPath() + "/Cache"; }

std::string FilesLoadService::HashedAssetAddress(const std::string& address) { return Utils::HashString::Hash(address); }

std::string FilesLoadService::CachedAssetPath(const std::string& address) {
    // The name is a digest, so no address can reach outside the cache folder.
    return CachePath() + "/" + HashedAssetAddress(address);
}

bool FilesLoadService::IsAllowedCdnBase(std::string_view base) { return IsSecureOrLoopback(base); }

// The first configured group with this name decides; without one the default limit holds. The
// result is at least 1, because UpdateDataBaseRecord appends an entry before it trims: a limit of
// 0 would evict the file just used, and a negative one would become huge when cast to size_t.
int FilesLoadService::GroupLimit(const std::string& cacheGroup) const {
    int limit = CACHE_DEFAULT_GROUP_LIMIT;
    if (const WebFilesLoaderConfig* config = Config())
        for (const AssetsCacheGroupConfig& group : config->cacheGroups)
            if (group.cacheGroup == cacheGroup) {
                limit = group.itemsLimit;
                break;
            }
    return limit < 1 ? 1 : limit;
}

// A configured cap of zero or less means the built-in default, not "no limit". The same cap bounds
// disk reads, web responses and cache writes.
size_t FilesLoadService::MaxBytes() const {
    const WebFilesLoaderConfig* config = Config();
    const int cap = config ? config->MaxDownloadBytes : WebFilesLoaderConfig{}.MaxDownloadBytes;
    return cap > 0 ? static_cast<size_t>(cap) : static_cast<size_t>(WebFilesLoaderConfig{}.MaxDownloadBytes);
}

void FilesLoadService::EditorLog(const std::string& line) const {
    if (_editorLogs && Engine::Application::isEditor()) Engine::Debug::Log(line, this);
}

// ---- requests ---------------------------------------------------------------------------

Engine::Task<std::optional<std::string>> FilesLoadService::ReadOnWorker(std::string path) {
    // Owned by both the job and the waiting coroutine, so the job still has a place to write its
    // result if the coroutine's frame is destroyed first.
    struct Shared {
        std::atomic<bool> done{false};
        std::optional<std::string> bytes;
    };
    auto shared = std::make_shared<Shared>();
    // Read before queueing, so that the job touches neither the service nor its config from the
    // worker thread.
    const size_t cap = MaxBytes();
    // Reads share the queue with writes and removals, so a read queued after a write of the same
    // file runs once that write has finished.
    worker_.Enqueue([shared, path, cap] {
        std::error_code ec;
        const auto size = fs::file_size(path, ec);
        // The size is tested before the read, so an oversized file is not brought into memory. A
        // missing or oversized file leaves bytes empty, which the caller sees as a failed fetch.
        if (!ec && size <= cap) shared->bytes = Engine::File::Read(path);
        // This release store pairs with the acquire load in the wait below: once done reads true,
        // bytes is complete and visible to the waiting thread. It has to stay the last step of the
        // job.
        shared->done.store(true, std::memory_order_release);
    });
    // A named awaiter: g++ 12 mishandles temporaries of a co_await in a frame destroyed while waiting.
    auto wait = Engine::WaitUntil([shared] { return shared->done.load(std::memory_order_acquire); });
    co_await wait;
    co_return std::move(shared->bytes);
}

Engine::Task<std::optional<FilesLoadService::Fetched>> FilesLoadService::Fetch(std::string url) {
    if (url.starts_with(kFileScheme)) {
        auto bytes = co_await ReadOnWorker(url.substr(kFileScheme.size()));
        if (!bytes) co_return std::nullopt;
        co_return Fetched{std::move(*bytes), url};
    }
    Engine::WebRequest request = Engine::WebRequest::Get(url);
    request.maxResponseBytes = MaxBytes();
    Engine::WebResponse response = co_await Engine::Web::SendAsync(std::move(request));
    // A connection error or an error status (400 and above) fails the try.
    if (response.error != Engine::WebError::None || response.statusCode >= 400) co_return std::nullopt;
    co_return Fetched{std::move(response.text), url};
}

// The common path behind the getters. make turns the bytes into the result, and a result that
// tests false counts as a failed try. success runs before the task completes; failed runs after
// the last try has failed. The strings and callbacks are taken by value because they must live in
// the coroutine's frame across the waits.
template <class T>
Engine::Task<T> FilesLoadService::Request(Kind kind, std::string address, std::string cacheGroup,
                                          std::function<T(Fetched&)> make, std::function<void(const T&)> success,
                                          Failed failed) {
    const Lines& lines = LinesOf(static_cast<int>(kind));
    // Tests false once the service is gone. After a wait, members may be reached only behind a
    // test of self.
    Engine::Ref<FilesLoadService> self(this);
    try {
        EditorLog(lines.first + address);
        // Copied: the request may outlive the service, which it checks after every wait.
        const WebFilesLoaderConfig defaults;
        const WebFilesLoaderConfig& config = Config() ? *Config() : defaults;
        const int maxTries = config.RepeatFailLoadMaxCount;
        const double waitSeconds = config.RepeatFailLoadWaitSeconds;
        // A local file is already on disk, so it is not copied into the cache.
        const bool caching = config.CacheEnabled && !address.starts_with(kFileScheme);
        // Without a group name a request neither looks in the cache nor writes to it.
        const bool named = caching && !cacheGroup.empty();

        if (named) {
            const std::string path = CachedAssetPath(address);
            std::error_code ec;
            // Only the existence test runs here; the read itself goes to the worker. A first write
            // that is still queued leaves no file to find yet, so the address is downloaded again.
            if (fs::exists(path, ec)) {
                if (auto hit = co_await Fetch(std::string(kFileScheme) + path)) {
                    T result = make(*hit);
                    // A cache file that does not make the object is as good as none.
                    if (result) {
                        // The service may have gone during the read: the caller still gets the result.
                        if (self) {
                            EditorLog(lines.hit);
                            // Moves the entry to the newest end of its group, so files in use are
                            // evicted last.
                            UpdateDataBaseRecord(address, cacheGroup);
                        }
                        if (success) success(result);
                        co_return result;
                    }
                }
            }
        }

        // Testing self each round keeps Fetch from being called on a destroyed service, also after
        // a failed cache read. With RepeatFailLoadMaxCount at 3 and no success there are three
        // fetches, each followed by a wait. A count of zero or less downloads nothing, so only a
        // cache hit can succeed.
        for (int tries = 0; tries < maxTries && self; ++tries) {
            if (auto fetched = co_await Fetch(address)) {
                T result = make(*fetched);
                if (result) {
                    // The service may have gone during the download: the caller still gets the result.
                    if (self) EditorLog(lines.web);
                    // Bytes are cached only after make has accepted them, so a download that does
                    // not form the object is not stored. make gets a mutable Fetched but must
                    // leave bytes intact, since they are copied from it here.
                    if (named && self) WriteToCache(address, cacheGroup, Bytes(fetched->bytes.begin(), fetched->bytes.end()));
                    if (success) success(result);
                    co_return result;
                }
            }
            // A named awaiter: g++ 12 mishandles temporaries of a co_await in a frame destroyed while waiting.
            auto wait = Engine::WaitForSecondsUnscaled(waitSeconds);
            co_await wait;
        }

        // Logged without a context object, because the service may be gone by now.
        Engine::Debug::LogError(lines.failure + address);
        if (failed) failed();
        co_return T{};
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("FilesLoader: exception while loading ") + address + ": " + e.what());
    } catch (...) {
        Engine::Debug::LogError("FilesLoader: exception while loading " + address);
    }
    co_return T{};
}

// Joins base and address as they are, so one of them has to bring the slash: "base/" and "x.png"
// give "base/x.png". On a refused base no Request starts, so failed is called here. It is taken by
// reference so that the caller can still move it into the request when the base is accepted.
std::optional<std::string> FilesLoadService::CdnAddress(const std::string& address, const Failed& failed,
                                                        const char* routine) {
    // A run may take its files from another base (a loopback peer in tests).
    const std::string base = Analytics::EndpointSettings::FromEnvironment(
        Analytics::EndpointSettings::CDN_URL_VARIABLE, Config() ? Config()->cdnUrlPath : std::string(), false);
    // Checked after the environment has been consulted, so a base from there is held to the same
    // rule as the configured one.
    if (!IsAllowedCdnBase(base)) {
        Engine::Debug::LogError(std::string("FilesLoader ") + routine +
                                    ": the content-delivery base must be an https address: \"" + base + "\"",
                                this);
        if (failed) failed();
        return std::nullopt;
    }
    return base + address;
}

namespace {

IFilesLoader::Bytes ToBytes(const std::string& s) { return IFilesLoader::Bytes(s.begin(), s.end()); }

}  // namespace

Engine::Task<std::optional<IFilesLoader::Bytes>> FilesLoadService::GetFileFromLocal(
    const std::string& path, const std::string& cacheGroup, Engine::CancellationToken,
    std::function<void(const Bytes&)> success, Failed failed) {
    // The group name is passed on, but Request skips the cache for file addresses.
    return GetFileFromUrl(std::string(kFileScheme) + path, cacheGroup, {}, std::move(success), std::move(failed));
}

// This is a plain function that returns Request's task. Request copies address and cacheGroup, so
// the references given here need not outlive the call.
Engine::Task<std::optional<IFilesLoader::Bytes>> FilesLoadService::GetFileFromUrl(
    const std::string& address, const std::string& cacheGroup, Engine::CancellationToken,
    std::function<void(const Bytes&)> success, Failed failed) {
    std::function<void(const std::optional<Bytes>&)> delivered;
    // Request calls success only with a result that tests true, so *b always holds a value. An
    // empty file is still a success: the optional holds a list of no bytes.
    if (success) delivered = [success](const std::optional<Bytes>& b) { success(*b); };
    return Request<std::optional<Bytes>>(
        Kind::File, address, cacheGroup, [](Fetched& f) { return std::optional<Bytes>(ToBytes(f.bytes)); },
        std::move(delivered), std::move(failed));
}

Engine::Task<std::optional<IFilesLoader::Bytes>> FilesLoadService::GetFileFromCdn(
    const std::string& address, const std::string& cacheGroup, Engine::CancellationToken token,
    std::function<void(const Bytes&)> success, Failed failed) {
    auto full = CdnAddress(address, failed, "GetFile");
    // CdnAddress has already called failed, so all that is left is to return a completed task with
    // no value.
    if (!full) return Engine::FromResult<std::optional<Bytes>>(std::nullopt);
    return GetFileFromUrl(*full, cacheGroup, token, std::move(success), std::move(failed));
}

using TexturePtr = std::shared_ptr<Engine::Texture2D>;

Engine::Task<TexturePtr> FilesLoadService::GetTextureFromLocal(const std::string& path, const std::string& cacheGroup,
                                                              Engine::CancellationToken token,
                                                              std::function<void(TexturePtr)> success, Failed failed,
                                                              bool nonReadable) {
    return GetTextureFromUrl(std::string(kFileScheme) + path, cacheGroup, token, std::move(success),
                             std::move(failed), nonReadable);
}

Engine::Task<TexturePtr> FilesLoadService::GetTextureFromUrl(const std::string& address, const std::string& cacheGroup,
                                                            Engine::CancellationToken,
                                                            std::function<void(TexturePtr)> success, Failed failed,
                                                            bool nonReadable) {
    // The texture is named after the requested address once the callback has returned.
    std::function<void(const TexturePtr&)> delivered = [success, address](const TexturePtr& t) {
        // This wrapper is set even when the caller gave no success callback, because the texture
        // has to be named either way. t is not null here, as Request delivers only results that
        // test true.
        if (success) success(t);
        t->name = address;
    };
    return Request<TexturePtr>(
        Kind::Texture, address, cacheGroup,
        [nonReadable](Fetched& f) -> TexturePtr {
            auto size = ImageSize(f.bytes, kMaxTextureSide);
            // The null result makes Request treat these bytes as a failed try, or as a useless
            // cache file if they came from there.
            if (!size) return nullptr;
            auto texture = std::make_shared<Engine::Texture2D>(size->first, size->second);
            if (nonReadable) texture->Apply(false, true);
            return texture;
        },
        std::move(delivered), std::move(failed));
}

Engine::Task<TexturePtr> FilesLoadService::GetTextureFromCdn(const std::string& address, const std::string& cacheGroup,
                                                            Engine::CancellationToken token,
                                                            std::function<void(TexturePtr)> success, Failed failed,
                                                            bool nonReadable) {
    auto full = CdnAddress(address, failed, "GetTexture");
    if (!full) return Engine::FromResult<TexturePtr>(nullptr);
    return GetTextureFromUrl(*full, cacheGroup, token, std::move(success), std::move(failed), nonReadable);
}

IFilesLoader::ClipTask FilesLoadService::GetAudioClipFromLocal(const std::string& path, const std::string& cacheGroup,
                                                              Engine::AudioType audioType,
                                                              Engine::CancellationToken token, ClipLoaded success,
                                                              Failed failed) {
    return GetAudioClipFromUrl(std::string(kFileScheme) + path, cacheGroup, audioType, token, std::move(success),
                               std::move(failed));
}

IFilesLoader::ClipTask FilesLoadService::GetAudioClipFromUrl(const std::string& address, const std::string& cacheGroup,
                                                            Engine::AudioType, Engine::CancellationToken,
                                                            ClipLoaded success, Failed failed) {
    std::function<void(const std::shared_ptr<Engine::AudioClip>&)> delivered;
    if (success) delivered = [success](const std::shared_ptr<Engine::AudioClip>& c) { success(c); };
    return Request<std::shared_ptr<Engine::AudioClip>>(
        Kind::AudioClip, address, cacheGroup,
        [](Fetched& f) -> std::shared_ptr<Engine::AudioClip> {
            // No bytes means a failed try here, unlike for plain files, where an empty file is a
            // valid result.
            if (f.bytes.empty()) return nullptr;
            // Headless clips keep no samples; the clip bears the name of the file that was read.
            return std::make_shared<Engine::AudioClip>(FileStem(f.url), 0.0f);
        },
        std::move(delivered), std::move(failed));
}

IFilesLoader::ClipTask FilesLoadService::GetAudioClipFromCdn(const std::string& address, const std::string& cacheGroup,
                                                            Engine::AudioType audioType,
                                                            Engine::CancellationToken token, ClipLoaded success,
                                                            Failed failed) {
    auto full = CdnAddress(address, failed, "GetAudioClip");
    if (!full) return Engine::FromResult<std::shared_ptr<Engine::AudioClip>>(nullptr);
    return GetAudioClipFromUrl(*full, cacheGroup, audioType, token, std::move(success), std::move(failed));
}

// ---- the disk cache ---------------------------------------------------------------------

void FilesLoadService::WriteToCache(const std::string& address, const std::string& cacheGroup, const Bytes& bytes) {
    const std::string path = CachedAssetPath(address);
    // ReadOnWorker refuses files over the same cap, so a larger one could be written but never
    // read back.
    if (bytes.size() > MaxBytes()) {
        Engine::Debug::LogError("FilesLoader: " + address + " is too large for the cache (" +
                                    std::to_string(bytes.size()) + " bytes)",
                                this);
        return;
    }
    // The job holds its own copy of the bytes and the path, since the caller's buffer may be gone
    // when the worker gets to it.
    worker_.Enqueue([path, text = std::string(bytes.begin(), bytes.end())] {
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
        std::string error;
        // Temporary file and rename: a lookup sees the whole file or none.
        if (!Engine::File::WriteAtomic(path, text, &error))
            Engine::Debug::LogError("FilesLoader: cache file not written: " + error);
    });
    // The record changes at once while the file write is still queued. Removals that this causes
    // are queued behind that write.
    UpdateDataBaseRecord(address, cacheGroup.empty() ? CACHE_DEFAULT_GROUP_NAME : cacheGroup);
}

// Puts the address's hash at the end of its group, the newest place, and evicts from the front
// until the group fits its limit. With a limit of 2 and hashes [a, b], using a again gives [b, a];
// adding c then gives [b, a, c], so the file of b is removed and [a, c] stays.
void FilesLoadService::UpdateDataBaseRecord(const std::string& address, const std::string& cacheGroup) {
    const std::string hash = HashedAssetAddress(address);
    const size_t limit = static_cast<size_t>(GroupLimit(cacheGroup));
    AssetsCacheGroupVO* group = nullptr;
    for (AssetsCacheGroupVO& g : cacheVO.groups)
        if (g.cacheGroup == cacheGroup) {
            group = &g;
            break;
        }
    if (!group) {
        cacheVO.groups.push_back(AssetsCacheGroupVO{cacheGroup, {}});
        // Taken after the push_back, which may move the groups to new storage and leave older
        // pointers dangling.
        group = &cacheVO.groups.back();
    }
    // Removing the hash before appending it keeps it unique in the group and moves a known one to
    // the end.
    std::erase(group->hashes, hash);
    group->hashes.push_back(hash);
    while (group->hashes.size() > limit) {
        RemoveFromCache(CachePath() + "/" + group->hashes.front());
        group->hashes.erase(group->hashes.begin());
    }
    SaveCacheDataBase();
}

// Queued rather than done at once, so it runs after earlier writes of the same file. Errors are
// ignored; a file that is already gone needs no work.
void FilesLoadService::RemoveFromCache(const std::string& path) {
    worker_.Enqueue([path] {
        std::error_code ec;
        fs::remove(path, ec);
    });
}

std::optional<AssetsCacheDateBaseVO> FilesLoadService::ParseCacheRecord(std::string_view text, std::string* error) {
    // The length is tested before parsing, so an oversized text is turned down without building a
    // record from it.
    if (text.size() > MAX_RECORD_BYTES) {
        if (error) *error = "over " + std::to_string(MAX_RECORD_BYTES) + " bytes";
        return std::nullopt;
    }
    std::optional<AssetsCacheDateBaseVO> record = Engine::Json::FromJson<AssetsCacheDateBaseVO>(text, error);
    if (!record) return std::nullopt;
    // Only our own file names, each once: a record entry is deleted one day, so it must name a
    // cache file. A set keeps the load linear in the record's size.
    for (AssetsCacheGroupVO& group : record->groups) {
        // Bad or repeated names are dropped without failing the whole record. The order of the
        // others is kept, because it is the order of eviction.
        std::vector<std::string> kept;
        std::unordered_set<std::string> seen;
        // The set stores its own copy of the name, so hash can still be moved into kept
        // afterwards.
        for (std::string& hash : group.hashes)
            if (IsCacheFileName(hash) && seen.insert(hash).second) kept.push_back(std::move(hash));
        group.hashes = std::move(kept);
    }
    return record;
}

// Reads on the calling thread. If there is no record, or it is too large or cannot be parsed,
// cacheVO stays as it was and start-up goes on.
void FilesLoadService::LoadCacheDataBase() {
    const std::string path = CachePath() + "/" + CACHE_VO_PATH;
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    // A record past its bound would hold the start-up for its load, and be written back whole:
    // it is set aside unread.
    if (const auto size = fs::file_size(path, ec); !ec && size > MAX_RECORD_BYTES) {
        // Once renamed, the file is no longer found under the record's name, so the next start
        // does not meet it again.
        fs::rename(path, path + ".corrupt", ec);
        Engine::Debug::LogWarning("FilesLoader: cache record " + path + " is over " + std::to_string(MAX_RECORD_BYTES) +
                                      " bytes (" + std::to_string(size) + "); set aside, starting empty",
                                  this);
        return;
    }
    std::string error;
    auto text = Engine::File::Read(path, &error);
    std::optional<AssetsCacheDateBaseVO> record;
    if (text) record = ParseCacheRecord(*text, &error);
    if (!record) {
        Engine::Debug::LogWarning("FilesLoader: cache record " + path + " not read (" + error + "); starting empty",
                                  this);
        return;
    }
    cacheVO = std::move(*record);
}

// Gathers a burst of changes into one write: the first call sets the flag and starts the delay,
// and later calls return until the write has cleared it. If the coroutine cannot be started, the
// record is written immediately.
void FilesLoadService::SaveCacheDataBase() {
    if (cacheNeedBeSaved) return;
    cacheNeedBeSaved = true;
    if (!StartCoroutine(SaveCacheDataBaseLater(), "SaveCacheDataBaseInvoked")) SaveCacheDataBaseInvoked();
}

Engine::Task<void> FilesLoadService::SaveCacheDataBaseLater() {
    // A named awaiter: g++ 12 mishandles temporaries of a co_await in a frame destroyed while waiting.
    auto wait = Engine::WaitForSecondsUnscaled(RECORD_WRITE_DELAY);
    co_await wait;
    SaveCacheDataBaseInvoked();
}

// Reached from the delayed routine, OnDisable and OnDestroy; the flag lets only the first of them
// write a given batch. It is cleared before the write, so a later change schedules a new one.
void FilesLoadService::SaveCacheDataBaseInvoked() {
    if (!cacheNeedBeSaved) return;
    cacheNeedBeSaved = false;
    // The text is made here, on the main thread, so the worker never reads a changing record.
    std::string text = Engine::Json::ToJson(cacheVO);
    // Never more than the reader takes: the oldest names of the largest group go first.
    while (text.size() > MAX_RECORD_BYTES) {
        auto largest = std::max_element(cacheVO.groups.begin(), cacheVO.groups.end(), [](const auto& a, const auto& b) {
            return a.hashes.size() < b.hashes.size();
        });
        // Reached when no names are left to drop and the rest of the text alone is over the bound.
        if (largest == cacheVO.groups.end() || largest->hashes.empty()) {
            Engine::Debug::LogError("FilesLoader: cache record over its bound; not written", this);
            return;
        }
        // A name takes 35 bytes of the text.
        const size_t drop = std::min(largest->hashes.size(), (text.size() - MAX_RECORD_BYTES) / 35 + 1);
        // The 35 bytes are 32 digits, two quotes and a comma. For a text 70 bytes over the bound,
        // drop is 70 / 35 + 1 = 3, which frees about 105 bytes. The added 1 covers the remainder
        // and makes every round drop at least one name. The files go with their names, as no
        // record entry would be left to evict them later.
        for (size_t i = 0; i < drop; ++i) RemoveFromCache(CachePath() + "/" + largest->hashes[i]);
        largest->hashes.erase(largest->hashes.begin(), largest->hashes.begin() + static_cast<std::ptrdiff_t>(drop));
        text = Engine::Json::ToJson(cacheVO);
    }
    worker_.Enqueue([path = CachePath() + "/" + CACHE_VO_PATH, text = std::move(text)] {
        std::string error;
        if (!Engine::File::WriteAtomic(path, text, &error))
            Engine::Debug::LogError("FilesLoader: cache record not written: " + error);
    });
}

// Blocks the caller until the worker is idle, then deletes the regular files directly inside the
// cache folder. Subfolders and the folder itself stay.
void FilesLoadService::ClearCache() {
    Engine::Debug::LogWarning("AssetsManager Cache cleared!", this);
    const std::string folder = CachePath();
    Engine::Debug::LogError(folder, this);
    worker_.WaitIdle();  // nothing queued lands after the clear
    // The record lists only files that are gone now: written later, it would bring the folder back.
    cacheVO = {};
    // A SaveCacheDataBaseLater that is still waiting then finds the flag false and writes nothing,
    // unless a new change has set it again.
    cacheNeedBeSaved = false;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
}

void FilesLoadService::OnDisable() {
    // A pending record write is not lost with the routine that waited for it.
    SaveCacheDataBaseInvoked();
    ServiceWithConfigOf<WebFilesLoaderConfig>::OnDisable();
}

void FilesLoadService::OnDestroy() {
    // The save only queues a job, so it has to come before Stop, which runs the queue to its end
    // and joins. The other way round, Enqueue would start the thread again.
    SaveCacheDataBaseInvoked();
    worker_.Stop();
}

}  // namespace Tavrick::Files
