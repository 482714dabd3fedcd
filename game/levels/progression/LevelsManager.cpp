/*
 * Chooses the level object and sublevel to play and keeps the saved progress behind that choice.
 * Load restores the records, checks the order of kinds against the level objects and makes one
 * level current. On completion RecordLevelComplete counts the day and holds the reward, then
 * SetupNextLevel advances the saved indices; NextLevel later hands out the level those indices
 * select. _nextLevel refers to the level in play, and _completionRecorded stays set from the
 * recording of a completion until another level is taken or loaded, so that it counts once.
 */
#include "game/levels/progression/LevelsManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "framework/config/Constants.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/data/IGameData.h"
#include "game/levels/flow/GameController.h"

namespace Tavrick::Game::Levels {

using Tavrick::LevelType;

namespace {

// Far below the int limit, so adding one to a week never overflows.
constexpr int kMaxWeek = 1'000'000'000;

std::string KindName(LevelType kind) { return EnumToString(kind); }

// The functions are taken by value because the coroutine keeps its own copies across frames;
// references could outlive the caller's temporaries. If `open` is false at the first test, `then`
// runs without waiting for a frame.
Engine::Task<void> WaitWhile(std::function<bool()> open, std::function<void()> then) {
    while (open()) co_await Engine::NextFrame();
    then();
}

}  // namespace

// Without a game controller the room counts as closed, so NextLevel does not wait.
bool LevelsManager::IsMetaRoomOpen() const {
    const Tavrick::GameController* game = Game.Get();
    return game && game->IsMetaRoomOpen();
}

void LevelsManager::BindSelf() { ServiceLocator::Bind<LevelsManager>(this); }

void LevelsManager::UnbindSelf() {
    // A manager of a newer scene may have bound itself already; that binding stays.
    if (ServiceLocator::Get<LevelsManager>(true) == this) ServiceLocator::Unbind<LevelsManager>();
}

std::vector<ILevelController*> LevelsManager::Levels() const {
    std::vector<ILevelController*> out;
    for (const auto& level : _levels)
        if (ILevelController* l = level.Get()) out.push_back(l);
    return out;
}

// Returns the first live object of the kind in the order they were found; a later object of the
// same kind is not reached through this lookup.
ILevelController* LevelsManager::FirstLevelOfKind(LevelType kind) const {
    for (const auto& ref : _levels)
        if (ILevelController* level = ref.Get(); level && level->LevelType() == kind) return level;
    return nullptr;
}

void LevelsManager::Load() {
    Saves::ISaveService* saves = _saveManager.Get();
    // 1. The level counter.
    if (saves) saves->RegisterAndLoad(std::string(Services::LevelSaveInfo::LevelsDataKey), _saveInfo);

    // 2. The game data's order replaces the scene's when it holds entries (checked below).
    std::vector<LevelRemoteData> gameDataOrder;
    if (IGameData* gameData = ServiceLocator::Get<IGameData>(true)) gameDataOrder = gameData->GetLevels();

    // 3. Every level object under the manager, inactive ones included.
    std::vector<ILevelController*> found = GetComponentsInChildren<ILevelController>(true);
    if (found.empty()) found = GetComponentsInChildren<ILevelController>(true);
    _levels.assign(found.begin(), found.end());

    // 5-6. Positions, hidden objects, the counted total.
    int total = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        found[i]->SetLevel(static_cast<int>(i) + 1);
        if (Engine::GameObject* object = found[i]->gameObject()) object->SetActive(false);
        if (!found[i]->IsTemplateLevel()) ++total;
    }
    // Total and repeat level must be set before GetLevel is called below. It applies the repeat
    // rule whenever lastLevelId exceeds the total, so with a total still at 0 a saved level 7
    // would be wound back.
    _saveInfo->SetTotalLevels(total);
    // The upper limit is at least 1 even without counted levels, because std::clamp needs a range
    // that is not reversed. A scene value of 12 with 10 levels becomes 10.
    _repeatFromLevel = std::clamp(_repeatFromLevel, 1, std::max(total, 1));
    _saveInfo->SetRepeatFromLevel(_repeatFromLevel);

