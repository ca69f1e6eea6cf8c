#include "data/save/json_cursor.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "data/encoding/utf8.h"
#include "data/save/compact_json.h"

namespace velmora {
namespace {

// ASCII that goes into a string as it is; other bytes are checked as UTF-8.
bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

// Bytes of a string that are neither ASCII nor its end, an escape or a control character.
bool IsHighByte(unsigned char c) { return c >= 0x80; }

void AppendUtf8(std::uint32_t code, std::string& out) {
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

}  // namespace

JsonCursor::JsonCursor(std::string_view text, Utf8 utf8) : text_(text), utf8_(utf8) {
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

bool JsonCursor::Fail(const char* what) {
  if (problem_.empty()) {
    problem_ = what;
    problemAt_ = pos_;
  }
  return false;
}

std::string JsonCursor::error() const {
  return "not JSON: " + problem_ + " at byte " + std::to_string(problemAt_);
}

void JsonCursor::SkipSpace() {
  while (pos_ < text_.size() &&
         (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
    ++pos_;
  }
}

char JsonCursor::Peek() {
  SkipSpace();
  return pos_ < text_.size() ? text_[pos_] : '\0';
}

bool JsonCursor::Take(char c) {
  SkipSpace();
  if (pos_ < text_.size() && text_[pos_] == c) {
    ++pos_;
    return true;
  }
  return false;
}

bool JsonCursor::Expect(char c, const char* problem) { return Take(c) || Fail(problem); }

bool JsonCursor::ExpectEnd() {
  SkipSpace();
  return pos_ == text_.size() || Fail("text after the value");
}

bool JsonCursor::CheckDepth(int depth) { return depth <= MAX_JSON_DEPTH || Fail("nesting too deep"); }

bool JsonCursor::Literal(std::string_view word) {
  SkipSpace();
  if (text_.substr(pos_, word.size()) != word) return Fail("an unknown word");
  pos_ += word.size();
  return true;
}

bool JsonCursor::Hex4(std::uint32_t& value) {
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

bool JsonCursor::Escape(std::string* out) {
  if (pos_ >= text_.size()) return Fail("the text ends inside a string");
  static constexpr std::string_view kEscaped = "\"\\/bfnrt";
  static constexpr std::string_view kMeaning = "\"\\/\b\f\n\r\t";
  const char c = text_[pos_++];
  if (const std::size_t at = kEscaped.find(c); at != std::string_view::npos) {
    if (out != nullptr) *out += kMeaning[at];
    return true;
  }
  if (c != 'u') return Fail("an unknown escape");
  std::uint32_t code = 0;
  if (!Hex4(code)) return false;
  if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a low surrogate without a high one");
  if (code >= 0xD800 && code <= 0xDBFF) {
    std::uint32_t low = 0;
    if (text_.substr(pos_, 2) != "\\u" || (pos_ += 2, !Hex4(low)) || low < 0xDC00 || low > 0xDFFF) {
      return Fail("a high surrogate without a low one");
    }
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  if (out != nullptr) AppendUtf8(code, *out);
  return true;
}

// One well-formed UTF-8 sequence of two to four bytes, copied as it is.
bool JsonCursor::WellFormedSequence(std::string* out) {
  const std::size_t length = WellFormedSequenceLength(text_, pos_);
  if (length == 0) return Fail("text that is not UTF-8");
  if (out != nullptr) out->append(text_.substr(pos_, length));
  pos_ += length;
  return true;
}

// The run of non-ASCII bytes from here, with its ill-formed parts replaced.
bool JsonCursor::RepairedRun(std::string* out) {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && IsHighByte(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  if (out != nullptr) *out += ToValidUtf8(text_.substr(start, pos_ - start));
  return true;
}

bool JsonCursor::String(std::string* out) {
  if (!Take('"')) return Fail("a string should be here");
  while (true) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsPlain(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    if (out != nullptr) out->append(text_.substr(start, pos_ - start));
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
    } else if (!(utf8_ == Utf8::Repair ? RepairedRun(out) : WellFormedSequence(out))) {
      return false;
    }
  }
}

bool JsonCursor::Digits() {
  const std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
  return pos_ > start;
}

bool JsonCursor::Number(JsonNumber& out) {
  SkipSpace();
  const std::size_t start = pos_;
  if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '0') {
    ++pos_;  // a leading zero stands alone
  } else if (!Digits()) {
    return Fail("a value should be here");
  }
  bool integral = true;
  if (pos_ < text_.size() && text_[pos_] == '.') {
    ++pos_;
    integral = false;
    if (!Digits()) return Fail("digits should follow '.'");
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    ++pos_;
    integral = false;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (!Digits()) return Fail("digits should follow the exponent");
  }
  const std::string_view token = text_.substr(start, pos_ - start);
  const char* first = token.data();
  const char* last = token.data() + token.size();
  if (integral && token.front() == '-' &&
      std::from_chars(first, last, out.signedValue).ec == std::errc()) {
    out.kind = JsonNumber::Kind::Signed;
    return true;
  }
  if (integral && token.front() != '-' &&
      std::from_chars(first, last, out.unsignedValue).ec == std::errc()) {
    out.kind = JsonNumber::Kind::Unsigned;
    return true;
  }
  // Fractions, exponents and integers too large for 64 bits are doubles, as the library reads
  // them; strtod is given a copy, since the text goes on after the token.
  const std::string copy(token);
  char* end = nullptr;
  out.floatValue = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(out.floatValue)) {
    pos_ = start;
    return Fail("a number out of range");
  }
  out.kind = JsonNumber::Kind::Float;
  return true;
}

bool JsonCursor::Skip(int depth) {
  switch (Peek()) {
    case '\0':
      return Fail("the text ends where a value should be");
    case '"':
      return String(nullptr);
    case 't':
      return Literal("true");
    case 'f':
      return Literal("false");
    case 'n':
      return Literal("null");
    case '{':
    case '[': {
      const char close = Peek() == '{' ? '}' : ']';
      const bool object = close == '}';
      ++pos_;
      if (!CheckDepth(depth + 1)) return false;
      if (Take(close)) return true;
      while (true) {
        if (object && Peek() != '"') return Fail("a member name should be here");
        if (object && !(String(nullptr) && Expect(':', "':' should follow a member name"))) return false;
        if (!Skip(depth + 1)) return false;
        if (Take(close)) return true;
        if (!Take(',')) return Fail(object ? "',' or '}' should be here" : "',' or ']' should be here");
      }
    }
    default: {
      JsonNumber ignored;
      return Number(ignored);
    }
  }
}

}  // namespace velmora
