// The level manager's stored progression as arbitrary text: "levelsData", "week-leveldata",
// "sublevel-index-leveldata" and "KeysOnLevels", one per line of the input. Loaded, played for
// 20 wins, then loaded again from what was written: every sublevel handed out stays inside its
// level object, the shown number rises by one per win, and a restart hands out the same level.

#include <memory>

#include "fuzz/common/FuzzLevels.h"
#include "game/levels/progression/LevelKeyDrop.h"

namespace {

using Tavrick::LevelRemoteData;
using Tavrick::Game::Levels::LevelsManager;

// Main is listed twice with its sublevels in opposite order, so a level kind alone does not
// identify an entry of this list.
const std::vector<LevelRemoteData>& Order() {
    static const std::vector<LevelRemoteData> order{
        LevelRemoteData("Main", "0,1,2,3,4,5"), LevelRemoteData("Tangle", "0,1,2"), LevelRemoteData("Main", "5,4,3,2,1,0"),
        LevelRemoteData("Sorter", "3,1,2,0"),   LevelRemoteData("Shooting", "1,0"), LevelRemoteData("Overload", "0,1,2,3,4"),
        LevelRemoteData("Bonus", "0")};
    return order;
}

// The defaulted comparison covers every field, so a field added here joins the restart check as
// soon as Take fills it.
struct Snapshot {
    int kind, subLevel, shown, week, day;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(LevelsManager* manager) {
    int week = 0, day = 0;
    manager->DayValue(week, day);
    return {static_cast<int>(manager->CurrentLevel()->LevelType()), manager->CurrentLevel()->SubLevel(),
            manager->CurrentLastLevel(), week, day};
}

// Stands for one launch of the game. The services are reset before the saves are bound, and the
// saves are bound by address before the manager is made, so the caller must keep them alive while
// the manager is in use.
LevelsManager* Start(LevelsTest::MemorySaves& saves) {
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
    return LevelsTest::MakeManager(TavrickFuzz::SixKinds(Order()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (TavrickFuzz::Quiet(), true);
    (void)quiet;
    static const char* keys[] = {"levelsData", "week-leveldata", "sublevel-index-leveldata", "KeysOnLevels"};
    // Both save objects are made over this one map, which is how the second start finds what the
    // first one wrote.
    auto disk = std::make_shared<std::map<std::string, std::string>>();
    std::string_view text = TavrickFuzz::Text(data, size);
    for (const char* key : keys) {
        // Without a newline the rest of the text goes to this key and the later keys stay absent,
        // which differs from empty: "a\nb" stores two keys, while "a\n" stores "a" and then an
        // empty record. Text after a fourth newline is ignored.
        const size_t newline = text.find('\n');
        (*disk)[key] = std::string(text.substr(0, newline));
        if (newline == std::string_view::npos) break;
        text.remove_prefix(newline + 1);
    }

    auto saves = std::make_unique<LevelsTest::MemorySaves>(disk);
    LevelsManager* manager = Start(*saves);
    Tavrick::LevelKeyDrop keys1;
    keys1.Load(saves.get());
    TavrickFuzz::PlayWins(manager, 20);
    // Collected on the level now shown, the same number the restarted manager must show when the
    // drop is asked about again.
    keys1.Collected(manager->CurrentLastLevel());
    // Taken by value, since the next Start resets the engine and replaces the manager.
    const Snapshot before = Take(manager);

    auto restarted = std::make_unique<LevelsTest::MemorySaves>(disk);
    manager = Start(*restarted);
    TavrickFuzz::CheckCurrent(manager, "after a restart");
    FUZZ_CHECK(Take(manager) == before, "a restart changed the level handed out");
    Tavrick::LevelKeyDrop keys2;
    keys2.Load(restarted.get());
    FUZZ_CHECK(!keys2.CanDropOn(manager->CurrentLastLevel()), "a collected key drops again after a restart");
    FUZZ_CHECK(restarted->unreadable.empty(), "the manager wrote a record its reader refuses");
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    return 0;
}
