/*
 * Checks that signals and the bus keep delivering in order while handlers add, remove, throw or
 * destroy things. Handlers belong to an owner, such as a scope or a node, and end with it.
 */
#include "engine/base/Signal.h"

#include "engine/base/Bus.h"
#include "engine/base/Error.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using SignalTest = EngineTest;

TEST_F(SignalTest, DeliverySurvivesHandlersThatAddRemoveAndThrow) {
  Signal<int> signal;
  Scope scope, shortLived;
  std::string heard;
  Subscription third;
  signal.Add(scope, [&](int value) {
    heard += std::to_string(value);
    // Added during the first Emit, so heard only from the second on: 1e, then 2en. The handlers
    // for x and y are removed before their turn comes.
    if (value == 1) signal.Add(scope, [&] { heard += 'n'; });
    third.Dispose();
    shortLived.Reset();
  });
  signal.Add(scope, [] { throw Error("a handler fails"); });
  third = signal.Add(scope, [&] { heard += 'x'; });
  signal.Add(shortLived, [&] { heard += 'y'; });
  signal.Add(scope, [&] { heard += 'e'; });

  signal.Emit(1);
  signal.Emit(2);

  EXPECT_EQ(heard, "1e2en");
  ExpectProblems(2, 0);
}

TEST_F(SignalTest, HandlerMayReplaceItselfAndDestroyTheSignal) {
  auto signal = std::make_unique<Signal<>>();
  std::string heard;
  signal->Add(Owner::Run(), [&, text = std::string(100, 'a')] {
    signal->Set(Owner::Run(), [] {});
    signal.reset();
    // Reads its own capture after both its entry and the signal are gone, so the running handler
    // must be kept alive until it returns.
    heard = text;
  });
  signal->Add(Owner::Run(), [&] { heard.clear(); });

  signal->Emit();

  EXPECT_EQ(heard.size(), 100u);
}

TEST_F(SignalTest, BusDeliversInOrderAndRefusesAnotherPayloadType) {
  constexpr Topic<int> kScore{"test.score"};
  std::vector<int> heard;
  const Ref<Node> listener = Node::Create("listener");
  Bus::Subscribe(*listener, kScore, [&](int score) {
    heard.push_back(score);
    // The nested publish reaches both handlers before the outer one goes on, which puts 2 and -2
    // ahead of -1.
    if (score == 1) Bus::Publish(kScore, 2);
  });
  Bus::Subscribe(Owner::Run(), kScore, [&](int score) { heard.push_back(-score); });

  Bus::Publish(kScore, 1);
  listener->Destroy();
  Bus::Publish(kScore, 3);

  EXPECT_THAT(heard, testing::ElementsAre(1, 2, -2, -1, -3));
  // The name is already tied to int by the earlier use.
  EXPECT_THROW(Bus::Publish(Topic<bool>{kScore.name}, true), Error);
}

}  // namespace
}  // namespace Engine
