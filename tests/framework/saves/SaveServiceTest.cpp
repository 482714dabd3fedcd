/*
 * Drives the save service through whole game runs and judges it by what ends up in save.json, in
 * the scripted storages and in the log. A test usually prepares a file or storage scripts, calls
 * StartGame, registers records or saveables, requests saves and steps the clock past the write
 * delay. Restart followed by StartGame plays a second run on the same data folder, which is how
 * persistence is shown. Preparation has to come before StartGame, since the storages are read
 * while the service loads. Two tests near the end call the document helpers directly, without a
 * game.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/io/File.h"
#include "framework/saves/SaveService.h"
#include "tests/framework/StartupFixture.h"

using Engine::LogType;
using Tavrick::Saves::LocalSavedStorage;
using Tavrick::Saves::SaveService;
using namespace StartupTest;

namespace {

// A saveable hands over a JSON object that goes into the document as it is, unlike a record, whose
// members are stored as one escaped text. The id and value are public so that a test can provoke
// key clashes or values that can't be written.
class WalletSaveable : public Tavrick::Service, public Tavrick::Saves::ISaveable {
public:
    std::string id = "Currencies";
    Engine::Json::OrderedValue value = {{"currency_values", {5, 7}}};
    std::string SaveId() const override { return id; }
    Engine::Json::OrderedValue Save() override { return value; }
};

// A missing file gives a marker text instead of an error, so a failed comparison shows plainly
// that there was no file.
std::string ReadFile(const std::string& path) {
    return Engine::File::Read(path).value_or("<missing>");
}

// Binary mode keeps the bytes exactly as given, which the tests that compare kept copies byte for
// byte rely on.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class SaveServiceTest : public StartupFixture {
protected:
    /// A loader with the save service first and, when asked, a service that loads on command.
    SaveService* StartGame(bool withSlowService = false) {
        MakeLoader([&](Engine::GameObject& loader) {
            save = Child(loader, "SaveService").AddComponent<SaveService>();
            if (withSlowService) {
                slow = Child(loader, "SlowService").AddComponent<TestService>();
                // With this off the service stays unloaded until the test calls Finish(), and
                // saves are put off for that time.
                slow->loadAtOnce = false;
            }
        });
        return save;
    }
    /// As a second run of the game would: a fresh engine on the same data folder.
    void Restart() {
        // The fixture's save pointer is not refilled here and still refers to the previous run, so
        // StartGame must follow before it is used again.
        Engine::Reset();
        ResetProcessState();
    }
    // Counts the writes that reached the scripted storage of that name; the number grows over the
    // test until the scripts are cleared.
    int WritesOf(const std::string& name) { return static_cast<int>(Scripts()[name].writes.size()); }

    SaveService* save = nullptr;
    // Stays null unless StartGame was asked for the slow service.
    TestService* slow = nullptr;
};

TEST_F(SaveServiceTest, RecordRoundTripsThroughTheFileWithEscapedTexts) {
    StartGame();
    ASSERT_TRUE(save->IsLoaded());  // one local storage: loaded inside Load
    auto cat = std::make_shared<CatSave>();
    save->RegisterAndLoad("catSave", cat);
    EXPECT_TRUE(logs.Has(LogType::Log, "SaveService : key not founded : catSave"));
    cat->seen = true;
    // Quotes, a backslash, control characters and multi-byte UTF-8 pass through both JSON escaping
    // and percent escaping, so a slip in either one changes the note read back below.
    cat->note = "quote \" backslash \\ tab \t newline \n caf\xC3\xA9 \xF0\x9F\x94\xA5";
    cat->count = -3;
    save->Save(true);

    const std::string path = dataDir + "/save.json";
    EXPECT_EQ(LocalSavedStorage::SaveFilePath(), path);
    std::string text = ReadFile(path);
    auto parsed = Tavrick::Utils::JSON::Parse(text);
    ASSERT_TRUE(parsed) << text;
    ASSERT_TRUE((*parsed)["catSave"]["catSave"].is_string());
    // Spaces inside the note are stored as +, so a space found in the file could only come from
    // the formatting of the document.
    EXPECT_EQ(text.find(' '), std::string::npos) << "no white space in the document";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The members follow the record's order: seen, then note.
    EXPECT_EQ(text.rfind("{\"catSave\":{\"catSave\":\"%7b%22seen%22%3atrue%2c%22note%22%3a%22quote+", 0), 0u)
        << text;

    Restart();
    StartGame();
    auto again = std::make_shared<CatSave>();
    save->RegisterAndLoad("catSave", again);
    EXPECT_TRUE(again->seen);
    EXPECT_EQ(again->note, cat->note);
    EXPECT_EQ(again->count, -3);
}

// Each write builds the document from memory: the file is read once, at start-up, and never
// again, so what lies on the disk between writes (another copy, a stray edit) changes nothing.
TEST_F(SaveServiceTest, WritesComeFromMemoryNeverFromTheFileWritten) {
    const std::string path = dataDir + "/save.json";
    // One member that a record claims late in the test, with count 4, and one that nothing ever
    // registers.
    WriteFile(path, R"({"levelsData":{"levelsData":"%7b%22count%22%3a4%7d"},"other":{"kept":1}})");
    StartGame();
    auto cat = std::make_shared<CatSave>();
    save->RegisterAndLoad("catSave", cat);
    save->Save(true);
    const std::string first = ReadFile(path);
    // A member without an owner is carried over into the write unchanged.
    EXPECT_NE(first.find("\"other\":{\"kept\":1}"), std::string::npos) << first;

    int debugTexts = 0;
    // The comparison adds 0 or 1, so the sum is the number of messages with that prefix. The
    // listener is attached after the first write and therefore sees one.
    auto listener = save->OnDebug.Subscribe(
        [&](const std::string& text) { debugTexts += text.rfind("SaveService: Save data = ", 0) == 0; });
    // Replaces the file behind the service's back. If the next write merged with the disk,
    // intruder would turn up in it and other would be gone.
    WriteFile(path, R"({"intruder":{"x":1}})");
    cat->count = 9;
    save->Save(true);
    const std::string second = ReadFile(path);
    EXPECT_EQ(second.find("intruder"), std::string::npos) << second;
    EXPECT_NE(second.find("\"other\":{\"kept\":1}"), std::string::npos) << second;
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));
    EXPECT_EQ(debugTexts, 1);
    // A record that registers late reads its member as last written, without the file.
    WriteFile(path, "not json");
    auto levels = std::make_shared<CatSave>();
    save->RegisterAndLoad("levelsData", levels);
    EXPECT_EQ(levels->count, 4);
    auto again = std::make_shared<CatSave>();
    // Load fills a record without registering it. It gives 9, the count from the last write,
    // although the file holds broken text by now.
    save->Load("catSave", Tavrick::Saves::SaveRecord::Of(again));
    EXPECT_EQ(again->count, 9);
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));
}

// A write before a later scene's records register (the game scene's progression, at start-up)
// keeps their saved members as they were, after the members written by this run.
TEST_F(SaveServiceTest, MembersOfRecordsNotRegisteredYetSurviveAWrite) {
    StartGame();
    auto cat = std::make_shared<CatSave>();
    save->RegisterAndLoad("catSave", cat);
    // The first run registers both records, so the saved document has a levelsData member that the
    // second run does not know about at first.
    auto levels = std::make_shared<CatSave>();
    levels->count = 6;
    save->RegisterAndLoad("levelsData", levels);
    save->Save(true);

    Restart();
    StartGame();
    auto early = std::make_shared<CatSave>();
    save->RegisterAndLoad("catSave", early);
    early->seen = true;
    save->Save(true);
    const std::string text = ReadFile(dataDir + "/save.json");
    // The member written by this run comes first, with its new value; the carried-over levelsData
    // follows it.
    EXPECT_EQ(text.rfind("{\"catSave\":{\"catSave\":\"%7b%22seen%22%3atrue", 0), 0u) << text;
    // Only then does the later record come up, and it finds its saved text.
    auto late = std::make_shared<CatSave>();
    save->RegisterAndLoad("levelsData", late);
    EXPECT_EQ(late->count, 6) << text;
    // Once registered it is written from memory again.
    late->count = 7;
    save->Save(true);
    Restart();
    StartGame();
    auto third = std::make_shared<CatSave>();
    save->RegisterAndLoad("levelsData", third);
    EXPECT_EQ(third->count, 7);
}

TEST_F(SaveServiceTest, DocumentOrderAndKeyCollisions) {
    StartGame();
    auto wallet = Engine::GameObject::Create("Wallet")->AddComponent<WalletSaveable>();
    // Shares the id Currencies with the wallet. The first to register keeps the key, so this one's
    // "other" value must not reach the document.
    auto shadow = Engine::GameObject::Create("Shadow")->AddComponent<WalletSaveable>();
    shadow->value = {{"other", 1}};
    auto cat = std::make_shared<CatSave>();
    // Takes the key of a record and even registers before it, yet the record wins: the expected
    // text below holds the record's escaped value under catSave.
    auto clash = Engine::GameObject::Create("Clash")->AddComponent<WalletSaveable>();
    clash->id = "catSave";
    save->Register(wallet);
    save->Register(shadow);
    save->Register(clash);
    save->RegisterAndLoad("catSave", cat);
    save->RegisterAndLoad("again", cat);  // the same record object: only reloaded
    EXPECT_TRUE(logs.Has(LogType::Log, "SaveService: Register Currencies"));
    save->Save(true);
    // Records come before saveables in the document, whatever order they registered in: the wallet
    // was registered before the cat and is still written after it.
    EXPECT_EQ(
        ReadFile(dataDir + "/save.json"),
        "{\"catSave\":{\"catSave\":\"%7b%22seen%22%3afalse%2c%22note%22%3a%22%22%2c%22count%22%3a0%7d\"},"
        "\"Currencies\":{\"currency_values\":[5,7]}}");
    auto member = save->LoadSave("catSave");
    ASSERT_TRUE(member);
    EXPECT_TRUE(member->contains("catSave"));
    // Registering the same record object under a second key creates no second member, so nothing
    // is found there.
    EXPECT_FALSE(save->LoadSave("again"));
}

TEST_F(SaveServiceTest, SaveableWithNullValueWritesNothing) {
    StartGame();
    auto wallet = Engine::GameObject::Create("Wallet")->AddComponent<WalletSaveable>();
    // JSON conversion refuses null, and one such value stops the whole document, so no file
    // appears at all.
    wallet->value = {{"broken", nullptr}};
    save->Register(wallet);
    save->Save(true);
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/save.json"));
    EXPECT_TRUE(logs.HasSubstring(LogType::Exception, "SaveService: InvokedSave failed"));
    // The next request tries again.
    wallet->value = {{"fixed", 1}};
    save->Save(true);
    EXPECT_EQ(ReadFile(dataDir + "/save.json"), "{\"Currencies\":{\"fixed\":1}}");
}

// One row of the storage choice: what the two storages hold, whether B manages to synchronise, and
// which of them has to win. A stands first in the list of storages and always synchronises here.
struct ChoiceCase {
    const char* name;
    // No value means the storage answers but has no save, which differs from a failed
    // synchronisation.
    std::optional<std::string> docA;
    bool successB;
    std::optional<std::string> docB;
    // A path with slashes to the progress number. Its last part is an index into the list, so
    // Currencies/currency_values/0 picks 100 out of [100].
    const char* compareKey;
    const char* chosen;
    // Left empty when the storage doesn't know when its document was written; a tie in progress
    // then goes to the earlier storage.
    std::optional<int64_t> writtenA = std::nullopt;
    std::optional<int64_t> writtenB = std::nullopt;
};

TEST_F(SaveServiceTest, StorageChoiceTable) {
    const std::string a100 = R"({"Currencies":{"currency_values":[100]}})";
    const std::string b250 = R"({"Currencies":{"currency_values":[250,1]}})";
    const std::string b100 = R"({"Currencies":{"currency_values":[100]}})";
    // Traced for the first row: the path gives 100 for A and 250 for B, so B wins. With 100 on
    // both sides and no write times A stays, while times 10 and 20 turn the same tie in favour of
    // B. The two-part path stops at the list and yields no number for either side, so the first
    // storage is kept.
    const ChoiceCase cases[] = {
        {"cloud has more", a100, true, b250, "Currencies/currency_values/0", "B"},
        {"tie keeps the earlier", a100, true, b100, "Currencies/currency_values/0", "A"},
        {"cloud failed", a100, false, b250, "Currencies/currency_values/0", "A"},
        {"two-part path", a100, true, b250, "Currencies/currency_values", "A"},
        {"first has no save", std::nullopt, true, b100, "Currencies/currency_values/0", "B"},
        // A tie goes to the document written last, whichever storage holds it.
        {"tie, the cloud written last", a100, true, b100, "Currencies/currency_values/0", "B", 10, 20},
        {"tie, the local written last", a100, true, b100, "Currencies/currency_values/0", "A", 30, 20},
        {"more progress beats a later write", a100, true, b250, "Currencies/currency_values/0", "B", 30, 20},
        // A progress value that cannot be right never makes its storage win...
        {"negative local", R"({"Currencies":{"currency_values":[-1,5000]}})", true,
         R"({"Currencies":{"currency_values":[0]}})", "Currencies/currency_values/0", "B"},
        // ...yet a document with it still beats no document at all.
        {"negative local, empty cloud", R"({"Currencies":{"currency_values":[-1,5000]}})", true, std::nullopt,
         "Currencies/currency_values/0", "A"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the engine, the log and the scripts are all reset.
        // Otherwise the log and write counts below would include earlier rows.
        Restart();
        logs.Clear();
        Scripts().clear();
        Scripts()["A"].document = c.docA;
        Scripts()["B"].document = c.docB;
        Scripts()["B"].syncSuccess = c.successB;
        Scripts()["A"].writtenAt = c.writtenA;
        Scripts()["B"].writtenAt = c.writtenB;
        UseStorages({"Test/StorageA", "Test/StorageB"}, c.compareKey);
        StartGame();
        ASSERT_TRUE(save->IsLoaded());
        ASSERT_NE(save->CurrentStorage(), nullptr);
        // The cast holds because both storages in this table are scripted ones.
        EXPECT_EQ(static_cast<ScriptedStorage*>(save->CurrentStorage())->scriptName, c.chosen);
        if (std::string(c.name) == "two-part path") {
            // Reported once for each of the two documents.
            EXPECT_EQ(logs.Count(LogType::Error, "SaveService: currencyKey wrong path"), 2);
        }
        if (!c.successB) {
            EXPECT_TRUE(
                logs.HasSubstring(LogType::Error, "SaveService: Failed loading storage StorageB(Clone)"));
            // With B out, A has no rival, and no progress value is read or logged.
            EXPECT_FALSE(logs.HasSubstring(LogType::Log, "SaveService.GetCurrencyStorage: currencyValue"));
            save->Save(true);
            EXPECT_EQ(WritesOf("A"), 1);
            EXPECT_EQ(WritesOf("B"), 0) << "a storage that did not synchronise is never written";
        }
    }
}

TEST_F(SaveServiceTest, ALocalSaveThatLosesTheChoiceIsKeptAsideBeforeTheFirstWrite) {
    // A hand-edited local save: a level count below 0 and much progress elsewhere.
    const std::string path = dataDir + "/save.json";
    const std::string local =
        R"({"Currencies":{"currency_values":[-1,5000,0,0,0]},"levelsData":{"levelsData":"%7b%22lastLevelId%22%3a42%7d"}})";
    WriteFile(path, local);
    // Progress 3 here beats the local -1, although the local document has a later level in it.
    Scripts()["B"].document = R"({"Currencies":{"currency_values":[3,120]}})";
    UseStorages({"Test/LocalSavedStorage", "Test/StorageB"});
    StartGame();
    ASSERT_TRUE(save->IsLoaded());
    ASSERT_NE(save->CurrentStorage(), nullptr);
    // The local storage is not a scripted one, so a successful cast tells which of the two was
    // chosen.
    EXPECT_NE(dynamic_cast<ScriptedStorage*>(save->CurrentStorage()), nullptr) << "the cloud copy";
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "holds progress -1, which cannot be right; not preferred"));
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt")) << "nothing is lost until a write";

    save->Save(true);
    // The write goes to the local storage as well as to the chosen one. That is the moment the
    // losing local save would be lost, hence the copy made first.
    EXPECT_EQ(ReadFile(path + ".corrupt"), local);
    // Compared as parsed values, so differences in spacing between the script and the written file
    // don't matter.
    EXPECT_EQ(*Tavrick::Utils::JSON::Parse(ReadFile(path)), *Tavrick::Utils::JSON::Parse(*Scripts()["B"].document));
}

TEST_F(SaveServiceTest, NoStorageEntryNeverLoads) {
    // A name that leads to no prefab leaves the list empty. The service then stays unloaded
    // instead of starting without a place to save.
    UseStorages({"Test/Missing"});
    StartGame();
    EXPECT_TRUE(logs.Has(LogType::Error, "SaveService: Storage prefab is null"));
    EXPECT_TRUE(logs.Has(LogType::Error, "SaveService: No save storages"));
    EXPECT_FALSE(save->IsLoaded());
}

TEST_F(SaveServiceTest, StorageChoiceWaitsForEveryStorage) {
    Scripts()["B"].syncAtOnce = false;
    UseStorages({"Test/StorageA", "Test/StorageB"});
    StartGame();
    EXPECT_FALSE(save->IsLoaded());
    // Index 1 is StorageB, as the storages keep the order given to UseStorages. A has answered
    // already, so this answer completes the choice within the call.
    static_cast<ScriptedStorage*>(save->Storages()[1].Get())->Finish(true);
    EXPECT_TRUE(save->IsLoaded());
    EXPECT_TRUE(logs.Has(LogType::Log, "StorageB(Clone): SynchronizeComplete success = True"));
    // A late second answer changes nothing.
    static_cast<ScriptedStorage*>(save->Storages()[1].Get())->Finish(false);
    // The first answer stands: the later false does not take the success back.
    EXPECT_TRUE(save->Storages()[1]->IsSynchronize);
}

TEST_F(SaveServiceTest, BurstOfRequestsIsOneWriteHalfASecondLater) {
    UseStorages({"Test/StorageA"});
    StartGame();
    save->Save(false);
    // The delay runs from the first request and is not restarted by the second. After 0.1 + 0.35 =
    // 0.45 seconds nothing is written; at 0.55 seconds the write is there, although the second
    // request is then just 0.45 seconds old.
    StepSeconds(0.1);
    save->Save(false);
    StepSeconds(0.35);
    EXPECT_EQ(WritesOf("A"), 0);
    StepSeconds(0.1);
    EXPECT_EQ(WritesOf("A"), 1);
    StepSeconds(2);
    EXPECT_EQ(WritesOf("A"), 1);

    // A forced request does not wait behind a pending one: what it covers is written now, once.
    save->Save(false);
    StepSeconds(0.1);
    save->Save(true);
    EXPECT_EQ(WritesOf("A"), 2);
    // Long enough for the earlier request's delay to run out, so a pending write left behind by
    // the forced one would show up as a third.
    StepSeconds(2);
    EXPECT_EQ(WritesOf("A"), 2);
}

TEST_F(SaveServiceTest, PendingWriteIsNotHeldByAStoppedTimeScaleAndFlushesOnPauseAndQuit) {
    UseStorages({"Test/StorageA"});
    StartGame();
    // A paused game often sets the scale to 0. The delay has to run on unscaled time, or the write
    // would wait for as long as the pause lasts.
    Engine::Time::timeScale = 0;
    save->Save(false);
    StepSeconds(0.6);
    EXPECT_EQ(WritesOf("A"), 1);

    save->Save(false);
    Engine::SendApplicationPause(true);
    EXPECT_EQ(WritesOf("A"), 2) << "pausing writes the pending save at once";
    Engine::SendApplicationPause(false);
    StepSeconds(1);
    // The flush on pause used up the request, so resuming and waiting a second adds no write.
    EXPECT_EQ(WritesOf("A"), 2);

    save->Save(false);
    // No time is stepped after the request: quitting itself has to write it.
    Engine::SendApplicationQuit();
    EXPECT_EQ(WritesOf("A"), 3);
}

TEST_F(SaveServiceTest, RequestsWhileServicesLoadArePutOffAndGiveOneWrite) {
    UseStorages({"Test/StorageA"});
    StartGame(/*withSlowService=*/true);
    // The first request starts the wait and logs that saving will follow on its own. The other two
    // find the wait running and log the second message, hence the counts 1 and 2 below.
    for (int i = 0; i < 3; ++i) save->Save(false);
    EXPECT_EQ(
        logs.Count(
            LogType::Log,
            "SaveService: Failed to save because service SlowService not loaded. Saving will be performed "
            "automatically as soon as all services are loaded."),
        1);
    EXPECT_EQ(
        logs.Count(
            LogType::Log,
            "SaveService: Failed to save because service SlowService not loaded. Waiting all services are "
            "loaded."),
        2);
    // More than twice the usual delay passes, and still nothing may be written while a service is
    // unloaded.
    StepSeconds(1.2);
    EXPECT_EQ(WritesOf("A"), 0);
    slow->Finish();
    // The wait routine checks every half second, then the write comes half a second later.
    StepSeconds(0.45);
    // In numbers: checks fall near 0.5, 1.0 and 1.5 seconds, and the service finished at 1.2. The
    // check at 1.5 starts the delay and the write lands near 2.0. This line stands at about 1.65,
    // the next count at about 2.25.
    EXPECT_EQ(WritesOf("A"), 0);
    StepSeconds(0.6);
    EXPECT_EQ(WritesOf("A"), 1);
    StepSeconds(2);
    EXPECT_EQ(WritesOf("A"), 1);
}

