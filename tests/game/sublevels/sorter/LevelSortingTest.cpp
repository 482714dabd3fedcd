/*
 * Runs the sorter shelf through its own controller and checks grid placement, layout loading and
 * refusal, picking and dropping, the win check and the delayed completion event. The fixture
 * builds a shelf from layout texts. After that a test either calls the controller directly, or
 * uses Play to take the level through its start and then sends simulated touches. Results are read
 * back as cell colours, log entries and completion counts. Tests that build several shelves in a
 * loop destroy the root before the next build, because the fixture keeps pointers to the latest
 * shelf alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "tests/game/sublevels/sorter/SorterFixture.h"

namespace {

using namespace SorterTest;
using Engine::LogType;

// One character per column; a dash becomes -1, an empty cell, in the layout text.
const std::string kEmptyRow = "----";
// Three rows of one colour and one piece of a fourth row out of place: one drop wins.
const std::vector<std::string> kOneMoveLeft = {"RRRR", "BBBB", "GGG-", "----", "G---"};

class LevelSortingTest : public SorterFixture {};

// A cell's position is its column or row times the spacing, less half the five rows times the
// horizontal spacing, plus the offset. With spacings 6 and 16 and offsets 16 and 0 the shift is 5
// x 6 x 0.5 = 15, so cell (2, 3) lies at x = 12 - 15 + 16 = 13 and y = 48 - 15 + 0 = 33. The depth
// is the offset alone.
TEST_F(LevelSortingTest, CellsStandOnTheGridShiftedByHalfTheRowsTimesTheHorizontalSpacing) {
    struct Case {
        float xDist, yDist, xOffset, yOffset, zOffset;
        int c, r;
        Vector3 expected;
    };
    const Case cases[] = {
        {6, 16, 16, 0, -105, 0, 0, {1, -15, -105}},
        {6, 16, 16, 0, -105, 3, 0, {19, -15, -105}},
        {6, 16, 16, 0, -105, 0, 4, {1, 49, -105}},
        {6, 16, 16, 0, -105, 2, 3, {13, 33, -105}},
        // The vertical shift follows the horizontal spacing too: 4 x 5 x 0.5 = 10.
        {4, 10, 0, 2, -50, 1, 2, {-6, 12, -50}},
    };
    for (const Case& k : cases) {
        // The look has to be filled in before Build, which hands the shelf description to the new
        // level.
        shelf.variants[0]._xDist = k.xDist;
        shelf.variants[0]._yDist = k.yDist;
        shelf.variants[0]._xOffset = k.xOffset;
        shelf.variants[0]._yOffset = k.yOffset;
        shelf.variants[0]._zOffset = k.zOffset;
        shelf.variants[0].movingObjectsSize = 0.5f;
        Build({Layout({"RRRR", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow})});
        controller->LoadLevelJSONByNum(0);
        const Vector3 at = CellAt(k.c, k.r)->transform()->localPosition();
        EXPECT_NEAR(at.x, k.expected.x, 1e-4) << k.c << "," << k.r;
        EXPECT_NEAR(at.y, k.expected.y, 1e-4) << k.c << "," << k.r;
        EXPECT_NEAR(at.z, k.expected.z, 1e-4) << k.c << "," << k.r;
        // The look's piece size ends up as the scale of the whole cell.
        EXPECT_FLOAT_EQ(CellAt(k.c, k.r)->transform()->localScale().x, 0.5f);
        Engine::DestroyImmediate(root);
    }
}

// With five layouts, 7 wraps to 7 - 5 = 2. For -6 the C++ remainder would be -1, an index before
// the list, so the wrap has to add 5 and give 4. The last index, 4, stays as it is.
TEST_F(LevelSortingTest, SublevelNumbersWrapByATrueModulo) {

    // Layout n holds its row of red pieces in row n.
    std::vector<std::string> layouts;
    for (int n = 0; n < 5; ++n) {
        std::vector<std::string> rows(5, kEmptyRow);
        rows[static_cast<size_t>(n)] = "RRRR";
        layouts.push_back(Layout(rows));
    }
    Build(layouts);
    for (auto [sublevel, expected] : std::map<int, int>{{7, 2}, {-6, 4}, {4, 4}}) {
        controller->LoadLevelJSONByNum(sublevel);
        EXPECT_EQ(controller->LoadedLayout(), expected) << sublevel;
        // The reported index could be right while the cells are wrong; red in that very row shows
        // that the grid came from the same layout.
        EXPECT_EQ(ColourAt(0, expected), 0) << sublevel;
    }
}

// The check is called straight after a load, so it judges the layout as it stands, with no drop
// involved. In the losing cases each colour still has exactly four pieces, enough for a row, so
// what decides is where they stand and not how many there are.
TEST_F(LevelSortingTest, TheWinCheckWantsEveryRowEmptyOrFullOfOneColour) {
    struct Case {
        std::vector<std::string> rows;
        bool won;
    };
    const Case cases[] = {
        {{"RRRR", "BBBB", "----", "GGGG", "----"}, true},
        {{"----", "----", "----", "----", "----"}, true},
        {{"RRR-", "BBBB", "----", "GGGG", "R---"}, false},  // three of a colour and an empty cell
        {{"RRRR", "BBBG", "----", "GGGB", "----"}, false},
        {{"-RRR", "BBBB", "----", "GGGG", "---R"}, false},  // the row's first cell empty, the rest not
    };
    for (const Case& k : cases) {
        Build({Layout(k.rows)});
        controller->LoadLevelJSONByNum(0);
        EXPECT_EQ(controller->CheckIfWin(), k.won) << k.rows[0] << " " << k.rows[1] << " " << k.rows[4];
        Engine::DestroyImmediate(root);
    }
}

// The layout already meets the win rule, so a check made at load or on a frame would complete the
// level. Three seconds is well past the 1.15 s between a winning drop and its event, so a win
// started that way would show.
TEST_F(LevelSortingTest, ASolvedLayoutIsNotWonWithoutADrop) {
    int completed = 0;
    Play({Layout({"RRRR", "BBBB", "----", "GGGG", "----"})});
    auto sub = level->OnLevelCompleteEvent.Subscribe([&] { ++completed; });
    StepSeconds(3);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(logs.Has(LogType::Log, "LEVEL COMPLETED"));
}

// The drop takes the last green piece from (0, 4) to (3, 2), which fills row 2 and empties row 4.
// The win is logged at the drop; the event follows after the bounce.
TEST_F(LevelSortingTest, TheWinningDropRaisesTheCompletionOnce1_15sLater) {
    Play({Layout(kOneMoveLeft)});
    int completed = 0;
    auto sub = level->OnLevelCompleteEvent.Subscribe([&] { ++completed; });
    Drag(0, 4, 3, 2);
    ASSERT_TRUE(logs.Has(LogType::Log, "LEVEL COMPLETED")) << logs.Dump();
    EXPECT_EQ(ColourAt(3, 2), 2);
    EXPECT_EQ(ColourAt(0, 4), -1);
    // The clock is read after the release frame has been stepped, so it may differ a little from
    // the moment the wait began. The tolerance of 0.06 below leaves room for that.
    const double won = Engine::Time::time;
    // Pieces moved during the bounce (out of a row and back) neither stop it nor win twice.
    Drag(0, 0, 0, 3);
    // With the red piece back the shelf is solved again, so the check passes and logs a second
    // time, while the event must still come once. The two drags take 16 frames, which count
    // towards the 1.15 s.
    Drag(0, 3, 0, 0);
    EXPECT_EQ(logs.Count(LogType::Log, "LEVEL COMPLETED"), 2);
    // This stops at an early completion or just after 1.10 s; the zero count checked next tells
    // which of the two it was.
    ASSERT_TRUE(StepUntil([&] { return completed > 0 || Engine::Time::time - won > 1.10; }));
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(StepUntil([&] { return completed > 0; }));
    EXPECT_NEAR(Engine::Time::time - won, 1.15, 0.06);
    // Long enough for a second event to arrive if the repeated win had started a wait of its own.
    StepSeconds(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(controller->lockInput);
}

// The search takes the first empty cell within the radius, not the nearest. The empty cells are
// (2, 1) and (1, 3); column 1 is searched before column 2, so (1, 3) is chosen although the point
// lies exactly on (2, 1).
TEST_F(LevelSortingTest, TheFirstEmptyCellColumnByColumnTakesTheDrop) {
    Build({Layout({"RRRR", "BB-B", "RRRR", "B-BB", "BBBB"})});
    controller->LoadLevelJSONByNum(0);
    controller->_minimalCheckContainerDist = 100;  // both empty cells near enough
    // Nearer to (2, 1), but (1, 3) comes first column by column.
    controller->CheckForCloseContainer(CellAt(2, 1)->transform()->localPosition());
    EXPECT_EQ(controller->_currentHighlightedContainer.Get(), CellAt(1, 3));
    EXPECT_TRUE(CellAt(1, 3)->_frame->activeSelf());
    EXPECT_FALSE(CellAt(2, 1)->_frame->activeSelf());
    // Within the radius only: strictly less than 4.5 from the cell.
    controller->_minimalCheckContainerDist = 4.5f;
    const Vector3 at = CellAt(2, 1)->transform()->localPosition();
    // The other empty cell is two rows away, 32 units at the default spacing of 16, so with this
    // radius it no longer competes.
    controller->CheckForCloseContainer(at + Vector3(4.49f, 0, 0));
    EXPECT_EQ(controller->_currentHighlightedContainer.Get(), CellAt(2, 1));
    controller->CheckForCloseContainer(at + Vector3(4.5f, 0, 0));
    // A miss has to clear the highlight left by the call before, or a release would drop the piece
    // into a cell it has already moved away from.
    EXPECT_EQ(controller->_currentHighlightedContainer.Get(), nullptr);
}

// Rows stand 16 apart, so the release point is about 8 units from rows 0 and 1 and about 24 from
// row 2, the nearest row that starts out empty.
TEST_F(LevelSortingTest, AReleaseWithoutTargetPutsThePieceBack) {
    Play({Layout({"RRRR", "BBBB", "----", "GGGG", "----"})});
    // Between rows 0 and 1: no empty cell within the radius.
    const Vector2 between = (ScreenOfCell(1, 0) + ScreenOfCell(1, 1)) * 0.5f;
    // Kept from before the drag, so that the checks below follow this same piece and not another
    // one of its colour.
    SortingMovingObject* piece = CellAt(0, 0)->currentMovingObject.Get();
    Drag(0, 0, between);
    EXPECT_EQ(ColourAt(0, 0), 0);
    EXPECT_FALSE(CellAt(0, 0)->isEmpty);
    // A piece in hand hangs under the controller. Putting it back must make it a child of its cell
    // again, with almost no local offset, or it would stand beside the cell that counts it.
    EXPECT_EQ(piece->transform()->parent(), CellAt(0, 0)->transform());
    EXPECT_LT(piece->transform()->localPosition().magnitude(), 1e-3f);
    // The shelf is solved once the piece is back, so a win check on this release would have
    // passed. Returning a piece to its cell must not count as a winning drop.
    EXPECT_FALSE(logs.Has(LogType::Log, "LEVEL COMPLETED"));
}

TEST_F(LevelSortingTest, APieceFollowsTheFingerOnTheDragPlaneAndStaysWhenTheRayLeavesIt) {
    Play({Layout({"RRRR", "BBBB", "----", "GGGG", "----"})});
    SortingMovingObject* piece = CellAt(0, 0)->currentMovingObject.Get();
    // Press does not record its point, and MoveTo starts from this one, so it is set by hand here.
    last = ScreenOfCell(0, 0);
    Press(last);
    ASSERT_TRUE(controller->_isDragging);
    EXPECT_EQ(piece->transform()->parent(), controller->transform());
    // Raised by the look's lift.
    EXPECT_NEAR(piece->transform()->localPosition().z, -100, 1e-3);
    MoveTo(ScreenOfCell(0, 2));
    const Vector3 moved = piece->transform()->localPosition();
    EXPECT_NEAR(moved.y, CellAt(0, 2)->transform()->localPosition().y, 1.5);
    EXPECT_EQ(controller->_currentHighlightedContainer.Get(), CellAt(0, 2));
    // Off the plane the piece stays where it was last moved.
    controller->transform()->Find(LevelSortingController::DragPlaneName)->gameObject()->SetActive(false);
    MoveTo(ScreenOfCell(3, 4));
    EXPECT_LT((piece->transform()->localPosition() - moved).magnitude(), 1e-3f);
    Release();
    // The finger ended over (3, 4), which is empty too, yet the piece lands in (0, 2): the
    // highlight from the last point on the plane stays in force along with the piece's position.
    EXPECT_EQ(ColourAt(0, 2), 0);
    EXPECT_EQ(ColourAt(0, 0), -1);
}

// Both pieces lie on the same ray from the camera, so the pick has to compare distances and cannot
// rely on the order in which the hits come.
TEST_F(LevelSortingTest, OfTwoPiecesUnderTheFingerTheNearestIsTaken) {
    Play({Layout({"RB--", "RB--", "RB--", "RB--", kEmptyRow})});
    // The blue cell stands right behind the red one, as the camera sees it.
    Engine::Transform* red = CellAt(0, 0)->transform();
    CellAt(1, 0)->transform()->SetLocalPosition(red->localPosition() + Vector3(0, 0, -1.5f));
    Press(ScreenOfCell(0, 0));
    ASSERT_TRUE(controller->_dragTargetMovingObject);
    EXPECT_EQ(controller->_dragTargetMovingObject->GetInstanceID(), CellAt(0, 0)->currentMovingObject->GetInstanceID());
    Release();
}

// A refused layout keeps its number: the total stays 2, and asking for sublevel 0 loads layout 1.
// The numbers are not closed up around the gap, so the index in a log message still points into
// the original list.
TEST_F(LevelSortingTest, RefusedLayoutsAreLoggedAndSkippedForTheNextValidOne) {
    const std::string valid = Layout({"RRRR", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow});
    struct Case {
        std::string text;
        std::string why;
    };
    // Some texts are made by patching a good one. The opening up to the first number of row 0 is
    // 16 characters long, so replacing the character at index 16 turns that cell's 0 into 5 or -2.
    // A text with several defects is listed with the one reported: the text that lacks colorsRow_4
    // has no empty cell either.
    const Case cases[] = {
        {"not json", "does not parse"},
        {R"({"colorsRow_0":[0,0,0,0],"colorsRow_1":[0,0,0,0],"colorsRow_2":[0,0,0,0],"colorsRow_3":[0,0,0,0]})",
         "lacks colorsRow_4"},
        {R"({"colorsRow_0":[0,0,0],"colorsRow_1":[0,0,0,0],"colorsRow_2":[0,0,0,0],"colorsRow_3":[0,0,0,0],"colorsRow_4":[0,0,0,0]})",
         "colorsRow_0 holds 3 cells"},
        {Layout({"RRRR", "----", "----", "----", "----"}).replace(16, 1, "5"), "colorsRow_0 names colour 5 outside -1..4"},
        {Layout({"RRRR", "----", "----", "----", "----"}).replace(16, 1, "-2"), "colorsRow_0 names colour -2"},
        {R"({"colorsRow_0":[0.5,0,0,0],"colorsRow_1":[0,0,0,0],"colorsRow_2":[0,0,0,0],"colorsRow_3":[0,0,0,0],"colorsRow_4":[0,0,0,0]})",
         "does not parse"},
        {std::string(5000, ' ') + valid, "longer than 4096 bytes"},
        // Layouts that read but could never be won.
        {Layout({"----", "----", "----", "----", "----"}), "holds no piece"},
        {Layout({"RRRR", "BBBB", "GGGG", "YYYY", "PPPP"}), "has no empty cell"},
        {Layout({"RRRR", "B---", "----", "----", "----"}), "holds 1 pieces of colour 1, fewer than a row"},
        {R"({"colorsRow_0":[0,0,0,0],"colorsRow_1":[-1,-1,-1,-1],"colorsRow_2":[-1,-1,-1,-1],"colorsRow_3":[-1,-1,-1,-1],"colorsRow_4":[-1,-1,-1,-1],"colorsRow_0":[0,0,0,-1]})",
         "repeats the key colorsRow_0"},
    };
    for (const Case& k : cases) {
        // The skip warning reads the same for each case, so without this a later case could pass
        // on an earlier one's message.
        logs.Clear();
        Build({k.text, valid});
        EXPECT_EQ(level->TotalSubLevels(), 2) << k.text.substr(0, 80);
        controller->LoadLevelJSONByNum(0);
        EXPECT_EQ(controller->LoadedLayout(), 1) << k.text.substr(0, 80);
        EXPECT_EQ(ColourAt(2, 0), 0);
        EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "layout 0 refused: " + k.why)) << logs.Dump();
        EXPECT_TRUE(logs.Has(LogType::Warning, "LevelSortingController: layout 0 skipped for layout 1")) << logs.Dump();
        Engine::DestroyImmediate(root);
    }
    // None valid, or none at all: the kind has no sublevels.
    Build({"[]", "{}"});
    // The total drops to 0 here, where one valid layout among two still gave 2. The level manager
    // relies on that zero to leave the sorter out of its order.
    EXPECT_EQ(level->TotalSubLevels(), 0);
    controller->LoadLevelJSONByNum(0);
    EXPECT_EQ(controller->LoadedLayout(), -1);
    EXPECT_TRUE(logs.Has(LogType::Error, "LevelSortingController: none of the 2 layouts can be loaded")) << logs.Dump();
    Engine::DestroyImmediate(root);
    // An empty list has an error message of its own, and FirstRun has to get through having
    // nothing to load.
    Build({});
    EXPECT_EQ(level->TotalSubLevels(), 0);
    level->FirstRun();
    EXPECT_TRUE(logs.Has(LogType::Error, "LevelSortingController: no layouts to load")) << logs.Dump();
}

// Follows the level through its states: FirstRun loads the layout and locks input, Activate
// unlocks it, Hide and Show keep the moved pieces, and another FirstRun throws the moves away.
TEST_F(LevelSortingTest, TheLevelLocksInputUntilActivatedAndKeepsItsGridAcrossHideAndShow) {
    Build({Layout(kOneMoveLeft)});
    EXPECT_EQ(level->LevelType(), Tavrick::LevelType::Sorter);
    EXPECT_FALSE(level->IsTemplateLevel());
    EXPECT_EQ(level->CurrentStage(), 1);
    level->FirstRun();
    EXPECT_TRUE(logs.Has(LogType::Log, "FirstRun() "));
    EXPECT_TRUE(controller->lockInput);
    Step();
    Drag(0, 4, 3, 2);  // locked: nothing moves
    EXPECT_EQ(ColourAt(0, 4), 2);
    level->Activate();
    EXPECT_TRUE(logs.Has(LogType::Log, "Activate() "));
    EXPECT_FALSE(controller->lockInput);
    Drag(0, 0, 3, 4);  // one move, not the winning one
    ASSERT_EQ(ColourAt(3, 4), 0);
    level->Hide();
    EXPECT_FALSE(root->activeSelf());
    level->Show();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(ColourAt(3, 4), 0);
    // A new attempt starts from the layout again, on fresh cells, a piece in hand included.
    last = ScreenOfCell(0, 4);
    Press(last);
    // The ID is noted because the cell is about to be replaced, and a new cell could be given the
    // old one's address.
    const int before = CellAt(0, 0)->GetInstanceID();
    level->FirstRun();
    Step();
    EXPECT_NE(CellAt(0, 0)->GetInstanceID(), before);
    EXPECT_EQ(ColourAt(0, 0), 0);
    EXPECT_EQ(ColourAt(3, 4), -1);
    EXPECT_FALSE(controller->_isDragging);
    // The finger has been down since before the restart, so it is lifted here.
    Release();
    int pieces = 0;
    // A held piece is a child of the controller and not of its cell, so clearing the cells would
    // not remove it. A leftover would turn up among these direct children.
    for (int i = 0; i < controller->transform()->childCount(); ++i)
        if (controller->transform()->GetChild(i)->gameObject()->GetComponent<SortingMovingObject>()) ++pieces;
    EXPECT_EQ(pieces, 0);  // no piece left hanging under the shelf
    int completed = 0;
    auto sub = level->OnLevelCompleteEvent.Subscribe([&] { ++completed; });
    // Called directly, this raises the event at once, without the bounce that follows a winning
    // drop.
    level->CompleteLevel();
    EXPECT_EQ(completed, 1);
}

// Despite the list's name the object is switched off, not destroyed: it is still read after the
// frame.
TEST_F(LevelSortingTest, ObjectsToDeleteOnStartAreHiddenOnTheFirstFrame) {
    Build({Layout(kOneMoveLeft)});
    Engine::GameObject* hint = Make("Hint", {}, root->transform());
    controller->objectsToDeleteOnStart.emplace_back(hint);
    Step();
    EXPECT_FALSE(hint->activeSelf());
}

// The generator's output is the log, one layout per line behind a ">> " mark, so the test strips
// those three characters and feeds the rest to the parser that loads real layouts.
TEST_F(LevelSortingTest, TheGeneratorLogsShuffledLayoutsOfFourColoursOfFour) {
    Build({Layout(kOneMoveLeft)});
    controller->GenerateJSONLevels();
    int generated = 0;
    for (const auto& entry : logs.Entries()) {
        if (entry.type != LogType::Log || !entry.message.starts_with(">> ")) continue;
        ++generated;
        auto layout = LevelSortingSave::Parse(entry.message.substr(3), 4);
        ASSERT_TRUE(layout) << entry.message;
        std::map<int, int> counts;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c) ++counts[layout->ColorAt(c, r)];
        // Four colours of four pieces and four empty cells make up the 20 cells. Comparing whole
        // maps also fails on a stray fifth colour.
        EXPECT_EQ(counts, (std::map<int, int>{{-1, 4}, {0, 4}, {1, 4}, {2, 4}, {3, 4}})) << entry.message;
    }
    EXPECT_EQ(generated, 20);
}

// No solution is played here. The test checks what a win needs: whole rows of each colour, a free
// cell, and a start that is not solved already.
TEST_F(LevelSortingTest, TheShippedLayoutsLoadAndCanBeSolved) {
    std::vector<std::string> texts;
    for (Engine::TextAsset* text : Engine::Resources::LoadAll<Engine::TextAsset>("levels/sorter/layouts"))
        texts.push_back(text->text);
    ASSERT_GE(texts.size(), 5u);
    for (const std::string& text : texts) {
        auto layout = LevelSortingSave::Parse(text, 5);
        ASSERT_TRUE(layout) << text;
        std::map<int, int> counts;
        // Stays true while each cell matches the first of its row, which is the win rule. A solved
        // layout would leave the player nothing to do.
        bool solved = true;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c) {
                ++counts[layout->ColorAt(c, r)];
                solved = solved && layout->ColorAt(c, r) == layout->ColorAt(0, r);
            }
        // Every colour fills whole rows, with a free cell to move through.
        for (auto [colour, n] : counts)
            if (colour >= 0) {
                EXPECT_EQ(n % 4, 0) << text;
            }
        // Looking up a missing key adds it with a count of zero, so a layout without empty cells
        // fails here as an ordinary expectation.
        EXPECT_GT(counts[-1], 0) << text;
        EXPECT_FALSE(solved) << text;
    }
    auto* stored = Engine::Resources::Load<SorterShelfLayout>("levels/sorter/SortingVariants");
    ASSERT_TRUE(stored);
    // Sanitize can change the list it is called on, so it works on a copy and the loaded asset
    // keeps its looks.
    SorterShelfLayout copy;
    copy.variants = stored->variants;
    copy.Sanitize("test");
    EXPECT_GE(copy.variants.size(), 2u);
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "left out")) << logs.Dump();
}

// The second look copies the first but sets its rows 12 apart instead of 16, so the distance
// between rows 0 and 1 tells which look built the grid.
TEST_F(LevelSortingTest, AnotherShelfLookBuildsItsOwnGrid) {
    shelf.variants.push_back(shelf.variants[0]);
    shelf.variants[1]._yDist = 12;
    shelf.variants[1].movingObjectsSize = 0.9f;
    shelf.currentConfigurationNum = 1;
    Play({Layout(kOneMoveLeft)});
    EXPECT_NEAR(CellAt(0, 1)->transform()->localPosition().y - CellAt(0, 0)->transform()->localPosition().y, 12, 1e-4);
    EXPECT_FALSE(controller->configurationVariants[0].targetShelf->activeSelf());
    EXPECT_TRUE(controller->configurationVariants[1].targetShelf->activeSelf());
    int completed = 0;
    auto sub = level->OnLevelCompleteEvent.Subscribe([&] { ++completed; });
    // The winning move is repeated on this look to show that picking and dropping follow its
    // spacing and size.
    Drag(0, 4, 3, 2);
    ASSERT_TRUE(StepUntil([&] { return completed > 0; }));
    // A look in use that is not there falls back to the first.
    controller->currentConfigurationNum = 7;
    controller->LoadLevelJSONByNum(0);
    EXPECT_NEAR(CellAt(0, 1)->transform()->localPosition().y - CellAt(0, 0)->transform()->localPosition().y, 16, 1e-4);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "configuration 7 outside 0..1")) << logs.Dump();
}

}  // namespace