    // 7. The week and the sublevel progress.
    if (saves) {
        saves->RegisterAndLoad(std::string(WeekLevelDataKey), _weekLevelData);
        saves->RegisterAndLoad(std::string(SubLevelIndexDataKey), subLevelData);
    }

    // The order, checked against the level objects once; an order with nothing playable left
    // keeps the scene's.
    std::vector<LevelRemoteData> remote =
        gameDataOrder.empty() ? std::vector<LevelRemoteData>{} : ValidOrder(std::move(gameDataOrder), "game data");
    // Read before `remote` is moved from in the next statement.
    _orderFromGameData = !remote.empty();
    _remoteLevels = _orderFromGameData ? std::move(remote) : ValidOrder(std::move(_remoteLevels), "scene");
    // Needs the final order, since the bound of the main kind's repeat comes from its entry.
    ClampProgression();

    // 8. The order index.
    UpdateLevelTypeOrderIndex(subLevelData->levelTypeOrderIndex);

    // 9. Saved sublevel indices onto their level objects. The current level takes its sublevel
    // exactly as `NextLevel` hands it out (through the current entry), so a restart of the
    // application never changes what comes next; the others show theirs through the first entry
    // of their kind, their saved index left as it is until their kind comes up.
    ILevelController* current = GetLevel();
    for (ILevelController* level : found) {
        if (level == current) {
            UpdateSublevel(*level);
            continue;
        }
        const SubLevelVO* info = FindSubLevel(level->LevelType());
        // A kind without saved progress keeps the sublevel its object already has.
        if (!info) continue;
        const LevelRemoteData* entry = GetRemoteLevelData(level->LevelType());
        const bool mapped = entry && !entry->SublevelsRange().empty();
        int bound = level->TotalSubLevels();
        if (mapped) bound = std::min(bound, static_cast<int>(entry->SublevelsRange().size()));
        const int index = info->subLevelIndex < bound ? info->subLevelIndex : 0;
        level->SetSubLevel(mapped ? entry->SublevelsRange()[static_cast<size_t>(index)] : index);
    }

    // The progress a stopped run left waiting: settled now, and written at once.
    if (saves) {
        saves->RegisterAndLoad(std::string(PendingProgress::SaveKey), _pending.Shared());
        // An unfinished level-complete screen is left for the game controller to show again.
        _settledAtStart = _pending.Settle(ServiceLocator::Get<Currency::ICurrencyManager>(true), false);
        for (const std::string& line : _settledAtStart)
            Engine::Debug::Log("LevelsManager: left by the last run: " + line, this);
        if (!_settledAtStart.empty()) saves->Save(true);
    }

    // 10. The current level.
    if (current) {
        // Done after the sublevels are assigned, because this may call the level's Open.
        MakeCurrent(*current);
    } else {
        const LevelRemoteData* entry = GetRemoteLevelData();
        Engine::Debug::LogWarning("LevelsManager: no level object for " +
                                      KindName(entry ? entry->LevelEnumType() : LevelType::Main) +
                                      "; nothing to play",
                                  this);
    }
    _isLoaded = true;
}

// Keeps the usable entries in their given order and logs the reason for each refusal. An entry
// needs a defined kind, a level object of that kind and at least one sublevel in that object.
std::vector<LevelRemoteData> LevelsManager::ValidOrder(std::vector<LevelRemoteData> order, const char* source) const {
    std::vector<LevelRemoteData> valid;
    const std::string from = std::string("LevelsManager: ") + source + " order entry ";
    for (size_t i = 0; i < order.size(); ++i) {
        LevelRemoteData& entry = order[i];
        const LevelType kind = entry.LevelEnumType();
        const std::string what = from + std::to_string(i);
        // The kind can be any integer the text held, so it is checked before it is used for a
        // lookup or a name.
        if (!EnumIsDefined(kind)) {
            Engine::Debug::LogWarning(what + " refused: kind " + Engine::LogExcerpt(entry._levelType) +
                                      " is no level kind");
            continue;
        }
        const ILevelController* level = FirstLevelOfKind(kind);
        if (!level) {
            Engine::Debug::LogWarning(what + " refused: no level object of kind " + KindName(kind));
            continue;
        }
        const int totalSubLevels = level->TotalSubLevels();
        if (totalSubLevels <= 0) {
            Engine::Debug::LogWarning(what + " refused: the " + KindName(kind) + " level object has no sublevels");
            continue;
        }
        const size_t before = entry.SublevelsRange().size();
        int firstRefused = 0;
        bool anyRefused = false;
        // With 4 sublevels, the list 0,1,5,4 keeps 0,1; the warning reports two dropped numbers
        // and names 5 as the first.
        entry.KeepSublevels([&](int e) {
            const bool inside = e >= 0 && e < totalSubLevels;
            if (!inside && !anyRefused) firstRefused = e, anyRefused = true;
            return inside;
        });
        if (anyRefused)
            Engine::Debug::LogWarning(what + " (" + KindName(kind) + "): " +
                                      std::to_string(before - entry.SublevelsRange().size()) +
                                      " sublevel numbers outside 0.." + std::to_string(totalSubLevels - 1) +
                                      " dropped (first " + std::to_string(firstRefused) + ")");
        // An entry whose list has become empty is still kept: its kind is played with the saved
        // index used directly as the sublevel number.
        valid.push_back(std::move(entry));
    }
    return valid;
}

