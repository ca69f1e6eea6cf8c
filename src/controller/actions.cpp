// Object actions: a drawer or lid fades away to show what lies behind it, the water tap turns on
// and off, a step stool is pushed aside. A running action also opens the touch rules locked by
// its id, until the popups close or the player moves.
#include <algorithm>
#include <array>

#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "effects/object_fader.h"
#include "effects/object_switcher.h"

namespace velmora {
namespace {

enum class ActionKind { FadeOut, WaterTap, PushAside };

struct ActionRow {
  std::string_view id;
  ActionKind kind;
  std::string_view sound;
};

// The size is fixed by hand: change it with the rows, as a number too large would leave rows with
// an empty id at the end.
constexpr std::array<ActionRow, 26> kActions = {{
    {"ac001", ActionKind::FadeOut, "se_opendrawer"}, {"ac002", ActionKind::FadeOut, "se_openbox1"},
    {"ac003", ActionKind::FadeOut, "se_opendrawer"}, {"ac004", ActionKind::FadeOut, "se_openbox1"},
    {"ac005", ActionKind::FadeOut, "se_opentoilet"}, {"ac006", ActionKind::FadeOut, "se_openbox1"},
    {"ac007", ActionKind::WaterTap, "se_water_on"},  {"ac008", ActionKind::FadeOut, "se_manhole"},
    {"ac009", ActionKind::FadeOut, "se_openbox2"},   {"ac010", ActionKind::FadeOut, "se_openbox2"},
    {"ac011", ActionKind::PushAside, "se_putstep"},  {"ac012", ActionKind::FadeOut, "se_opendrawer"},
    {"ac013", ActionKind::FadeOut, "se_openbox2"},   {"ac014", ActionKind::FadeOut, "se_openbox1"},
    {"ac015", ActionKind::FadeOut, "se_opendrawer"}, {"ac016", ActionKind::FadeOut, "se_opendrawer"},
    {"ac017", ActionKind::FadeOut, "se_openbox2"},   {"ac018", ActionKind::FadeOut, "se_openbox1"},
    {"ac019", ActionKind::FadeOut, "se_openbox2"},   {"ac020", ActionKind::FadeOut, "se_opendrawer"},
    {"ac021", ActionKind::FadeOut, "se_openbox1"},   {"ac022", ActionKind::FadeOut, "se_openbox1"},
    {"ac023", ActionKind::FadeOut, "se_openbox1"},   {"ac024", ActionKind::FadeOut, "se_openbox1"},
    {"ac025", ActionKind::FadeOut, "se_openbox2"},   {"ac026", ActionKind::FadeOut, "se_openbox1"},
}};

const ActionRow* FindAction(std::string_view id) {
  for (const ActionRow& row : kActions) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

constexpr float kWaterOffSeconds = 0.3f;
constexpr float kWaterOnSeconds = 0.5f;

}  // namespace

// True means that a new action was recorded; false that the touch was refused or only ended a
// running action.
bool GameManager::ObjectActionPlay(const EventItem& thisEventItem, platform::Node* actionObjectTransform,
                                   platform::Node* actionColliderTransform) {
  if (!actionObjectTransform || !actionColliderTransform || !actionObjectTransform->activeSelf()) return false;
  if (!thisEventItem.eventRequirementId.empty() && currentSelectedItem && !currentSelectedItem->keyId.empty() &&
      currentSelectedItem->keyId != thisEventItem.eventRequirementId) {
    return false;
  }
  auto* fader = actionObjectTransform->GetComponent<ObjectFader>();
  auto* switcher = actionObjectTransform->GetComponent<ObjectSwitcher>();
  auto running = std::find_if(actionItems.begin(), actionItems.end(), [&](const ActionItem& action) {
    return action.actionObject.get() == actionObjectTransform && action.actionCollider.get() == actionColliderTransform;
  });
  if (running != actionItems.end()) {
    // A copy, because RemoveActionItemFromId erases from the list that the iterator points into.
    const ActionItem record = *running;
    if (record.actionNeedPosition) {
      actionObjectTransform->SetWorldPosition(record.actionDefaultObjectPosition);
      actionColliderTransform->SetWorldPosition(record.actionDefaultColliderPosition);
    }
    // While a fade is under way, the touch is dropped and the record stays.
    if ((fader && fader->busy()) || (switcher && switcher->busy())) return false;
    RemoveActionItemFromId(record.actionCode);
    // A second touch just ends the action, except for the tap, which goes on so that it can turn
    // off: its old record is removed and its loop stopped, then the switch below plays
    // se_water_off, fades out in 0.3 seconds and adds a record without a loop sound.
    if (record.actionCode != "ac007") return false;
  }

  ActionItem record;
  record.actionNumber = static_cast<int>(actionItems.size()) + 1;
  record.actionObject = actionObjectTransform;
  record.actionCollider = actionColliderTransform;
  // Saved before anything moves, for PushAside to start from and EndActionRecord to return to.
  record.actionDefaultObjectPosition = actionObjectTransform->worldPosition();
  record.actionDefaultColliderPosition = actionColliderTransform->worldPosition();
  record.actionCode = thisEventItem.eventId;
  const ActionRow* action = FindAction(thisEventItem.eventId);
  // An id without a row shows and plays nothing but is still recorded, so rules locked by it open.
  if (!action) {
    actionItems.push_back(std::move(record));
    return true;
  }
  switch (action->kind) {
    case ActionKind::FadeOut:
      PlaySoundEffect(action->sound);
      if (fader) fader->FadeOut();
      break;
    case ActionKind::WaterTap:
      if (switcher && switcher->GetSwitchStatus()) {
        PlaySoundEffect("se_water_off");
        switcher->FadeOut(kWaterOffSeconds);
      } else {
        // Set only for the loop: EndActionRecord stops a sound when this field is filled, and
        // one-shot sounds leave it empty.
        record.actionSoundCode = std::string(action->sound);
        PlaySoundEffectLoop(action->sound);
        if (switcher) switcher->FadeIn(kWaterOnSeconds);
      }
      break;
    case ActionKind::PushAside: {
      PlaySoundEffect(action->sound);
      record.actionNeedPosition = true;
      const platform::Vec3 left{-1.0f, 0.0f, 0.0f};
      // Both go one unit left from their saved places, for example from x 2 to x 1, so the touch
      // area stays with the object.
      actionObjectTransform->SetWorldPosition(record.actionDefaultObjectPosition + left);
      actionColliderTransform->SetWorldPosition(record.actionDefaultColliderPosition + left);
      break;
    }
  }
  actionItems.push_back(std::move(record));
  return true;
}

// Ends one record: a pushed object goes back and a looping sound stops. Faded and switched
// pictures keep their look until the view is built again.
void GameManager::EndActionRecord(const ActionItem& record) {
  if (record.actionNeedPosition) {
    // The nodes may be gone by now, so each is tested before it is moved.
    if (platform::Node* object = record.actionObject.get()) object->SetWorldPosition(record.actionDefaultObjectPosition);
    if (platform::Node* point = record.actionCollider.get()) point->SetWorldPosition(record.actionDefaultColliderPosition);
  }
  if (!record.actionSoundCode.empty()) StopSoundEffect(record.actionSoundCode);
}

void GameManager::RemoveActionItemFromId(std::string_view actionId) {
  // Newest first, and only one record ends per call; an id that is not running changes nothing.
  for (auto it = actionItems.rbegin(); it != actionItems.rend(); ++it) {
    if (it->actionCode != actionId) continue;
    const ActionItem record = *it;
    // A reverse iterator's base is the element after it. With three records and it on index 1,
    // it.base() is index 2 and std::next(it).base() is index 1, the one to erase.
    actionItems.erase(std::next(it).base());
    EndActionRecord(record);
    return;
  }
}

void GameManager::RemoveAllActionItems() {
  // Newest first, so repeated pushes unwind in order. If two records with different colliders
  // moved one object from x 2 to 1 and then to 0, the later puts it back at 1 and the earlier at
  // 2.
  while (!actionItems.empty()) {
    const ActionItem record = actionItems.back();
    actionItems.pop_back();
    EndActionRecord(record);
  }
}

}  // namespace velmora
