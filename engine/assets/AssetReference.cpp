/*
 * Releases a reference's held load, then clears the handle for reuse.
 */
#include "engine/assets/AssetReference.h"

namespace Engine {

void AssetReference::ReleaseAsset() {
    if (!handle_.IsValid()) return;
    Addressables::Release(handle_);
    handle_ = {};
}

}  // namespace Engine
