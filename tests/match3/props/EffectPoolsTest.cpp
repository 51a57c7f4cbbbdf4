/*
 * Exercises the effect pools through their one shared manager: taking an effect out, giving it
 * back by hand or after a delay, and disposing of pools. Object identity, active state, scale and
 * parent show whether an effect was reused and reset. Each test starts its own level with a 3 x 3
 * board.
 */
#include "match3/props/effects/EffectManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

constexpr std::string_view kOnDemand = "effect_magic_Hammer_do";
constexpr std::string_view kSingle = "effect_choose";
// With this lifetime an effect stays out until it is returned by hand.
constexpr float kKeep = -1;

class EffectPoolsTest : public LevelTest {
protected:
  void SetUp() override { Start(Sketch{.rows = {"* * *", "* * *", "* * *"}}); }
  static EffectManager& Effects() { return EffectManager::Instance(); }
};

TEST_F(EffectPoolsTest, APoolMadeOnDemandIsReusedAndGrows) {
  std::vector<Ref<EffectObject>> taken;
  for (int i = 0; i < 6; ++i) taken.push_back(Effects().SpawnEffect(kOnDemand, kKeep));
  for (const auto& effect : taken) ASSERT_TRUE(effect && effect->GetNode().IsActive());
  // Sorting by address puts equal objects side by side, so unique finds an empty tail only if all
  // six effects are distinct.
  std::ranges::sort(taken, {}, [](const Ref<EffectObject>& effect) { return &*effect; });
  EXPECT_EQ(std::ranges::unique(taken, {}, [](const Ref<EffectObject>& effect) { return &*effect; }).begin(),
            taken.end());

  const Ref<EffectObject> returned = taken.front();
  // The odd scale shows that a return resets it to one; otherwise the next user would inherit a
  // size of 3.
  returned->GetNode().SetLocalScale(3);
  Effects().DespawnEffect(kOnDemand, returned);
  EXPECT_FALSE(returned->GetNode().IsActive());
  EXPECT_EQ(returned->GetNode().LocalScale(), Vec3(1));
  EXPECT_EQ(Effects().SpawnEffect(kOnDemand, kKeep), returned);
}

TEST_F(EffectPoolsTest, ReturningEarlyCancelsTheDelayedReturnAndTwiceSharesNothing) {
  const Ref<EffectObject> first = Effects().SpawnEffect(kSingle, 0.5f);
  Effects().DespawnEffect(kSingle, first);
  // If the second return queued the object again, the two spawns below would both receive it.
  Effects().DespawnEffect(kSingle, first);
  const Ref<EffectObject> again = Effects().SpawnEffect(kSingle, kKeep);
  const Ref<EffectObject> other = Effects().SpawnEffect(kSingle, kKeep);
  EXPECT_EQ(again, first);
  EXPECT_NE(other, again);
  // One second is well past the first user's 0.5, so an uncancelled timer would have switched the
  // effect off by now.
  Wait(1);
  EXPECT_TRUE(again->GetNode().IsActive()) << "the first user's timer took it back";
}

TEST_F(EffectPoolsTest, ADelayedReturnPutsTheEffectBackUnderThePool) {
  const Ref<Node> grid = Managers::board->GetGrid(1, 1)->transform;
  const Ref<EffectObject> effect = Effects().PlayEffect(kSingle, grid, Layer::Effect);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->GetNode().Parent(), &*grid);
  EXPECT_EQ(effect->GetNode().LocalPosition(), Vec3(0));
  // No lifetime was passed to PlayEffect, yet the effect has gone back by this time.
  Wait(5.2f);
  EXPECT_FALSE(effect->GetNode().IsActive());
  EXPECT_EQ(effect->GetNode().Parent()->Name(), "EffectPool");
}

TEST_F(EffectPoolsTest, DisposingStartsEveryPoolAfreshAtScaleOne) {
  EXPECT_NE(Effects().SpawnEffect("effect_bomb_1", kKeep)->GetNode().LocalScale(), Vec3(1))
      << "a 3 x 3 board is drawn larger";
  // The new pool no longer carries the scale that was fitted to the board, and disposing of an
  // unknown name is harmless.
  Effects().Dispose("effect_bomb_1");
  Effects().Dispose("not a pool");
  EXPECT_EQ(Effects().SpawnEffect("effect_bomb_1", kKeep)->GetNode().LocalScale(), Vec3(1));

  const Ref<EffectObject> held = Effects().SpawnEffect(kSingle, 0.5f);
  Effects().Dispose();
  // The handle turns empty although it is still held here, so a Ref does not keep a disposed
  // effect alive.
  EXPECT_FALSE(held);
  // The delayed return of the disposed effect falls due in this wait and must not upset the next
  // spawn.
  Wait(1);
  EXPECT_TRUE(Effects().SpawnEffect(kSingle, kKeep));
}

TEST_F(EffectPoolsTest, AMissingTemplateGivesNothing) {
  EXPECT_FALSE(Effects().SpawnEffect("effect_that_is_not", kKeep));
  EXPECT_FALSE(Effects().Play2DEffect("", {}, UILayer::Popup, 0, 1));
}

}  // namespace
}  // namespace Zorvik
