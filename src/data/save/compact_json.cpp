#include "data/save/compact_json.h"

#include "data/encoding/utf8.h"
#include "data/save/json_cursor.h"

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

// Bytes that go into a JSON string as they are: everything but controls, quote and backslash.
bool NeedsNoEscape(unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; }

void AppendEscape(unsigned char c, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
  }
}

// Runs of bytes that need no escape are appended whole: the save's long Base64 texts are one run.
void AppendEscaped(std::string_view text, std::string& out) {
  size_t runStart = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (NeedsNoEscape(c)) continue;
    out.append(text.substr(runStart, pos - runStart));
    AppendEscape(c, out);
    runStart = pos + 1;
  }
  out.append(text.substr(runStart));
}

}  // namespace

void AppendJsonString(std::string_view text, std::string& out) {
  out += '"';
  if (IsValidUtf8(text)) {
    AppendEscaped(text, out);
  } else {
    AppendEscaped(ToValidUtf8(text), out);
  }
  out += '"';
}

namespace {

// A tree of the whole text, built by recursive descent.
class TreeBuilder {
 public:
  explicit TreeBuilder(std::string_view text) : in_(text, JsonCursor::Utf8::Strict) {}

  std::optional<Json> Document(std::string* error) {
    Json value;
    if (!Value(value, 0) || !in_.ExpectEnd()) {
      if (error != nullptr) *error = in_.error();
      return std::nullopt;
    }
    return value;
  }

 private:
  bool Value(Json& out, int depth) {
    switch (in_.Peek()) {
      case '\0':
        return in_.Fail("the text ends where a value should be");
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        std::string text;
        if (!in_.String(&text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        out = true;
        return in_.Literal("true");
      case 'f':
        out = false;
        return in_.Literal("false");
      case 'n':
        out = nullptr;
        return in_.Literal("null");
      default:
        return Number(out);
    }
  }

  bool Number(Json& out) {
    JsonNumber number;
    if (!in_.Number(number)) return false;
    switch (number.kind) {
      case JsonNumber::Kind::Unsigned: out = number.unsignedValue; break;
      case JsonNumber::Kind::Signed: out = number.signedValue; break;
      case JsonNumber::Kind::Float: out = number.floatValue; break;
    }
    return true;
  }

  bool Object(Json& out, int depth) {
    if (!in_.CheckDepth(depth)) return false;
    in_.Take('{');
    out = Json::object();
    if (in_.Take('}')) return true;
    while (true) {
      if (in_.Peek() != '"') return in_.Fail("a member name should be here");
      std::string key;
      if (!in_.String(&key) || !in_.Expect(':', "':' should follow a member name")) return false;
      Json member;
      if (!Value(member, depth)) return false;
      out[key] = std::move(member);
      if (in_.Take('}')) return true;
      if (!in_.Take(',')) return in_.Fail("',' or '}' should be here");
    }
  }

  bool Array(Json& out, int depth) {
    if (!in_.CheckDepth(depth)) return false;
    in_.Take('[');
    out = Json::array();
    if (in_.Take(']')) return true;
    while (true) {
      Json element;
      if (!Value(element, depth)) return false;
      out.push_back(std::move(element));
      if (in_.Take(']')) return true;
      if (!in_.Take(',')) return in_.Fail("',' or ']' should be here");
    }
  }

  JsonCursor in_;
};

}  // namespace

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error) {
  return TreeBuilder(text).Document(error);
}

}  // namespace velmora