void LevelsManager::ClampProgression() {
    if (_saveInfo->Clamp()) Engine::Debug::LogWarning("LevelsManager: saved level counter out of range, clamped");
    WeekLevelData& week = *_weekLevelData;
    const int weekValue = std::clamp(week.currentWeek, 1, kMaxWeek);
    // Day 0 is valid: it stands before the first counted day, since counting adds one before the
    // end of the week is tested.
    const int dayValue = std::clamp(week.currentDay, 0, WeekLevelData::kDaysInWeek);
    if (weekValue != week.currentWeek || dayValue != week.currentDay)
        Engine::Debug::LogWarning("LevelsManager: saved week counter out of range, clamped");
    week.currentWeek = weekValue;
    week.currentDay = dayValue;

    // One entry per kind, of a kind there is, with an index that is not negative; indices past
    // their bound are wrapped where the level objects take them.
    std::vector<SubLevelVO> kept;
    bool changed = false;
    for (const SubLevelVO& info : subLevelData->subLevels) {
        const bool known = EnumIsDefined(info.levelType);
        // The first record of a kind wins, the same one FindSubLevel would return; later ones
        // would never be read.
        const bool duplicate = std::any_of(kept.begin(), kept.end(),
                                           [&](const SubLevelVO& k) { return k.levelType == info.levelType; });
        if (!known || duplicate) {
            changed = true;
            continue;
        }
        kept.push_back(info);
        if (kept.back().subLevelIndex < 0) {
            kept.back().subLevelIndex = 0;
            changed = true;
        }
    }
    if (changed) Engine::Debug::LogWarning("LevelsManager: saved sublevel progress out of range, cleaned");
    subLevelData->subLevels = std::move(kept);

    // The repeat of the main kind stays below the main bound, or it would never be played.
    if (const ILevelController* main = FirstLevelOfKind(LevelType::Main)) {
        int bound = main->TotalSubLevels();
        const LevelRemoteData* entry = GetRemoteLevelData(LevelType::Main);
        if (entry && !entry->SublevelsRange().empty())
            bound = std::min(bound, static_cast<int>(entry->SublevelsRange().size()));
        // With 8 sublevels, an order of 5 numbers and a repeat of 6, the bound is 5 and the repeat
        // becomes 4. A bound of 0 is left out because std::clamp would get a reversed range.
        if (bound > 0) _repeatFromMainSubLevel = std::clamp(_repeatFromMainSubLevel, 0, bound - 1);
    }
}

// Returns the first entry of the kind. The pointer refers into _remoteLevels and is valid only
// until that list is replaced.
const LevelRemoteData* LevelsManager::GetRemoteLevelData(LevelType kind) const {
    for (const LevelRemoteData& entry : _remoteLevels)
        if (entry.LevelEnumType() == kind) return &entry;
    return nullptr;
}

// Null when the order is empty, so callers need a fallback.
const LevelRemoteData* LevelsManager::GetRemoteLevelData() const {
    const int index = subLevelData->levelTypeOrderIndex;
    if (index < 0 || index >= static_cast<int>(_remoteLevels.size())) return nullptr;
    return &_remoteLevels[static_cast<size_t>(index)];
}

