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
  const Ref<Node> remadeNode = remade->skin->transform;

  Pool().DespawnCell(faded);
  Pool().DespawnCell(remade);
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
  EXPECT_EQ(log.Take().size(), 3u);
  EXPECT_EQ(Pool().SpawnedCellCount(), inUse);
}

TEST_F(CellPoolTest, ALayerComesWithoutTheSkinOfACellThatWasLeftOnIt) {
  // A layer taken again and again goes round the whole pool.
  for (int i = 0; i < 250; ++i) {
    MoveGridData* const layer = Pool().SpawnMoveGridData();
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->transform->TryFind(BaseSkin::kNodeName));
    BaseCell* const cell = Pool().SpawnCell(CellType::normal, true);
    cell->skin->SetTransformParent(layer->transform);
    Pool().DespawnMoveGridData(layer);
  }
}

}  // namespace
}  // namespace Zorvik
