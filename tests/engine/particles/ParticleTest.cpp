/*
 * Runs particle effects made from XML fields frame by frame and checks how many particles live and
 * where they are drawn. Make spawns an effect, the stepping calls let time pass, and DrawnCentres
 * reads positions back from the drawn quads, so drawing is tested along with the motion.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Bitmap.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class ParticleTest : public EngineTest {
protected:
  void SetUp() override { Assets::SupplyPicture("dot", Bitmap(10, 10)); }

  void Make(std::string_view fields) {
    node = Spawn(fmt::format(R"(<ParticleSystem name="fx" sprites="dot" {}/>)", fields));
    system = node->Get<ParticleSystem>();
  }

  std::vector<Vec2> DrawnCentres() {
    DrawList list;
    list.Reset({Vec2(-100), Vec2(100)});
    system->Draw(list);
    std::vector<Vec2> centres;
    const auto corners = list.Vertices();
    // Each particle is a quad of four vertices; the first and third are opposite corners, so their
    // midpoint is the centre.
    for (std::size_t i = 0; i < corners.size(); i += 4) {
      centres.push_back((corners[i].position + corners[i + 2].position) * 0.5f);
    }
    return centres;
  }

  Ref<Node> node;
  Ref<ParticleSystem> system;
};

TEST_F(ParticleTest, EmitsAsManyAsItsFieldsSay) {
  const struct {
    std::string_view fields;
    int frames, count;
  } cases[] = {
      {R"(burst="7")", 1, 7},
      {R"(burst="7" life="0.2..0.4")", 25, 0},
      {R"(burst="7" delay="0.5")", 29, 0},
      {R"(burst="7" delay="0.5")", 31, 7},
      {R"(burst="7" limit="5")", 1, 5},
      {R"(burst="2" duration="0.2" loop="true")", 30, 6},
      {R"(rate="21" duration="0.5" life="9")", 90, 10},
      {R"(rate="10" life="2" loop="true" prewarm="true")", 1, 20},
      {R"(burst="7" playOnEnable="false")", 1, 0},
  };
  // Sixty frames make a second. A burst of 2 each 0.2 s falls at 0, 0.2 and 0.4 within 30 frames,
  // which gives 6; a rate of 21 over 0.5 s gives 10.5, of which 10 are whole.
  for (const auto& [fields, frames, count] : cases) {
    Make(fields);
    Step(frames);
    EXPECT_EQ(system->ParticleCount(), count) << fields;
  }
}

TEST_F(ParticleTest, FliesUnderGravityAndDrag) {
  Make(R"(burst="1" life="9" speed="100" direction="0" gravity="0 -200")");
  Step(60);
  // After one second x is 100 and y is -200 / 2 = -100; drawing divides by 100.
  EXPECT_THAT(DrawnCentres(), testing::ElementsAre(IsNear(Vec2(1, -1))));

  Make(R"(burst="20" life="9" speed="400" drag="4" scale="2")");
  Wait(4);
  // Under drag the path tends to speed / drag = 400 / 4 = 100, doubled by the scale and divided by
  // 100 to give 2.
  for (const Vec2 centre : DrawnCentres()) EXPECT_NEAR(glm::length(centre), 2, 1e-3);
}

TEST_F(ParticleTest, ATrailIsEvenAndStartsWhereThePooledEffectWasPut) {
  Make(R"(spacing="50" space="World" loop="true" life="9")");
  Step();
  node->SetActive(false);
  node->SetActive(true);
  // Moved after being switched on but before a step, the effect must start its trail at 5, with
  // nothing laid between 0 and 5. A spacing of 50 is 0.5 here, so going on to 6.2 leaves particles
  // at 5.5 and 6.
  node->SetLocalPosition(Vec2(5, 0));
  Step();
  node->SetLocalPosition(Vec2(6.2f, 0));
  Step();
  EXPECT_THAT(DrawnCentres(), testing::ElementsAre(IsNear(Vec2(5.5f, 0)), IsNear(Vec2(6, 0))));
}

TEST_F(ParticleTest, StopsGentlyAndStartsOverWhenSwitchedOn) {
  Make(R"(burst="3" loop="true" duration="0.5" life="0.8")");
  const auto parent = Node::Create("parent");
  node->SetParent(parent);
  Step(10);
  Particles::Stop(*parent);
  // Frame 40 is past the 0.5 s loop, yet no second burst comes; the first three live until 0.8 s,
  // which is frame 48.
  Step(30);
  EXPECT_EQ(system->ParticleCount(), 3);
  Step(10);
  EXPECT_FALSE(system->IsPlaying());

  parent->SetActive(false);
  parent->SetActive(true);
  Step();
  EXPECT_EQ(system->ParticleCount(), 3);
}

}  // namespace
}  // namespace Engine
