/*
 * Gives storages their defaults: saving and deleting do nothing, loading finds nothing, and
 * `Synchronize` just keeps the callback. A subclass then does its own work and reports through
 * `SynchronizeComplete`.
 */
#include "framework/saves/BaseStorage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace Tavrick::Saves {

void BaseStorage::Synchronize(SyncCallback callbackComplete) {
    _callbackLoadingComplete = std::move(callbackComplete);
}

void BaseStorage::Save(const std::string&) {}

std::optional<Utils::JSONNode> BaseStorage::Load() {
    return std::nullopt;
}

std::optional<std::string> BaseStorage::LoadText() {
    std::optional<Utils::JSONNode> node = Load();
    if (!node) return std::nullopt;
    return node->dump();
}

Engine::Task<void> BaseStorage::Delete() {
    co_return;
}

void BaseStorage::SynchronizeComplete(bool success) {
    Engine::Debug::Log(gameObject()->name + ": SynchronizeComplete success = " + (success ? "True" : "False"),
                       this);
    // The first result wins: after a time-out reported false, a late success changes neither flag
    // and calls nobody.
    if (IsInit) return;
    IsInit = true;
    IsSynchronize = success;
    StopAllCoroutines();
    // Moved out and cleared before the call, so the member is already empty if the callback uses
    // this storage again.
    SyncCallback callback = std::move(_callbackLoadingComplete);
    _callbackLoadingComplete = nullptr;
    if (callback) callback(this, success);
}

void BaseStorage::DebugText(const std::string& str, bool isError) {
    OnDebug.Invoke(str);
    if (isError)
        Engine::Debug::LogError(str, this);
    else
        Engine::Debug::Log(str, this);
}

}  // namespace Tavrick::Saves
