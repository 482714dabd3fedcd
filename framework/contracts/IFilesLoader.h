#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace Engine {
class AudioClip;
class Texture2D;
enum class AudioType;
}  // namespace Engine

namespace Tavrick {

/// Files that are not built into the program, from a local path ("file://" + path), a full
/// address or the content-delivery base address, through a disk cache kept per cache group (an
/// empty group: no cache). Every load completes with the object, or empty after every try
/// failed (after calling `failed` when given); none ends in an error. The cancellation token is
/// taken but not observed.
class IFilesLoader {
public:
    using Bytes = std::vector<uint8_t>;
    using Failed = std::function<void()>;

    using ClipTask = Engine::Task<std::shared_ptr<Engine::AudioClip>>;
    using ClipLoaded = std::function<void(std::shared_ptr<Engine::AudioClip>)>;

    virtual ~IFilesLoader() = default;

    /// Audio clips decoded as `audioType`. A loader without audio completes empty.
    virtual ClipTask GetAudioClipFromLocal(const std::string& path, const std::string& cacheGroup,
                                           Engine::AudioType audioType, Engine::CancellationToken cancellationToken,
                                           ClipLoaded success, Failed failed) {
        co_return nullptr;
    }
    virtual ClipTask GetAudioClipFromUrl(const std::string& address, const std::string& cacheGroup,
                                         Engine::AudioType audioType, Engine::CancellationToken cancellationToken,
                                         ClipLoaded success, Failed failed) {
        co_return nullptr;
    }
    virtual ClipTask GetAudioClipFromCdn(const std::string& address, const std::string& cacheGroup,
                                         Engine::AudioType audioType, Engine::CancellationToken cancellationToken,
                                         ClipLoaded success, Failed failed) {
        co_return nullptr;
    }

    virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTextureFromLocal(
        const std::string& path, const std::string& cacheGroup, Engine::CancellationToken cancellationToken,
        std::function<void(std::shared_ptr<Engine::Texture2D>)> success, Failed failed, bool nonReadable) = 0;
    virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTextureFromUrl(
        const std::string& address, const std::string& cacheGroup,
        Engine::CancellationToken cancellationToken,
        std::function<void(std::shared_ptr<Engine::Texture2D>)> success, Failed failed, bool nonReadable) = 0;
    virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTextureFromCdn(
        const std::string& address, const std::string& cacheGroup,
        Engine::CancellationToken cancellationToken,
        std::function<void(std::shared_ptr<Engine::Texture2D>)> success, Failed failed, bool nonReadable) = 0;
    virtual Engine::Task<std::optional<Bytes>> GetFileFromLocal(const std::string& path,
                                                                const std::string& cacheGroup,
                                                                Engine::CancellationToken cancellationToken,
                                                                std::function<void(const Bytes&)> success,
                                                                Failed failed) = 0;
    virtual Engine::Task<std::optional<Bytes>> GetFileFromUrl(const std::string& address,
                                                              const std::string& cacheGroup,
                                                              Engine::CancellationToken cancellationToken,
                                                              std::function<void(const Bytes&)> success,
                                                              Failed failed) = 0;
    virtual Engine::Task<std::optional<Bytes>> GetFileFromCdn(const std::string& address,
                                                              const std::string& cacheGroup,
                                                              Engine::CancellationToken cancellationToken,
                                                              std::function<void(const Bytes&)> success,
                                                              Failed failed) = 0;
    virtual void WriteToCache(const std::string& address, const std::string& cacheGroup,
                              const Bytes& bytes) = 0;
    /// The cache file's path for an address.
    virtual std::string CachedAssetPath(const std::string& address) = 0;
    virtual void ClearCache() = 0;
};

}  // namespace Tavrick
