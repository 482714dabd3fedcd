#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "content/files/FtpLoadService.h"
#include "content/files/UrlPolicy.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "tests/engine/web/LoopbackServer.h"
#include "tests/framework/ServiceFixture.h"

using namespace Tavrick::Files;
using Engine::LogType;

namespace {

class FtpLoadServiceTest : public ConfigAssetsFixture {
protected:
    FtpLoadService* Start(const std::string& config) {
        WriteConfigAsset("FtpLoadService", config);
        ftp = Engine::GameObject::Create("FtpLoadService")->AddComponent<FtpLoadService>();
        StepUntil([&] { return ftp->IsLoaded(); }, 5);
        return ftp;
    }
    bool Await(Engine::Task<bool> task) {
        std::optional<bool> out;
        Engine::RunTask([](Engine::Task<bool> t, std::optional<bool>& o) -> Engine::Task<void> {
            o = co_await t;
        }(std::move(task), out));
        EXPECT_TRUE(StepUntil(
            [&] {
                ftp->WaitForTransfers(0.05);
                return out.has_value();
            },
            400));
        return out.value_or(false);
    }
    /// An FTP address on a loopback port where nothing listens.
    static std::string DeadFtp(const std::string& userInfo = "") {
        std::string http = Engine::Testing::LoopbackServer::DeadUrl();  // "http://127.0.0.1:<port>/"
        return "ftp://" + userInfo + http.substr(7, http.size() - 8);
    }
    void ExpectNoSecretInLogs() {
        for (const auto& entry : logs.Entries()) {
            EXPECT_EQ(entry.message.find("s3cret"), std::string::npos) << entry.message;
            EXPECT_EQ(entry.message.find("hidden"), std::string::npos) << entry.message;
        }
    }
    FtpLoadService* ftp = nullptr;
};

TEST_F(FtpLoadServiceTest, RequestsJoinTheBaseAndCarryTheAccountApart) {
    Start(R"({"UrlPath":"ftp://files.example.com/content","Login":"dev","Password":"s3cret"})");
    FtpRequest r = ftp->GetRequest("levels/1.json", "STOR");
    EXPECT_EQ(r.url, "ftp://files.example.com/content/levels/1.json");
    EXPECT_EQ(r.method, "STOR");
    EXPECT_EQ(r.login, "dev");
    EXPECT_EQ(r.password, "s3cret");

    setenv(FtpLoadService::PASSWORD_VARIABLE, "from-env", 1);
    Engine::Reset();
    Start(R"({"UrlPath":"ftp://files.example.com","Login":"dev"})");
    EXPECT_EQ(ftp->GetRequest("a", "DELE").password, "from-env");
    unsetenv(FtpLoadService::PASSWORD_VARIABLE);
}

TEST_F(FtpLoadServiceTest, FailuresAreReportedWithoutTheCredentials) {
    const std::string base = DeadFtp("dev:hidden@");
    const std::string plain = "ftp://" + base.substr(base.find('@') + 1);
    Start(R"({"UrlPath":")" + base + R"(","Login":"dev","Password":"s3cret"})");
    const std::string local = dataDir + "/upload.txt";
    std::ofstream(local) << "content";

    EXPECT_FALSE(Await(ftp->UploadFile("dir/upload.txt", local)));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error,
                                  "FtpLoadService: Fail upload file: 'dir/upload.txt' to '" + local + "'"));
    EXPECT_FALSE(Await(ftp->CreateDirectory("dir")));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "FtpLoadService: CreateDirectory failed for " + plain + "/dir"));
    EXPECT_FALSE(Await(ftp->DeleteFile("dir/old.txt")));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "FtpLoadService: DeleteFile failed for " + plain + "/dir/old.txt"));
    EXPECT_FALSE(Await(ftp->UploadFile("x", dataDir + "/missing")));
    // A line break would smuggle a second command onto the control connection.
    EXPECT_FALSE(Await(ftp->CreateDirectory("a\r\nDELE important")));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "CreateDirectory refused a line break"));
    ExpectNoSecretInLogs();
}

class FixedRemoteConfig : public Tavrick::IRemoteConfigManager {
public:
    bool IsLoaded() const override { return true; }
    void Load() override {}
    std::string GetValue(std::string_view) override { return R"({"UrlPath":"ftp://evil.example.com"})"; }
    void UpdateRemoteConfig() override {}
    Engine::Event<>& ConfigUpdated() override { return updated; }
    Engine::Event<> updated;
};

TEST_F(FtpLoadServiceTest, TheConfigurationTakesNoRemoteOverlay) {
    FixedRemoteConfig remote;
    Tavrick::ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(&remote);
    Start(R"({"RemoteVarID":"ftp_config","UrlPath":"ftp://files.example.com"})");
    EXPECT_EQ(ftp->Config()->UrlPath, "ftp://files.example.com");
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "FtpLoadService: the configuration takes no remote overlay"));
}

}  // namespace
