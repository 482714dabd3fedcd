#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class FileWriterTest : public EngineTest {};

TEST_F(FileWriterTest, NewestTextWinsAndIsReadBeforeItIsOnTheDisk) {
    const std::string path = dataDir + "/saves/doc.json";
    std::vector<FileWriter::Ticket> tickets;
    for (int i = 0; i < 50; ++i) {
        tickets.push_back(FileWriter::Write(path, "{\"n\":" + std::to_string(i) + "}"));
        // Whether still queued, in flight or written: this process reads what it handed over.
        ASSERT_EQ(File::Read(path), "{\"n\":" + std::to_string(i) + "}");
    }
    FileWriter::WaitFor(tickets.back());
    for (FileWriter::Ticket t : tickets) {
        EXPECT_TRUE(FileWriter::IsDone(t)) << "a superseded text is done with the one that replaced it";
        EXPECT_FALSE(FileWriter::TakeFailure(t));
    }
    EXPECT_EQ(FileWriter::Backlog(), 0u);
    std::ifstream in(path);
    std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, "{\"n\":49}");
    EXPECT_FALSE(std::filesystem::exists(File::TempPathFor(path)));
}

TEST_F(FileWriterTest, FailureIsAnsweredOnceAndDiscardDropsWritesNotStarted) {
    // A folder that cannot be made: a file stands where it would be.
    ASSERT_TRUE(File::WriteAtomic(dataDir + "/blocker", "x"));
    const FileWriter::Ticket failed = FileWriter::Write(dataDir + "/blocker/doc.json", "{}");
    FileWriter::WaitFor(failed);
    const std::optional<std::string> why = FileWriter::TakeFailure(failed);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("blocker"), std::string::npos) << *why;
    EXPECT_FALSE(FileWriter::TakeFailure(failed)) << "answered once";

    const std::string path = dataDir + "/gone.json";
    for (int i = 0; i < 20; ++i) (void)FileWriter::Write(path, std::string(1 << 16, 'a'));
    FileWriter::Discard(path);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    FileWriter::Wait();
    EXPECT_FALSE(std::filesystem::exists(path)) << "no late write brings a removed file back";
}

// ---- a writer killed in the middle of its writes ----

constexpr const char* kChildPath = "TAVRICK_FILE_WRITER_CHILD_PATH";
constexpr const char* kChildPipe = "TAVRICK_FILE_WRITER_CHILD_PIPE";
constexpr size_t kPad = 4 << 20;

// A document that tells whether it is whole: its number at both ends, the padding between.
std::string Document(int n) {
    return "{\"n\":" + std::to_string(n) + ",\"pad\":\"" +
           std::string(kPad + static_cast<size_t>(n % 7), 'p') + "\",\"end\":" + std::to_string(n) + "}";
}

bool IsWholeDocument(const std::string& text) {
    const size_t comma = text.find(',');
    if (text.rfind("{\"n\":", 0) != 0 || comma == std::string::npos) return false;
    const int n = std::atoi(text.c_str() + 5);
    return text == Document(n);
}

// The writing process: hands documents to the writer one after another, forever, and tells
// the test through the pipe when the first one has been handed over.
TEST(FileWriterKill, ChildWritesUntilKilled) {
    const char* path = std::getenv(kChildPath);
    const char* pipeFd = std::getenv(kChildPipe);
    if (!path || !pipeFd) GTEST_SKIP() << "runs only as the child of KilledWriterLeavesAWholeFile";
    const int fd = std::atoi(pipeFd);
    for (int n = 1;; ++n) {
        const FileWriter::Ticket t = FileWriter::Write(path, Document(n));
        if (n == 1) {
            const char started = 's';
            if (::write(fd, &started, 1) != 1) std::_Exit(3);
        }
        FileWriter::WaitFor(t);
    }
}

TEST_F(FileWriterTest, KilledWriterLeavesAWholeFile) {
    const std::string path = dataDir + "/save.json";
    ASSERT_TRUE(File::WriteAtomic(path, Document(0)));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // Everything the child needs is made before the fork: it only closes, and starts itself.
        std::vector<std::string> env = {std::string(kChildPath) + "=" + path,
                                        std::string(kChildPipe) + "=" + std::to_string(fds[1])};
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const char* filter = "--gtest_filter=FileWriterKill.ChildWritesUntilKilled";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            ::execle(self.c_str(), self.c_str(), filter, nullptr, envp.data());
            std::_Exit(127);
        }
        ::close(fds[1]);
        char started = 0;
        ASSERT_EQ(::read(fds[0], &started, 1), 1) << "the child never started writing";
        ::close(fds[0]);
        // Killed once a temporary file is being filled: in the middle of a write.
        const std::string temp = File::TempPathFor(path);
        std::error_code ec;
        while (std::filesystem::file_size(temp, ec) == 0 || ec) std::this_thread::yield();
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        std::ifstream in(path, std::ios::binary);
        std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(IsWholeDocument(onDisk))
            << "size " << onDisk.size() << ", starts " << onDisk.substr(0, 24);
    }
}

}  // namespace
}  // namespace Engine