// Wraps the order: with three entries, index 3 goes back to 0. Negative values also become 0, and
// so does any index while the order is empty.
void LevelsManager::UpdateLevelTypeOrderIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_remoteLevels.size())) index = 0;
    subLevelData->levelTypeOrderIndex = index;
}

// Moves the order index to the first entry of the kind, or to entry 0 when the order lacks it. It
// neither saves nor changes the level in play.
void LevelsManager::SetLevelType(LevelType levelType) {
    int index = -1;
    for (size_t i = 0; i < _remoteLevels.size(); ++i)
        if (_remoteLevels[i].LevelEnumType() == levelType) {
            index = static_cast<int>(i);
            break;
        }
    UpdateLevelTypeOrderIndex(index);
}

// The order entry selects the object, not lastLevelId; without a matching object the first live
// level is used, whatever its kind. This is more than a lookup: a counter past the total is wound
// back first, which changes the save record and raises the counter's events.
ILevelController* LevelsManager::GetLevel() {
    if (_saveInfo->lastLevelId > _saveInfo->TotalLevels()) _saveInfo->SetLevel(_saveInfo->lastLevelId);
    if (const LevelRemoteData* entry = GetRemoteLevelData())
        if (ILevelController* level = FirstLevelOfKind(entry->LevelEnumType())) return level;
    for (const auto& ref : _levels)
        if (ILevelController* level = ref.Get()) return level;
    return nullptr;
}

// The pointer refers into the subLevels vector, so adding a record makes it invalid.
SubLevelVO* LevelsManager::FindSubLevel(LevelType kind) {
    for (SubLevelVO& info : subLevelData->subLevels)
        if (info.levelType == kind) return &info;
    return nullptr;
}

// A kind may occur several times in the order, each time with its own sublevel list. The current
// entry is therefore preferred, and the first entry of the kind serves only when another kind is
// current.
const LevelRemoteData* LevelsManager::MappingEntry(const ILevelController& level) const {
    const LevelRemoteData* current = GetRemoteLevelData();
    if (current && current->LevelEnumType() == level.LevelType()) return current;
    return GetRemoteLevelData(level.LevelType());
}

// Brings an index that has run past the end back into range. With a bound of 5 and a main repeat
// of 2, index 5 becomes 2 for the main kind and 0 for any other.
void LevelsManager::CheckAndSetNextSubLevel(SubLevelVO& info, const ILevelController& level,
                                            const LevelRemoteData* entry) {
    const int totalSubLevels = level.TotalSubLevels();
    if (totalSubLevels <= 0) {
        Engine::Debug::LogError("SubLevel with type " + KindName(info.levelType) + " not set totalsublevels!", this);
        return;
    }
    int bound = totalSubLevels;
    // An entry without a sublevel order leaves the index unmapped, bounded by the object alone.
    if (entry && !entry->SublevelsRange().empty())
        bound = std::min(bound, static_cast<int>(entry->SublevelsRange().size()));
    if (info.subLevelIndex < 0) info.subLevelIndex = 0;
    if (info.subLevelIndex >= bound)
        info.subLevelIndex = info.levelType == LevelType::Main ? std::clamp(_repeatFromMainSubLevel, 0, bound - 1) : 0;
}

// Stores an index for the level's kind and wraps it; -1 asks for the one after the current.
void LevelsManager::SetupSubLevel(const ILevelController& level, int subLevelIndex, const LevelRemoteData* entry) {
    SubLevelVO* info = FindSubLevel(level.LevelType());
    if (!info) {
        // A kind played for the first time had no record and ran at index 0, so the record starts
        // there and the step below moves it to 1.
        subLevelData->subLevels.push_back({level.LevelType(), 0});
        info = &subLevelData->subLevels.back();
    }
    if (subLevelIndex == -1)
        info->subLevelIndex = info->subLevelIndex < std::numeric_limits<int>::max() ? info->subLevelIndex + 1 : 0;
    else
        info->subLevelIndex = subLevelIndex;
    CheckAndSetNextSubLevel(*info, level, entry);
}