TEST_F(SaveServiceTest, WithoutLoaderNothingIsScheduled) {
    Engine::GameObject* go = Engine::GameObject::Create("SaveService");
    go->SetActive(false);
    save = go->AddComponent<SaveService>();
    go->SetActive(true);
    StepFrames(2);  // resolves (no loader bound) and loads on its own
    // Even a forced save needs the loader, which tells whether the services are loaded. Without
    // one the request ends in a warning and no file.
    save->Save(true);
    EXPECT_TRUE(logs.Has(LogType::Warning, "SaveService: failed to save because _loader is null"));
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/save.json"));
}

TEST_F(SaveServiceTest, DeleteCancelsThePendingWriteAndBlocksLaterOnes) {
    StartGame();
    auto cat = std::make_shared<CatSave>();
    save->RegisterAndLoad("catSave", cat);
    save->Save(true);
    ASSERT_TRUE(std::filesystem::exists(dataDir + "/save.json"));

    // Leaves a write pending at the moment of the delete.
    save->Save(false);
    Engine::RunTask(save->DeleteSaveData());
    StepSeconds(0.1);
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/save.json"));
    EXPECT_TRUE(logs.Has(LogType::Error, "LocalSavedStorage: Delete"));
    // Together with the step above this makes 1.1 seconds, well past the half-second delay of the
    // request made before the delete.
    StepSeconds(1);
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/save.json")) << "the cancelled write must not land";
    // Neither a forced save nor the flush on quit may recreate the file: the block lasts for the
    // rest of the run.
    save->Save(true);
    Engine::SendApplicationQuit();
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/save.json"));
    EXPECT_TRUE(logs.Has(LogType::Warning, "SaveService: save skipped, the save data was deleted"));
    EXPECT_TRUE(cat != nullptr);

    // The next run saves again.
    Restart();
    StartGame();
    save->RegisterAndLoad("catSave", std::make_shared<CatSave>());
    save->Save(true);
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/save.json"));
}

