/*
 * Converts JSON values into the C++ types of component fields. Each Read tests the JSON type
 * before calling get, reports a mismatch through the context and returns false without having
 * touched the output. The vector and colour readers fill a local array first, because ReadFloats
 * can fail after writing some of its slots.
 */
#include "platform/scene/field_codec.h"

#include <cmath>
#include <limits>

namespace velmora::platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ReadHexColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Starts at 1 to skip the '#' and takes two digits per channel; the length check above
  // guarantees the second digit. "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, and
  // alpha keeps its initial 1.
  for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  // Written only after all digits have parsed, so a bad digit late in the text leaves the caller's
  // colour as it was.
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace

bool ReadFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

bool FieldCodec<bool>::Read(const nlohmann::json& j, bool& out, FieldContext& ctx) {
  if (!j.is_boolean()) {
    ctx.Error("expected true or false");
    return false;
  }
  out = j.get<bool>();
  return true;
}

bool FieldCodec<int>::Read(const nlohmann::json& j, int& out, FieldContext& ctx) {
  // Compares as 64-bit before narrowing, so 3000000000 is refused and does not wrap. 2.0 is
  // refused as well, because JSON numbers with a fraction part are stored as floating point.
  if (!j.is_number_integer() || j.get<std::int64_t>() < std::numeric_limits<int>::min() ||
      j.get<std::int64_t>() > std::numeric_limits<int>::max()) {
    ctx.Error("expected a whole number");
    return false;
  }
  out = j.get<int>();
  return true;
}

bool FieldCodec<float>::Read(const nlohmann::json& j, float& out, FieldContext& ctx) {
  if (!j.is_number()) {
    ctx.Error("expected a number");
    return false;
  }
  out = j.get<float>();
  return true;
}

bool FieldCodec<std::string>::Read(const nlohmann::json& j, std::string& out, FieldContext& ctx) {
  if (!j.is_string()) {
    ctx.Error("expected a string");
    return false;
  }
  out = j.get<std::string>();
  return true;
}

bool FieldCodec<Vec2>::Read(const nlohmann::json& j, Vec2& out, FieldContext& ctx) {
  float v[2] = {0.0f, 0.0f};
  if (!ReadFloats(j, v, 2, 2)) {
    ctx.Error("expected [x, y]");
    return false;
  }
  out = {v[0], v[1]};
  return true;
}

bool FieldCodec<Vec3>::Read(const nlohmann::json& j, Vec3& out, FieldContext& ctx) {
  float v[3] = {0.0f, 0.0f, 0.0f};
  // With two numbers the third slot keeps its 0, so [4, 5] reads as (4, 5, 0).
  if (!ReadFloats(j, v, 2, 3)) {
    ctx.Error("expected [x, y] or [x, y, z]");
    return false;
  }
  out = {v[0], v[1], v[2]};
  return true;
}

bool FieldCodec<Color>::Read(const nlohmann::json& j, Color& out, FieldContext& ctx) {
  if (j.is_string() && ReadHexColor(j.get<std::string>(), out)) return true;
  float v[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // List channels are taken as they are, with no division by 255: full red is [1, 0, 0], and alpha
  // is 1 when only three are given. A string that is not a valid hex colour skips this and goes to
  // the error.
  if (!j.is_string() && ReadFloats(j, v, 3, 4)) {
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  ctx.Error("expected [r, g, b], [r, g, b, a] or \"#RRGGBB\" / \"#RRGGBBAA\"");
  return false;
}

bool FieldCodec<TemplateRef>::Read(const nlohmann::json& j, TemplateRef& out, FieldContext& ctx) {
  // Null is the one way to say "not set"; an empty string is an error below.
  if (j.is_null()) {
    out.name.clear();
    return true;
  }
  if (!j.is_string() || j.get<std::string>().empty()) {
    ctx.Error("expected a template name or null");
    return false;
  }
  if (!ctx.TemplateExists(j.get<std::string>())) {
    ctx.Error("template \"" + j.get<std::string>() + "\" not found");
    return false;
  }
  out.name = j.get<std::string>();
  return true;
}

// Shared by the node and component reference codecs, which resolve the path later. Null and an
// empty string both come out as an empty path, so the callers cannot tell them apart.
bool ReadReferencePath(const nlohmann::json& j, std::string& path, FieldContext& ctx) {
  if (j.is_null()) {
    path.clear();
    return true;
  }
  if (!j.is_string()) {
    ctx.Error("expected a node path or null");
    return false;
  }
  path = j.get<std::string>();
  return true;
}

}  // namespace velmora::platform
