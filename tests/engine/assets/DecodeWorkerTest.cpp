/*
 * Checks a worker that decodes pictures on its own thread, in order, and lets a caller take a
 * result at any moment. Submit returns a job; Take waits if the job is under way, decodes it on
 * the spot if it is still queued, and passes on the decoder's error. The tests mark pictures by
 * number to tell jobs apart and use a gate to hold the worker inside a job, so that they don't
 * depend on timing.
 */
#include "engine/assets/DecodeWorker.h"

#include <atomic>
#include <future>
#include <mutex>
#include <vector>

#include "engine/base/Error.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

/// A one-pixel picture whose red channel tells which job made it.
Bitmap Marked(int mark) {
  return Bitmap(1, 1, Pixel{static_cast<std::uint8_t>(mark), 0, 0, 255});
}
int MarkOf(const Bitmap& bitmap) {
  return bitmap.At(0, 0).r;
}

/// Holds the worker's thread inside a job until let go.
class Gate {
public:
  // Good for one run only, since a promise can be set just once. The job refers to the gate, which
  // must outlive it.
  std::function<Bitmap()> Job(int mark) {
    return [this, mark] {
      entered_.set_value();
      opened_.wait();
      return Marked(mark);
    };
  }
  void WaitUntilEntered() { entered_.get_future().wait(); }
  void Open() { open_.set_value(); }

private:
  std::promise<void> entered_;
  std::promise<void> open_;
  // Has to stay below open_, from which it is initialised.
  std::shared_future<void> opened_ = open_.get_future().share();
};

TEST(DecodeWorkerTest, DecodesInTheOrderAskedAndEachJobOnce) {
  DecodeWorker worker;
  std::mutex mutex;
  std::vector<int> order;
  std::promise<void> last;
  std::vector<std::shared_ptr<DecodeJob>> jobs;
  constexpr int kJobs = 5;
  for (int mark = 0; mark < kJobs; ++mark) {
    jobs.push_back(worker.Submit([&, mark] {
      {
        const std::scoped_lock lock(mutex);
        order.push_back(mark);
      }
      if (mark == kJobs - 1) last.set_value();
      return Marked(mark);
    }));
  }
  // Taking earlier could decode a queued job on this thread and upset the order being tested.
  last.get_future().wait();
  for (int mark = 0; mark < kJobs; ++mark) EXPECT_EQ(MarkOf(jobs[mark]->Take()), mark);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4})) << "taking a finished job does not decode it again";
}

TEST(DecodeWorkerTest, TakingWaitsForAJobUnderWayAndDecodesAQueuedOneAtOnce) {
  Gate gate;  // Outlives the worker, whose thread may still be in its job.
  DecodeWorker worker;
  const auto running = worker.Submit(gate.Job(1));
  std::atomic<int> queuedRuns = 0;
  const auto queued = worker.Submit([&] {
    ++queuedRuns;
    return Marked(2);
  });
  // Without this wait, the first job might still be queued, and taking it would decode it here and
  // block at the gate.
  gate.WaitUntilEntered();

  EXPECT_EQ(MarkOf(queued->Take()), 2) << "not stuck behind the job under way";
  EXPECT_FALSE(running->IsDone());
  // Needs a thread of its own, as Take blocks until the gate is opened below.
  auto taken = std::async(std::launch::async, [&] { return MarkOf(running->Take()); });
  gate.Open();
  EXPECT_EQ(taken.get(), 1);
  EXPECT_EQ(queuedRuns, 1) << "the worker skips a job already taken";
}

TEST(DecodeWorkerTest, TakingRethrowsTheDecodersError) {
  DecodeWorker worker;
  const auto job = worker.Submit([]() -> Bitmap { throw Error("not a picture"); });
  EXPECT_THAT([&] { job->Take(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("not a picture")));
}

TEST(DecodeWorkerTest, JobsLeftAtShutdownAreDecodedWhenTaken) {
  std::shared_ptr<DecodeJob> running, pending;
  {
    // Declared before the worker and so destroyed after it: the worker's thread may still be using
    // the gate while the worker shuts down.
    Gate gate;
    DecodeWorker worker;
    running = worker.Submit(gate.Job(1));
    pending = worker.Submit([] { return Marked(2); });
    gate.WaitUntilEntered();
    gate.Open();
  }
  EXPECT_TRUE(running->IsDone());
  EXPECT_EQ(MarkOf(running->Take()), 1);
  // Must give the picture whether or not the worker reached this job before it was gone.
  EXPECT_EQ(MarkOf(pending->Take()), 2);
}

}  // namespace
}  // namespace Engine
