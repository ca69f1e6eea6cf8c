#include "data/save/compact_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "data/encoding/utf8.h"

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

// ASCII that the reader takes into a string as it is; other bytes are checked as UTF-8.
bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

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

// A recursive-descent reader over the whole text.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<Json> Document(std::string* error) {
    if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    Json value;
    bool ok = Value(value, 0);
    if (ok) {
      SkipSpace();
      ok = pos_ == text_.size() || Fail("text after the value");
    }
    if (!ok) {
      if (error != nullptr) *error = "not JSON: " + problem_ + " at byte " + std::to_string(problemAt_);
      return std::nullopt;
    }
    return value;
  }

 private:
  bool Fail(const char* what) {
    if (problem_.empty()) {
      problem_ = what;
      problemAt_ = pos_;
    }
    return false;
  }

  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  bool Take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return Fail("an unknown word");
    pos_ += word.size();
    return true;
  }

  bool Value(Json& out, int depth) {
    SkipSpace();
    if (pos_ >= text_.size()) return Fail("the text ends where a value should be");
    switch (text_[pos_]) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        out = true;
        return Literal("true");
      case 'f':
        out = false;
        return Literal("false");
      case 'n':
        out = nullptr;
        return Literal("null");
      default:
        return Number(out);
    }
  }

  bool Object(Json& out, int depth) {
    if (depth > MAX_JSON_DEPTH) return Fail("nesting too deep");
    ++pos_;
    out = Json::object();
    SkipSpace();
    if (Take('}')) return true;
    while (true) {
      SkipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("a member name should be here");
      std::string key;
      if (!String(key)) return false;
      SkipSpace();
      if (!Take(':')) return Fail("':' should follow a member name");
      Json member;
      if (!Value(member, depth)) return false;
      out[key] = std::move(member);
      SkipSpace();
      if (Take('}')) return true;
      if (!Take(',')) return Fail("',' or '}' should be here");
    }
  }

  bool Array(Json& out, int depth) {
    if (depth > MAX_JSON_DEPTH) return Fail("nesting too deep");
    ++pos_;
    out = Json::array();
    SkipSpace();
    if (Take(']')) return true;
    while (true) {
      Json element;
      if (!Value(element, depth)) return false;
      out.push_back(std::move(element));
      SkipSpace();
      if (Take(']')) return true;
      if (!Take(',')) return Fail("',' or ']' should be here");
    }
  }

  bool Hex4(std::uint32_t& value) {
    if (text_.size() - pos_ < 4) return Fail("a \\u escape is cut off");
    value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return Fail("a \\u escape needs four hexadecimal digits");
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  static void AppendUtf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool Escape(std::string& out) {
    if (pos_ >= text_.size()) return Fail("the text ends inside a string");
    const char c = text_[pos_++];
    switch (c) {
      case '"':
        out += '"';
        return true;
      case '\\':
        out += '\\';
        return true;
      case '/':
        out += '/';
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return Fail("an unknown escape");
    }
    std::uint32_t code = 0;
    if (!Hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a low surrogate without a high one");
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) {
        return Fail("a high surrogate without a low one");
      }
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(code, out);
    return true;
  }

  // One well-formed UTF-8 sequence of two to four bytes, copied as it is.
  bool Utf8Sequence(std::string& out) {
    const size_t length = WellFormedSequenceLength(text_, pos_);
    if (length == 0) return Fail("text that is not UTF-8");
    out.append(text_.substr(pos_, length));
    pos_ += length;
    return true;
  }

  bool String(std::string& out) {
    ++pos_;
    while (true) {
      const size_t start = pos_;
      while (pos_ < text_.size() && IsPlain(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      out.append(text_.substr(start, pos_ - start));
      if (pos_ >= text_.size()) return Fail("the text ends inside a string");
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c == '\\') {
        ++pos_;
        if (!Escape(out)) return false;
      } else if (c < 0x20) {
        return Fail("a control character inside a string");
      } else if (!Utf8Sequence(out)) {
        return false;
      }
    }
  }

  bool Digits() {
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    return pos_ > start;
  }

  bool Number(Json& out) {
    const size_t start = pos_;
    Take('-');
    if (Take('0')) {
      // A leading zero stands alone.
    } else if (!Digits()) {
      return Fail("a value should be here");
    }
    bool integral = true;
    if (Take('.')) {
      integral = false;
      if (!Digits()) return Fail("digits should follow '.'");
    }
    if (Take('e') || Take('E')) {
      integral = false;
      if (!Take('+')) Take('-');
      if (!Digits()) return Fail("digits should follow the exponent");
    }
    const std::string_view token = text_.substr(start, pos_ - start);
    const char* first = token.data();
    const char* last = token.data() + token.size();
    if (integral) {
      if (token.front() == '-') {
        std::int64_t number = 0;
        if (std::from_chars(first, last, number).ec == std::errc()) {
          out = number;
          return true;
        }
      } else {
        std::uint64_t number = 0;
        if (std::from_chars(first, last, number).ec == std::errc()) {
          out = number;
          return true;
        }
      }
    }
    // Fractions, exponents and integers too large for 64 bits are doubles, as the library reads
    // them; strtod is given a copy, since the text goes on after the token.
    const std::string copy(token);
    char* end = nullptr;
    const double number = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(number)) {
      pos_ = start;
      return Fail("a number out of range");
    }
    out = number;
    return true;
  }

  std::string_view text_;
  size_t pos_ = 0;
  std::string problem_;
  size_t problemAt_ = 0;
};

}  // namespace

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error) {
  return Parser(text).Document(error);
}

}  // namespace velmora