TEST_F(SaveServiceTest, CorruptSaveIsKeptAsideAndTheGameStartsFromDefaults) {
    const std::string path = dataDir + "/save.json";
    // Broken text, and valid JSON of another shape than the save's object.
    const std::vector<std::string> garbages = {"{\"catSave\":{\"catSave\":\"%7b", "not json at all",
                                               "\"a string\"", "[{\"catSave\":1}]"};
    for (size_t run = 0; run < garbages.size(); ++run) {
        SCOPED_TRACE(run);
        const std::string& garbage = garbages[run];
        WriteFile(path, garbage);
        // The file is read while the service loads, so each broken text needs a run of its own.
        Restart();
        logs.Clear();
        StartGame();
        auto cat = std::make_shared<CatSave>();
        // Set before registering to a value other than the default 0, so that the check below
        // shows the record was not touched by a failed load.
        cat->count = 9;
        save->RegisterAndLoad("catSave", cat);
        EXPECT_EQ(cat->count, 9);
        EXPECT_TRUE(logs.HasSubstring(LogType::Error, "LocalSavedStorage: Load parse failed"));
        // Copies take the first free name: run 0 gives save.json.corrupt, run 1 gives
        // save.json.corrupt.1, and so on, because the earlier copies stay in the folder.
        const std::string aside = run == 0 ? path + ".corrupt" : path + ".corrupt." + std::to_string(run);
        EXPECT_EQ(ReadFile(aside), garbage);
        save->Save(true);
        EXPECT_EQ(ReadFile(aside), garbage) << "the kept copy is never overwritten";
        // The save after a corrupt start replaces the broken text with a document that parses
        // again.
        EXPECT_TRUE(Tavrick::Utils::JSON::Parse(ReadFile(path)));
    }
    EXPECT_EQ(ReadFile(path + ".corrupt"), "{\"catSave\":{\"catSave\":\"%7b");
}

