#include "data/save/save_json.h"

#include "data/save/compact_json.h"

#include <cstdint>
#include <limits>

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

Json StringList(const std::optional<std::vector<std::string>>& list) {
  Json array = Json::array();
  if (list) {
    for (const std::string& id : *list) array.push_back(id);
  }
  return array;
}

Json KeyItemJson(const KeyItem& item) {
  Json json = Json::object();
  json["keyId"] = item.keyId;
  json["keyIconFileName"] = item.keyIconFileName;
  json["keyNameJP"] = item.keyNameJP;
  json["keyNameEN"] = item.keyNameEN;
  json["keyDescriptionJP"] = item.keyDescriptionJP;
  json["keyDescriptionEN"] = item.keyDescriptionEN;
  json["keyCount"] = item.keyCount;
  json["keySynthesisItemIdList"] = StringList(item.keySynthesisItemIdList);
  json["keyMaterialItemIdList"] = StringList(item.keyMaterialItemIdList);
  return json;
}

Json RoomItemJson(const RoomItem& room) {
  Json json = Json::object();
  json["roomId"] = room.roomId;
  json["leftRoomId"] = room.leftRoomId;
  json["backRoomId"] = room.backRoomId;
  json["rightRoomId"] = room.rightRoomId;
  json["subRoomFlag"] = room.subRoomFlag;
  json["roomNameJP"] = room.roomNameJP;
  json["roomNameEN"] = room.roomNameEN;
  return json;
}

Json RoomManagerItemJson(const RoomManagerItem& position) {
  Json json = Json::object();
  json["rmCurrentParentRoomName"] = position.rmCurrentParentRoomName;
  json["rmCurrentSubRoomRectName"] = position.rmCurrentSubRoomRectName;
  json["rmLastRoomItem"] = RoomItemJson(position.rmLastRoomItem.value_or(RoomItem{}));
  json["rmCurrentRoomItem"] = RoomItemJson(position.rmCurrentRoomItem.value_or(RoomItem{}));
  return json;
}

Json HintItemJson(const HintItem& hint) {
  Json json = Json::object();
  json["hintId"] = hint.hintId;
  json["hintTitleJP"] = hint.hintTitleJP;
  json["hintTitleEN"] = hint.hintTitleEN;
  json["hintDescriptionJP"] = hint.hintDescriptionJP;
  json["hintDescriptionEN"] = hint.hintDescriptionEN;
  json["hintAnswerDescriptionJP"] = hint.hintAnswerDescriptionJP;
  json["hintAnswerDescriptionEN"] = hint.hintAnswerDescriptionEN;
  json["unlockHint"] = hint.unlockHint;
  json["unlockAnswer"] = hint.unlockAnswer;
  return json;
}

// Reads members into records and remembers the first member of the wrong type, by its path
// ("itemDatas[2].keyCount"), which stops the reading.
class Reader {
 public:
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  void String(const Json& object, const char* name, std::string& out) {
    const Json* value = Member(object, name);
    if (value == nullptr) return;
    if (value->is_null()) {
      out.clear();
    } else if (value->is_string()) {
      out = value->get<std::string>();
    } else {
      Fail(name, "a string", *value);
    }
  }

  void Bool(const Json& object, const char* name, bool& out) {
    const Json* value = Member(object, name);
    if (value == nullptr) return;
    if (value->is_null()) {
      out = false;
    } else if (value->is_boolean()) {
      out = value->get<bool>();
    } else {
      Fail(name, "true or false", *value);
    }
  }

