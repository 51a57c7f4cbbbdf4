#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "engine/assets/Resources.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

constexpr int kLevel = 10;  // the first to offer a video in its start window

/// The start window's video: watched, it starts the level with a free special piece on the board.
class StartVideoTest : public Drive::GameTest {
protected:
  void OpenStart() {
    // Without the first level's tutorial, which would hold the board's input.
    std::string text = *Resources::ReadText("Levels/MainMap/level_001_001");
    text.erase(text.find("[help]"));
    Resources::Supply(fmt::format("Levels/MainMap/level_001_{:03}", kLevel), text);
    // Videos are offered to players short of diamonds.
    Run("hall\nnative video-ready true\ngive 1013 -10");
    EliminateManager::Instance().SetPrepareLevel(kLevel);
    UIManager::Instance().ShowWindow("UIStart");
    Run("until window UIStart\nwait 1");
  }
  static int SpecialPieces() {
    return static_cast<int>(std::ranges::count_if(Managers::board->AllGrids(), [](const Ref<Grid>& grid) {
      const CellType type = grid->GetMiddleCellType();
      return type == CellType::tool_row || type == CellType::tool_col || type == CellType::tool_bomb ||
             type == CellType::tool_butterfly || type == CellType::tool_same;
    }));
  }
};

TEST_F(StartVideoTest, AWatchedVideoStartsTheLevelWithAFreeSpecialPiece) {
  OpenStart();
  Run("native video success\ntap UIStart RewardBtn\nuntil window UIReadyTarget\nuntil closed UIReadyTarget\nuntil "
      "rest");
  EXPECT_EQ(SpecialPieces(), 1);
}

TEST_F(StartVideoTest, AClosedVideoLeavesTheWindowAndItsOffer) {
  OpenStart();
  Run("native video failure\ntap UIStart RewardBtn\nwait 1");
  EXPECT_TRUE(UIManager::Instance().IsShowWindow("UIStart"));
  EXPECT_EQ(Managers::board, nullptr) << "no level started";
  Run("tap UIStart RewardBtn");  // still offered
}

TEST_F(StartVideoTest, WithoutALifeTheVideoIsNotShownAndTheWindowCloses) {
  OpenStart();
  HeartManager::Instance().AddHeartNum(-HeartManager::Instance().HeartNum());
  Run("native video success\ntap UIStart RewardBtn\nuntil closed UIStart");
  EXPECT_EQ(Run("state").Find("native")->Find("ShowVideoAD")->AsInt(), 0);
}

}  // namespace
}  // namespace Zorvik
