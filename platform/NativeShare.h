#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

/// Stand-in for the system share sheet: shares a text or a file. Headless it records each share
/// (and whether the file was there when it was handed over) and answers with the scripted result,
/// at once or some frames later.
class NativeShare {
public:
    enum class Result { Shared, Dismissed, Unavailable };
    using Callback = std::function<void(Result result)>;

    struct Share {
        /// The text of a text share, empty for a file share.
        std::string text;
        /// The file of a file share, empty for a text share.
        std::string filePath;
        std::string subject;
        /// For a file share: the file existed when the sheet opened.
        bool fileExisted = false;
    };

    static void ShareText(const std::string& text, const std::string& subject = {}, Callback callback = {});
    static void ShareFile(const std::string& filePath, const std::string& subject = {},
                          Callback callback = {});

    // ---- scripting and records ----
    /// The shares after this one answer `result` after `framesLater` frames (0: at once;
    /// negative: never).
    static void ScriptResult(Result result, int framesLater = 0);
    /// The shares received, in order.
    static const std::vector<Share>& Shares();

private:
    static void Open(Share share, Callback callback);
};

}  // namespace Platform
