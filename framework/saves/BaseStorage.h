#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/saves/JSON.h"

namespace Tavrick::Saves {

/// Base of every storage of the save document. A storage first synchronises (once, ending with
/// success or failure), then stores and serves the document text.
class BaseStorage : public Engine::Behaviour {
public:
    using SyncCallback = std::function<void(BaseStorage*, bool)>;

    /// Synchronisation has ended, successfully or not.
    bool IsInit = false;
    /// Synchronisation ended successfully.
    bool IsSynchronize = false;
    Engine::Event<const std::string&> OnDebug;

    /// Starts bringing the storage's copy up to date; ends with `SynchronizeComplete`.
    virtual void Synchronize(SyncCallback callbackComplete);
    /// Stores the document text.
    virtual void Save(const std::string& json);
    /// The stored document, or nothing.
    virtual std::optional<Utils::JSONNode> Load();
    /// The stored document as it was written, or nothing; by default the parsed `Load` again.
    virtual std::optional<std::string> LoadText();
    /// Removes the stored document.
    virtual Engine::Task<void> Delete();
    /// When the stored document was last written, as local clock ticks (`Engine::Clock::Now`),
    /// or nothing when the storage cannot tell; breaks ties of the storage choice at start.
    virtual std::optional<int64_t> WrittenAtTicks() { return std::nullopt; }
    /// Blocks until every text `Save` took is stored (or failed, reported); a storage that
    /// stores as it takes has nothing to wait for.
    virtual void WaitForWrites() {}

protected:
    /// Takes effect the first time only: sets the flags, stops the storage's routines (such as a
    /// time-out) and answers the stored callback once.
    void SynchronizeComplete(bool success);
    void DebugText(const std::string& str, bool isError);

    SyncCallback _callbackLoadingComplete;
};

}  // namespace Tavrick::Saves
