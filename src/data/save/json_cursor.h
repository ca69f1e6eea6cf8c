#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// One number of a JSON text, as nlohmann::json reads it: an integer that fits 64 bits keeps its
// sign's type, anything else (fractions, exponents, larger integers) is a double.
struct JsonNumber {
  enum class Kind { Unsigned, Signed, Float };
  Kind kind = Kind::Unsigned;
  std::uint64_t unsignedValue = 0;
  std::int64_t signedValue = 0;
  double floatValue = 0.0;
};

// Walks a JSON text token by token, for readers that build what they need as they go and pass
// over the rest in linear time. The text it accepts is exactly what nlohmann::json accepts, except
// that with Utf8::Repair an ill-formed UTF-8 sequence inside a string is read as U+FFFD (one per
// maximal ill-formed part, as ToValidUtf8 does) instead of failing the text.
class JsonCursor {
 public:
  enum class Utf8 { Strict, Repair };

  JsonCursor(std::string_view text, Utf8 utf8);

  // The first character of the next token after white space; '\0' at the end of the text.
  char Peek();
  // Takes `c` when it is the next token.
  bool Take(char c);
  // The next token must be `c`; otherwise fails with `problem`.
  bool Expect(char c, const char* problem);
  // Fails unless only white space is left.
  bool ExpectEnd();

  // The next token must be of that kind. `out` may be null to pass a string over.
  bool String(std::string* out);
  bool Number(JsonNumber& out);
  bool Literal(std::string_view word);
  // Passes over one value of any kind, nested at most to MAX_JSON_DEPTH below `depth`.
  bool Skip(int depth);
  // Fails when `depth` passes MAX_JSON_DEPTH.
  bool CheckDepth(int depth);

  // Records the first problem and where it was met; always false.
  bool Fail(const char* what);
  bool failed() const { return !problem_.empty(); }
  // "not JSON: <problem> at byte N".
  std::string error() const;

 private:
  void SkipSpace();
  bool Hex4(std::uint32_t& value);
  bool Escape(std::string* out);
  bool WellFormedSequence(std::string* out);
  bool RepairedRun(std::string* out);
  bool Digits();

  std::string_view text_;
  Utf8 utf8_;
  std::size_t pos_ = 0;
  std::string problem_;
  std::size_t problemAt_ = 0;
};

}  // namespace velmora
