#include "core/audio/AudioManager.h"
#include "match3/board/Board.h"
#include "match3/cells/Cell.h"
#include "match3/cells/skins/BaseSkin.h"
#include "support/game/LevelTest.h"

namespace Zorvik::Match3Core {
namespace {

/// A tap on what cannot be swapped: the obstacle on top answers first, with its own sound, and a stone wobbles.
/// Each board keeps a move, so that it is never reshuffled under the tap.
class TapReactionsTest : public LevelTest {
protected:
  static std::size_t Heard(AudioType type) { return AudioManager::Instance().Sources(type).size(); }
  /// Taps there and watches for the sound: the board takes a tap a few frames on, and a short sound is soon over.
  bool TapIsAnswered(GridPosition pos, AudioType sound) {
    const std::size_t before = Heard(sound);
    TapCell(pos);
    for (int frame = 0; frame < kFramesToAnswer; ++frame, Step()) {
      if (Heard(sound) > before) return true;
    }
    return false;
  }
  static constexpr int kFramesToAnswer = 30;
};

TEST_F(TapReactionsTest, EachObstacleAnswersATapWithItsOwnSound) {
  struct Case {
    Sketch board;
    GridPosition tapped;
    AudioType sound;
  };
  const std::vector<Case> cases = {
      {{.rows = {"1 1 2", "3 stone_1 1"}}, {0, 1}, AudioType::sound_click_blocker},
      {{.rows = {"1 1 2", "3 2 1"}, .screen = "[lock]1,0,0[lock]"}, {0, 0}, AudioType::sound_click_lock},
      {{.rows = {"1 1 2", "3 2 1"}, .screen = "[covering]0,0,1,1,2,3[covering]"},
       {0, 0},
       AudioType::sound_click_covering},
  };
  for (const auto& [board, tapped, sound] : cases) {
    SCOPED_TRACE(EnumName(sound));
    Start(board);
    WaitForRest();
    const auto rows = Rows();
    EXPECT_TRUE(TapIsAnswered(tapped, sound));
    WaitForRest();
    EXPECT_EQ(Rows(), rows) << "nothing moves";
  }
}

TEST_F(TapReactionsTest, ATappedStoneWobblesAndComesBackUpright) {
  Start(Sketch{.rows = {"1 1 2", "3 stone_1 1"}});
  WaitForRest();
  const auto before = Rows();
  TapCell({0, 1});
  const Ref<MiddleCell> stone = At(0, 1).GetMiddleCell();
  ASSERT_TRUE(stone);
  Step(20);
  EXPECT_NE(stone->skin->transform->LocalRotation().z, 0);
  Wait(1);
  EXPECT_EQ(stone->skin->transform->LocalRotation().z, 0);
  EXPECT_EQ(Rows(), before);
}

}  // namespace
}  // namespace Zorvik::Match3Core