// Translates the saved index into the sublevel number the object plays. With the order 0,1,2,5,4,
// index 3 gives sublevel 5; without an order, index 3 is sublevel 3. An index outside this entry's
// bound becomes 0 here for every kind, the main one included, and is written back to the record.
void LevelsManager::UpdateSublevel(ILevelController& level) {
    SubLevelVO* info = FindSubLevel(level.LevelType());
    const LevelRemoteData* entry = MappingEntry(level);
    const bool mapped = entry && !entry->SublevelsRange().empty();
    // A kind never played yet plays the first entry of its order (unmapped: its own first).
    if (!info && !mapped) return;
    int bound = level.TotalSubLevels();
    if (mapped) bound = std::min(bound, static_cast<int>(entry->SublevelsRange().size()));
    int index = info ? info->subLevelIndex : 0;
    if (index < 0 || index >= bound) index = 0;
    if (info) info->subLevelIndex = index;
    level.SetSubLevel(mapped ? entry->SublevelsRange()[static_cast<size_t>(index)] : index);
}

void LevelsManager::MakeCurrent(ILevelController& level) {
    _nextLevel = &level;
    level.SetCurrentLastLevel(_saveInfo->CurrentLastLevel());
    // Gives null for a level without open and close handling, which also drops the reference to
    // the previous level, so CloseOpenLevel does not reach a level that has been left.
    _openCloseLevel = dynamic_cast<IOpenCloseLevelBehavior*>(&level);
    if (IOpenCloseLevelBehavior* openClose = _openCloseLevel.Get()) openClose->Open();
}

void LevelsManager::CloseOpenLevel() {
    if (IOpenCloseLevelBehavior* openClose = _openCloseLevel.Get()) openClose->Close();
}

void LevelsManager::StopPendingNextLevel() { _pendingNextLevel.Stop(); }

void LevelsManager::SaveProgress() {
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
}

void LevelsManager::SetupNextLevel() {
    // Once per completion: the screen's opening and the game controller both ask for it.
    if (_completionRecorded) return;
    _completionRecorded = true;
    // The entry just played bounds its kind's wrap, not the entry that becomes current.
    ILevelController* played = _nextLevel.Get();
    const LevelRemoteData* playedEntry = played ? MappingEntry(*played) : nullptr;
    // Only the index moves; _remoteLevels is unchanged, so `playedEntry` stays valid for the next
    // step.
    UpdateLevelTypeOrderIndex(subLevelData->levelTypeOrderIndex + 1);
    if (played) SetupSubLevel(*played, -1, playedEntry);
    // The counter and the order index advance even when no level was in play; only the sublevel
    // step needs one.
    _saveInfo->SetNextLevel();
    SaveProgress();
}

void LevelsManager::ConfirmPending(std::string_view kind) {
    // Saves only when an entry was taken, so confirming a kind with nothing waiting writes
    // nothing.
    if (_pending.Take(kind)) SaveProgress();
}

// 0 means that no reward is waiting, which is why RecordLevelComplete also tests for a level above
// 0.
int LevelsManager::UnfinishedScreenLevel() const {
    const PendingProgressEntry* entry = _pending.Find(PendingProgress::LevelReward);
    return entry ? entry->level : 0;
}

void LevelsManager::SettleUnfinishedScreen() {
    if (!UnfinishedScreenLevel()) return;
    for (const std::string& line : _pending.Settle(ServiceLocator::Get<Currency::ICurrencyManager>(true)))
        _settledAtStart.push_back(line);
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(true);
}

// Must run before a direct SetupNextLevel for the same completion: that call sets
// _completionRecorded, and this one would then return without counting the day or holding the
// reward.
void LevelsManager::RecordLevelComplete(int level, int rewardCoins) {
    if (_completionRecorded) return;
    // The screen of a completion recorded by an earlier run, shown again: recorded already.
    if (UnfinishedScreenLevel() == level && level > 0) {
        _completionRecorded = true;
        return;
    }
    WeekLevelData& week = *_weekLevelData;
    ++week.currentDay;
    // The day after kDaysInWeek becomes day 1 of the following week; the week number stops at
    // kMaxWeek.
    if (week.currentDay > WeekLevelData::kDaysInWeek) {
        week.currentDay = 1;
        week.currentWeek = std::min(week.currentWeek, kMaxWeek - 1) + 1;
    }
    if (auto* wallet = ServiceLocator::Get<Currency::ICurrencyManager>(true))
        wallet->AddCurrency(CURRENCY::Level, 1, REASON::LevelComplete, "LevelCompleted", PLACE::Progress);
    // Held before SetupNextLevel saves, so the advanced progress is not written without the reward
    // that belongs to it.
    if (rewardCoins > 0) _pending.Hold(PendingProgress::LevelReward, level, rewardCoins);
    SetupNextLevel();
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(true);
}

