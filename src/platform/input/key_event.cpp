/*
 * Converts between keys and their names, with a table for the word keys and enum offsets for
 * digits and letters.
 */
#include "platform/input/key_event.h"

#include <array>

#include "platform/core/ascii_case.h"

namespace velmora::platform {
namespace {

struct NamedKey {
  Key key;
  std::string_view name;
};

// The keys that are neither digits nor letters, whose names are words.
constexpr std::array<NamedKey, 9> kWordKeys = {{
    {Key::Left, "Left"}, {Key::Right, "Right"}, {Key::Up, "Up"}, {Key::Down, "Down"}, {Key::Enter, "Enter"},
    {Key::Space, "Space"}, {Key::Tab, "Tab"}, {Key::Escape, "Escape"}, {Key::Backspace, "Backspace"},
}};

int Offset(Key key, Key first) { return static_cast<int>(key) - static_cast<int>(first); }

}  // namespace

std::string KeyName(Key key) {
  for (const NamedKey& named : kWordKeys) {
    if (named.key == key) return std::string(named.name);
  }
  // Relies on digits and letters each standing in unbroken order in the enum: Key::C is 2 past
  // Key::A, which gives 'A' + 2 = 'C'.
  if (key >= Key::Digit0 && key <= Key::Digit9) return std::string(1, static_cast<char>('0' + Offset(key, Key::Digit0)));
  // Whatever is left is taken for a letter, so a new key of another sort needs an entry in
  // kWordKeys.
  return std::string(1, static_cast<char>('A' + Offset(key, Key::A)));
}

std::optional<Key> KeyFromName(std::string_view name) {
  for (const NamedKey& named : kWordKeys) {
    if (EqualsIgnoringAsciiCase(named.name, name)) return named.key;
  }
  // Past the word keys a name must be one character; this also turns away an empty name before
  // name[0] is read.
  if (name.size() != 1) return std::nullopt;
  const char c = name[0];
  if (c >= '0' && c <= '9') return DigitKey(c - '0');
  if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
  return std::nullopt;
}

}  // namespace velmora::platform
