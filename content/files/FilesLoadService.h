#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/files/CacheWorker.h"
#include "engine/core/Record.h"
#include "framework/contracts/IFilesLoader.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Files {

/// The entry limit of one cache group.
struct AssetsCacheGroupConfig {
    std::string cacheGroup = "default";
    int itemsLimit = 100;
    TAVRICK_RECORD(cacheGroup, itemsLimit)
};

/// "ServiceConfigs/FilesLoadService".
class WebFilesLoaderConfig : public ServiceConfig {
public:
    /// Put in front of a content-delivery address as it stands. Must be https (plain http only
    /// for a loopback host).
    std::string cdnUrlPath;
    int RepeatFailLoadMaxCount = 2;
    float RepeatFailLoadWaitSeconds = 3;
    bool CacheEnabled = true;
    std::vector<AssetsCacheGroupConfig> cacheGroups;
    /// The largest download or cache file taken, in bytes; bigger ones fail.
    int MaxDownloadBytes = 32 * 1024 * 1024;

    TAVRICK_ASSET_RECORD(ServiceConfig, cdnUrlPath, RepeatFailLoadMaxCount, RepeatFailLoadWaitSeconds, CacheEnabled,
                         cacheGroups, MaxDownloadBytes)
};

/// One group of the cache record: its cache file names, least recently used first.
struct AssetsCacheGroupVO {
    std::string cacheGroup;
    std::vector<std::string> hashes;
    TAVRICK_RECORD(cacheGroup, hashes)
};

/// The cache record, kept in "<data>/Cache/database".
struct AssetsCacheDateBaseVO {
    std::vector<AssetsCacheGroupVO> groups;
    TAVRICK_RECORD(groups)
};

/// Files that are not built in, from a local path, an address or the content-delivery base,
/// through a disk cache per group (Cache/<md5 of the address>). Bound under `IFilesLoader`.
///
/// The cache's file work runs on one worker thread in order: a file is written to a temporary
/// file and renamed, so a lookup never finds half of one. The record lives on the main thread,
/// is written (as text made there) at most once per 2 s of unscaled time, and the worker is
/// drained and joined when the service goes.
class FilesLoadService : public ServiceWithConfigOf<WebFilesLoaderConfig>, public IFilesLoader {
    TAVRICK_SERVICE_BIND(IFilesLoader)

public:
    static constexpr const char* CACHE_VO_PATH = "database";
    static constexpr const char* CACHE_DEFAULT_GROUP_NAME = "default";
    static constexpr int CACHE_DEFAULT_GROUP_LIMIT = 100;
    /// Seconds of unscaled time between a change of the record and its write.
    static constexpr double RECORD_WRITE_DELAY = 2.0;
    /// The largest cache record read at start-up (some 30,000 names); a bigger one is set aside.
    static constexpr size_t MAX_RECORD_BYTES = 1024 * 1024;

    /// Diagnostic lines of each request; printed only inside the engine's editor.
    bool _editorLogs = false;

    void Load() override;

    ClipTask GetAudioClipFromLocal(const std::string& path, const std::string& cacheGroup, Engine::AudioType audioType,
                                   Engine::CancellationToken cancellationToken, ClipLoaded success,
                                   Failed failed) override;
    ClipTask GetAudioClipFromUrl(const std::string& address, const std::string& cacheGroup,
                                 Engine::AudioType audioType, Engine::CancellationToken cancellationToken,
                                 ClipLoaded success, Failed failed) override;
    ClipTask GetAudioClipFromCdn(const std::string& address, const std::string& cacheGroup,
                                 Engine::AudioType audioType, Engine::CancellationToken cancellationToken,
                                 ClipLoaded success, Failed failed) override;
    Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTextureFromLocal(
        const std::string& path, const std::string& cacheGroup, Engine::CancellationToken cancellationToken,
        std::function<void(std::shared_ptr<Engine::Texture2D>)> success, Failed failed, bool nonReadable) override;
    Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTextureFromUrl(
        const std::string& address, const std::string& cacheGroup, Engine::CancellationToken cancellationToken,
        std::function<void(std::shared_ptr<Engine::Texture2D>)> success, Failed failed, bool nonReadable) override;
    Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTextureFromCdn(
        const std::string& address, const std::string& cacheGroup, Engine::CancellationToken cancellationToken,
        std::function<void(std::shared_ptr<Engine::Texture2D>)> success, Failed failed, bool nonReadable) override;
    Engine::Task<std::optional<Bytes>> GetFileFromLocal(const std::string& path, const std::string& cacheGroup,
                                                        Engine::CancellationToken cancellationToken,
                                                        std::function<void(const Bytes&)> success,
                                                        Failed failed) override;
    Engine::Task<std::optional<Bytes>> GetFileFromUrl(const std::string& address, const std::string& cacheGroup,
                                                      Engine::CancellationToken cancellationToken,
                                                      std::function<void(const Bytes&)> success,
                                                      Failed failed) override;
    Engine::Task<std::optional<Bytes>> GetFileFromCdn(const std::string& address, const std::string& cacheGroup,
                                                      Engine::CancellationToken cancellationToken,
                                                      std::function<void(const Bytes&)> success,
                                                      Failed failed) override;
    void WriteToCache(const std::string& address, const std::string& cacheGroup, const Bytes& bytes) override;
    std::string CachedAssetPath(const std::string& address) override;
    void ClearCache() override;

    /// The persistent data folder followed by "/Cache".
    static std::string CachePath();
    static std::string HashedAssetAddress(const std::string& address);
    /// Whether a content-delivery base may be used: https, or http to a loopback host.
    static bool IsAllowedCdnBase(std::string_view base);
    /// The cache record from its stored text, keeping only cache file names, each once per
    /// group; nothing (the reason in `error`) when the text is over `MAX_RECORD_BYTES` or not a
    /// record.
    static std::optional<AssetsCacheDateBaseVO> ParseCacheRecord(std::string_view text, std::string* error = nullptr);

    const AssetsCacheDateBaseVO& CacheRecord() const { return cacheVO; }
    bool IsRecordWritePending() const { return cacheNeedBeSaved; }
    /// The largest download or cache file taken, in bytes (the configured cap).
    size_t MaxBytes() const;
    /// Blocks until the cache's queued file work is done (tests, tools).
    void WaitForCacheWork() { worker_.WaitIdle(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Kind { Texture, AudioClip, File };
    struct Fetched;
    template <class T>
    Engine::Task<T> Request(Kind kind, std::string address, std::string cacheGroup,
                            std::function<T(Fetched&)> make, std::function<void(const T&)> success, Failed failed);
    Engine::Task<std::optional<Fetched>> Fetch(std::string url);
    Engine::Task<std::optional<std::string>> ReadOnWorker(std::string path);
    std::optional<std::string> CdnAddress(const std::string& address, const Failed& failed, const char* routine);

    void UpdateDataBaseRecord(const std::string& address, const std::string& cacheGroup);
    void RemoveFromCache(const std::string& path);
    void LoadCacheDataBase();
    void SaveCacheDataBase();
    void SaveCacheDataBaseInvoked();
    Engine::Task<void> SaveCacheDataBaseLater();
    int GroupLimit(const std::string& cacheGroup) const;
    void EditorLog(const std::string& line) const;

    AssetsCacheDateBaseVO cacheVO;
    bool cacheNeedBeSaved = false;
    CacheWorker worker_;
};

}  // namespace Tavrick::Files
