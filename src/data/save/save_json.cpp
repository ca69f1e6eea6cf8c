#include "data/save/save_json.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

#include "data/save/compact_json.h"
#include "data/save/json_cursor.h"

namespace velmora {
namespace {

// The persisted members of each record, in declaration order. Writing and reading both walk
// these lists, so the two can never disagree on a name or an order.

template <class Item, class Visit>
void Members(Item& item, Visit&& visit) requires std::is_same_v<std::remove_const_t<Item>, RoomItem> {
  visit("roomId", item.roomId);
  visit("leftRoomId", item.leftRoomId);
  visit("backRoomId", item.backRoomId);
  visit("rightRoomId", item.rightRoomId);
  visit("subRoomFlag", item.subRoomFlag);
  visit("roomNameJP", item.roomNameJP);
  visit("roomNameEN", item.roomNameEN);
}

template <class Item, class Visit>
void Members(Item& item, Visit&& visit) requires std::is_same_v<std::remove_const_t<Item>, KeyItem> {
  visit("keyId", item.keyId);
  visit("keyIconFileName", item.keyIconFileName);
  visit("keyNameJP", item.keyNameJP);
  visit("keyNameEN", item.keyNameEN);
  visit("keyDescriptionJP", item.keyDescriptionJP);
  visit("keyDescriptionEN", item.keyDescriptionEN);
  visit("keyCount", item.keyCount);
  visit("keySynthesisItemIdList", item.keySynthesisItemIdList);
  visit("keyMaterialItemIdList", item.keyMaterialItemIdList);
}

template <class Item, class Visit>
void Members(Item& item, Visit&& visit) requires std::is_same_v<std::remove_const_t<Item>, RoomManagerItem> {
  visit("rmCurrentParentRoomName", item.rmCurrentParentRoomName);
  visit("rmCurrentSubRoomRectName", item.rmCurrentSubRoomRectName);
  visit("rmLastRoomItem", item.rmLastRoomItem);
  visit("rmCurrentRoomItem", item.rmCurrentRoomItem);
}

template <class Item, class Visit>
void Members(Item& item, Visit&& visit) requires std::is_same_v<std::remove_const_t<Item>, HintItem> {
  visit("hintId", item.hintId);
  visit("hintTitleJP", item.hintTitleJP);
  visit("hintTitleEN", item.hintTitleEN);
  visit("hintDescriptionJP", item.hintDescriptionJP);
  visit("hintDescriptionEN", item.hintDescriptionEN);
  visit("hintAnswerDescriptionJP", item.hintAnswerDescriptionJP);
  visit("hintAnswerDescriptionEN", item.hintAnswerDescriptionEN);
  visit("unlockHint", item.unlockHint);
  visit("unlockAnswer", item.unlockAnswer);
}

// The maps are not members: they travel in the two text forms.
template <class Item, class Visit>
void Members(Item& item, Visit&& visit) requires std::is_same_v<std::remove_const_t<Item>, SaveData> {
  visit("itemDatas", item.itemDatas);
  visit("roomManagerItem", item.roomManagerItem);
  visit("serizlizedGameBoolDatas", item.serizlizedGameBoolDatas);
  visit("serizlizedGameIntDatas", item.serizlizedGameIntDatas);
  visit("hintDatas", item.hintDatas);
  visit("saved", item.saved);
}

template <class T>
concept Record = requires(const T& record) {
  Members(record, [](const char*, const auto&) {});
};

// The compact text is written straight from the records, with no JSON tree in between: a save
// happens at every step of play. Absent values are written as their empty forms.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void Write(const std::string& value) { AppendJsonString(value, out_); }
  void Write(bool value) { out_ += value ? "true" : "false"; }
  void Write(int value) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out_.append(digits, end);
  }

  template <Record T>
  void Write(const T& record) {
    out_ += '{';
    bool first = true;
    Members(record, [this, &first](const char* name, const auto& value) {
      if (!first) out_ += ',';
      first = false;
      out_ += '"';
      out_ += name;
      out_ += "\":";
      Write(value);
    });
    out_ += '}';
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    out_ += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out_ += ',';
      Write(list[i]);
    }
    out_ += ']';
  }

  // Written in place: value_or would copy the record or list on every save.
  template <class T>
  void Write(const std::optional<T>& value) {
    if (value) {
      Write(*value);
    } else {
      Write(T{});
    }
  }

 private:
  std::string& out_;
};

// Reads the text straight into records, member by member as they come: members the game does not
// know are passed over without being kept, so the cost stays linear in the text whatever it holds.
// The first value of the wrong type stops the reading and is named by its path
// ("itemDatas[2].keyCount"). Null reads as the empty value. A member given twice is read twice;
// the last one stays, and both must have the member's type. Texts that are not well-formed UTF-8
// read with U+FFFD in place of each ill-formed part, as the map text form's reader does.
class Reader {
 public:
  explicit Reader(std::string_view text) : in_(text, JsonCursor::Utf8::Repair) {}

  bool ReadState(SaveData& data) {
    if (in_.Peek() != '{') {
      in_.Fail("the state should be a JSON object");
      typeError_ = std::string("the state should be a JSON object, not ") + TypeOfNext();
      return false;
    }
    return Read(data, 0) && in_.ExpectEnd();
  }

  std::string error() const { return typeError_.empty() ? in_.error() : typeError_; }

