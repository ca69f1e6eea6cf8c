// A tap on the game view: the tap effect, the checks that keep the view from reacting, the
// message a tap advances, the objects under the finger on the layer of the screen shown, and the
// dispatch of their touch rules.
#include <algorithm>

#include "controller/game_manager.h"
#include "controller/room_keys.h"
#include "controller/room_manager.h"
#include "controller/scene_access.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/graphic.h"

namespace velmora {
namespace {

// The touch layer of the screen shown; each later rule wins over the earlier ones.
std::string_view TouchLayer(bool closeUpView, bool spareShown, bool itemShown, bool gimmickShown, bool fading) {
  // With a close-up view and the item popup both shown, the layer goes from "SubRoom" to
  // "ItemPopup", so objects behind the popup are not hit.
  std::string_view layer = closeUpView ? "SubRoom" : "MainRoom";
  if (spareShown) layer = "SparePopup";
  if (itemShown) layer = "ItemPopup";
  if (gimmickShown) layer = "GimmickPopup";
  if (fading) layer = "GameParts";
  return layer;
}

// Kinds the availability check can stop at once; key events and object actions are always
// dispatched.
bool StoppedByAvailability(EventType kind) {
  // Tests the enum's numeric values: 6 and everything outside 1 to 12 pass. Renumbering EventType
  // changes which rules can be stopped.
  const int value = static_cast<int>(kind);
  return (value >= 1 && value <= 5) || (value >= 7 && value <= 12);
}

// A GET_ITEM rule takes its "Object" only while that is shown.
bool ObjectToTakeShown(const platform::Node* object) { return object && object->activeSelf(); }

}  // namespace

// Order matters here: the tap effect plays first, then come the checks that swallow the tap, then
// messages, and last the touched objects. Each early return also skips the save at the end.
void GameManager::OnGestureDown(const platform::GestureInfo& info) {
  platform::Camera* camera = Live(mainCamera);
  if (!camera) camera = platform::Camera::Main(engine());
  if (!camera) return;
  const platform::Vec2 hitPoint = camera->ScreenToWorld(info.screen);
  if (auto* effect = Live(tapEffect)) {
    // The effect may be drawn by its own camera, so the screen point is converted again instead of
    // reusing hitPoint. Its depth is fixed at 10.
    platform::Camera* effects = Live(effectCamera) ? Live(effectCamera) : camera;
    const platform::Vec2 effectPoint = effects->ScreenToWorld(info.screen);
    effect->node().SetWorldPosition({effectPoint.x, effectPoint.y, 10.0f});
    effect->Emit(1);
  }
  if (!ViewTakesTouches()) return;

  auto& physics = engine().Service<platform::PhysicsWorld2D>();
  // Any collider on the "UI" layer takes the tap. The buffer is shared with the query below, which
  // overwrites it.
  if (physics.OverlapPoint(hitPoint, "UI", hit2DArray) > 0) return;

  // True when the message area is the only thing open: all three dialogs must exist and be hidden.
  // One missing dialog makes it false.
  const bool messageOnly = IsShown(MessageArea) && Live(popupDialog1) && Live(popupDialog2) && Live(popupDialog3) &&
                           !IsShown(popupDialog1) && !IsShown(popupDialog2) && !IsShown(popupDialog3);
  // Asked before the message calls below, so both the layer and the hits belong to the view as the
  // finger met it.
  const int found = physics.OverlapPoint(hitPoint, CurrentTouchLayer(), hit2DArray);

  const bool advanced = RemoveMessageOnlyItemInForegroundPopup(false);
  // Stays set until OnGestureUp clears it, so other code can tell during the press that this tap
  // went to a message.
  gestureDownAndRemoveMessagePopupFlag = advanced;
  if (advanced && messageOnly) return;
  if (RemoveMessageOnlyItemInForegroundPopup(true)) return;
  if (found == 0 || gettingItemFlag || messageOnly) return;

  // Rules may show popups and change colliders; take the nodes before dispatching any of them.
  std::array<platform::Ref<platform::Node>, platform::PhysicsWorld2D::kHitBufferSize> touched;
  // Held as refs because an earlier rule may destroy a later node; the Live test in the next loop
  // then skips it.
  for (int i = 0; i < found; ++i) touched[i] = hit2DArray[i]->node().ref();
  for (int i = 0; i < found; ++i) {
    platform::Node* node = Live(touched[i]);
    if (!node) continue;
    auto* rules = node->GetComponentInParent<TouchEvent>();
    if (!rules) continue;
    // CheckAndGoTouchEvent takes its rules from this member, not from its argument, so it must be
    // set before the call.
    currentTouchEvent = rules;
    // A false result keeps the remaining touched nodes from reacting, but the automatic save still
    // follows.
    if (!CheckAndGoTouchEvent(&rules->node())) break;
  }
  if (AutoSave) SaveProcess(false);
}

void GameManager::OnGestureUp(const platform::GestureInfo&) { gestureDownAndRemoveMessagePopupFlag = false; }

bool GameManager::ViewTakesTouches() const {
  if (restrictTouchFlag || IsShown(StoryDialog)) return false;
  return !IsShown(EndingDialog) && !IsShown(topView) && !IsShown(MenuDialog) && !IsShown(HintDialog);
}

// Without a RoomManager the view counts as a main room. The fade dialog matters only while it is
// active in the hierarchy and its image is enabled; a node left active with a disabled image does
// not take the layer.
std::string_view GameManager::CurrentTouchLayer() const {
  const RoomManager* rooms = RoomManager::Instance();
  platform::Node* fade = Live(fadeDialog1);
  const auto* fadeImage = fade ? fade->GetComponent<platform::UiImage>() : nullptr;
  const bool fading = IsShown(fade) && fade->activeInHierarchy() && fadeImage && fadeImage->enabled();
  // The dialog numbers do not follow the argument order: dialog 2 is the spare popup, dialog 1 the
  // item popup and dialog 3 the gimmick popup.
  return TouchLayer(rooms && rooms->CurrentRoomItem.subRoomFlag, IsShown(popupDialog2), IsShown(popupDialog1),
                    IsShown(popupDialog3), fading);
}

// A rule is closed once the flag of its own id is set. Otherwise every lock that is not empty must
// be met, by a set flag or by a running action. With the locks "ke021" and "ac003", a set "ke021"
// and a running "ac003" open the rule; if either is missing it stays closed.
bool GameManager::TouchRuleOpen(const EventItem& rule) {
  if (GetFlag(rule.eventId)) return false;
  for (const std::string& lock : rule.eventLockIdList) {
    if (lock.empty() || GetFlag(lock)) continue;
    const bool running = std::any_of(actionItems.begin(), actionItems.end(),
                                     [&lock](const ActionItem& action) { return action.actionCode == lock; });
    if (!running) return false;
  }
  return true;
}

// Answers without running the rule: nothing is taken, shown or flagged. The room check of
// CheckAvailableToTouch is not part of the answer.
bool GameManager::TouchRuleCanAct(const EventItem& rule, const platform::Node& rect) {
  if (rule.eventType == EventType::EVENT_NULL || !TouchRuleOpen(rule)) return false;
  return rule.eventType != EventType::GET_ITEM || ObjectToTakeShown(rect.Find("Object"));
}

// Runs the open rules in list order until one sets `stop`; a rule that could not act leaves it
// false and the next one gets its turn. The return value is separate: it tells OnGestureDown
// whether to go on with the other touched nodes.
bool GameManager::CheckAndGoTouchEvent(platform::Node* rect) {
  TouchEvent* rules = Live(currentTouchEvent);
  if (!rules || rules->eventItemList.empty() || !rect) return true;
  bool result = true;
  bool stop = false;
  const std::string roomId = RoomManager::Instance() ? RoomManager::Instance()->CurrentRoomItem.roomId : "";
  // A rule may replace the popup holding these rules; work on a copy of the list.
  const std::vector<EventItem> list = rules->eventItemList;
  for (int index = 0; index < static_cast<int>(list.size()) && !stop; ++index) {
    currentTouchEventIndex = index;
    const EventItem& rule = list[index];
    if (!TouchRuleOpen(rule)) continue;
    // The availability call comes first because it also shows the message that explains a refusal.
    // Returning here drops the later rules and, through the false result, the other nodes under
    // the finger.
    if (!CheckAvailableToTouch(roomId, rule) && StoppedByAvailability(rule.eventType)) return false;

    platform::Node* object = rect->Find("Object");
    switch (rule.eventType) {
      case EventType::GET_ITEM:
        // AddKeyItem is reached only when the object is shown, and past this test `object` is not
        // null, which the dereference below relies on.
        if (!ObjectToTakeShown(object) || !AddKeyItem(rule.eventId, false, false)) {
          stop = false;
          break;
        }
        // Taking item031 uses up item026. The flag set here is the one CheckAvailableToTouch looks
        // for, so that check passes from then on.
        if (rule.eventId == "item031") {
          RemoveKeyItem("item026");
          SetFlag("ke021", true);
        }
        OpenPopupArea();
        Show(object, false);
        RecordTakenObject(*rect, *object);
        stop = true;
        break;
      case EventType::OBJECT_CHANGE_STATE:
        stop = ChangeStateOfObjectInPopupDialog2(rule.eventRequirementId, rule.eventIdSuffix);
        break;
      case EventType::MOVE_MAIN_ROOM:
        MoveMainRoom(rule.eventId);
        stop = true;
        break;
      case EventType::MOVE_SUB_ROOM:
        MoveSubRoom(rule.eventId);
        stop = true;
        break;
      case EventType::LOOK_SPARE:
        // The link must be made for this node because RecordTakenObject later uses it to hide the
        // picture behind the popup.
        LinkBackgroundOfPopup(*rect);
        ChangeItemInPopupDialog2(rule.eventId);
        PrepareOpenItemInPopupDialog2(rule.eventId);
        stop = true;
        break;
      case EventType::KEY_EVENT: {
        platform::Node* target = object ? object : rect->Find("Item");
        // The target may be null when the node has neither child. The event's own result decides
        // whether other touched nodes react.
        result = CallKeyEvent(rule, target);
        stop = true;
        break;
      }
      case EventType::ITEM_CHANGE_STATE:
        stop = ChangeStateOfItemInPopupDialog1(rule);
        break;
      case EventType::ITEM_SYNTHESIZE:
        stop = CheckAndSynthesizeItemInPopupDialog1();
        if (stop) PlaySoundEffect("se_synthitem");
        break;
      case EventType::ITEM_CHANGE_SELF:
        if (rule.eventId == "item015") RemoveKeyItem("item009");
        if (rule.eventId == "item046") RemoveKeyItem("item037");
        stop = CheckAndChangeItemInPopupDialog1(rule.eventRequirementId, rule.eventId);
        break;
      case EventType::OBJECT_ACTION:
        stop = ObjectActionPlay(rule, object, rect->Find("TouchPoint"));
        // Other touched nodes are held back even if the action did not play; later rules of this
        // list still run in that case.
        result = false;
        break;
      case EventType::ITEM_DISASSEMBLE:
        stop = CheckAndDisassembleItemInPopupDialog1(rule.eventRequirementId);
        // The result of the state change is not used: only the disassembly decides whether the
        // list goes on.
        if (!rule.eventIdSuffix.empty()) ChangeStateOfItemInPopupDialog1(rule);
        break;
      case EventType::LOOK_GIMMICK:
        LinkBackgroundOfPopup(*rect);
        ChangeItemInPopupDialog3(rule.eventId);
        PrepareOpenItemInPopupDialog3(rule.eventId);
        stop = true;
        break;
      case EventType::DISPLAY_MESSAGE: {
        const std::vector<std::string>& lines = IsJapanese() ? rule.eventMessageList : rule.eventMessageListEN;
        if (!lines.empty()) {
          CreateAndOpenMessages(rule.eventMessageType, lines);
          stop = true;
        } else {
          // With no text for the current language the object's own message is asked for, and later
          // rules may still act.
          DisplayObjectMessage(rect);
          stop = false;
        }
        break;
      }
      case EventType::EVENT_NULL:
        break;
    }
  }
  return result;
}

// The pictures of the touched node that the popup it opens may change: its "Object" and "Item".
void GameManager::LinkBackgroundOfPopup(platform::Node& rect) {
  linkedBackgroundObjectForPopup = rect.Find("Object");
  linkedBackgroundItemForPopup = rect.Find("Item");
}

// Records a taken object so that the view refresh keeps it gone. In the view shown the key names
// the picture as it is; in a close-up popup it names it without its state letter, the form the
// refresh of that popup builds, and the object behind the popup is hidden too.
void GameManager::RecordTakenObject(platform::Node& rect, platform::Node& obj) {
  // Relies on the scene layout view / event area / touched node; without that grandparent nothing
  // is recorded.
  const platform::Node* eventArea = rect.parent();
  const platform::Node* viewNode = eventArea ? eventArea->parent() : nullptr;
  if (!viewNode) return;
  const std::string_view pictureName = PictureName(obj);
  if (pictureName.empty()) return;
  const std::string& view = viewNode->name();
  RoomManager* rooms = RoomManager::Instance();
  // Without a RoomManager the node's own view counts as the current one, so the first branch below
  // is taken.
  const std::string& currentView = rooms ? rooms->CurrentRoomItem.roomId : view;
  if (view == currentView) {
    SetFlag(RoomObjectKey(view, rect.name(), obj.name(), pictureName), true);
    return;
  }
  if (view.size() == 1) return;
  const std::string_view name = TrimStateLetter(pictureName).name;
  const std::string key = RoomObjectKey(view, rect.name(), obj.name(), name);
  if (GetFlag(key)) return;
  SetFlag(key, true);
  platform::Node* linked = Live(linkedBackgroundItemForPopup);
  if (!linked || !linked->parent()) return;
  const std::string backgroundKey = RoomObjectKey(currentView, linked->parent()->name(), obj.name(), name);
  if (GetFlag(backgroundKey)) return;
  SetFlag(backgroundKey, true);
  Show(linked, false);
}

bool GameManager::CheckAvailableToTouch(std::string_view roomId, const EventItem& rule) {
  // One case can be refused: taking item031 in room bg_game02_03. It is allowed once "ke021" is
  // set or while the item the rule requires is selected; otherwise the message is shown and the
  // tap ends.
  if (roomId != "bg_game02_03" || rule.eventType != EventType::GET_ITEM || rule.eventId != "item031") return true;
  if (GetFlag("ke021")) return true;
  if (currentSelectedItem && currentSelectedItem->keyId == rule.eventRequirementId) return true;
  static const std::string kJapanese = "奥に何かあるようだが、手が届かない";
  static const std::string kEnglish = "You can't reach it.";
  CreatePopupItem(true, PopupType::MESSAGE, Localized(kJapanese, kEnglish), false, false, nullptr, nullptr,
                  nullptr, {});
  OpenPopupArea();
  return false;
}

}  // namespace velmora
