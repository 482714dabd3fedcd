#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/files/FtpLoadService.h"
#include "content/files/UrlPolicy.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "tests/engine/web/LoopbackServer.h"
#include "tests/framework/ServiceFixture.h"

using namespace Tavrick::Files;
using Engine::LogType;
namespace fs = std::filesystem;

extern char** environ;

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

TEST(FtpReplyTest, OnlyAnExistingFolderCountsAsMade) {
    const std::pair<const char*, bool> cases[] = {
        {"550 File exists.\r\n", true},
        {"550 /content/levels: Directory already EXISTS\r\n", true},
        {"521 \"levels\" directory exists\r\n", true},
        {"550 Directory does not exist\r\n", false},
        {"550 Parent folder doesn't exist\r\n", false},
        {"550 levels: No such file or directory (path exists?)\r\n", false},
        {"550 Nonexistent parent\r\n", false},
        {"550 Create directory operation failed.\r\n", false},
        {"530 Login incorrect.\r\n", false},
        {"", false},
    };
    for (const auto& [reply, exists] : cases) EXPECT_EQ(FtpReplySaysExists(reply), exists) << reply;
}

TEST_F(FtpLoadServiceTest, TheConfigurationTakesNoRemoteOverlay) {
    FixedRemoteConfig remote;
    Tavrick::ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(&remote);
    Start(R"({"RemoteVarID":"ftp_config","UrlPath":"ftp://files.example.com"})");
    EXPECT_EQ(ftp->Config()->UrlPath, "ftp://files.example.com");
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "FtpLoadService: the configuration takes no remote overlay"));
}

