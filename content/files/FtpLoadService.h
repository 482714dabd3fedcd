#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Files {

/// "ServiceConfigs/FtpLoadService": the server and the account. Asset data only: the remote
/// configuration cannot change where the account's password goes.
class FtpLoaderConfig : public ServiceConfig {
public:
    /// The server's base address ("ftp://host/dir"); every operation joins its path to it with one
    /// "/", each name in the path percent-encoded.
    std::string UrlPath;
    std::string Login;
    /// Empty: taken from the environment variable `FtpLoadService::PASSWORD_VARIABLE`.
    std::string Password;
    TAVRICK_ASSET_RECORD(ServiceConfig, UrlPath, Login, Password)
};

/// One FTP operation: the address, the command and the account.
struct FtpRequest {
    std::string url;
    std::string method;
    std::string login;
    std::string password;
};

/// Whether a server's reply to a refused MKD says the folder is there already ("550 File
/// exists"), not that something is missing ("550 Directory does not exist").
bool FtpReplySaysExists(std::string_view reply);

/// A development tool that makes folders, deletes files and uploads files on an FTP server.
/// Bound under its own class. Each operation awaits a transfer that runs on its own thread and
/// yields whether it succeeded; failures are logged with the address, never the credentials.
class FtpLoadService : public ServiceWithConfigOf<FtpLoaderConfig> {
    TAVRICK_SERVICE_BIND(FtpLoadService)

public:
    static constexpr const char* PASSWORD_VARIABLE = "TAVRICK_FTP_PASSWORD";
    /// Seconds a transfer may take.
    static constexpr long TRANSFER_TIMEOUT = 60;

    /// "MKD"; a folder that exists already counts as made.
    Engine::Task<bool> CreateDirectory(std::string directoryName);
    /// "DELE".
    Engine::Task<bool> DeleteFile(std::string address);
    /// Stores the local file `filename` at `address`.
    Engine::Task<bool> UploadFile(std::string address, std::string filename);
    FtpRequest GetRequest(const std::string& path, const std::string& method) const;

    /// Blocks up to `seconds` until the running transfers have ended (tests, tools).
    void WaitForTransfers(double seconds);

protected:
    /// The account's settings take no remote overlay.
    bool ParseServiceConfig(const std::string& json) override;

private:
    struct Transfer;
    Engine::Task<std::shared_ptr<Transfer>> Run(FtpRequest request, std::string command, std::string localFile);
    /// One command on a path in the base folder; null when the path is refused.
    Engine::Task<std::shared_ptr<Transfer>> Command(std::string verb, std::string path, std::string operation);

    std::vector<std::weak_ptr<Transfer>> running_;
};

}  // namespace Tavrick::Files
