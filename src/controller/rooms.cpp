// Views and moves: room templates under the base room node, the two kinds of move with their
// fades and timings, the move buttons, the messages of a first visit, and the saved position.
#include "controller/game_manager.h"
#include "controller/room_entry_messages.h"
#include "controller/room_manager.h"
#include "controller/scene_access.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/picture_prefetch.h"
#include "platform/render/text_label.h"
#include "platform/time/sequence_runner.h"

namespace velmora {
namespace {

// Time from the start of the fade-out to the arrival, when the views are swapped.
constexpr float kMainMoveSeconds = 0.5f;
constexpr float kSubMoveSeconds = 0.3f;

}  // namespace

// A room node contains its main view under its own name, so the name is looked up once more inside
// the room.
platform::Node* GameManager::CurrentMainView() const {
  RoomManager* rooms = RoomManager::Instance();
  platform::Node* room = rooms ? Live(rooms->CurrentParentRoom) : nullptr;
  return room ? room->Find(room->name()) : nullptr;
}

platform::Node* GameManager::CreateRoom(std::string_view roomId) {
  RoomManager* rooms = RoomManager::Instance();
  platform::Node* base = rooms ? Live(rooms->BaseRoom) : nullptr;
  if (!base || roomId.empty()) return nullptr;
  platform::Node* room = engine().Instantiate("Templates/" + std::string(roomId), base);
  if (!room) return nullptr;
  room->SetName(std::string(roomId));
  // Kept hidden because the old view is still on screen; ArriveMainRoom shows it once the fade-out
  // time has passed.
  room->SetActive(false);
  return room;
}

// First half of a main move: prepares the destination and starts the fade. ArriveMainRoom does the
// swap after the delay, and until then CurrentParentRoom is still the room being left.
void GameManager::MoveMainRoom(const std::string& eventId) {
  RoomManager* rooms = RoomManager::Instance();
  if (eventId.empty() || !rooms) return;
  engine().resources().ReleaseUnused();
  platform::Node* current = Live(rooms->CurrentParentRoom);
  // Going back from a close-up names the room the player is already in; its node is reused instead
  // of building a second one.
  platform::Node* destination = current && current->name() == eventId ? current : CreateRoom(eventId);
  if (!destination) {
    platform::LogError("move: no room template for the view \"" + eventId + "\"; the player stays");
    return;
  }
  rooms->LastParentRoom = rooms->CurrentParentRoom;
  RefreshItemAndObjectInRoom(destination->Find(eventId));
  // Decoded behind the fade, so the arrival shows the room whole.
  platform::PrefetchPictures(*destination);
  PlaySoundEffect("se_move_main");
  // Makes MoveByButton refuse further moves until the arrival clears it.
  fadeAnimation = true;
  CloseAllMoveButtons();
  RemoveAllActionItems();
  StartFadeAnimation(FadeAnimation::FADE_OUT);
  if (auto* label = Live(RoomNameText)) label->text.clear();
  // The id is copied because MoveByButton passes a reference into CurrentRoomItem, which the
  // arrival overwrites. The node is held as a Ref because it may be destroyed during the wait.
  platform::StartSequence(*this, DelayMethod(kMainMoveSeconds, [this, eventId, target = destination->ref()] {
                            ArriveMainRoom(eventId, target);
                          }));
}

void GameManager::ArriveMainRoom(const std::string& eventId, platform::Ref<platform::Node> destination) {
  RoomManager* rooms = RoomManager::Instance();
  platform::Node* arrived = Live(destination);
  if (!rooms || !arrived) {
    // The destination went away meanwhile (the player started over): give the screen back.
    fadeAnimation = false;
    StartFadeAnimation(FadeAnimation::FADE_IN);
    RefreshMoveButtons();
    return;
  }
  if (IsShown(rooms->CurrentSubRoomRect)) Show(rooms->CurrentSubRoomRect, false);
  // Equal ids mean a return from a close-up, where the main view never went away. On the first
  // move LastRoomItem is empty, and both lines may concern the same node; hiding before showing
  // leaves it visible.
  if (rooms->LastRoomItem.roomId != eventId) {
    Show(rooms->CurrentParentRoom, false);
    Show(arrived, true);
  }
  platform::Node* current = Live(rooms->CurrentParentRoom);
  // Must run before CurrentParentRoom is replaced. When the room was reused, LastParentRoom is the
  // destination itself, and this test keeps it from being destroyed.
  if (current && current->name() != eventId) {
    if (platform::Node* last = Live(rooms->LastParentRoom)) platform::Destroy(*last);
  }
  rooms->CurrentParentRoom = arrived;
  rooms->RefreshCurrentRoomItem(eventId);
  if (auto* label = Live(RoomNameText)) {
    label->text = Localized(rooms->CurrentRoomItem.roomNameJP, rooms->CurrentRoomItem.roomNameEN);
  }
  // Updated only on main arrivals and after the comparison above, which needs the previous value.
  rooms->LastRoomItem = rooms->CurrentRoomItem;
  StartFadeAnimation(FadeAnimation::FADE_IN);
  RefreshMoveButtons();
  fadeAnimation = false;
  SaveRoomManagerItem();
  DisplayMessageAboutMove();
  // Saving comes last, so the new position and the narration's flag are set beforehand.
  if (AutoSave) SaveProcess(false);
}

void GameManager::MoveSubRoom(const std::string& eventId) {
  RoomManager* rooms = RoomManager::Instance();
  if (eventId.empty() || !rooms) return;
  platform::Node* base = Live(rooms->BaseRoom);
  // A close-up's id is its room's name plus one character: "bg_game01_02a" belongs to
  // "bg_game01_02". The check for an empty id above keeps size() - 1 from wrapping around.
  platform::Node* parent = base ? base->Find(std::string_view(eventId).substr(0, eventId.size() - 1)) : nullptr;
  if (!parent) return;
  platform::Node* closeUp = parent->Find(eventId);
  if (!closeUp) {
    platform::LogError("move: the room \"" + parent->name() + "\" has no close-up view \"" + eventId + "\"");
    return;
  }
  engine().resources().ReleaseUnused();
  PlaySoundEffect("se_move_sub");
  fadeAnimation = true;
  CloseAllMoveButtons();
  RemoveAllActionItems();
  StartFadeAnimation(FadeAnimation::FADE_OUT);
  // The close-up is already part of the room's template, so only its state has to be put back
  // before it is shown.
  RefreshItemAndObjectInRoom(closeUp);
  platform::PrefetchPictures(*closeUp);
  if (auto* label = Live(RoomNameText)) label->text.clear();
  platform::StartSequence(*this, DelayMethod(kSubMoveSeconds, [this, eventId, target = closeUp->ref()] {
                            ArriveSubRoom(eventId, target);
                          }));
}

void GameManager::ArriveSubRoom(const std::string& eventId, platform::Ref<platform::Node> closeUp) {
  RoomManager* rooms = RoomManager::Instance();
  if (rooms && Live(closeUp)) {
    Show(closeUp, true);
    rooms->CurrentSubRoomRect = closeUp;
    rooms->RefreshCurrentRoomItem(eventId);
    if (auto* label = Live(RoomNameText)) {
      label->text = Localized(rooms->CurrentRoomItem.roomNameJP, rooms->CurrentRoomItem.roomNameEN);
    }
  }
  StartFadeAnimation(FadeAnimation::FADE_IN);
  RefreshMoveButtons();
  fadeAnimation = false;
  // The fade and the buttons are restored even if the close-up has vanished; only the saving and
  // the narration are skipped.
  if (!rooms || !Live(closeUp)) return;
  SaveRoomManagerItem();
  DisplayMessageAboutMove();
  if (AutoSave) SaveProcess(false);
}

// Offers just the directions the current view has a neighbour for. Does nothing while the message
// area is open, so a refresh cannot bring buttons up under a popup.
void GameManager::RefreshMoveButtons() {
  if (IsShown(MessageArea)) return;
  RoomManager* rooms = RoomManager::Instance();
  if (!rooms) return;
  const RoomItem& room = rooms->CurrentRoomItem;
  Show(LeftButton, !room.leftRoomId.empty());
  Show(BackButton, !room.backRoomId.empty());
  Show(RightButton, !room.rightRoomId.empty());
}

void GameManager::CloseAllMoveButtons() {
  Show(LeftButton, false);
  Show(BackButton, false);
  Show(RightButton, false);
}

// A move button goes to the view its field of the current view names, unless touches are blocked
// or a move is already under way.
void GameManager::MoveByButton(std::string RoomItem::*destination) {
  RoomManager* rooms = RoomManager::Instance();
  if (restrictTouchFlag || fadeAnimation || !rooms) return;
  // An empty destination is turned away by MoveMainRoom.
  MoveMainRoom(rooms->CurrentRoomItem.*destination);
}

void GameManager::ButtonClickForLeft() { MoveByButton(&RoomItem::leftRoomId); }
void GameManager::ButtonClickForBack() { MoveByButton(&RoomItem::backRoomId); }
void GameManager::ButtonClickForRight() { MoveByButton(&RoomItem::rightRoomId); }

void GameManager::DisplayMessageAboutMove() {
  RoomManager* rooms = RoomManager::Instance();
  if (!rooms) return;
  for (const RoomEntryMessage& row : RoomEntryMessages()) {
    if (GetFlag(row.flag) || rooms->CurrentRoomItem.roomId != row.roomId) continue;
    const auto& lines = IsJapanese() ? row.japanese : row.english;
    // The lines of a row form one record, and the last in the list is read first.
    CreateAndOpenMessages(PopupType::NARRATION, std::vector<std::string>(lines.begin(), lines.end()));
    SetFlag(row.flag, true);
  }
}

// Stores names, since nodes do not outlive the session. CurrentSubRoomRect is kept after a
// close-up is left, so its name alone does not mean that the close-up is showing;
// rmCurrentRoomItem tells which view is. If a node is gone, the name stored earlier stays.
void GameManager::SaveRoomManagerItem() {
  RoomManager* rooms = RoomManager::Instance();
  if (!rooms) return;
  RoomManagerItem& position = saveData.roomManagerItem;
  if (const platform::Node* room = Live(rooms->CurrentParentRoom)) position.rmCurrentParentRoomName = room->name();
  if (const platform::Node* closeUp = Live(rooms->CurrentSubRoomRect)) position.rmCurrentSubRoomRectName = closeUp->name();
  position.rmLastRoomItem = rooms->LastRoomItem;
  position.rmCurrentRoomItem = rooms->CurrentRoomItem;
}

}  // namespace velmora
