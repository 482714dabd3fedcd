// The deprecated save manager is what this file tests.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/File.h"
#include "framework/saves/SaveManagerLegacy.h"
#include "tests/framework/StartupFixture.h"

using Engine::LogType;
using Tavrick::Saves::SaveManagerLegacy;
using namespace StartupTest;

namespace {

class SaveManagerLegacyTest : public StartupFixture {
protected:
    // The returned manager has already read save.json, so a test must write its file before
    // calling this.
    SaveManagerLegacy* Make() {
        auto* go = Engine::GameObject::Create("SaveManager");
        auto* manager = go->AddComponent<SaveManagerLegacy>();
        Step();  // binds, resolves and loads on its own
        return manager;
    }
    std::string File() {
        return Engine::File::Read(dataDir + "/save.json").value_or("<missing>");
    }
};

TEST_F(SaveManagerLegacyTest, SameDocumentReadOnceAndDebouncedWrites) {
    // The inner value is escaped JSON text, {"count":3}, stored under the record's key twice: once
    // for the member, once inside it.
    std::ofstream(dataDir + "/save.json") << R"({"catSave":{"catSave":"%7b%22count%22%3a3%7d"}})";
    SaveManagerLegacy* manager = Make();
    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_EQ(Tavrick::ServiceLocator::Get<Tavrick::Saves::ISaveService>(), manager);
    auto cat = std::make_shared<CatSave>();
    manager->RegisterAndLoad("catSave", cat);
    EXPECT_TRUE(logs.Has(LogType::Log, "SaveManager: Register catSave"));
    EXPECT_EQ(cat->count, 3);

    cat->count = 4;
    // Unforced requests only start the delay; two of them inside it end in one write.
    manager->Save(false);
    manager->Save(false);
    EXPECT_EQ(logs.Count(LogType::Log, "SaveManager InvokedSave"), 0);
    StepSeconds(0.55);
    EXPECT_EQ(logs.Count(LogType::Log, "SaveManager InvokedSave"), 1);
    // A forced request behind a pending one writes at once, once.
    manager->Save(false);
    manager->Save(true);
    EXPECT_EQ(logs.Count(LogType::Log, "SaveManager InvokedSave"), 2);
    // Stepping past the delay shows that the forced write also used up the pending one.
    StepSeconds(0.55);
    EXPECT_EQ(logs.Count(LogType::Log, "SaveManager InvokedSave"), 2);
    // Members the old text lacked, seen and note, are written with the values the record holds in
    // memory.
    EXPECT_EQ(
        File(),
        "{\"catSave\":{\"catSave\":\"%7b%22seen%22%3afalse%2c%22note%22%3a%22%22%2c%22count%22%3a4%7d\"}}");
    // Reads come from the first parse, not from the file written since.
    auto again = std::make_shared<CatSave>();
    manager->RegisterAndLoad("other", again);
    // The file now holds count 4, yet the answer is still 3.
    EXPECT_EQ(manager->LoadSave("catSave").value()["catSave"], "%7b%22count%22%3a3%7d");

    Engine::RunTask(manager->DeleteSaveData());
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/save.json"));
    EXPECT_TRUE(manager->LoadSave("catSave")) << "the parse is kept after a delete";
    // After a delete even a forced save must not bring the file back.
    manager->Save(true);
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/save.json"));
}

TEST_F(SaveManagerLegacyTest, DocumentWithAMemberItsRecordCantReadIsKeptAsideBeforeTheFirstWrite) {
    // The count is a string where the record needs a number. The space before "x" makes the
    // comparison below sensitive to a copy that was parsed and written again rather than kept as
    // raw text.
    const std::string old = R"({"catSave":{"catSave":"%7b%22count%22%3a%22many%22%7d"}, "x":1})";
    std::ofstream(dataDir + "/save.json") << old;
    SaveManagerLegacy* manager = Make();
    manager->RegisterAndLoad("catSave", std::make_shared<CatSave>());
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "SaveManager: can't read the saved catSave"));
    manager->Save(true);
    EXPECT_EQ(Engine::File::Read(dataDir + "/save.json.corrupt"), old);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "SaveManager: the save as it was, with the unreadable catSave"));
}

}  // namespace
