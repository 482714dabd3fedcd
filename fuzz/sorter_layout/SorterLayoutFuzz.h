#pragma once

// A sorter layout text as arbitrary input, loaded on a shelf built as the game builds it: an
// accepted text shows exactly its colours and its win check answers as the rows say; a refused
// one is logged and leaves the shelf without a layout.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "fuzz/common/FuzzSupport.h"
#include "game/sublevels/sorter/LevelSorting.h"
#include "game/sublevels/sorter/LevelSortingController.h"
#include "game/sublevels/sorter/LevelSortingSave.h"
#include "game/sublevels/sorter/SorterRegistration.h"
#include "game/sublevels/sorter/SortingElementContainer.h"

namespace TavrickFuzz {

inline void RunSorterLayout(const uint8_t* data, size_t size) {
    using namespace Tavrick::Sublevels;
    Engine::Reset();
    Engine::Resources::RegisterPrefab(SortingCellPath(0), [](Engine::GameObject& root) { BuildSortingCell(root, 4); });
    const std::string text(reinterpret_cast<const char*>(data), size);
    SorterShelfLayout shelf;
    shelf.variants.emplace_back();
    Engine::GameObject* root = nullptr;
    {
        Engine::BuildScope scope;
        root = Engine::GameObject::Create("LevelSorting");
        BuildLevelSorting(*root, shelf, {text});
    }
    auto* controller = root->GetComponent<LevelSorting>()->_levelSortingController.Get();
    Engine::LogCapture logs;
    const auto expected = LevelSortingSave::Parse(text, static_cast<int>(std::size(kSortingColourNames)));
    FUZZ_CHECK(controller->TotalSubLevels() == (expected ? 1 : 0), text);
    controller->LoadLevelJSONByNum(0);
    if (!expected) {
        FUZZ_CHECK(controller->LoadedLayout() == -1, text);
        FUZZ_CHECK(logs.HasSubstring(Engine::LogType::Warning, "layout 0 refused: "), text);
        Engine::Step(0.02f);
        return;
    }
    bool solved = true;
    for (int r = 0; r < LevelSortingSave::Rows; ++r)
        for (int c = 0; c < LevelSortingSave::Columns; ++c) {
            FUZZ_CHECK(controller->Cell(c, r)->ColorType() == expected->ColorAt(c, r), text);
            solved = solved && expected->ColorAt(c, r) == expected->ColorAt(0, r);
        }
    FUZZ_CHECK(controller->CheckIfWin() == solved, text);
    Engine::Step(0.02f);
}

}  // namespace TavrickFuzz
