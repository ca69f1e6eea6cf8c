// Family G: doors unlocked inside their close-up popups. The object behind the popup is the
// door in the view: it is kept changed and fades with the popup's picture of it.
#include <array>

#include "controller/game_manager.h"
#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"
#include "controller/scene_access.h"
#include "platform/scene/node.h"

namespace velmora::keyevents {
namespace {

constexpr float kOpenSoundDelay = 1.0f;
constexpr float kFadeDelay = 1.3f;
constexpr std::string_view kUnlockedEN = "You unlocked the door.";
constexpr std::string_view kOpenedEN = "You opened the door.";

enum class Removal {
  // The key must be taken for the door to open.
  First,
  // The entrance key stays until the small box it also opens is open too.
  EntranceKey,
  // Nothing is used up.
  None,
};

// What fades 1.3 s after the door opens. Where the view's door fades, it is also kept changed
// for good (its room object key).
enum class Fade {
  // The popup's door and its neighbours (two levels above the linked picture) and the view's door.
  PopupAndBackground,
  // The linked picture and the view's door.
  LinkedAndBackground,
  // The linked picture alone, then the view is refreshed from the flags.
  LinkedThenRefresh,
};

struct Door {
  std::string_view id;
  // The selected item that opens it, or the solved puzzle that does; one of them is empty.
  std::string_view itemId;
  std::string_view solvedGimmick;
  std::string_view objectId;
  Removal removal;
  std::string_view firstSound;
  Text message;
  std::string_view spareFlag;
  Fade fade;
  // Refused touches play the locked sound and show the door's remark; otherwise nothing.
  bool lockedRefusal;
};

constexpr std::array kDoors = {
    Door{"ke019", "item023", {}, "object041", Removal::First, "se_key2", {"202号室の扉のカギを開けた", kUnlockedEN},
         "spare019", Fade::PopupAndBackground, true},
    Door{"ke022", "item031", {}, "object050", Removal::First, "se_key2", {"手術室の扉のカギを開けた", kUnlockedEN},
         "spare024", Fade::PopupAndBackground, true},
    Door{"ke025", "item034", {}, "object064", Removal::First, "se_key2", {"防火扉のカギを開けた", kUnlockedEN},
         "spare036", Fade::PopupAndBackground, true},
    Door{"ke031", "item039", {}, "object083", Removal::First, "se_key2", {"304号室の扉のカギを開けた", kUnlockedEN},
         "spare046", Fade::PopupAndBackground, true},
    Door{"ke032", "item041", {}, "object087", Removal::First, "se_barcode", {"院長室の扉のカギを開けた", kUnlockedEN},
         "spare050", Fade::PopupAndBackground, true},
    Door{"ke043", "item052", {}, "object117", Removal::First, "se_key2", {"203号室の扉のカギを開けた", kUnlockedEN},
         "spare061", Fade::PopupAndBackground, true},
    Door{"ke041", "item051", {}, "object125", Removal::EntranceKey, "se_key2", {"入り口の扉のカギを開けた", kUnlockedEN},
         "spare067", Fade::PopupAndBackground, true},
    Door{"ke028", {}, "gimmick010", "object069", Removal::None, "se_key2", {"301号室の扉を開けた", kOpenedEN},
         "spare040", Fade::LinkedThenRefresh, true},
    Door{"ke008", {}, {}, "object020", Removal::None, {}, {"トイレの扉を開けた", kOpenedEN}, "spare010",
         Fade::LinkedAndBackground, false},
};

bool Opens(const KeyEventContext& event, const Door& row, const std::optional<ObjectItem>& record) {
  if (!record || event.Done(row.id) || !KeyEventContext::IsObject(record, row.objectId)) return false;
  if (!row.itemId.empty() && !event.Selected(row.itemId)) return false;
  if (!row.solvedGimmick.empty() && !event.Flag(row.solvedGimmick)) return false;
  return row.removal != Removal::First || event.Consume(row.itemId);
}

void FadeLater(const KeyEventContext& event, const Door& row, platform::Node* background) {
  platform::Node* linked = event.Linked1();
  platform::Node* target = linked;
  if (row.fade == Fade::PopupAndBackground) {
    target = linked && linked->parent() ? linked->parent()->parent() : nullptr;
  }
  const platform::Ref<platform::Node> first = target;
  const platform::Ref<platform::Node> second = background;
  const bool refresh = row.fade == Fade::LinkedThenRefresh;
  GameManager& manager = event.manager();
  event.After(kFadeDelay, [first, second, refresh, &manager] {
    KeyEventContext::FadeOut(Live(first));
    KeyEventContext::FadeOut(Live(second));
    if (refresh) manager.RefreshItemAndObjectInRoom(manager.CurrentMainView());
  });
}

bool RunDoor(const KeyEventContext& event, const Door& row) {
  const std::optional<ObjectItem> record = event.ObjectRecord(PictureKind::CloseUpPopup);
  if (!Opens(event, row, record)) {
    if (row.lockedRefusal) {
      event.Sound("se_doorlocked");
      event.DescriptionFallback(record);
    }
    return false;
  }
  if (!row.firstSound.empty()) event.Sound(row.firstSound);
  event.SoundAfter(kOpenSoundDelay, "se_dooropen");
  event.ShowMessage(row.message);
  event.SetFlag(row.spareFlag, true);
  event.SetFlag(row.id, true);
  platform::Node* background = nullptr;
  if (row.fade != Fade::LinkedThenRefresh) {
    background = event.Background();
    event.MarkRoomObject(background);
  }
  if (row.removal == Removal::EntranceKey) ConsumeEntranceKeyOnceBothOpened(event);
  FadeLater(event, row, background);
  return true;
}

}  // namespace

bool CallKeyEvent008(GameManager& m, const EventItem& r, platform::Node* o) { return RunDoor({m, r, o}, RowOf(kDoors, "ke008")); }
bool CallKeyEvent019(GameManager& m, const EventItem& r, platform::Node* o) { return RunDoor({m, r, o}, RowOf(kDoors, "ke019")); }
bool CallKeyEvent022(GameManager& m, const EventItem& r, platform::Node* o) { return RunDoor({m, r, o}, RowOf(kDoors, "ke022")); }
bool CallKeyEvent025(GameManager& m, const EventItem& r, platform::Node* o) { return RunDoor({m, r, o}, RowOf(kDoors, "ke025")); }
bool CallKeyEvent028(GameManager& m, const EventItem& r, platform::Node* o) { return RunDoor({m, r, o}, RowOf(kDoors, "ke028")); }
bool CallKeyEvent031(GameManager& m, const EventItem& r, platform::Node* o) { return RunDoor({m, r, o}, RowOf(kDoors, "ke031")); }
bool CallKeyEvent032(GameManager& m, const EventItem& r, platform::Node* o) { return RunDoor({m, r, o}, RowOf(kDoors, "ke032")); }
bool CallKeyEvent041(GameManager& m, const EventItem& r, platform::Node* o) { return RunDoor({m, r, o}, RowOf(kDoors, "ke041")); }
bool CallKeyEvent043(GameManager& m, const EventItem& r, platform::Node* o) { return RunDoor({m, r, o}, RowOf(kDoors, "ke043")); }

}  // namespace velmora::keyevents