void LevelsManager::TakeNextLevel() {
    // Opens the way for recording the next completion, and does so even if no level is found.
    _completionRecorded = false;
    ILevelController* level = GetLevel();
    if (!level) {
        Engine::Debug::LogWarning("LevelsManager: no level object for the next level; nothing to play", this);
        return;
    }
    level->SetCurrentLastLevel(_saveInfo->CurrentLastLevel());
    // Number and sublevel are set before MakeCurrent, since Open may run there, and the event
    // follows once the level is complete in its setup.
    UpdateSublevel(*level);
    MakeCurrent(*level);
    OnNextLevel.Invoke();
}

void LevelsManager::NextLevel() {
    CloseOpenLevel();
    // An earlier wait is stopped first; otherwise two waits could each take a level when the meta
    // room closes.
    StopPendingNextLevel();
    if (!IsMetaRoomOpen()) {
        TakeNextLevel();
        return;
    }
    // The wait tests this reference instead of a bare pointer: if the manager is destroyed
    // meanwhile, the condition turns false and the final step does nothing.
    Engine::Ref<LevelsManager> self(this);
    _pendingNextLevel = StartCoroutine(
        WaitWhile([self] { return self && self->IsMetaRoomOpen(); },
                  [self] {
                      if (self) self->TakeNextLevel();
                  }),
        "NextLevel");
}

// Leaves all progress untouched and only tells the listeners.
void LevelsManager::RestartLevel() { OnLevelRestart.Invoke(); }

void LevelsManager::LoadLevel(int level) {
    _completionRecorded = false;
    CloseOpenLevel();
    StopPendingNextLevel();
    // The number is used here as an index into the current kind's sublevels and wrapped to its
    // bound; the jump below uses the same number as the displayed level.
    if (ILevelController* current = GetLevel()) SetupSubLevel(*current, level, MappingEntry(*current));
    // The jump shows the number asked; which content it plays follows the repeat rule.
    _saveInfo->JumpToLevel(level);
    ILevelController* next = GetLevel();
    if (!next) {
        Engine::Debug::LogWarning("LevelsManager: no level object to jump to; nothing to play", this);
        SaveProgress();
        return;
    }
    next->SetCurrentLastLevel(_saveInfo->CurrentLastLevel());
    UpdateSublevel(*next);
    SaveProgress();
    MakeCurrent(*next);
    OnLevelLoaded.Invoke();
}

void LevelsManager::CompleteLevel() {
    if (ILevelController* level = _nextLevel.Get()) level->CompleteLevel();
}

void LevelsManager::HideCurrentLevel() {
    if (ILevelController* level = _nextLevel.Get()) level->Hide();
}

void LevelsManager::ShowCurrentLevel() {
    if (ILevelController* level = _nextLevel.Get()) level->Show();
}

// Counts a day by the same rule as RecordLevelComplete but without its _completionRecorded test,
// so each call adds a day. The outputs hold the values after counting.
void LevelsManager::DayComplete(int& week, int& day) {
    WeekLevelData& data = *_weekLevelData;
    ++data.currentDay;
    if (data.currentDay > WeekLevelData::kDaysInWeek) {
        data.currentDay = 1;
        data.currentWeek = std::min(data.currentWeek, kMaxWeek - 1) + 1;
    }
    week = data.currentWeek;
    day = data.currentDay;
    // Saved here too: a day counted after the chest room closed would otherwise wait for the
    // next save of another record.
    SaveProgress();
}

// Reads without counting. After loading, the week is at least 1 and the day lies between 0 and
// kDaysInWeek.
void LevelsManager::DayValue(int& week, int& day) const {
    week = _weekLevelData->currentWeek;
    day = _weekLevelData->currentDay;
}

}  // namespace Tavrick::Game::Levels
