/*
 * Checks two pools with the same Thing: ObjectPool, which lends references and reuses the longest
 * free object first, and Quarlo::Core::ObjectPool, which lends pointers and keeps live objects in
 * the front slots. Thing's history gets a + when lent, a - when given back and a D when disposed,
 * so one string shows which callbacks ran and in what order.
 */
#include "core/pool/ObjectPool.h"

#include <gmock/gmock.h>

#include "core/pool/SlotPool.h"
#include "support/engine/LogCapture.h"

namespace Zorvik {
namespace {

struct Thing : Quarlo::Core::IPoolable {
  void Dispose() override { history += 'D'; }

  std::string history;
};

// Takes the pool as a template of its own, so both kinds are built with the same creator and
// callbacks.
template <template <class> class Pool>
Pool<Thing> MakePool(int size) {
  return Pool<Thing>(
      size, [] { return std::make_unique<Thing>(); }, [](Thing& thing) { thing.history += '+'; },
      [](Thing& thing) { thing.history += '-'; });
}

TEST(ObjectPoolTest, HandsOutTheLongestFreeAndNeverOneInUse) {
  auto pool = MakePool<ObjectPool>(1);
  Thing& first = pool.Acquire();
  Thing& second = pool.Acquire();
  pool.Free(second);
  pool.Free(first);
  // A repeated Free must do nothing; queued twice, first would be lent to two holders below.
  pool.Free(first);
  EXPECT_EQ(&pool.Acquire(), &second);
  EXPECT_EQ(&pool.Acquire(), &first);
  // Both known objects are out, so the pool grows, and a history of just + shows a new object.
  EXPECT_EQ(pool.Acquire().history, "+");
  EXPECT_EQ(pool.FreeAll(), 3);
  EXPECT_EQ(second.history, "+-+-");
  EXPECT_THROW(pool.SetCreator(nullptr), Error);
}

TEST(ObjectPoolTest, DisposedObjectsStayInMemoryButNeverComeBack) {
  auto pool = MakePool<ObjectPool>(0);
  Thing& used = pool.Acquire();
  Thing& returned = pool.Acquire();
  pool.Free(returned);
  pool.Dispose();
  EXPECT_EQ(used.history, "+D");
  EXPECT_EQ(returned.history, "+-D");
  // This object was out during Dispose. Giving it back late is allowed, but must not put it into
  // circulation again.
  pool.Free(used);
  EXPECT_NE(&pool.Acquire(), &used);
}

TEST(ObjectPoolTest, RefusesAnObjectThatIsStillHeld) {
  auto pool = MakePool<ObjectPool>(0);
  Thing* holder = nullptr;
  pool.isHeld = [&holder](const Thing& thing) { return holder == &thing; };
  Thing& held = pool.Acquire();
  holder = &held;
  EXPECT_FALSE(pool.Free(held));
  EXPECT_EQ(held.history, "+") << "a refused object is not tidied";
  EXPECT_NE(&pool.Acquire(), &held);
  // The refused object still counts as in use, beside the new one made in its stead.
  EXPECT_EQ(pool.InUse().size(), 2u);

  holder = nullptr;
  EXPECT_TRUE(pool.Free(held));
  EXPECT_EQ(&pool.Acquire(), &held);
  EXPECT_EQ(pool.Refusals(), 1);
}

TEST(SlotPoolTest, GrowsOnlyWhenAllowedAndKeepsTheLiveOnesInFront) {
  auto pool = MakePool<Quarlo::Core::ObjectPool>(0);
  LogCapture log;
  pool.Despawn(nullptr);
  EXPECT_THAT(log.Take(), testing::ElementsAre("ObjectPool despawn error! 对象池尚未分配对象"));
  EXPECT_EQ(pool.Spawn(false), nullptr);
  Thing* things[] = {pool.Spawn(true), pool.Spawn(true), pool.Spawn(true)};
  pool.Despawn(things[0]);
  pool.Despawn(things[0]);
  // Freeing slot 0 moves the last live object, from slot 2, into the gap. The index stored in each
  // object must follow, as the pool finds its slot by it.
  EXPECT_EQ(things[2]->objectPoolIndex, 0);
  EXPECT_EQ(pool.Spawn(false), things[0]);
  EXPECT_EQ(things[0]->history, "+-+");
}

TEST(SlotPoolTest, DestroyedObjectsLeaveForGood) {
  auto pool = MakePool<Quarlo::Core::ObjectPool>(3);
  Thing* destroyed = pool.Spawn(false);
  Thing* other = pool.Spawn(false);
  pool.Despawn(destroyed, true);
  Thing* last = pool.Spawn(false);
  pool.Despawn(destroyed, true);  // Its old slot is another's by now.
  // A single D shows that the second destroy was ignored; acting on the old slot would have hit a
  // live object and left fewer than two.
  EXPECT_EQ(destroyed->history, "+-D");
  EXPECT_EQ(pool.LiveCount(), 2);

  pool.Despawn(last);
  // Only live objects are destroyed: last was given back just before, so it survives and is lent
  // again.
  pool.DespawnAll(true);
  EXPECT_EQ(other->history, "+-D");
  EXPECT_EQ(pool.Spawn(false), last);
  pool.Dispose();
  EXPECT_EQ(last->history, "+-+-D");
  EXPECT_EQ(pool.Spawn(true), nullptr);
}

}  // namespace
}  // namespace Zorvik
