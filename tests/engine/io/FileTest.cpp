/*
 * Checks that writing a file either replaces it whole or leaves the old content in place, and that
 * failures explain themselves. WriteAtomic fills a temporary file beside the rest of the data and
 * then renames it over the target, so the tests look at both paths after a write. An armed
 * interruption stands in for a process killed partway.
 */
#include "engine/io/File.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

class FileTest : public EngineTest {};

TEST_F(FileTest, WriteReplacesTheWholeFileAndCreatesFolders) {
    const std::string path = dataDir + "/a/b/doc.bin";
    // The length is given because the text holds a zero byte, where a plain C string would end
    // after 5 bytes. The first version written below is longer (22 bytes against 12), so any
    // leftover tail would show.
    const std::string bytes("line\n\0\xFF tail", 12);
    std::string error;
    ASSERT_TRUE(File::WriteAtomic(path, "a longer first version", &error)) << error;
    ASSERT_TRUE(File::WriteAtomic(path, bytes, &error)) << error;
    EXPECT_EQ(File::Read(path), bytes);
    EXPECT_FALSE(std::filesystem::exists(File::TempPathFor(path))) << "the temporary is renamed away";
    ASSERT_TRUE(File::WriteAtomic(path, "", &error)) << error;
    EXPECT_EQ(File::Read(path), "");
}

TEST_F(FileTest, WriteCutAtAnyByteLeavesTheOldFile) {
    const std::string path = dataDir + "/doc.json";
    ASSERT_TRUE(File::WriteAtomic(path, "{\"old\":1}"));
    const std::string fresh = "{\"new\":\"a longer document than the old one\"}";
    // The last round cuts at the full size: every byte is in the temporary file but the target has
    // not been replaced, so the old text must still be there.
    for (size_t cut = 0; cut <= fresh.size(); ++cut) {
        // Armed again in each round, because it affects a single write. Each round also starts
        // with the partial temporary file of the round before, which the write has to replace.
        File::InterruptNextWriteAfterForTests(cut);
        std::string error;
        ASSERT_FALSE(File::WriteAtomic(path, fresh, &error)) << "cut at " << cut;
        EXPECT_NE(error.find("interrupted"), std::string::npos) << error;
        ASSERT_EQ(File::Read(path), "{\"old\":1}") << "cut at " << cut;
        EXPECT_EQ(File::Read(File::TempPathFor(path)), fresh.substr(0, cut)) << "as a killed process leaves it";
    }
    ASSERT_TRUE(File::WriteAtomic(path, fresh)) << "the interruption is cleared by the write it cut";
    EXPECT_EQ(File::Read(path), fresh);
}

TEST_F(FileTest, FailuresComeBackWithTheirReason) {
    ASSERT_TRUE(File::WriteAtomic(dataDir + "/plain", "x"));
    ASSERT_TRUE(std::filesystem::create_directory(dataDir + "/folder"));
    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    // The two cases fail at opposite ends of a write: the first before any file can be made, the
    // second when the finished temporary file should take the place of a folder.
    const Case writes[] = {
        {"folder is a file", dataDir + "/plain/doc.json", "can't create"},
        {"target is a folder", dataDir + "/folder", "can't replace"},
    };
    for (const Case& c : writes) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(File::WriteAtomic(c.path, "text", &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    EXPECT_EQ(File::Read(dataDir + "/plain"), "x") << "a failed write changes nothing it did not own";
    EXPECT_TRUE(std::filesystem::is_directory(dataDir + "/folder"));

    const Case reads[] = {
        {"missing", dataDir + "/missing.json", "can't open"},
        {"a folder", dataDir + "/folder", "can't read"},
    };
    for (const Case& c : reads) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(File::Read(c.path, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Engine