TEST_F(SaveServiceTest, RecordOfTheWrongShapeKeepsItsDefaults) {
    WriteFile(dataDir + "/save.json", R"({"catSave":{"catSave":"%7b%22count%22%3a%22many%22%7d"}})");
    StartGame();
    auto cat = std::make_shared<CatSave>();
    // A value that neither the file nor a fresh record has, so finding 4 afterwards means the
    // unreadable count was passed over.
    cat->count = 4;
    save->RegisterAndLoad("catSave", cat);
    EXPECT_EQ(cat->count, 4);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "SaveService: can't read the saved catSave"));
}

/// Shaped as the purchases record: lists of transaction and product ids.
struct PurchasesShape {
    std::vector<std::string> AnytimePurchased;
    std::vector<std::string> GrantedTransactions;
    // The members listed here appear under these same names as keys in the JSON text that the test
    // below stores.
    TAVRICK_RECORD(AnytimePurchased, GrantedTransactions)
};

TEST_F(SaveServiceTest, ARecordWithOneBadElementKeepsItsOtherMembersAndElements) {
    const std::string path = dataDir + "/save.json";
    // One product id that is a number: only that element falls back.
    WriteFile(path, std::string(R"({"IAPManager":{"IAPManager":")") +
                        Tavrick::Utils::UrlEscape(
                            R"({"AnytimePurchased":["noads",7,"vip"],"GrantedTransactions":["noads:T1","vip:T2"]})") +
                        R"("},"catSave":{"catSave":")" +
                        Tavrick::Utils::UrlEscape(R"({"seen":true,"note":"kept","count":"many"})") + R"("}})");
    StartGame();
    auto purchases = std::make_shared<PurchasesShape>();
    save->RegisterAndLoad("IAPManager", purchases);
    EXPECT_EQ(purchases->GrantedTransactions, (std::vector<std::string>{"noads:T1", "vip:T2"}))
        << "a redelivered transaction is still known as granted";
    // The bad element is left out rather than replaced: ["noads",7,"vip"] becomes a list of two,
    // and the log names the position it had, [1].
    EXPECT_EQ(purchases->AnytimePurchased, (std::vector<std::string>{"noads", "vip"}));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "defaults kept for AnytimePurchased[1]"));

    auto cat = std::make_shared<CatSave>();
    cat->count = 4;
    save->RegisterAndLoad("catSave", cat);
    EXPECT_TRUE(cat->seen);
    EXPECT_EQ(cat->note, "kept");
    // The other two members were read from the file, while count, stored as "many", keeps the 4
    // set above.
    EXPECT_EQ(cat->count, 4);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "defaults kept for count"));

    // The document as it was is kept aside before the first write replaces the bad elements.
    const std::string before = ReadFile(path);
    save->Save(true);
    EXPECT_EQ(ReadFile(path + ".corrupt"), before);
}

