#pragma once

#include <memory>
#include <type_traits>

#include "platform/scene/scene_object.h"

namespace velmora::platform {

// A weak handle to a node or a component. It reads as not set once its target has been freed
// (its destruction carried out at the end of a frame); while a destruction is only pending the
// target is still there and the handle still gives it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target_) liveness_ = target_->liveness();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return liveness_ && liveness_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool IsSet() const { return get() != nullptr; }
  void Reset() {
    target_ = nullptr;
    liveness_.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const SceneObject::Liveness> liveness_;
};

}  // namespace velmora::platform
