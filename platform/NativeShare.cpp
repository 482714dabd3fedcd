/*
 * Records share requests and answers them with a scripted result instead of opening a sheet. Text
 * and file shares both pass through `Open`, which logs the request, settles the result, stores the
 * share and schedules the callback.
 */
#include "platform/NativeShare.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "platform/StandIn.h"

namespace Platform {

namespace {

struct ShareState {
    NativeShare::Result result = NativeShare::Result::Shared;
    int framesLater = 0;
    std::vector<NativeShare::Share> shares;
};

ShareState& State() {
    return StandInState<ShareState>();
}

}  // namespace

void NativeShare::ShareText(const std::string& text, const std::string& subject, Callback callback) {
    Open({text, {}, subject, false}, std::move(callback));
}

void NativeShare::ShareFile(const std::string& filePath, const std::string& subject, Callback callback) {
    std::error_code ec;
    // The `error_code` overload reports a failed check as false instead of throwing; a directory
    // also counts as not there.
    const bool exists = std::filesystem::is_regular_file(filePath, ec);
    Open({{}, filePath, subject, exists}, std::move(callback));
}

void NativeShare::Open(Share share, Callback callback) {
    Engine::Debug::Log("NativeShare: " + (share.filePath.empty()
                                              ? "text of " + std::to_string(share.text.size()) + " bytes"
                                              : "file " + share.filePath));
    // A file that is not there cannot be attached: the sheet does not open.
    const Result result =
        !share.filePath.empty() && !share.fileExisted ? Result::Unavailable : State().result;
    // Stored even when the result is `Unavailable`. The result is worked out first because the
    // move empties `share`.
    State().shares.push_back(std::move(share));
    // The lambda holds its own copy of `result`, so a later `ScriptResult` does not alter an
    // answer already scheduled.
    if (callback)
        AnswerLater(State().framesLater, [callback = std::move(callback), result] { callback(result); });
}

void NativeShare::ScriptResult(Result result, int framesLater) {
    State().result = result;
    State().framesLater = framesLater;
}

const std::vector<NativeShare::Share>& NativeShare::Shares() {
    return State().shares;
}

}  // namespace Platform