TEST_F(SaveServiceTest, TextThatIsNotUtf8IsWrittenSoTheNextRunReadsTheSave) {
    StartGame();
    auto cat = std::make_shared<CatSave>();
    save->RegisterAndLoad("catSave", cat);
    cat->count = 8;
    // FF can't start a sequence and C3 lacks its second byte, so the note reads back with two
    // replacement characters.
    cat->note = "bad \xFF\xC3";
    auto wallet = Engine::GameObject::Create("Wallet")->AddComponent<WalletSaveable>();
    // Both E9 bytes lack continuation bytes and give one replacement each. ED A0 80 would encode a
    // surrogate and gives three, one for each byte.
    wallet->value["name"] = "caf\xC3\xA9 \xE9t\xE9 \xED\xA0\x80";
    save->Register(wallet);
    save->Save(true);

    Restart();
    // Cleared so that the check for a failed parse covers the second run alone.
    logs.Clear();
    StartGame();
    auto again = std::make_shared<CatSave>();
    save->RegisterAndLoad("catSave", again);
    EXPECT_FALSE(logs.HasSubstring(LogType::Error, "LocalSavedStorage: Load parse failed"));
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/save.json.corrupt"));
    // The count shows that the bad text in the note did not cost the record its other members.
    EXPECT_EQ(again->count, 8);
    EXPECT_EQ(again->note, "bad \xEF\xBF\xBD\xEF\xBF\xBD");
    // Nothing registers Currencies in this run; LoadSave reads the member straight from the loaded
    // document.
    auto member = save->LoadSave("Currencies");
    ASSERT_TRUE(member);
    EXPECT_EQ((*member)["name"],
              "caf\xC3\xA9 \xEF\xBF\xBDt\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(SaveServiceTest, DocumentWithAMemberItsRecordCantReadIsKeptAsideBeforeTheFirstWrite) {
    const std::string path = dataDir + "/save.json";
    // Key order and spacing as some earlier version wrote them: the copy keeps them.
    const std::string old =
        R"({"catSave": {"catSave":"%7b%22count%22%3a%22many%22%7d"}, "dogSave":{"dogSave":"%7b%7d"}})";
    WriteFile(path, old);
    // Takes the first name for a copy, so the new one has to go to .corrupt.1 and leave this text
    // alone.
    WriteFile(path + ".corrupt", "an older unreadable save");
    StartGame();
    auto cat = std::make_shared<CatSave>();
    cat->count = 4;
    save->RegisterAndLoad("catSave", cat);
    EXPECT_EQ(cat->count, 4);
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt.1")) << "nothing is lost until a write";

    save->Save(true);
    EXPECT_EQ(ReadFile(path + ".corrupt.1"), old);
    EXPECT_EQ(ReadFile(path + ".corrupt"), "an older unreadable save");
    EXPECT_TRUE(logs.Has(LogType::Warning,
                         "SaveService: the save as it was, with the unreadable catSave, is kept as " + path +
                             ".corrupt.1"));
    // The member nobody registered stays as it was.
    EXPECT_EQ(ReadFile(path),
              "{\"catSave\":{\"catSave\":\"%7b%22seen%22%3afalse%2c%22note%22%3a%22%22%2c%22count%22%3a4%7d\"},"
              "\"dogSave\":{\"dogSave\":\"%7b%7d\"}}");
    // By now the document in memory holds nothing unreadable from the old file, so a second save
    // makes no further copy.
    save->Save(true);
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt.2")) << "kept once";

    // A storage that gives only its parsed document: the copy holds the same members.
    Restart();
    // The same document comes from a scripted storage this time. The copy still goes beside the
    // local save path, under the next free name, .corrupt.2.
    Scripts()["A"].document = old;
    UseStorages({"Test/StorageA"});
    StartGame();
    save->RegisterAndLoad("catSave", std::make_shared<CatSave>());
    save->Save(true);
    auto kept = Tavrick::Utils::JSON::Parse(ReadFile(path + ".corrupt.2"));
    ASSERT_TRUE(kept);
    // Compared by value, since the spacing of the original text is not expected to survive here.
    EXPECT_EQ(*kept, *Tavrick::Utils::JSON::Parse(old));
}

TEST_F(SaveServiceTest, InterruptedWriteAtAnyByteLeavesTheOldDocumentReadable) {
    StartGame();
    auto cat = std::make_shared<CatSave>();
    save->RegisterAndLoad("catSave", cat);
    cat->note = "old";
    save->Save(true);
    const std::string path = dataDir + "/save.json";
    const std::string old = ReadFile(path);
    cat->note = "a much longer new note that makes the file grow";
    std::string fresh;
    {
        // Builds the document that the service should write for this record, so that its length
        // gives the number of places to cut and its text can be compared at the end.
        Engine::Json::OrderedValue doc;
        doc["catSave"]["catSave"] = save->SaveKeyToJson(*cat);
        fresh = *Tavrick::Utils::JSON::ConvertToJsonString(doc, false);
    }
    // The range includes the full length: even with all bytes written, an interruption before the
    // write is completed must leave the old document in place.
    for (size_t cut = 0; cut <= fresh.size(); ++cut) {
        // Affects one write only, so it is set anew in each round, and the save after the loop
        // goes through.
        Engine::File::InterruptNextWriteAfterForTests(cut);
        save->Save(true);
        ASSERT_EQ(ReadFile(path), old) << "cut at " << cut;
    }
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "LocalSavedStorage: Save failed"));
    save->Save(true);
    EXPECT_EQ(ReadFile(path), fresh);
    auto again = std::make_shared<CatSave>();
    // Loads from the service's own document, which has to match the write that finally succeeded.
    save->Load("catSave", Tavrick::Saves::SaveRecord::Of(again));
    EXPECT_EQ(again->note, cat->note);
}

