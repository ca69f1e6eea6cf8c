/*
 * Turns the touch rules of a template from JSON into EventItem records. The codec walks the keys
 * of a rule object and passes each value to the reader for that field, while the kind goes through
 * EventTypeFromJson. Problems go to the FieldContext and show as a false result, so one bad field
 * does not end the reading of a rule. A single name table serves both directions between kinds and
 * names. RegisterDataComponents makes the component that holds the rules known to the registry.
 */
#include "data/touch/touch_event.h"

#include <array>
#include <string_view>

#include "platform/scene/field_codec.h"

namespace velmora {
namespace {

// A name's position is the number of its kind: index 1 is "GET_ITEM", index 13 "DISPLAY_MESSAGE".
// Lookups cast between index and EventType, so the order here must match the enum's values. The "0
// to 13" in the error text of ReadEventType is written by hand and has to follow the table's size.
constexpr std::array<std::string_view, 14> kEventTypeNames = {
    "EVENT_NULL",    "GET_ITEM",         "OBJECT_CHANGE_STATE", "MOVE_MAIN_ROOM",  "MOVE_SUB_ROOM",
    "LOOK_SPARE",    "KEY_EVENT",        "ITEM_CHANGE_STATE",   "ITEM_SYNTHESIZE", "ITEM_CHANGE_SELF",
    "OBJECT_ACTION", "ITEM_DISASSEMBLE", "LOOK_GIMMICK",        "DISPLAY_MESSAGE",
};

// The kind as its stored number or its name.
bool ReadEventType(const nlohmann::json& j, EventType& out, platform::FieldContext& ctx) {
  if (const auto type = EventTypeFromJson(j)) {
    // Written only on success, so a bad kind leaves the value that `out` already had.
    out = *type;
    return true;
  }
  ctx.Error("eventType: expected 0 to 13 or a kind name such as \"GET_ITEM\", not " + j.dump());
  return false;
}

// Picks the codec from the member's own type, so changing a field's type in EventItem also changes
// which JSON it accepts.
template <class M>
bool ReadMember(const nlohmann::json& j, M& out, platform::FieldContext& ctx) {
  return platform::FieldCodec<M>::Read(j, out, ctx);
}

}  // namespace
}  // namespace velmora

namespace velmora::platform {

// A touch rule: an object whose keys are the rule's fields; keys left out keep their defaults.
template <>
struct FieldCodec<EventItem> {
  static constexpr const char* kKind = "touch rule";

  static bool Read(const nlohmann::json& j, EventItem& out, FieldContext& ctx) {
    if (!j.is_object()) {
      ctx.Error("expected a touch rule object, not " + std::string(j.type_name()));
      return false;
    }
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
      if (key == "eventType") {
        // The reader stands left of `&& ok` so that it runs even after an earlier field failed;
        // the other way round, later errors would go unreported. Fields that were read well stay
        // in `out` even when the result is false.
        ok = ReadEventType(value, out.eventType, ctx) && ok;
      } else if (key == "eventId") {
        ok = ReadMember(value, out.eventId, ctx) && ok;
      } else if (key == "eventIdSuffix") {
        ok = ReadMember(value, out.eventIdSuffix, ctx) && ok;
      } else if (key == "eventRequirementId") {
        ok = ReadMember(value, out.eventRequirementId, ctx) && ok;
      } else if (key == "eventLockId") {
        ok = ReadMember(value, out.eventLockId, ctx) && ok;
      } else if (key == "eventLockIdList") {
        ok = ReadMember(value, out.eventLockIdList, ctx) && ok;
      } else if (key == "eventChecked") {
        ok = ReadMember(value, out.eventChecked, ctx) && ok;
      } else if (key == "eventSeName") {
        ok = ReadMember(value, out.eventSeName, ctx) && ok;
      } else if (key == "eventMessageType") {
        ok = ReadMember(value, out.eventMessageType, ctx) && ok;
      } else if (key == "eventMessageList") {
        ok = ReadMember(value, out.eventMessageList, ctx) && ok;
      } else if (key == "eventMessageListEN") {
        ok = ReadMember(value, out.eventMessageListEN, ctx) && ok;
      } else if (key == "eventLinkedObject1") {
        ok = ReadMember(value, out.eventLinkedObject1, ctx) && ok;
      } else if (key == "eventLinkedObject2") {
        ok = ReadMember(value, out.eventLinkedObject2, ctx) && ok;
      } else if (key == "eventLinkedObject3") {
        ok = ReadMember(value, out.eventLinkedObject3, ctx) && ok;
      } else {
        // A misspelt key fails here instead of silently leaving a default in place. A new field of
        // EventItem needs its own branch above.
        ctx.Error("unknown touch rule key \"" + key + "\"");
        ok = false;
      }
    }
    return ok;
  }
};

}  // namespace velmora::platform

namespace velmora {

std::optional<EventType> EventTypeFromJson(const nlohmann::json& kind) {
  if (kind.is_number_integer()) {
    // The range is checked before the cast to the enum, so -1 and 14 give nothing. A number
    // written as 1.0 is a float in JSON and does not get here.
    const auto value = kind.get<long long>();
    if (value >= 0 && value < static_cast<long long>(kEventTypeNames.size())) return static_cast<EventType>(value);
  } else if (kind.is_string()) {
    for (size_t i = 0; i < kEventTypeNames.size(); ++i) {
      // The match is exact and case-sensitive: "GET_ITEM" gives 1, "get_item" gives nothing.
      if (kEventTypeNames[i] == kind.get_ref<const std::string&>()) return static_cast<EventType>(i);
    }
  }
  return std::nullopt;
}

// A value outside the table makes at() throw std::out_of_range. The view points at a string
// literal, so it stays valid for the whole run.
std::string_view EventTypeName(EventType type) { return kEventTypeNames.at(static_cast<size_t>(type)); }

void RegisterDataComponents(platform::ComponentRegistry& registry) {
  registry.Register<TouchEvent>("TouchEvent").Field("eventItemList", &TouchEvent::eventItemList);
}

}  // namespace velmora
