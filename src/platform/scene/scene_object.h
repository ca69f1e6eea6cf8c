#pragma once

#include <memory>

namespace velmora::platform {

// What nodes and components share: a liveness token that weak handles watch. The token reads
// dead from the moment the object is freed, which is when its destruction is carried out.
class SceneObject {
 public:
  struct Liveness {
    bool alive = true;
  };

  SceneObject() : liveness_(std::make_shared<Liveness>()) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  virtual ~SceneObject() { liveness_->alive = false; }

  // True from the request to destroy until the object is freed at the end of the frame.
  bool isDestroying() const { return destroying_; }

  const std::shared_ptr<const Liveness>& liveness() const { return livenessView_; }

 protected:
  void MarkDestroying() { destroying_ = true; }
  void SetDestroying(bool destroying) { destroying_ = destroying; }

 private:
  std::shared_ptr<Liveness> liveness_;
  std::shared_ptr<const Liveness> livenessView_ = liveness_;
  bool destroying_ = false;
};

}  // namespace velmora::platform