TEST_F(SaveServiceTest, LoadKeyAsJsonReadsASaveablesEscapedText) {
    WriteFile(dataDir + "/save.json", R"({"Currencies":{"inner":"%7b%22a%22%3a1%7d"}})");
    StartGame();
    auto wallet = Engine::GameObject::Create("Wallet")->AddComponent<WalletSaveable>();
    // The saveable supplies the member name, Currencies, and the second argument the key inside
    // it. The stored text is unescaped before it is returned, and the wallet needs no registration
    // for this.
    EXPECT_EQ(save->LoadKeyAsJson(wallet, "inner"), "{\"a\":1}");
    // A missing key gives an empty text and a log line, not a failure.
    EXPECT_EQ(save->LoadKeyAsJson(wallet, "missing"), "");
    EXPECT_TRUE(logs.Has(LogType::Log, "SaveManager : key not founded : missing"));
}

TEST_F(SaveServiceTest, ProgressValueOutOfTheIntRangeIsClamped) {
    // Values beyond the int range stop at its nearer end: 3000000000 is above 2147483647 and
    // becomes INT32_MAX. A fraction is cut towards zero, so -2.5 gives -2.
    const std::pair<const char*, int> cases[] = {
        {"1e10", INT32_MAX},
        {"-1e10", INT32_MIN},
        {"18446744073709551615", INT32_MAX},
        {"-9223372036854775808", INT32_MIN},
        {"3000000000", INT32_MAX},
        {"-2.5", -2},
        {"1.7976931348623157e308", INT32_MAX},
    };
    for (auto [number, expected] : cases) {
        // The number goes in as text, so it takes the same way through the parser as a number in a
        // real save, including those too large for 64-bit integers.
        auto doc = Tavrick::Utils::JSON::Parse(std::string(R"({"Currencies":{"currency_values":[)") + number +
                                               "]}}");
        ASSERT_TRUE(doc) << number;
        EXPECT_EQ(Tavrick::Saves::SaveDocument::GetJsonCurrency(doc, "Currencies/currency_values/0"),
                  expected)
            << number;
    }
}

