#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/texture.h"

namespace velmora::platform {

class Picture;

// The backend's half of loading pictures: decoding a file into pixels, then making a texture of
// them that its renderer draws.
class PictureDecoder {
 public:
  // Decoded pixels, not drawable yet.
  class Pixels {
   public:
    virtual ~Pixels() = default;
  };

  virtual ~PictureDecoder() = default;
  // The file's pixels at `width` x `height` (an SVG is drawn at that size; a PNG must have it).
  // Null, with `error` set, when the file cannot be decoded. Called from any thread at once when
  // decodesOnAnyThread().
  virtual std::unique_ptr<Pixels> Decode(const std::filesystem::path& file, int width, int height,
                                         std::string* error) = 0;
  // A texture of decoded pixels; main thread only. Null, with `error` set, when it fails.
  virtual std::unique_ptr<Texture> Upload(Pixels& pixels, std::string* error) = 0;
  virtual bool decodesOnAnyThread() const = 0;
};

// Hands out Pictures (the TextureSource of a render module that draws) and decodes their pixels:
// at once for a picture drawn that nobody asked for, and, for the pictures asked ahead, over the
// following frames. Decoding then runs on worker threads when the decoder allows it, and the
// main thread only makes textures of the results in Pump, within a time budget per frame (at
// least one picture a frame, so a large one still arrives); without workers Pump decodes on the
// main thread within the same budget. Made with std::make_shared (its pictures share it); main
// thread only, but for the workers it runs itself.
class PictureStore : public TextureSource, public std::enable_shared_from_this<PictureStore> {
 public:
  struct Options {
    int workers = 2;               // 0: pictures asked ahead are decoded by Pump on the main thread
    double frameBudgetMs = 4.0;    // main-thread time Pump may take, beyond its first picture
  };

  explicit PictureStore(std::unique_ptr<PictureDecoder> decoder);
  PictureStore(std::unique_ptr<PictureDecoder> decoder, Options options);
  ~PictureStore() override;
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // A Picture of the file with the size of its header (an SVG asked for at a size has that
  // size); the picture already handed out when it is still alive. Null, with `error` set, when
  // the header cannot be read.
  std::shared_ptr<Texture> Load(const std::filesystem::path& file, int width, int height,
                                std::string* error) override;

  // One frame's share of the pictures asked ahead (the render module runs it every frame).
  void Pump();
  // Every picture asked ahead made drawable now, however long it takes: for a frame that must
  // show everything it asked for (a screenshot).
  void FinishAll();
  // Gives back the pixels of the decoded pictures no sprite component shows; returns how many.
  int ReleaseUnshown();

  std::size_t decodedBytes() const { return decodedBytes_; }
  int decodedCount() const { return static_cast<int>(decoded_.size()); }
  // Pictures asked ahead and not drawable yet.
  int waitingCount() const { return static_cast<int>(asked_.size()); }
  // How many times a picture became drawable: a frame drawn before that may show less.
  std::uint64_t arrivals() const { return arrivals_; }

 private:
  friend class Picture;
  using Clock = std::chrono::steady_clock;

  struct Job {
    std::uint64_t id;
    std::filesystem::path file;
    int width;
    int height;
  };
  struct Result {
    std::uint64_t id;
    std::unique_ptr<PictureDecoder::Pixels> pixels;
    std::string error;
  };

  // From Picture.
  void Ask(Picture& picture);
  void DecodeNow(Picture& picture);
  void Forget(Picture& picture);

  Result DecodeJob(const Job& job);
  // Makes the picture drawable from its decoded pixels, or marks it failed with a log line.
  void Settle(Picture& picture, Result& result);
  void SettleResult(Result& result);
  // Results the workers finished, moved to the main thread's list.
  void CollectResults();
  void StartWorkers();
  void RunWorker();

  std::unique_ptr<PictureDecoder> decoder_;
  Options options_;

  // Main thread.
  std::unordered_map<std::string, std::weak_ptr<Picture>> live_;
  std::unordered_map<std::uint64_t, Picture*> asked_;
  std::deque<Job> mainThreadJobs_;  // without workers
  std::deque<Result> arrived_;
  std::unordered_set<Picture*> decoded_;
  std::size_t decodedBytes_ = 0;
  std::uint64_t arrivals_ = 0;
  std::uint64_t nextAskId_ = 0;

  // Shared with the workers, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;      // a job came, or the workers must stop
  std::condition_variable finished_;  // a worker finished a job
  std::deque<Job> jobs_;
  std::vector<Result> results_;
  int decoding_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace velmora::platform
