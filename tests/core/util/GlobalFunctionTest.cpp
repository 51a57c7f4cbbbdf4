/*
 * Checks when the hall offers a reward video, by setting the level and the usage records directly
 * instead of playing a level. The offer after a level depends on both, while the one for a
 * finished book needs just a ready video.
 */
#include "core/util/GlobalFunction.h"

#include "economy/items/ItemManager.h"
#include "level/EliminateManager.h"
#include "progress/recorders/RecorderManager.h"
#include "support/game/GameTest.h"

namespace Zorvik {
namespace {

using GlobalFunctionTest = Drive::GameTest;

TEST_F(GlobalFunctionTest, TheVideoOfferAfterALevelWantsLevel26AndABoosterUsed) {
  Run("hall\nnative video-ready true");
  // Players with many diamonds see no videos at all.
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 0);
  RecorderManager& recorders = RecorderManager::Instance();
  struct Case {
    int level;
    RecorderType used;
    bool offered;
  };
  // The first two cases each miss one condition, so neither the level nor a used booster is enough
  // alone.
  for (const Case& c : {Case{25, RecorderType::Use_boosters, false}, Case{26, RecorderType::None, false},
                        Case{26, RecorderType::Use_boosters, true}, Case{26, RecorderType::Use_magics, true},
                        Case{26, RecorderType::Use_add_5_step, true}}) {
    EliminateManager::Instance().SetPrepare2Level(c.level);
    ASSERT_EQ(EliminateManager::Instance().Prepare2Level(), c.level);
    // All three records are written in each case, so that none carries over from the case before.
    for (const RecorderType use : {RecorderType::Use_boosters, RecorderType::Use_magics, RecorderType::Use_add_5_step})
      recorders.SetRecord(use, use == c.used ? 1 : 0, false);
    for (const AdPopBoxType type : {AdPopBoxType::MatchScucc, AdPopBoxType::MatchFail})
      EXPECT_EQ(GlobalFunction::CheckShowAdPopBoxView(type), c.offered) << c.level << " " << EnumName(c.used);
    EXPECT_TRUE(GlobalFunction::CheckShowAdPopBoxView(AdPopBoxType::BookComplete)) << "the video alone decides";
  }

  // The last case left level 26 and a used booster behind, so only the missing video can refuse
  // the offer now.
  Run("native video-ready false");
  for (const AdPopBoxType type : {AdPopBoxType::MatchScucc, AdPopBoxType::MatchFail, AdPopBoxType::BookComplete})
    EXPECT_FALSE(GlobalFunction::Try2ShowAdPopBoxView(type)) << EnumName(type);
}

}  // namespace
}  // namespace Zorvik
