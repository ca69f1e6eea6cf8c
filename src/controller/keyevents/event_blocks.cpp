/*
 * Carries out the steps that scripted key events are built from, turning each into calls on the
 * game manager and on scene nodes. An event typically looks up the touched object's record, checks
 * flags and the selected item, moves items, then plays sounds, shows messages and fades pictures.
 * Progress lives in the manager's flags; the context holds only two references and a node pointer.
 * Delayed steps therefore capture what they need themselves instead of the context. Linked nodes
 * that are absent are logged and come back as null, which the fade and hide steps ignore.
 */
#include "controller/keyevents/event_blocks.h"

#include <utility>

#include "controller/game_manager.h"
#include "controller/room_keys.h"
#include "controller/scene_access.h"
#include "data/tables/object_items.h"
#include "effects/event_fader.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/time/sequence_runner.h"

namespace velmora::keyevents {
namespace {

// The node's event fader; content that forgot one still fades.
EventFader& FaderOf(platform::Node& node) {
  if (auto* fader = node.GetComponent<EventFader>()) return *fader;
  return *node.AddComponent<EventFader>();
}

}  // namespace

std::optional<ObjectItem> KeyEventContext::ObjectRecord(PictureKind kind) const {
  if (!object_) return std::nullopt;
  std::string_view id = PictureName(*object_);
  if (id.empty()) return std::nullopt;
  // A popup picture such as "object068A" is looked up as "object068", while a view's name is used
  // whole. The empty test above has to come first, since removing a suffix from an empty view is
  // undefined.
  if (kind == PictureKind::CloseUpPopup) id.remove_suffix(1);
  return ObjectItems::GetObjectItemFromId(id);
}

bool KeyEventContext::IsObject(const std::optional<ObjectItem>& record, std::string_view objectId) {
  return record && record->objectId == objectId;
}

bool KeyEventContext::Flag(std::string_view key) const { return manager_.GetFlag(key); }

void KeyEventContext::SetFlag(std::string_view key, bool value) const { manager_.SetFlag(key, value); }

bool KeyEventContext::Selected(std::string_view itemId) const {
  const auto& selected = manager_.currentSelectedItem;
  // An empty keyId never matches, even when itemId is empty too.
  return selected && !selected->keyId.empty() && selected->keyId == itemId;
}

bool KeyEventContext::Consume(std::string_view itemId) const { return manager_.RemoveKeyItem(std::string(itemId)); }

bool KeyEventContext::Give(std::string_view itemId) const {
  return manager_.AddKeyItem(std::string(itemId), false, false);
}

void KeyEventContext::ShowMessage(Text text) const {
  const std::string_view line = manager_.IsJapanese() ? text.japanese : text.english;
  manager_.CreatePopupItem(true, PopupType::MESSAGE, std::string(line), false, false, nullptr, nullptr, nullptr, {});
  manager_.OpenPopupArea();
}

void KeyEventContext::DescriptionFallback(const std::optional<ObjectItem>& record) const {
  if (!record) return;
  const std::string& remark = manager_.Localized(record->objectDescriptionJP, record->objectDescriptionEN);
  if (remark.empty()) return;
  // Localized has already picked the language, so the same text fills both slots and ShowMessage's
  // own choice makes no difference.
  ShowMessage({remark, remark});
}

void KeyEventContext::Sound(std::string_view name) const { manager_.PlaySoundEffect(name); }

void KeyEventContext::SoundAfter(float seconds, std::string_view name) const {
  GameManager& manager = manager_;
  // The name is copied into a string because the caller's view may be gone when the delay ends.
  // The manager is captured through a local reference, since capturing this would tie the step to
  // a context that ends with the event.
  After(seconds, [&manager, name = std::string(name)] { manager.PlaySoundEffect(name); });
}

// Climbs from the object to its event node, the event area and the view. The view, event node and
// object names, with the picture's name without its state letter, form the flag's key, so renaming
// any of them in the content changes the key.
void KeyEventContext::MarkRoomObject(platform::Node* objectNode) const {
  platform::Node* eventNode = objectNode ? objectNode->parent() : nullptr;
  platform::Node* eventArea = eventNode ? eventNode->parent() : nullptr;
  platform::Node* view = eventArea ? eventArea->parent() : nullptr;
  const std::string_view picture = objectNode ? PictureName(*objectNode) : std::string_view();
  if (!view || picture.empty()) {
    platform::LogWarning("key event \"" + rule_.eventId + "\" on " + Where() +
                         ": no view object to keep changed; that step is skipped");
    return;
  }
  const std::string key = RoomObjectKey(view->name(), eventNode->name(), objectNode->name(),
                                        TrimStateLetter(picture).name);
  if (!Flag(key)) SetFlag(key, true);
}

void KeyEventContext::HideAtOnce(platform::Node* node) const {
  if (node) manager_.ChangeColorForImageAndSprite(false, *node);
}

void KeyEventContext::ShowAtOnce(platform::Node* node) const {
  if (node) manager_.ChangeColorForImageAndSprite(true, *node);
}

void KeyEventContext::Deactivate(platform::Node* node) const {
  if (node) node->SetActive(false);
}

void KeyEventContext::FadeOut(platform::Node* node) {
  if (node) FaderOf(*node).FadeOut();
}

void KeyEventContext::FadeIn(platform::Node* node) {
  if (node) FaderOf(*node).FadeIn();
}

// Steps run after the handler has returned, so they must not refer to its context or other locals.
// Nodes are passed in as Ref and resolved when the step runs.
void KeyEventContext::After(float seconds, std::function<void()> step) const {
  platform::StartSequence(manager_, manager_.DelayMethod(seconds, std::move(step)));
}

void KeyEventContext::RefreshView() const { manager_.RefreshItemAndObjectInRoom(manager_.CurrentMainView()); }

void KeyEventContext::ReopenCloseUp(const std::string& spareId, bool openArea) const {
  // The contents are refreshed before the item is chosen and prepared, so flags must be set before
  // this call for the popup to show them. The area is opened last, and only on request.
  manager_.RefreshForPopupContents(true);
  manager_.ChangeItemInPopupDialog2(spareId);
  manager_.PrepareOpenItemInPopupDialog2(spareId);
  if (openArea) manager_.OpenPopupArea();
}

platform::Node* KeyEventContext::Linked1() const {
  return Required(Live(rule_.eventLinkedObject1), "eventLinkedObject1");
}

platform::Node* KeyEventContext::Linked2() const {
  return Required(Live(rule_.eventLinkedObject2), "eventLinkedObject2");
}

platform::Node* KeyEventContext::Background() const {
  return Required(Live(manager_.linkedBackgroundObjectForPopup), "the view object behind the popup");
}

platform::Node* KeyEventContext::Required(platform::Node* node, std::string_view what) const {
  if (!node) {
    platform::LogWarning("key event \"" + rule_.eventId + "\" on " + Where() + ": " + std::string(what) +
                         " is not there; that step is skipped");
  }
  // The node is passed through unchanged, so a caller can hand the result straight to a fade or
  // hide step, null included.
  return node;
}

void ConsumeEntranceKeyOnceBothOpened(const KeyEventContext& event) {
  // The caller must set its own flag first. If "ke042" is already set, opening the door sets
  // "ke041" and then takes item051 here; with only one of the two set, the key stays.
  if (event.Flag("ke041") && event.Flag("ke042")) event.Consume("item051");
}

std::string EventNodePath(const GameManager& manager, const platform::Node* object) {
  const platform::Node* eventNode = object ? object->parent() : nullptr;
  if (!eventNode) {
    // Without a touched object or a parent for it, the path comes from the touch event in
    // progress; failing that, the log says "an object".
    if (const TouchEvent* rules = Live(manager.currentTouchEvent)) eventNode = &rules->node();
  }
  return eventNode ? "\"" + eventNode->path() + "\"" : std::string("an object");
}

}  // namespace velmora::keyevents
