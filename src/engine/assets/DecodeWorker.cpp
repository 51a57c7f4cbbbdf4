/*
 * Lets a picture be decoded by the worker's thread or by whoever takes it, whichever comes first.
 * Both call `Run`, where the step from `Queued` to `Running` under the job's lock decides who
 * decodes. The queue has a lock of its own and refers to jobs weakly, so the submitter has to hold
 * the job.
 */
#include "engine/assets/DecodeWorker.h"

namespace Engine {

Bitmap DecodeJob::Take() {
  Run();
  std::unique_lock lock(mutex_);
  // `Run` returns at once if the worker is already decoding, so the result may still be on its
  // way.
  finished_.wait(lock, [this] { return state_ == State::Done; });
  if (error_) std::rethrow_exception(error_);
  return std::move(bitmap_);
}

bool DecodeJob::IsDone() const {
  const std::scoped_lock lock(mutex_);
  return state_ == State::Done;
}

void DecodeJob::Run() {
  {
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Queued) return;
    state_ = State::Running;
  }
  // Decoding runs without the lock, so `IsDone` can answer meanwhile.
  Bitmap bitmap;
  std::exception_ptr error;
  try {
    bitmap = decode_();
  } catch (...) {
    // An exception that left the worker's thread would end the program, so it is kept for `Take`.
    error = std::current_exception();
  }
  {
    const std::scoped_lock lock(mutex_);
    // Result and state change under one lock, so whoever sees `Done` also finds the pixels or the
    // error.
    bitmap_ = std::move(bitmap);
    error_ = error;
    state_ = State::Done;
    decode_ = nullptr;
  }
  finished_.notify_all();
}

// `thread_` is declared last, so the lock and the queue exist before the thread starts using them.
DecodeWorker::DecodeWorker() : thread_([this] { Work(); }) {}

DecodeWorker::~DecodeWorker() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

DecodeWorker& DecodeWorker::Shared() {
  static DecodeWorker worker;
  return worker;
}

std::shared_ptr<DecodeJob> DecodeWorker::Submit(std::function<Bitmap()> decode) {
  auto job = std::make_shared<DecodeJob>(std::move(decode));
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(job);
  }
  wake_.notify_one();
  return job;
}

void DecodeWorker::Work() {
  for (;;) {
    std::shared_ptr<DecodeJob> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = queue_.front().lock();  // A job whose picture is gone is not decoded.
      queue_.pop_front();
    }
    if (job) job->Run();
  }
}

}  // namespace Engine
