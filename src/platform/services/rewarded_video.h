#pragma once

#include <functional>
#include <string>

namespace velmora::platform {

enum class RewardedVideoEvent { Loaded, LoadFailed, Opened, Rewarded, Closed };

// A video the player chooses to watch for a reward. The usual round: Load, wait for ready(),
// Show, then Rewarded (when watched to the end) and Closed. Events reach the listener on the
// main thread.
class RewardedVideo {
 public:
  using Listener = std::function<void(RewardedVideoEvent)>;

  virtual ~RewardedVideo() = default;
  virtual void Load() = 0;
  virtual bool ready() const = 0;
  // False (and nothing happens) when no video is ready.
  virtual bool Show() = 0;
  void SetListener(Listener listener) { listener_ = std::move(listener); }

 protected:
  void Emit(RewardedVideoEvent event) {
    if (listener_) listener_(event);
  }

 private:
  Listener listener_;
};

}  // namespace velmora::platform
