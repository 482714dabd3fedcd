/*
 * Performs folder, delete and upload operations on an FTP server, each as one curl transfer on its
 * own detached thread. Folder and delete operations go through Command, which sends a raw command
 * in the base folder; an upload hands Run a local file instead. Paths are checked for line breaks
 * before a transfer starts. Thread and awaiting task share one Transfer: the thread fills it and
 * sets its flag last, and the task reads the result only after seeing that flag.
 */
#include "content/files/FtpLoadService.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "content/files/UrlPolicy.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/web/WebRequest.h"

namespace Tavrick::Files {

TAVRICK_ASSET_RECORD_JSON(FtpLoaderConfig)

struct FtpLoadService::Transfer {
    // Stored last by the worker thread with release order and read with acquire, so once it shows
    // true the plain fields below can be read without a lock.
    std::atomic<bool> done{false};
    bool ok = false;
    long responseCode = 0;
    std::string error;
    std::string lastReply;  // the server's last answer line
};

namespace {

// A path goes into an FTP command line: a line break in it would start a second command.
bool IsSafePath(const std::string& path) {
    // The explicit length 3 keeps the zero byte in the set; built from the literal alone, the
    // string would stop before it.
    return path.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// Blank lines don't overwrite the kept one, and "550 File exists\r\n" is stored as "550 File
// exists". Returning anything but the byte count given would make curl abort the transfer.
size_t KeepReply(char* data, size_t size, size_t count, void* user) {
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) static_cast<std::string*>(user)->assign(line);
    return size * count;
}

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// The path as it stands in an address: each folder and file name percent-encoded, so a space,
// "#", "?" or "%" in a name stays part of it.
std::string EscapePath(const std::string& path) {
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        // With no further slash the count is huge and substr stops at the end of the path. "a#1/b"
        // becomes "a%231/b": slashes stay as separators.
        out += Engine::EscapeURL(std::string_view(path).substr(start, slash - start));
        if (slash == std::string::npos) return out;
        out.push_back('/');
        start = slash + 1;
    }
}

}  // namespace

bool FtpReplySaysExists(std::string_view reply) {
    std::string lower(reply);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("exist") == std::string::npos) return false;
    // Denials contain "exist" too, so they are ruled out second: "Folder doesn't exist" holds "n't
    // exist" and gives false, while "Directory already exists" passes.
    for (const char* missing : {"not exist", "n't exist", "nonexist", "non-exist", "no such"})
        if (lower.find(missing) != std::string::npos) return false;
    return true;
}

bool FtpLoadService::ParseServiceConfig(const std::string&) {
    Engine::Debug::LogWarning("FtpLoadService: the configuration takes no remote overlay; " +
                                  _serviceConfig->RemoteVarID + " ignored",
                              this);
    return false;
}

FtpRequest FtpLoadService::GetRequest(const std::string& path, const std::string& method) const {
    FtpRequest request;
    const FtpLoaderConfig* config = Config();
    request.url = config ? config->UrlPath : std::string();
    if (request.url.empty() || request.url.back() != '/') request.url.push_back('/');
    request.url += EscapePath(path);
    request.method = method;
    if (config) {
        request.login = config->Login;
        request.password = config->Password;
    }
    // The asset's password wins; the environment is asked only when it is empty, and with neither
    // set the password stays empty.
    if (request.password.empty())
        if (const char* env = std::getenv(PASSWORD_VARIABLE)) request.password = env;
    return request;
}

Engine::Task<std::shared_ptr<FtpLoadService::Transfer>> FtpLoadService::Run(FtpRequest request, std::string command,
                                                                           std::string localFile) {
    // Owned jointly by this task and the thread, so the thread can still write its result if the
    // service or the task goes first.
    auto transfer = std::make_shared<Transfer>();
    running_.push_back(transfer);
    // The list holds weak entries, so it keeps no transfer alive; expired ones are swept out
    // whenever a new transfer starts.
    std::erase_if(running_, [](const std::weak_ptr<Transfer>& t) { return t.expired(); });
    // The thread owns what it reads; the transfer's result comes back through the shared state.
    std::thread([transfer, request = std::move(request), command = std::move(command),
                 localFile = std::move(localFile)] {
        CURL* curl = curl_easy_init();
        char errorBuffer[CURL_ERROR_SIZE] = {};
        curl_slist* quote = nullptr;
        FILE* file = nullptr;
        std::string lastReply;
        CURLcode code = CURLE_FAILED_INIT;
        if (curl) {
            // The account goes as options, never inside the address.
            curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
            curl_easy_setopt(curl, CURLOPT_USERNAME, request.login.c_str());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
            curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_TIMEOUT, TRANSFER_TIMEOUT);
            curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, KeepReply);
            curl_easy_setopt(curl, CURLOPT_HEADERDATA, &lastReply);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
            if (!command.empty()) {
                // Sent after the client has changed into the base folder (a plain quote would
                // go first, in the account's home folder).
                quote = curl_slist_append(quote, command.c_str());
                curl_easy_setopt(curl, CURLOPT_PREQUOTE, quote);
                // The address names a folder here, and without this option curl would go on to
                // list it after the command.
                curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
            }
            bool ready = true;
            if (!localFile.empty()) {
                file = std::fopen(localFile.c_str(), "rb");
                if (!file) {
                    ready = false;
                    transfer->error = "can't open the local file";
                } else {
                    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
                    curl_easy_setopt(curl, CURLOPT_READDATA, file);
                }
            }
            if (ready) {
                code = curl_easy_perform(curl);
                curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer->responseCode);
                transfer->ok = code == CURLE_OK;
                // The buffer holds curl's detailed message but can be left empty, in which case
                // the generic text for the code is used.
                if (!transfer->ok) transfer->error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
            }
            curl_easy_cleanup(curl);
        } else {
            transfer->error = "no FTP client";
        }
        // curl reads the file during the transfer and keeps only a pointer to the command list, so
        // both are released after the handle.
        if (file) std::fclose(file);
        if (quote) curl_slist_free_all(quote);
        transfer->lastReply = lastReply;
        transfer->done.store(true, std::memory_order_release);
    }).detach();
    auto wait = Engine::WaitUntil([transfer] { return transfer->done.load(std::memory_order_acquire); });
    co_await wait;
    co_return transfer;
}

