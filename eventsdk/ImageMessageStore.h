#pragma once

#include <string>

namespace TavrickDL {

class TRD;

/// The cache folder of image messages ("/trd/image_messages/" in the engine's cache folder).
/// No image messages exist in this system; the folder is made and cleared only.
class ImageMessageStore {
public:
    explicit ImageMessageStore(TRD* parent);
    /// Deletes the folder with what it holds.
    void Clear();
    const std::string& cache() const { return cache_; }

private:
    std::string cache_;
    TRD* parent_;
};

}  // namespace TavrickDL