  void Int(const Json& object, const char* name, int& out) {
    const Json* value = Member(object, name);
    if (value == nullptr) return;
    if (value->is_null()) {
      out = 0;
      return;
    }
    if (value->is_number_unsigned()) {
      const auto number = value->get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        out = static_cast<int>(number);
        return;
      }
    } else if (value->is_number_integer()) {
      const auto number = value->get<std::int64_t>();
      if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(number);
        return;
      }
    }
    Fail(name, "an integer in the int range", *value);
  }

  void StringList(const Json& object, const char* name, std::optional<std::vector<std::string>>& out) {
    const Json* value = Member(object, name);
    if (value == nullptr) return;
    std::vector<std::string> list;
    if (!value->is_null()) {
      if (!value->is_array()) return Fail(name, "an array of strings", *value);
      for (size_t i = 0; i < value->size(); ++i) {
        const Json& element = (*value)[i];
        if (element.is_null()) {
          list.emplace_back();
        } else if (element.is_string()) {
          list.push_back(element.get<std::string>());
        } else {
          return Fail(std::string(name) + "[" + std::to_string(i) + "]", "a string", element);
        }
      }
    }
    out = std::move(list);
  }

  template <class Record>
  void RecordList(const Json& object, const char* name, std::vector<Record>& out,
                  void (Reader::*readRecord)(const Json&, Record&)) {
    const Json* value = Member(object, name);
    if (value == nullptr) return;
    std::vector<Record> list;
    if (!value->is_null()) {
      if (!value->is_array()) return Fail(name, "an array", *value);
      for (size_t i = 0; i < value->size() && !failed(); ++i) {
        Record record;
        Nested(std::string(name) + "[" + std::to_string(i) + "]", (*value)[i], record, readRecord);
        list.push_back(std::move(record));
      }
    }
    out = std::move(list);
  }

  template <class Record>
  void Nested(const std::string& path, const Json& value, Record& out,
              void (Reader::*readRecord)(const Json&, Record&)) {
    if (value.is_null()) {
      out = Record{};
      return;
    }
    if (!value.is_object()) return Fail(path, "an object", value);
    path_.push_back(path);
    (this->*readRecord)(value, out);
    path_.pop_back();
  }

  template <class Record>
  void OptionalRecord(const Json& object, const char* name, std::optional<Record>& out,
                      void (Reader::*readRecord)(const Json&, Record&)) {
    const Json* value = Member(object, name);
    if (value == nullptr) return;
    Record record;
    Nested(name, *value, record, readRecord);
    out = std::move(record);
  }

  template <class Record>
  void RequiredRecord(const Json& object, const char* name, Record& out,
                      void (Reader::*readRecord)(const Json&, Record&)) {
    const Json* value = Member(object, name);
    if (value != nullptr) Nested(name, *value, out, readRecord);
  }

  void KeyItemFields(const Json& json, KeyItem& item) {
    String(json, "keyId", item.keyId);
    String(json, "keyIconFileName", item.keyIconFileName);
    String(json, "keyNameJP", item.keyNameJP);
    String(json, "keyNameEN", item.keyNameEN);
    String(json, "keyDescriptionJP", item.keyDescriptionJP);
    String(json, "keyDescriptionEN", item.keyDescriptionEN);
    Int(json, "keyCount", item.keyCount);
    StringList(json, "keySynthesisItemIdList", item.keySynthesisItemIdList);
    StringList(json, "keyMaterialItemIdList", item.keyMaterialItemIdList);
  }

  void RoomItemFields(const Json& json, RoomItem& room) {
    String(json, "roomId", room.roomId);
    String(json, "leftRoomId", room.leftRoomId);
    String(json, "backRoomId", room.backRoomId);
    String(json, "rightRoomId", room.rightRoomId);
    Bool(json, "subRoomFlag", room.subRoomFlag);
    String(json, "roomNameJP", room.roomNameJP);
    String(json, "roomNameEN", room.roomNameEN);
  }

  void RoomManagerItemFields(const Json& json, RoomManagerItem& position) {
    String(json, "rmCurrentParentRoomName", position.rmCurrentParentRoomName);
    String(json, "rmCurrentSubRoomRectName", position.rmCurrentSubRoomRectName);
    OptionalRecord(json, "rmLastRoomItem", position.rmLastRoomItem, &Reader::RoomItemFields);
    OptionalRecord(json, "rmCurrentRoomItem", position.rmCurrentRoomItem, &Reader::RoomItemFields);
  }

  void HintItemFields(const Json& json, HintItem& hint) {
    String(json, "hintId", hint.hintId);
    String(json, "hintTitleJP", hint.hintTitleJP);
    String(json, "hintTitleEN", hint.hintTitleEN);
    String(json, "hintDescriptionJP", hint.hintDescriptionJP);
    String(json, "hintDescriptionEN", hint.hintDescriptionEN);
    String(json, "hintAnswerDescriptionJP", hint.hintAnswerDescriptionJP);
    String(json, "hintAnswerDescriptionEN", hint.hintAnswerDescriptionEN);
    Bool(json, "unlockHint", hint.unlockHint);
    Bool(json, "unlockAnswer", hint.unlockAnswer);
  }

  void SaveDataFields(const Json& json, SaveData& data) {
    RecordList(json, "itemDatas", data.itemDatas, &Reader::KeyItemFields);
    RequiredRecord(json, "roomManagerItem", data.roomManagerItem, &Reader::RoomManagerItemFields);
    String(json, "serizlizedGameBoolDatas", data.serizlizedGameBoolDatas);
    String(json, "serizlizedGameIntDatas", data.serizlizedGameIntDatas);
    RecordList(json, "hintDatas", data.hintDatas, &Reader::HintItemFields);
    Bool(json, "saved", data.saved);
  }

 private:
  const Json* Member(const Json& object, const char* name) const {
    if (failed()) return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
  }

  void Fail(const std::string& name, const char* expected, const Json& found) {
    if (failed()) return;
    std::string path;
    for (const std::string& part : path_) path += part + ".";
    error_ = path + name + " should be " + expected + ", not " + found.type_name();
  }

  std::vector<std::string> path_;
  std::string error_;
};

}  // namespace

nlohmann::ordered_json SaveDataToJsonValue(const SaveData& data) {
  Json items = Json::array();
  for (const KeyItem& item : data.itemDatas) items.push_back(KeyItemJson(item));
  Json hints = Json::array();
  for (const HintItem& hint : data.hintDatas) hints.push_back(HintItemJson(hint));

  Json json = Json::object();
  json["itemDatas"] = std::move(items);
  json["roomManagerItem"] = RoomManagerItemJson(data.roomManagerItem);
  json["serizlizedGameBoolDatas"] = data.serizlizedGameBoolDatas;
  json["serizlizedGameIntDatas"] = data.serizlizedGameIntDatas;
  json["hintDatas"] = std::move(hints);
  json["saved"] = data.saved;
  return json;
}

std::string SaveDataToJsonText(const SaveData& data) {
  // Texts that are not valid UTF-8 get replacement characters instead of failing the save.
  return WriteCompactJson(SaveDataToJsonValue(data));
}

std::optional<SaveData> SaveDataFromJsonValue(const nlohmann::ordered_json& value, std::string* error) {
  if (!value.is_object()) {
    if (error != nullptr) *error = std::string("the state should be a JSON object, not ") + value.type_name();
    return std::nullopt;
  }
  Reader reader;
  SaveData data;
  reader.SaveDataFields(value, data);
  if (reader.failed()) {
    if (error != nullptr) *error = reader.error();
    return std::nullopt;
  }
  return data;
}

std::optional<SaveData> SaveDataFromJsonText(std::string_view text, std::string* error) {
  const std::optional<Json> value = ParseJson(text, error);
  if (!value) return std::nullopt;
  return SaveDataFromJsonValue(*value, error);
}

}  // namespace velmora
