/*
 * Runs the file helpers against the real disk, inside the data folder that the engine fixture
 * provides. The storage tests save, load and delete by folder and name, and check that names
 * leading out of that folder are refused without touching the disk. The remaining tests cover text
 * files, clearing folders, listing by extension and creating missing folders. Results are checked
 * on disk as well as by return value, and the captured log tells a warning from an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/testing/EngineTest.h"
#include "framework/utils/FileStorageUtils.h"
#include "framework/utils/FileSystemUtils.h"

namespace fs = std::filesystem;
using Engine::LogType;
using Tavrick::Utils::FileStorageUtils;

class FileStorageUtilsTest : public Engine::EngineTest {
protected:
    // Reads in binary mode, so a byte-order mark and line ends show up exactly as stored. A
    // missing file gives an empty string, so existence has to be checked separately.
    std::string Raw(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(FileStorageUtilsTest, SavesLoadsAndRemovesInsideThePersistentFolder) {
    ASSERT_TRUE(FileStorageUtils::SaveFileToPersistent("saves/slot1", "a.json", "{\"x\":1}"));
    EXPECT_EQ(Raw(fs::path(dataDir) / "saves/slot1/a.json"), "{\"x\":1}");  // no byte-order mark
    ASSERT_TRUE(FileStorageUtils::SaveFileToPersistent("", "root.txt", "top"));

    EXPECT_EQ(FileStorageUtils::LoadFileFromPersistent("saves/slot1", "a.json", false), "{\"x\":1}");
    // With the last argument true the call deletes the file and returns nothing, not the text it
    // held.
    EXPECT_EQ(FileStorageUtils::LoadFileFromPersistent("saves/slot1", "a.json", true), std::nullopt);
    EXPECT_FALSE(fs::exists(fs::path(dataDir) / "saves/slot1/a.json"));
    EXPECT_EQ(FileStorageUtils::LoadFileFromPersistent("saves/slot1", "a.json", false), std::nullopt);

    EXPECT_TRUE(FileStorageUtils::DeleteFileInCache("root.txt"));
    // Deleting a file that is already gone returns false and logs a warning. It must not be an
    // error, as the zero count at the end checks.
    EXPECT_FALSE(FileStorageUtils::DeleteFileInCache("root.txt"));
    EXPECT_TRUE(logs.Has(LogType::Warning,
                         "No file: " + (fs::path(dataDir) / "root.txt").lexically_normal().string()))
        << logs.Dump();

    EXPECT_TRUE(FileStorageUtils::DeletePersistentDirectory("saves"));
    EXPECT_FALSE(fs::exists(fs::path(dataDir) / "saves"));
    EXPECT_EQ(logs.CountOfType(LogType::Error), 0) << logs.Dump();
}

TEST_F(FileStorageUtilsTest, NamesThatLeaveThePersistentFolderAreRefused) {
    // The neighbour folder's name starts with the data folder's full name. A check that merely
    // compared the beginnings of the path strings would take it for a folder inside.
    const fs::path outside =
        fs::path(dataDir).parent_path() / (fs::path(dataDir).filename().string() + "-outside");
    fs::create_directories(outside);
    std::ofstream(outside / "victim.txt") << "keep";

    EXPECT_FALSE(FileStorageUtils::SaveFileToPersistent("../" + outside.filename().string(), "new.txt", "x"));
    EXPECT_FALSE(FileStorageUtils::SaveFileToPersistent("ok", "../../escape.txt", "x"));
    // An absolute name matters because joining it to a folder with the filesystem library drops
    // the folder and keeps the absolute path.
    EXPECT_FALSE(FileStorageUtils::SaveFileToPersistent("ok", outside.string() + "/abs.txt", "x"));
    EXPECT_EQ(
        FileStorageUtils::LoadFileFromPersistent("..", outside.filename().string() + "/victim.txt", false),
        std::nullopt);
    // The delete flag is set here, so a missed refusal would remove the file that is read back
    // below.
    EXPECT_EQ(FileStorageUtils::LoadFileFromPersistent("", (outside / "victim.txt").string(), true),
              std::nullopt);
    EXPECT_FALSE(FileStorageUtils::DeleteFileInCache("../" + outside.filename().string() + "/victim.txt"));
    EXPECT_FALSE(FileStorageUtils::DeletePersistentDirectory("../" + outside.filename().string()));
    EXPECT_FALSE(FileStorageUtils::DeletePersistentDirectory(""));  // the folder itself is not inside it
    // Resolved, this is the parent of the data folder, although it begins with a name inside it.
    EXPECT_FALSE(FileStorageUtils::DeletePersistentDirectory("a/../.."));

    EXPECT_EQ(Raw(outside / "victim.txt"), "keep");
    EXPECT_FALSE(fs::exists(outside / "new.txt"));
    // The folder "ok" was a valid part of two refused saves. It must not exist, so the refusal has
    // to come before any folder is created.
    EXPECT_FALSE(fs::exists(fs::path(dataDir) / "ok"));
    EXPECT_TRUE(fs::exists(dataDir));
    // One error for each refused call: three saves, two loads, one file deletion and three folder
    // deletions.
    EXPECT_EQ(logs.CountOfType(LogType::Error), 9) << logs.Dump();
    EXPECT_TRUE(logs.HasSubstring(
        LogType::Error,
        "FileStorageUtils: refused a name outside the persistent data folder: ok/../../escape.txt"));
    // This folder lies beside the data folder, so the test removes it itself.
    fs::remove_all(outside);
    // A ".." that stays inside is fine.
    EXPECT_TRUE(FileStorageUtils::SaveFileToPersistent("a/../b", "c.txt", "x"));
    EXPECT_TRUE(fs::exists(fs::path(dataDir) / "b/c.txt"));
}

// SaveTextFile takes a full path and puts the three bytes EF BB BF before the text, unlike
// SaveFileToPersistent, which writes the text alone. LoadTextFile strips them again, so the text
// survives the round trip unchanged.
TEST_F(FileStorageUtilsTest, TextFilesCarryAByteOrderMark) {
    const std::string path = (fs::path(dataDir) / "t.txt").string();
    ASSERT_TRUE(FileStorageUtils::SaveTextFile(path, "h\xC3\xA9"));
    EXPECT_EQ(Raw(path), "\xEF\xBB\xBFh\xC3\xA9");
    EXPECT_EQ(FileStorageUtils::LoadTextFile(path), "h\xC3\xA9");
    EXPECT_EQ(FileStorageUtils::LoadTextFile(path + ".missing"), std::nullopt);
}

// Clears files and subfolders but keeps the data folder itself, so saving can go on afterwards.
TEST_F(FileStorageUtilsTest, DeleteAllPersistentEmptiesTheFolder) {
    ASSERT_TRUE(FileStorageUtils::SaveFileToPersistent("a/b", "x.txt", "1"));
    ASSERT_TRUE(FileStorageUtils::SaveFileToPersistent("", "y.txt", "2"));
    FileStorageUtils::DeleteAllPersistent();
    EXPECT_TRUE(fs::exists(dataDir));
    EXPECT_TRUE(fs::is_empty(dataDir));
}

TEST_F(FileStorageUtilsTest, DeleteFilesInFolderCreatesAMissingFolder) {
    const fs::path dir = fs::path(dataDir) / "logs";
    // A missing folder is reported as an error and still created, so the caller has a usable
    // folder afterwards.
    FileStorageUtils::DeleteFilesInFolder(dir.string(), false);
    EXPECT_TRUE(logs.Has(LogType::Error, dir.string() + " Not exist!"));
    EXPECT_TRUE(fs::is_directory(dir));

    std::ofstream(dir / "1.txt") << "1";
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "sub" / "2.txt") << "2";
    FileStorageUtils::DeleteFilesInFolder(dir.string(), false);
    EXPECT_FALSE(fs::exists(dir / "1.txt"));
    EXPECT_TRUE(fs::exists(dir / "sub" / "2.txt"));  // only files directly in it
}

TEST_F(FileStorageUtilsTest, FilesListRecursiveFiltersByExtension) {
    const fs::path root = fs::path(dataDir) / "tree";
    fs::create_directories(root / "sub");
    for (const char* name : {"a.png", "b.jpg", "sub/c.png", "sub/d.png.meta", "sub/e.txt"})
        std::ofstream(root / name) << ".";

    // Both lists are changed by the call: include entries become patterns such as *.png, exclude
    // entries get a leading dot. Pass copies if the plain extensions are needed later.
    std::vector<std::string> include{"png", "meta"};
    std::vector<std::string> exclude{"meta"};
    const auto files = Utils::FileSystemUtils::GetFilesListRecursive(root.string(), &include, &exclude);
    EXPECT_EQ(include, (std::vector<std::string>{"*.png", "*.meta"}));
    EXPECT_EQ(exclude, (std::vector<std::string>{".meta"}));
    // Exclusion wins over inclusion: d.png.meta matches the included meta and is dropped all the
    // same. b.jpg and e.txt match no included extension.
    EXPECT_EQ(files, (std::vector<std::string>{(root / "a.png").string(), (root / "sub/c.png").string()}));

    // Without lists nothing is filtered, and all five files come back.
    EXPECT_EQ(Utils::FileSystemUtils::GetFilesListRecursive(root.string()).size(), 5u);
    EXPECT_TRUE(Utils::FileSystemUtils::GetFilesListRecursive((root / "missing").string()).empty());
}

TEST_F(FileStorageUtilsTest, CheckPathCreatesFoldersFromTheSecondPart) {
    const fs::path base = fs::path(dataDir);
    // With false the last part counts as a file name, so x and y are created but file.txt is not.
    Utils::FileSystemUtils::CheckPathAndCreateDirectories((base / "x/y/file.txt").string(), false);
    EXPECT_TRUE(fs::is_directory(base / "x/y"));
    EXPECT_FALSE(fs::exists(base / "x/y/file.txt"));
    EXPECT_TRUE(logs.Has(
        Engine::LogType::Log,
        "FileSystemUtils::CheckPathAndCreateDirectories - Directory created:" + (base / "x").string()));

    // A single folder part is never created.
    const fs::path cwd = fs::current_path();
    // The next two paths are relative, so the working directory moves to the data folder. It
    // belongs to the whole process and is put back before the checks.
    fs::current_path(base);
    Utils::FileSystemUtils::CheckPathAndCreateDirectories("lonely/file.txt", false);
    // A backslash separates parts too, and true makes the last part a folder: this gives "two"
    // with "parts" in it, not one folder with a backslash in its name.
    Utils::FileSystemUtils::CheckPathAndCreateDirectories("two\\parts", true);
    fs::current_path(cwd);
    EXPECT_FALSE(fs::exists(base / "lonely"));
    EXPECT_TRUE(fs::is_directory(base / "two" / "parts"));
    EXPECT_FALSE(fs::exists(base / "two\\parts"));
}
