/*
 * Turns picture files into textures in two steps: a decode, which may run on worker threads, and
 * an upload in Settle, on the calling thread. Load hands out pictures without pixels, Ask queues
 * their jobs, Pump settles them within a time budget, and DecodeNow does both steps at once.
 * Workers touch only jobs and results, exchanged under the mutex; they never reach a Picture.
 * Request ids lead a result back to its picture.
 */
#include "platform/render/picture_store.h"

#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/render/picture.h"
#include "platform/render/picture_file.h"

namespace velmora::platform {

PictureStore::PictureStore(std::unique_ptr<PictureDecoder> decoder) : PictureStore(std::move(decoder), Options{}) {}

PictureStore::PictureStore(std::unique_ptr<PictureDecoder> decoder, Options options)
    : decoder_(std::move(decoder)), options_(options) {
  // Without workers, Ask queues on mainThreadJobs_ and Pump does the decoding itself.
  if (!decoder_->decodesOnAnyThread()) options_.workers = 0;
}

PictureStore::~PictureStore() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a worker about to sleep cannot miss it. Jobs not yet begun are
    // dropped; one being decoded is finished before join returns.
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::shared_ptr<Texture> PictureStore::Load(const std::filesystem::path& file, int width, int height,
                                            std::string* error) {
  // The requested size is part of the key, so one file asked for at two sizes makes two pictures.
  std::string key = file.string() + "@" + std::to_string(width) + "x" + std::to_string(height);
  if (auto it = live_.find(key); it != live_.end()) {
    if (auto alive = it->second.lock()) return alive;
  }
  const auto size = ReadPictureSize(file, width, height, error);
  if (!size) return nullptr;
  // The picture shares ownership of the store, which its destructor calls; the store must
  // therefore itself be held by a shared_ptr.
  auto picture = std::make_shared<Picture>(shared_from_this(), key, file, size->width, size->height);
  live_[std::move(key)] = picture;
  return picture;
}

void PictureStore::Pump() {
  const Clock::time_point start = Clock::now();
  bool first = true;
  const auto timeLeft = [&] {
    // One picture gets through each call even with no budget, so the queue keeps moving. With 4 ms
    // and 3 ms a picture, a second starts at 3 ms and the loop ends at 6.
    return first || std::chrono::duration<double, std::milli>(Clock::now() - start).count() < options_.frameBudgetMs;
  };
  if (options_.workers <= 0) {
    while (!mainThreadJobs_.empty() && timeLeft()) {
      const Job job = std::move(mainThreadJobs_.front());
      mainThreadJobs_.pop_front();
      Result result = DecodeJob(job);
      SettleResult(result);
      first = false;
    }
    return;
  }
  // Moves the results out in one short lock, so that uploads do not hold up the workers.
  CollectResults();
  while (!arrived_.empty() && timeLeft()) {
    Result result = std::move(arrived_.front());
    arrived_.pop_front();
    SettleResult(result);
    first = false;
  }
}

void PictureStore::FinishAll() {
  while (!mainThreadJobs_.empty()) {
    const Job job = std::move(mainThreadJobs_.front());
    mainThreadJobs_.pop_front();
    Result result = DecodeJob(job);
    SettleResult(result);
  }
  // Jobs no worker has begun are decoded here, beside the workers.
  for (;;) {
    std::optional<Job> job;
    {
      std::lock_guard lock(mutex_);
      if (jobs_.empty()) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Result result = DecodeJob(*job);
    SettleResult(result);
  }
  {
    std::unique_lock lock(mutex_);
    // The queue is empty by now, so only jobs that workers have begun are left. Their results are
    // stored before decoding_ falls, so the collection below gets them all.
    finished_.wait(lock, [&] { return decoding_ == 0; });
  }
  CollectResults();
  while (!arrived_.empty()) {
    Result result = std::move(arrived_.front());
    arrived_.pop_front();
    SettleResult(result);
  }
}

int PictureStore::ReleaseUnshown() {
  int released = 0;
  for (auto it = decoded_.begin(); it != decoded_.end();) {
    Picture& picture = **it;
    // Only decoded pictures are walked, so those asked for or failed keep their state.
    if (picture.users_ > 0) {
      ++it;
      continue;
    }
    picture.pixels_.reset();
    picture.state_ = Picture::State::NotDecoded;
    decodedBytes_ -= picture.bytes_;
    picture.bytes_ = 0;
    it = decoded_.erase(it);
    ++released;
  }
  return released;
}

void PictureStore::Ask(Picture& picture) {
  picture.state_ = Picture::State::Asked;
  // A fresh id for each request keeps a late result of an earlier one from being taken for this
  // one.
  picture.askId_ = ++nextAskId_;
  asked_[picture.askId_] = &picture;
  Job job{picture.askId_, picture.file_, picture.width_, picture.height_};
  if (options_.workers <= 0) {
    mainThreadJobs_.push_back(std::move(job));
    return;
  }
  StartWorkers();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void PictureStore::DecodeNow(Picture& picture) {
  // The id 0 is a mere filler: the result goes straight to Settle without a lookup in asked_.
  Result result = DecodeJob({0, picture.file_, picture.width_, picture.height_});
  Settle(picture, result);
}

void PictureStore::Forget(Picture& picture) {
  // Erased only when expired, so an entry that holds a live picture under the same key stays.
  if (auto it = live_.find(picture.key_); it != live_.end() && it->second.expired()) live_.erase(it);
  if (picture.state_ == Picture::State::Asked) {
    const std::uint64_t id = picture.askId_;
    // A job a worker has already begun is in no queue any more; with its id gone from here,
    // SettleResult discards the result instead of following a dangling pointer.
    asked_.erase(id);
    std::erase_if(mainThreadJobs_, [id](const Job& job) { return job.id == id; });
    std::lock_guard lock(mutex_);
    std::erase_if(jobs_, [id](const Job& job) { return job.id == id; });
  }
  if (decoded_.erase(&picture) > 0) decodedBytes_ -= picture.decodedBytes();
}

PictureStore::Result PictureStore::DecodeJob(const Job& job) {
  Result result{job.id, nullptr, {}};
  result.pixels = decoder_->Decode(job.file, job.width, job.height, &result.error);
  return result;
}

void PictureStore::Settle(Picture& picture, Result& result) {
  std::string error = result.error;
  std::unique_ptr<Texture> texture;
  // Upload may replace the decoder's message with its own; if decoding failed, that message is
  // kept for the log.
  if (result.pixels) texture = decoder_->Upload(*result.pixels, &error);
  result.pixels.reset();
  if (!texture) {
    LogError("picture " + picture.file_.string() + " is drawn as nothing: " + error);
    // Final, because Drawable and Prefetch act only on NotDecoded; the error is thus logged once.
    picture.state_ = Picture::State::Failed;
    return;
  }
  // Its sprites were measured on the header: they show what the pixels have of that.
  if (texture->width() != picture.width_ || texture->height() != picture.height_) {
    LogWarning("picture " + picture.file_.string() + " decoded at " + std::to_string(texture->width()) + " x " +
               std::to_string(texture->height()) + ", but its header says " + std::to_string(picture.width_) + " x " +
               std::to_string(picture.height_));
  }
  // Counted from the real texture, not the header: 100 x 50 takes 20000 bytes. ReleaseUnshown and
  // Forget subtract this same figure.
  picture.bytes_ = static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()) * 4u;
  picture.pixels_ = std::move(texture);
  picture.state_ = Picture::State::Ready;
  decoded_.insert(&picture);
  decodedBytes_ += picture.bytes_;
  ++arrivals_;
}

void PictureStore::SettleResult(Result& result) {
  const auto it = asked_.find(result.id);
  // The picture went, or was given back and asked again, since this was asked for.
  if (it == asked_.end()) return;
  Picture& picture = *it->second;
  asked_.erase(it);
  Settle(picture, result);
}

void PictureStore::CollectResults() {
  std::lock_guard lock(mutex_);
  for (Result& result : results_) arrived_.push_back(std::move(result));
  results_.clear();
}

void PictureStore::StartWorkers() {
  // Threads start with the first request, so a store that is never asked ahead has none.
  if (!workers_.empty()) return;
  for (int i = 0; i < options_.workers; ++i) workers_.emplace_back([this] { RunWorker(); });
}

void PictureStore::RunWorker() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    // Stopping wins over jobs still queued.
    if (stopping_) return;
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Raised under the same lock that took the job, so FinishAll cannot find it neither queued nor
    // counted.
    ++decoding_;
    // Decoding runs unlocked, which lets other workers take jobs and the main thread queue more.
    lock.unlock();
    Result result = DecodeJob(job);
    lock.lock();
    results_.push_back(std::move(result));
    --decoding_;
    finished_.notify_all();
  }
}

}  // namespace velmora::platform
