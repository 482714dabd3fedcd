/*
 * Makes the folder when built and deletes it, contents included, on Clear, which does not make it
 * again.
 */
#include "eventsdk/ImageMessageStore.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "eventsdk/Logger.h"

namespace TavrickDL {

namespace fs = std::filesystem;

ImageMessageStore::ImageMessageStore(TRD* parent)
    : cache_(Engine::Application::temporaryCachePath() + "/trd/image_messages/"), parent_(parent) {
    std::error_code ec;
    fs::create_directories(cache_, ec);
    // A folder that was there already gives no error, so it too is logged as created.
    if (!ec || fs::is_directory(cache_)) Logger::LogInfo("Created image message cache at " + cache_);
    else Logger::LogWarning("Failed to create image message cache at " + cache_);
}

void ImageMessageStore::Clear() {
    std::error_code ec;
    if (fs::exists(cache_, ec)) fs::remove_all(cache_, ec);
}

}  // namespace TavrickDL
