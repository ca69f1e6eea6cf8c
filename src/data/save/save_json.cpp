#include "data/save/save_json.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

#include "data/save/compact_json.h"

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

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

// Reads members into records and remembers the first value of the wrong type by its path
// ("itemDatas[2].keyCount"), which stops the reading. Null reads as the empty value.
class Reader {
 public:
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  template <Record T>
  void ReadRecord(const Json& json, T& record) {
    Members(record, [this, &json](const char* name, auto& value) {
      if (failed()) return;
      const auto found = json.find(name);
      // A missing member keeps the value of a new record.
      if (found == json.end()) return;
      path_.emplace_back(name);
      Read(*found, value);
      path_.pop_back();
    });
  }

 private:
  void Read(const Json& json, std::string& out) {
    if (json.is_null()) {
      out.clear();
    } else if (json.is_string()) {
      out = json.get_ref<const std::string&>();
    } else {
      Fail("a string", json);
    }
  }

  void Read(const Json& json, bool& out) {
    if (json.is_null()) {
      out = false;
    } else if (json.is_boolean()) {
      out = json.get<bool>();
    } else {
      Fail("true or false", json);
    }
  }

  void Read(const Json& json, int& out) {
    if (json.is_null()) {
      out = 0;
    } else if (const std::optional<int> value = IntFromJson(json)) {
      out = *value;
    } else {
      Fail("an integer in the int range", json);
    }
  }

  template <Record T>
  void Read(const Json& json, T& out) {
    out = T{};
    if (json.is_null()) return;
    if (!json.is_object()) return Fail("an object", json);
    ReadRecord(json, out);
  }

  template <class T>
  void Read(const Json& json, std::vector<T>& out) {
    out.clear();
    if (json.is_null()) return;
    if (!json.is_array()) return Fail("an array", json);
    for (size_t i = 0; i < json.size() && !failed(); ++i) {
      path_.back() += "[" + std::to_string(i) + "]";
      Read(json[i], out.emplace_back());
      path_.back().erase(path_.back().rfind('['));
    }
  }

  template <class T>
  void Read(const Json& json, std::optional<T>& out) {
    Read(json, out.emplace());
  }

  void Fail(const char* expected, const Json& found) {
    if (failed()) return;
    for (const std::string& part : path_) error_ += (error_.empty() ? "" : ".") + part;
    error_ += std::string(" should be ") + expected + ", not " + found.type_name();
  }

  std::vector<std::string> path_;
  std::string error_;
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

std::optional<SaveData> SaveDataFromJsonValue(const nlohmann::ordered_json& value, std::string* error) {
  if (!value.is_object()) {
    if (error != nullptr) *error = std::string("the state should be a JSON object, not ") + value.type_name();
    return std::nullopt;
  }
  Reader reader;
  SaveData data;
  reader.ReadRecord(value, data);
  if (reader.failed()) {
    if (error != nullptr) *error = reader.error();
    return std::nullopt;
  }
  return data;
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
  const std::optional<Json> value = ParseJson(text, error);
  if (!value) return std::nullopt;
  return SaveDataFromJsonValue(*value, error);
}

}  // namespace velmora