/// A real FTP server (tests/content/files/ftp_server.py) on 127.0.0.1 and a port it picks, serving
/// `root` for the account dev / s3cret, with every command line it receives kept in a log.
class LoopbackFtp {
public:
    explicit LoopbackFtp(const std::string& dir) : root(dir + "/ftp-root"), portFile_(dir + "/ftp-port"),
                                                    commandLog_(dir + "/ftp-commands") {
        fs::create_directories(root);
        const std::string script = std::string(TAVRICK_SOURCE_DIR) + "/tests/content/files/ftp_server.py";
        const std::string output = dir + "/ftp-server.log";
        std::vector<std::string> args = {"/usr/bin/python3", script, root, portFile_, commandLog_, "dev", "s3cret"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The only wait on the wall clock: until the server listens.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (pid_ && port == 0 && std::chrono::steady_clock::now() < until) {
            std::ifstream(portFile_) >> port;
            if (port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (port == 0) {
            std::stringstream log;
            log << std::ifstream(output).rdbuf();
            ADD_FAILURE() << "the FTP server did not start (is python3-pyftpdlib installed? "
                             "scripts/install-deps.sh): "
                          << log.str();
        }
    }
    ~LoopbackFtp() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    LoopbackFtp(const LoopbackFtp&) = delete;
    LoopbackFtp& operator=(const LoopbackFtp&) = delete;

    std::string Url(const std::string& path = "") const {
        return "ftp://127.0.0.1:" + std::to_string(port) + path;
    }
    /// The command lines the server has received so far.
    std::vector<std::string> Commands() const {
        std::vector<std::string> lines;
        std::ifstream in(commandLog_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    bool Received(const std::string& text) const {
        for (const auto& line : Commands())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    const std::string root;
    int port = 0;

private:
    std::string portFile_;
    std::string commandLog_;
    pid_t pid_ = 0;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FtpLoadServiceServerTest : public FtpLoadServiceTest {
protected:
    void SetUp() override {
        FtpLoadServiceTest::SetUp();
        server.emplace(dataDir);
        ASSERT_NE(server->port, 0);
        fs::create_directories(server->root + "/base");
    }
    void TearDown() override {
        server.reset();
        FtpLoadServiceTest::TearDown();
    }
    FtpLoadService* StartOn(const std::string& path, const std::string& password = "s3cret") {
        return Start(R"({"UrlPath":")" + server->Url(path) + R"(","Login":"dev","Password":")" + password + R"("})");
    }
    std::string Local(const std::string& name, const std::string& bytes) {
        const std::string path = dataDir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string LastError() const {
        std::string last;
        for (const auto& entry : logs.Entries())
            if (entry.type == LogType::Error) last = entry.message;
        return last;
    }
    std::optional<LoopbackFtp> server;
};

TEST_F(FtpLoadServiceServerTest, FoldersAreMadeInTheBaseFolder) {
    // The base address with and without its trailing slash, and one two folders deep.
    fs::create_directories(server->root + "/base/deep");
    for (const std::string base : {"/base", "/base/", "/base/deep"}) {
        SCOPED_TRACE(base);
        Engine::Reset();
        StartOn(base);
        const std::string on = server->root + base + "/";
        EXPECT_TRUE(Await(ftp->CreateDirectory("levels")));
        EXPECT_TRUE(fs::is_directory(on + "levels"));
        EXPECT_TRUE(logs.HasSubstring(LogType::Log, "FtpLoadService.CreateDirectory = levels"));
        // Made before: still a success, and the folder's content is kept.
        std::ofstream(on + "levels/keep.txt") << "kept";
        EXPECT_TRUE(Await(ftp->CreateDirectory("levels")));
        EXPECT_EQ(ReadAll(on + "levels/keep.txt"), "kept");
        EXPECT_TRUE(Await(ftp->CreateDirectory("levels/sub")));
        EXPECT_TRUE(fs::is_directory(on + "levels/sub"));
        // A folder whose parent is missing is not made, and says so.
        EXPECT_FALSE(Await(ftp->CreateDirectory("missing/sub")));
        EXPECT_FALSE(fs::exists(on + "missing"));
        const std::string url = server->Url(base) + (base.back() == '/' ? "" : "/") + "missing/sub: ";
        EXPECT_EQ(LastError().rfind("FtpLoadService: CreateDirectory failed for " + url, 0), 0u) << LastError();
    }
    EXPECT_FALSE(fs::exists(server->root + "/levels"));
    ExpectNoSecretInLogs();
}

TEST_F(FtpLoadServiceServerTest, UploadsStoreTheExactBytesAndDeleteRemovesThem) {
    std::string large;
    for (unsigned i = 0; i < 300000; ++i) large.push_back(static_cast<char>((i * 7919u) >> 3));
    const struct {
        std::string name;
        std::string bytes;
        std::string inAddress;  // the name as the logged address shows it
    } cases[] = {
        {"text.json", R"({"level":1})", "text.json"},
        {"binary.bin", std::string("\0\x01\r\n\n\r\x1a\xff\xfe\0end", 13), "binary.bin"},
        {"empty.bin", "", "empty.bin"},
        {"large.bin", large, "large.bin"},
        // Characters an address gives a meaning of its own.
        {"my level #2?v=1 100%41.json", "odd name", "my%20level%20%232%3Fv%3D1%20100%2541.json"},
    };
    StartOn("/base");
    ASSERT_TRUE(Await(ftp->CreateDirectory("levels")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string remote = server->root + "/base/levels/" + c.name;
        EXPECT_TRUE(Await(ftp->UploadFile("levels/" + c.name, Local(c.name, c.bytes))));
        ASSERT_TRUE(fs::is_regular_file(remote));
        EXPECT_EQ(ReadAll(remote), c.bytes);
        // A second upload replaces the file rather than appending to it.
        EXPECT_TRUE(Await(ftp->UploadFile("levels/" + c.name, Local(c.name, c.bytes))));
        EXPECT_EQ(ReadAll(remote), c.bytes);

        EXPECT_TRUE(Await(ftp->DeleteFile("levels/" + c.name)));
        EXPECT_FALSE(fs::exists(remote));
        EXPECT_FALSE(Await(ftp->DeleteFile("levels/" + c.name)));
        EXPECT_TRUE(logs.HasSubstring(LogType::Error, "FtpLoadService: DeleteFile failed for " +
                                                          server->Url("/base/levels/" + c.inAddress) + ":"));
    }
    // Into a folder that is not there: refused by the server, reported as a failure.
    EXPECT_FALSE(Await(ftp->UploadFile("nowhere/a.bin", Local("a.bin", "a"))));
    EXPECT_FALSE(fs::exists(server->root + "/base/nowhere"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "FtpLoadService: Fail upload file: 'nowhere/a.bin'"));
    ExpectNoSecretInLogs();
}

TEST_F(FtpLoadServiceServerTest, AWrongPasswordFailsEverythingAndIsNeverLogged) {
    StartOn("/base", "hidden");
    fs::create_directories(server->root + "/base/levels");
    std::ofstream(server->root + "/base/levels/old.txt") << "old";
    EXPECT_FALSE(Await(ftp->CreateDirectory("made")));
    EXPECT_FALSE(Await(ftp->DeleteFile("levels/old.txt")));
    EXPECT_FALSE(Await(ftp->UploadFile("levels/new.txt", Local("new.txt", "new"))));
    EXPECT_FALSE(fs::exists(server->root + "/base/made"));
    EXPECT_TRUE(fs::exists(server->root + "/base/levels/old.txt"));
    EXPECT_FALSE(fs::exists(server->root + "/base/levels/new.txt"));
    EXPECT_TRUE(server->Received("PASS hidden"));  // it did try, with the wrong password
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "CreateDirectory failed for " + server->Url("/base/made")));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "DeleteFile failed for " + server->Url("/base/levels/old.txt")));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "Fail upload file: 'levels/new.txt'"));
    ExpectNoSecretInLogs();

    // With no password configured, the environment's is used.
    setenv(FtpLoadService::PASSWORD_VARIABLE, "s3cret", 1);
    Engine::Reset();
    StartOn("/base", "");
    EXPECT_TRUE(Await(ftp->DeleteFile("levels/old.txt")));
    unsetenv(FtpLoadService::PASSWORD_VARIABLE);
    EXPECT_FALSE(fs::exists(server->root + "/base/levels/old.txt"));
}

TEST_F(FtpLoadServiceServerTest, LineBreaksInAPathAreRefusedBeforeAnythingIsSent) {
    StartOn("/base");
    std::ofstream(server->root + "/base/victim.txt") << "precious";
    const std::string local = Local("payload.txt", "payload");
    for (const std::string injected : {"a\r\nDELE victim.txt", "a\nDELE victim.txt", "a\rDELE victim.txt"}) {
        EXPECT_FALSE(Await(ftp->CreateDirectory(injected)));
        EXPECT_FALSE(Await(ftp->DeleteFile(injected)));
        EXPECT_FALSE(Await(ftp->UploadFile(injected, local)));
    }
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "CreateDirectory refused a line break"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "DeleteFile refused a line break"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "a line break in the address"));
    for (const auto& entry : logs.Entries())  // nor does a line break reach the log to forge a line there
        EXPECT_EQ(entry.message.find_first_of("\r\n"), std::string::npos) << entry.message;
    EXPECT_EQ(ReadAll(server->root + "/base/victim.txt"), "precious");
    // Not even a login: the server has seen no command at all.
    EXPECT_TRUE(server->Commands().empty());
}

}  // namespace
