/*
 * Checks that racing threads share one singleton, that a shutdown empties references to it and the
 * next call builds another, and that a component singleton refuses a duplicate yet can be
 * replaced.
 */
#include "core/singleton/Singleton.h"

#include <thread>

#include "core/singleton/SingletonComponent.h"
#include "support/engine/EngineTest.h"

namespace Zorvik {
namespace {

struct Slow final : Singleton<Slow> {
  Slow() {
    ++made;
    // Holds construction open long enough for the other thread's call to overlap it.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  static inline int made = 0;
};

struct Host final : SingletonComponent<Host> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsMadeOnceForAllThreadsAndAnewAfterARestart) {
  // The static count outlives a test, so a repeated run must start from zero.
  Slow::made = 0;
  std::jthread other([] { Slow::Instance(); });
  const Ref<Slow> first = Slow::Instance();
  other.join();
  EXPECT_EQ(Slow::made, 1);
  World::ShutDown();
  EXPECT_FALSE(first);
  Slow::Instance();
  EXPECT_EQ(Slow::made, 2);
}

TEST_F(SingletonTest, SecondComponentRemovesItselfAndADestroyedOneIsReplaced) {
  const Ref<Host> first = Host::Instance();
  EXPECT_TRUE(first->GetNode().IsPersistent());
  EXPECT_FALSE(Node::Create("second")->Add<Host>());
  first->GetNode().Destroy();
  EXPECT_TRUE(Host::Instance().IsAlive());
}

}  // namespace
}  // namespace Zorvik