// The path goes into the command as it stands, not encoded: "a b" with MKD sends "MKD a b". That
// is why line breaks are refused first; the address in the log is the encoded one.
Engine::Task<std::shared_ptr<FtpLoadService::Transfer>> FtpLoadService::Command(std::string verb, std::string path,
                                                                               std::string operation) {
    const std::string shown = RedactCredentials(GetRequest(path, verb).url);
    if (!IsSafePath(path)) {
        Engine::Debug::LogError("FtpLoadService: " + operation + " refused a line break in " + shown, this);
        co_return nullptr;
    }
    // The command runs in the base folder, so the address is the base with its trailing slash.
    auto run = Run(GetRequest("", verb), verb + " " + path, "");
    std::shared_ptr<Transfer> t = co_await run;
    co_return t;
}

Engine::Task<bool> FtpLoadService::CreateDirectory(std::string directoryName) {
    auto command = Command("MKD", directoryName, "CreateDirectory");
    std::shared_ptr<Transfer> t = co_await command;
    // Null means the path was refused, which Command has already logged.
    if (!t) co_return false;
    if (t->ok) {
        Engine::Debug::Log("FtpLoadService.CreateDirectory = " + directoryName, this);
        co_return true;
    }
    if (FtpReplySaysExists(t->lastReply)) co_return true;  // made before: nothing to do
    Engine::Debug::LogError("FtpLoadService: CreateDirectory failed for " +
                                RedactCredentials(GetRequest(directoryName, "MKD").url) + ": " + t->error,
                            this);
    co_return false;
}

Engine::Task<bool> FtpLoadService::DeleteFile(std::string address) {
    auto command = Command("DELE", address, "DeleteFile");
    std::shared_ptr<Transfer> t = co_await command;
    if (!t) co_return false;
    if (t->ok) co_return true;
    Engine::Debug::LogError("FtpLoadService: DeleteFile failed for " +
                                RedactCredentials(GetRequest(address, "DELE").url) + ": " + t->error,
                            this);
    co_return false;
}

Engine::Task<bool> FtpLoadService::UploadFile(std::string address, std::string filename) {
    FtpRequest request = GetRequest(address, "STOR");
    // A refused address is logged encoded, so its line breaks can't forge log lines.
    const std::string shown = IsSafePath(address) ? RedactCredentials(address) : EscapePath(address);
    bool ok = false;
    std::string error;
    if (IsSafePath(address)) {
        // An empty command with a local file makes this an upload. Run always yields a transfer,
        // so unlike Command's result it needs no null check.
        auto run = Run(request, "", filename);
        std::shared_ptr<Transfer> t = co_await run;
        ok = t->ok;
        error = t->error;
    } else {
        error = "a line break in the address";
    }
    if (ok) {
        Engine::Debug::Log("FtpLoadService: Success upload file: '" + shown + "' to '" + filename + "'", this);
        co_return true;
    }
    Engine::Debug::LogError("FtpLoadService: Fail upload file: '" + shown + "' to '" + filename + "': " + error, this);
    co_return false;
}

// Polls the flags because detached threads can't be joined. It may return at the deadline with
// transfers still running, checks just once for 0 seconds, and does not wait for the awaiting
// tasks to resume.
void FtpLoadService::WaitForTransfers(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        bool busy = false;
        for (const auto& weak : running_)
            if (auto t = weak.lock(); t && !t->done.load()) busy = true;
        if (!busy || std::chrono::steady_clock::now() >= until) return;
        std::this_thread::yield();
    }
}

}  // namespace Tavrick::Files
