/*
 * Checks what the cell pool does with cells and layers that come back: skins are reset or dropped,
 * and a cell that a grid on the board still holds is refused. The fixture builds a small board
 * first, so the tests compare the number of cells in use with the count at their start. Refusals
 * are observed through the log, the refusal count and the text of the first refusal.
 */
#include "engine/render/SpriteRenderer.h"
#include "match3/board/MoveGridData.h"
#include "match3/cells/CellObjectPool.h"
#include "support/engine/LogCapture.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

class CellPoolTest : public LevelTest {
protected:
  CellPoolTest() { Build(Sketch{.rows = {"0 1", "1 0"}}); }

  static CellObjectPool& Pool() { return CellObjectPool::Instance(); }
};

TEST_F(CellPoolTest, AReturnedCellKeepsNothingThatAnEffectChangedOnItsSkin) {
  const int inUse = Pool().SpawnedCellCount();
  BaseCell* const faded = Pool().SpawnCell(CellType::normal, true);
  BaseCell* const remade = Pool().SpawnCell(CellType::normal, true);
  ASSERT_TRUE(faded && remade && faded->skin && remade->skin);
  faded->skin->GetSpriteRenderer()->SetColor(Color{1, 1, 1, 0.2f});
  faded->skin->hasChangeAlpha = true;
  remade->skin->hasChangeMat = true;
  // A reference of its own, so that the test can see the node go even after the cell has let go of
  // its skin.
  const Ref<Node> remadeNode = remade->skin->transform;

  Pool().DespawnCell(faded);
  Pool().DespawnCell(remade);
  // The two changes are treated differently: a faded skin stays with the cell, opaque again and
  // inactive, while one with a changed material is dropped together with its node.
  ASSERT_TRUE(faded->skin);
  EXPECT_FALSE(faded->skin->hasChangeAlpha);
  EXPECT_EQ(faded->skin->GetSpriteRenderer()->GetColor().a, 1);
  EXPECT_FALSE(faded->skin->transform->IsActive());
  EXPECT_FALSE(remade->skin || remadeNode);
  EXPECT_EQ(Pool().SpawnedCellCount(), inUse);
}

TEST_F(CellPoolTest, KindsWithoutAClassGiveNoCell) {
  const int inUse = Pool().SpawnedCellCount();
  LogCapture log;
  for (const CellType type : {CellType::stone_rand, CellType::add_second5, CellType::road}) {
    EXPECT_FALSE(Pool().SpawnCell(type, true)) << EnumName(type);
  }
  // One log entry for each refused kind, and none of them may count as in use.
  EXPECT_EQ(log.Take().size(), 3u);
  EXPECT_EQ(Pool().SpawnedCellCount(), inUse);
}

TEST_F(CellPoolTest, ALayerComesWithoutTheSkinOfACellThatWasLeftOnIt) {
  // A layer taken again and again goes round the whole pool.
  for (int i = 0; i < 250; ++i) {
    MoveGridData* const layer = Pool().SpawnMoveGridData();
    ASSERT_TRUE(layer);
    // Looked up before this round's skin goes on, so anything found would be left from an earlier
    // round. The layer goes back with the skin still attached, and the pool has to remove it.
    EXPECT_FALSE(layer->transform->TryFind(BaseSkin::kNodeName));
    BaseCell* const cell = Pool().SpawnCell(CellType::normal, true);
    cell->skin->SetTransformParent(layer->transform);
    Pool().DespawnMoveGridData(layer);
  }
}

// A cell returned while a grid still shows it would be handed out again as a second cell: the pool keeps it out.
TEST_F(CellPoolTest, ACellThatAGridStillHoldsIsRefused) {
  Build(Sketch{.rows = {"0 1", "1 0"}, .screen = "[lock]\n1, 0\n0, 0\n[lock]\n[jelly]\n0, 0\n0, 1\n[jelly]"});
  // One cell from each place where a grid keeps them: the middle piece, the chain over it and the
  // jelly below. The chain is at {1, 0} because the layer text starts with the top row.
  const Ref<BaseCell> held[] = {At(0, 0).GetMiddleCell(), At(1, 0).GetCell(CellType::lock_chain),
                                At(0, 1).GetCell(CellType::jelly)};
  const int inUse = Pool().SpawnedCellCount();
  LogCapture log;
  for (const Ref<BaseCell>& cell : held) {
    ASSERT_TRUE(cell);
    Pool().DespawnCell(cell);
    EXPECT_TRUE(cell->IsSpawned()) << EnumName(cell->Type());
  }
  EXPECT_EQ(At(0, 0).GetMiddleCell(), held[0]);
  EXPECT_EQ(Pool().SpawnedCellCount(), inUse);
  EXPECT_EQ(Pool().RefusedCount(), 3);
  EXPECT_EQ(Pool().FirstRefusal(), "normal at row 0, column 0");
  EXPECT_EQ(log.Take().size(), 3u);

  // Going through the grid is the proper way: it gives up its cell, so the pool accepts it and the
  // refusal count stays at 3.
  At(0, 0).DespawnMoveGridAndCell();
  EXPECT_FALSE(held[0]->IsSpawned());
  EXPECT_EQ(Pool().SpawnedCellCount(), inUse - 1);
  EXPECT_EQ(Pool().RefusedCount(), 3);
}

// The pool answers from the cell's own count of the layers that list it, and searches the board only when some do.
TEST_F(CellPoolTest, AGridHoldsACellWhereverItBelievesItselfAndALayerOffTheBoardHoldsNone) {
  const Ref<BaseCell> misplaced = At(0, 0).GetMiddleCell();
  ASSERT_TRUE(misplaced);
  // The cell now names the wrong grid, so a pool that looked only there would take it back while
  // {0, 0} still shows it.
  misplaced->gridPos = {1, 1};
  MoveGridData* const offBoard = Pool().SpawnMoveGridData();
  const Ref<MiddleCell> listed = Pool().Spawn<MiddleCell>(CellType::normal, true);
  ASSERT_TRUE(offBoard && listed);
  offBoard->middleCell = listed;
  LogCapture log;

  Pool().DespawnCell(misplaced);
  Pool().DespawnCell(listed);
  EXPECT_TRUE(misplaced->IsSpawned());
  EXPECT_FALSE(listed->IsSpawned());
  EXPECT_EQ(Pool().RefusedCount(), 1);
  // The refusal names the grid that really holds the cell, not the position the cell claims.
  EXPECT_EQ(Pool().FirstRefusal(), "normal at row 0, column 0");
  EXPECT_EQ(log.Take().size(), 1u);
  Pool().DespawnMoveGridData(offBoard);
}

}  // namespace
}  // namespace Zorvik
