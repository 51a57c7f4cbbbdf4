/*
 * Checks how pieces look: which sprite a kind, colour and hp lead to, how clips and skeleton
 * animations end, and how outlines are pooled. The sprite tests ask SpriteManager directly, while
 * the clip and skeleton tests build skins by hand and let time run with Wait. The outline pool is
 * a shared instance, so its test goes through the whole cycle from Init to Dispose.
 */
#include "engine/animation/Clip.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "match3/cells/CellOutLine.h"
#include "match3/cells/CellOutLinePool.h"
#include "match3/cells/SpriteManager.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "match3/cells/skins/SpriteSkin.h"
#include "support/engine/LogCapture.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

class SkinTest : public LevelTest {
protected:
  SkinTest() { Build(Sketch{.rows = {"0 1", "1 0"}}); }

  static SpriteManager& Sprites() { return SpriteManager::Instance(); }
};

TEST_F(SkinTest, PicturesAreNamedByKindColourAndStage) {
  using enum CellType;
  // The stage in the name is not always the hp: oil counts from 0, so hp 1 gives oil2_0, and hp 9
  // stops at the last picture, oil2_4.
  const struct {
    CellType type;
    ColorType color;
    int hp;
    std::string_view name;
  } cases[] = {
      {color_stone, ColorType::color4, 2, "stone_color4_2"},
      {oil, ColorType::none, 1, "oil2_0"},
      {oil, ColorType::none, 9, "oil2_4"},
      {jelly, ColorType::none, 2, "jelly2_1"},
      {bottle, ColorType::none, 2, "bottle_1"},
      {bottle, ColorType::color2, 1, "bottle2"},
      {hard_stone, ColorType::none, 0, "hardstone1"},
  };
  for (const auto& [type, color, hp, name] : cases) EXPECT_EQ(Sprites().GetCellSprite(type, color, hp)->name, name);
  // The number shown stops at 99, however large the count.
  EXPECT_EQ(Sprites().GetTimerBombNumSprite(250)->name, "num99");

  // Neither request below has a picture of its own. The cell falls back to one of f0 to f5, the
  // goal gets null, and each logs one error, in the order of the calls.
  LogCapture log;
  EXPECT_THAT(Sprites().GetCellSprite(tool_bomb, ColorType::none, 1)->name, testing::MatchesRegex("f[0-5]"));
  EXPECT_FALSE(Sprites().GetTargetSprite(GoalType::tool_line_line));
  EXPECT_THAT(log.Take(), ElementsAre("Error 请检查参数!", "Error 请检查参数:tool_line_line"));
}

// The fixture fails the test for a name that no atlas has.
TEST_F(SkinTest, EveryNameThatCanBeAskedForIsDrawn) {
  for (const GoalType goal : EnumValues<GoalType>()) Sprites().GetTargetSprite(goal);
  for (const CellType type : EnumValues<CellType>()) {
    for (int color = 0; color < kColorCount; ++color) {
      // Runs hp from 0 to 9 so that values beyond a kind's last stage are asked for too.
      for (int hp = 0; hp < 10; ++hp) Sprites().GetCellSprite(type, static_cast<ColorType>(color), hp);
    }
  }
}

TEST_F(SkinTest, ClipsEndAtRestOrOutOfSight) {
  for (const auto& clip : Sprites().Clips()) {
    SCOPED_TRACE(clip->name);
    SpriteSkin skin({}, true, 0);
    ASSERT_TRUE(skin.PlayClip(clip->name));
    // Has to outlast the longest clip, since the checks below are on the final pose. The two clips
    // that remove a piece end at scale 0, the others at 1.
    Wait(0.9f);
    const bool removes = clip->name == "anim_remove_cell" || clip->name == "Explode";
    EXPECT_FLOAT_EQ(skin.transform->LocalScale().x, removes ? 0 : 1);
    EXPECT_NEAR(glm::length(skin.transform->LocalPosition()), 0, 1e-4f);
  }
}

TEST_F(SkinTest, SkeletonCallsBackOnlyForTheAnimationThatEnds) {
  const auto skin = SkeletonSkin::FromTemplate("tool_butterfly_generate", {}, 12);
  std::vector<std::string> ended;
  // Boom replaces touch before it has ended, so touch must never call back; an unknown skin with
  // no animation must not call back either.
  skin->Play("Kite_Touch", Owner::Run(), [&] { ended.push_back("touch"); });
  skin->Play("Kite_Boom", Owner::Run(), [&] { ended.push_back("boom"); });
  skin->SetSkin("no such skin", "", false, Owner::Run(), [&] { ended.push_back("nothing"); });
  // The take-off has to end while its grid is still locked.
  Wait(0.6f);
  EXPECT_THAT(ended, ElementsAre("boom"));

  // With no skeleton to play on, the callback runs inside Play, so a caller waiting for the end is
  // not left hanging.
  SkeletonSkin bare({}, Node::Create("bare"), false);
  bare.Play("Kite_Boom", Owner::Run(), [&] { ended.push_back("at once"); });
  EXPECT_EQ(ended.back(), "at once");
}

TEST_F(SkinTest, OutlinesAreReusedAndEndWithTheirPool) {
  CellOutLinePool& pool = CellOutLinePool::Instance();
  pool.Init();
  const Ref<Node> piece = Node::Create("piece");
  EXPECT_FALSE(pool.Spawn(CellType::normal, ColorType::none, piece));

  const Ref<CellOutLine> first = pool.Spawn(CellType::tool_bomb, ColorType::color1, piece);
  pool.Despawn(first);
  // Giving the same outline back twice must store it once. Stored twice, it would be handed out by
  // both Spawn calls below and the last check would fail.
  pool.Despawn(first);
  EXPECT_EQ(pool.Spawn(CellType::tool_bomb, ColorType::none, piece), first);
  EXPECT_NE(pool.Spawn(CellType::tool_bomb, ColorType::none, piece), first);

  pool.Dispose();
  // Dispose also takes away the outlines still attached to the piece, and giving one back
  // afterwards must do no harm.
  EXPECT_EQ(piece->ChildCount(), 0);
  pool.Despawn(first);
}

}  // namespace
}  // namespace Zorvik
