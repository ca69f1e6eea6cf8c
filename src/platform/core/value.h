#pragma once

#include <string>
#include <variant>

#include "platform/core/math.h"

namespace velmora::platform {

// The argument of a named handler or a tween callback: nothing or one small value.
class Value {
 public:
  using Storage = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color>;

  Value() = default;
  Value(bool v) : storage_(v) {}
  Value(int v) : storage_(v) {}
  Value(float v) : storage_(v) {}
  Value(double v) : storage_(static_cast<float>(v)) {}
  Value(const char* v) : storage_(std::string(v)) {}
  Value(std::string v) : storage_(std::move(v)) {}
  Value(Vec2 v) : storage_(v) {}
  Value(Vec3 v) : storage_(v) {}
  Value(Color v) : storage_(v) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(storage_); }
  template <class T>
  bool Is() const { return std::holds_alternative<T>(storage_); }
  template <class T>
  const T* GetIf() const { return std::get_if<T>(&storage_); }

  // Numbers convert between int and float; anything else gives the fallback.
  float AsFloat(float fallback = 0.0f) const;
  int AsInt(int fallback = 0) const;
  bool AsBool(bool fallback = false) const;
  std::string AsString(std::string fallback = {}) const;

  // A short readable form for logs and the driver ("none", "true", "1.5", "(1, 2)").
  std::string ToString() const;

  friend bool operator==(const Value& a, const Value& b) = default;

 private:
  Storage storage_;
};

}  // namespace velmora::platform
