/*
 * Reads the stored variant as a requested type and formats it as text. The getters try the exact
 * type first, then the other number type where one is allowed, and otherwise return the caller's
 * fallback. A bool is not a number here: AsInt on true gives the fallback, not 1.
 */
#include "platform/core/value.h"

#include <sstream>

namespace velmora::platform {

float Value::AsFloat(float fallback) const {
  if (const float* f = GetIf<float>()) return *f;
  if (const int* i = GetIf<int>()) return static_cast<float>(*i);
  return fallback;
}

int Value::AsInt(int fallback) const {
  if (const int* i = GetIf<int>()) return *i;
  // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (const float* f = GetIf<float>()) return static_cast<int>(*f);
  return fallback;
}

bool Value::AsBool(bool fallback) const {
  if (const bool* b = GetIf<bool>()) return *b;
  return fallback;
}

std::string Value::AsString(std::string fallback) const {
  if (const std::string* s = GetIf<std::string>()) return *s;
  return fallback;
}

std::string Value::ToString() const {
  std::ostringstream out;
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out << "none";
        } else if constexpr (std::is_same_v<T, bool>) {
          out << (v ? "true" : "false");
        } else if constexpr (std::is_same_v<T, Vec2>) {
          out << '(' << v.x << ", " << v.y << ')';
        } else if constexpr (std::is_same_v<T, Vec3>) {
          out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
        } else if constexpr (std::is_same_v<T, Color>) {
          out << "rgba(" << v.r << ", " << v.g << ", " << v.b << ", " << v.a << ')';
        } else {
          // Takes int, float and string. The stream's default format drops trailing zeros, so the
          // float 2.0 prints as "2", just like the int 2.
          out << v;
        }
      },
      storage_);
  return out.str();
}

}  // namespace velmora::platform
