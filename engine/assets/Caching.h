#pragma once

namespace Engine {

/// The engine's cache of downloaded asset bundles. Headless it holds nothing; its state is what
/// a test sets, and clears are counted. Back to ready and empty at every engine reset.
class Caching {
public:
    /// Whether the cache can be used (false while it is still being opened).
    static bool ready();
    /// Deletes every cached bundle; false when the cache is not ready or in use.
    static bool ClearCache();
    /// Clears so far (those that answered true).
    static int ClearCount();

    static void SetReadyForTests(bool ready);
};

}  // namespace Engine
