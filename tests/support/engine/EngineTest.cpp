/*
 * Steps a test's world in fixed frames and checks the recorded problems when it ends.
 */
#include "support/engine/EngineTest.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Xml.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {

void EngineTest::TearDown() {
  // Comes first, so that problems raised by the shutdown count too.
  World::ShutDown();
  ExpectProblems(0, 0);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) World::Step(kFrame);
}

void EngineTest::Wait(float seconds) {
  // Rounds up: 0.01 s still runs one frame.
  Step(CeilToInt(seconds / kFrame));
}

Ref<Node> EngineTest::Spawn(std::string_view xml, const Ref<Node>& parent) {
  return Node::Adopt(Template(XmlElement::Parse(xml, "test.xml")).Build(), parent);
}

void EngineTest::ExpectProblems(int exceptions, int missing) {
  EXPECT_EQ(Diagnostics::ExceptionCount(), exceptions);
  EXPECT_THAT(Diagnostics::Missing(), testing::SizeIs(missing));
  // Lets TearDown expect zero after problems already checked.
  Diagnostics::Reset();
}

}  // namespace Engine