 private:
  // The JSON type of the next value, by its first character, as nlohmann::json names it.
  const char* TypeOfNext() {
    switch (in_.Peek()) {
      case '{': return "object";
      case '[': return "array";
      case '"': return "string";
      case 't':
      case 'f': return "boolean";
      case 'n': return "null";
      default: return "number";
    }
  }

  // The value must still be JSON: one that is not fails the text as such.
  bool TypeError(const char* expected, int depth) {
    const char* found = TypeOfNext();
    if (!in_.Skip(depth)) return false;
    return Mismatch(expected, found);
  }
  // A number already read that is not what the member takes.
  bool NumberError(const char* expected) { return Mismatch(expected, "number"); }

  bool Mismatch(const char* expected, const char* found) {
    std::string path;
    for (const std::string& part : path_) path += (path.empty() ? "" : ".") + part;
    typeError_ = path + " should be " + expected + ", not " + found;
    return in_.Fail("a member of the wrong type");
  }

  bool Read(std::string& out, int depth) {
    out.clear();
    if (in_.Peek() == 'n') return in_.Literal("null");
    if (in_.Peek() != '"') return TypeError("a string", depth);
    return in_.String(&out);
  }

  bool Read(bool& out, int depth) {
    out = false;
    switch (in_.Peek()) {
      case 'n': return in_.Literal("null");
      case 't': out = true; return in_.Literal("true");
      case 'f': return in_.Literal("false");
      default: return TypeError("true or false", depth);
    }
  }

  bool Read(int& out, int depth) {
    out = 0;
    if (in_.Peek() == 'n') return in_.Literal("null");
    const char first = in_.Peek();
    if (first != '-' && (first < '0' || first > '9')) return TypeError("an integer in the int range", depth);
    JsonNumber number;
    if (!in_.Number(number)) return false;
    const std::optional<int> value = IntOf(number);
    if (!value) return NumberError("an integer in the int range");
    out = *value;
    return true;
  }

  template <Record T>
  bool Read(T& out, int depth) {
    out = T{};
    if (in_.Peek() == 'n') return in_.Literal("null");
    if (in_.Peek() != '{') return TypeError("an object", depth);
    if (!in_.CheckDepth(depth + 1)) return false;
    in_.Take('{');
    if (in_.Take('}')) return true;
    while (true) {
      if (in_.Peek() != '"') return in_.Fail("a member name should be here");
      std::string name;
      if (!in_.String(&name) || !in_.Expect(':', "':' should follow a member name")) return false;
      bool known = false;
      bool ok = true;
      Members(out, [&](const char* member, auto& value) {
        if (known || name != member) return;
        known = true;
        path_.emplace_back(member);
        ok = Read(value, depth + 1);
        path_.pop_back();
      });
      if (!ok || (!known && !in_.Skip(depth + 1))) return false;
      if (in_.Take('}')) return true;
      if (!in_.Take(',')) return in_.Fail("',' or '}' should be here");
    }
  }

  template <class T>
  bool Read(std::vector<T>& out, int depth) {
    out.clear();
    if (in_.Peek() == 'n') return in_.Literal("null");
    if (in_.Peek() != '[') return TypeError("an array", depth);
    if (!in_.CheckDepth(depth + 1)) return false;
    in_.Take('[');
    if (in_.Take(']')) return true;
    while (true) {
      path_.back() += "[" + std::to_string(out.size()) + "]";
      const bool ok = Read(out.emplace_back(), depth + 1);
      path_.back().erase(path_.back().rfind('['));
      if (!ok) return false;
      if (in_.Take(']')) return true;
      if (!in_.Take(',')) return in_.Fail("',' or ']' should be here");
    }
  }

  template <class T>
  bool Read(std::optional<T>& out, int depth) {
    return Read(out.emplace(), depth);
  }

  static std::optional<int> IntOf(const JsonNumber& number) {
    switch (number.kind) {
      case JsonNumber::Kind::Unsigned:
        if (number.unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number.unsignedValue);
      case JsonNumber::Kind::Signed:
        if (number.signedValue < std::numeric_limits<int>::min()) return std::nullopt;
        return static_cast<int>(number.signedValue);
      case JsonNumber::Kind::Float:
        return std::nullopt;
    }
    return std::nullopt;
  }

  JsonCursor in_;
  std::vector<std::string> path_;
  std::string typeError_;
};

}  // namespace

nlohmann::ordered_json SaveDataToJsonValue(const SaveData& data) {
  // The text is always well-formed JSON, so this gives the tree of exactly what a save holds.
  return ParseJson(SaveDataToJsonText(data), nullptr).value();
}

std::string SaveDataToJsonText(const SaveData& data) {
  // The two map text forms make up most of a save; one allocation covers them and the rest.
  std::string text;
  text.reserve(data.serizlizedGameBoolDatas.size() + data.serizlizedGameIntDatas.size() + 4096 +
               data.itemDatas.size() * 512 + data.hintDatas.size() * 512);
  // Texts that are not valid UTF-8 get replacement characters instead of failing the save.
  Writer(text).Write(data);
  return text;
}

std::optional<int> IntFromJson(const nlohmann::ordered_json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(number);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<SaveData> SaveDataFromJsonText(std::string_view text, std::string* error) {
  Reader reader(text);
  SaveData data;
  if (!reader.ReadState(data)) {
    if (error != nullptr) *error = reader.error();
    return std::nullopt;
  }
  return data;
}

}  // namespace velmora
