#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/event_item.h"
#include "data/records/object_item.h"

namespace velmora::platform {
class Node;
}

namespace velmora {

class GameManager;

namespace keyevents {

// A text the player reads, in both languages.
struct Text {
  std::string_view japanese;
  std::string_view english;
};

// The row of a family's table for one of its events, found while compiling: an entry naming an
// id its table lacks does not build.
template <class Row, std::size_t N>
consteval const Row& RowOf(const std::array<Row, N>& table, std::string_view id) {
  for (const Row& row : table) {
    if (row.id == id) return row;
  }
  throw "the family has no row for this key event";
}

// The touched event node's path, quoted, for log lines.
std::string EventNodePath(const GameManager& manager, const platform::Node* object);

// How an object's picture names its record: a close-up popup's pictures carry a state letter
// after the object id, a view's sprites are named by the id alone.
enum class PictureKind { CloseUpPopup, View };

// One key event as it runs: the controller, the rule that was reached and the touched object
// node (which may be missing). Its operations are the steps every scripted event is made of.
// A step that needs a node the content did not give (a linked node, the object behind the
// popup) logs the event, its node and what was missing, and is skipped; the rest of the event
// goes on.
class KeyEventContext {
 public:
  KeyEventContext(GameManager& manager, const EventItem& rule, platform::Node* object)
      : manager_(manager), rule_(rule), object_(object) {}

  GameManager& manager() const { return manager_; }
  const EventItem& rule() const { return rule_; }
  platform::Node* object() const { return object_; }

  // The record of the object node's picture, or nothing (no node, no picture, no row).
  std::optional<ObjectItem> ObjectRecord(PictureKind kind) const;
  // The record exists and is `objectId`.
  static bool IsObject(const std::optional<ObjectItem>& record, std::string_view objectId);

  bool Flag(std::string_view key) const;
  void SetFlag(std::string_view key, bool value) const;
  // The event's own done flag.
  bool Done(std::string_view eventId) const { return Flag(eventId); }

  // An item is selected and it is `itemId`.
  bool Selected(std::string_view itemId) const;
  // Takes one of the item from the inventory; false when it is not held.
  bool Consume(std::string_view itemId) const;
  // Puts the item into the inventory and prepares its popup; false when it cannot.
  bool Give(std::string_view itemId) const;

  // A plain message of its own.
  void ShowMessage(Text text) const;
  // The object's remark as a message, when it has one.
  void DescriptionFallback(const std::optional<ObjectItem>& record) const;
  void Sound(std::string_view name) const;
  void SoundAfter(float seconds, std::string_view name) const;

  // Keeps the object hidden or swapped whenever its view is built again.
  void MarkRoomObject(platform::Node* objectNode) const;
  // The picture's alpha at once; the node stays active and touchable.
  void HideAtOnce(platform::Node* node) const;
  void ShowAtOnce(platform::Node* node) const;
  void Deactivate(platform::Node* node) const;
  // The plain fades of the node's event fader (2.5 s); also for delayed steps, which outlive
  // the event.
  static void FadeOut(platform::Node* node);
  static void FadeIn(platform::Node* node);

  // Runs `step` once after `seconds` of game time, whatever the player does meanwhile.
  void After(float seconds, std::function<void()> step) const;
  // Re-applies the flags to the main view shown.
  void RefreshView() const;
  // Rebuilds the close-up popup shown from the flags.
  void ReopenCloseUp(const std::string& spareId, bool openArea) const;

  // The nodes the content wired into the rule, and the view object behind the popup shown;
  // nothing (logged) when they are not there.
  platform::Node* Linked1() const;
  platform::Node* Linked2() const;
  platform::Node* Background() const;

 private:
  platform::Node* Required(platform::Node* node, std::string_view what) const;
  std::string Where() const { return EventNodePath(manager_, object_); }

  GameManager& manager_;
  const EventItem& rule_;
  platform::Node* object_;
};

// One key ("item051") opens both the entrance door ("ke041") and the small box ("ke042"): it
// leaves the inventory with whichever of the two is opened last.
void ConsumeEntranceKeyOnceBothOpened(const KeyEventContext& event);

}  // namespace keyevents
}  // namespace velmora