TEST_F(SaveServiceTest, DocumentLogLineCarriesAnExcerptOnly) {
    const std::string big(100000, 'x');
    auto doc = Tavrick::Utils::JSON::Parse(R"({"Currencies":{"currency_values":[3]},"big":")" + big + "\"}");
    ASSERT_TRUE(doc);
    EXPECT_EQ(Tavrick::Saves::SaveDocument::GetJsonCurrency(doc, "Currencies/currency_values/0"), 3);
    // Reading the progress logs the document, so no entry may grow with the size of the save.
    for (const auto& entry : logs.Entries())
        EXPECT_LT(entry.message.size(), 1000u) << entry.message.substr(0, 80);
    EXPECT_TRUE(logs.HasSubstring(LogType::Log,
                                  "jsonNode = {\"Currencies\":{\"currency_values\":[3]},\"big\":\"xxx"));
    // The size given is that of the whole document: 45 bytes before the x's, 100000 of them, and 2
    // to close, 100047 in all.
    EXPECT_TRUE(logs.HasSubstring(LogType::Log, "... (100047 bytes)"));
}

TEST_F(SaveServiceTest, DeeplyNestedSaveIsKeptAsideAndTheGameStarts) {
    const std::string path = dataDir + "/save.json";
    // The brackets are balanced, so the text is refused for its depth of far more than 64 levels
    // and not for a syntax error.
    const std::string deep = R"({"catSave":{"catSave":"%7b%7d"},"other":)" + std::string(100000, '[') +
                             std::string(100000, ']') + "}";
    WriteFile(path, deep);
    UseStorages({"Test/LocalSavedStorage", "Test/StorageA"});  // the storage choice reads the document too
    StartGame();
    ASSERT_TRUE(save->IsLoaded());
    auto cat = std::make_shared<CatSave>();
    cat->count = 9;
    save->RegisterAndLoad("catSave", cat);
    // The catSave member at the front is well formed, but the document is refused as a whole, so
    // the record keeps its 9.
    EXPECT_EQ(cat->count, 9);
    EXPECT_TRUE(logs.HasSubstring(LogType::Error,
                                  "LocalSavedStorage: Load parse failed - JSON nests deeper than 64 levels"));
    // The copy is the raw text, which is possible even though the document could not be parsed.
    EXPECT_EQ(ReadFile(path + ".corrupt"), deep);
    save->Save(true);
    EXPECT_TRUE(Tavrick::Utils::JSON::Parse(ReadFile(path)));
}

TEST_F(SaveServiceTest, SaveableWithAnInfiniteNumberWritesAValueTheReaderTakes) {
    StartGame();
    auto wallet = Engine::GameObject::Create("Wallet")->AddComponent<WalletSaveable>();
    // JSON has no way to write infinity or NaN. The writer puts the largest finite double of the
    // same sign for the infinities and 0 for NaN, so the save stays readable.
    wallet->value = {{"ratio", HUGE_VAL}, {"low", -HUGE_VAL}, {"odd", NAN}};
    save->Register(wallet);
    save->Save(true);
    auto doc = Tavrick::Utils::JSON::Parse(ReadFile(dataDir + "/save.json"));
    ASSERT_TRUE(doc);
    const auto& written = (*doc)["Currencies"];
    // An exact comparison: DBL_MAX has to survive being written as text and parsed again.
    EXPECT_EQ(written["ratio"], DBL_MAX);
    EXPECT_EQ(written["low"], -DBL_MAX);
    EXPECT_EQ(written["odd"], 0.0);
}

}  // namespace
