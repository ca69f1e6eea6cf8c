// Family C: an item used on an object, which fades away; the object behind the popup and the
// view follow.
#include <array>

#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"

namespace velmora::keyevents {
namespace {

struct FadeAway {
  std::string_view id;
  std::string_view itemId;
  std::string_view objectId;
  std::string_view sound;
  Text message;
  // "ke017" needs View: read as a popup picture, "object038" would lose its last digit and be
  // looked up as "object03".
  PictureKind picture = PictureKind::CloseUpPopup;
  // Given before the used item is taken; none when empty.
  std::string_view givenItemId{};
  // What follows a successful removal, in this order after the done flag.
  std::string_view followUpFlag{};
  // These switches default to false, so a row names only the steps it wants. fadeObject and the
  // linked fades run over time through the node's fader, while hideBackground takes effect at
  // once.
  bool fadeObject = false;
  bool fadeInLinked = false;
  bool fadeOutLinked = false;
  bool hideBackground = false;
  bool markObject = false;
  bool refreshView = false;
};

constexpr std::array kFadeAways = {
    FadeAway{.id = "ke005", .itemId = "item011", .objectId = "object013", .sound = "se_horror",
             .message = {"腕に注射を打った！", "You injected into his arm."},
             .fadeObject = true, .fadeInLinked = true, .markObject = true},
    FadeAway{.id = "ke011", .itemId = "item017", .objectId = "object027", .sound = "se_bucket",
             .message = {"血だまりを洗い流した！", "You washed away the blood pool."},
             .fadeObject = true, .hideBackground = true, .markObject = true},
    FadeAway{.id = "ke017", .itemId = "item020", .objectId = "object038", .sound = "se_steam",
             .message = {"消火器で階段の炎を消した！", "You extinguished the flame with a fire extinguisher."},
             .picture = PictureKind::View, .givenItemId = "item021", .fadeObject = true, .markObject = true},
    FadeAway{.id = "ke018", .itemId = "item021", .objectId = "object039", .sound = "se_breakglass",
             .message = {"窓ガラスを割った！", "You broke the window glass."},
             .fadeObject = true, .hideBackground = true, .markObject = true},
    FadeAway{.id = "ke039", .itemId = "item050", .objectId = "object111", .sound = "se_horror",
             .message = {"床に血液を撒いた！", "You put blood on the floor."},
             .followUpFlag = "ke039S", .fadeOutLinked = true, .hideBackground = true, .refreshView = true},
    FadeAway{.id = "ke040", .itemId = "item040", .objectId = "object112", .sound = "se_polish",
             .message = {"床の血液を拭いた！", "You wiped the floor blood."},
             .fadeOutLinked = true, .hideBackground = true, .refreshView = true},
};

// Flags change before pictures, because the refresh at the end rebuilds the view's state from
// them. For "ke039" this sets "ke039", clears "ke039S", fades the linked picture out, hides the
// object behind the popup and refreshes the view.
void Change(const KeyEventContext& event, const FadeAway& row) {
  event.SetFlag(row.id, true);
  // The follow-up flag is cleared here, not set.
  if (!row.followUpFlag.empty()) event.SetFlag(row.followUpFlag, false);
  if (row.fadeObject) event.FadeOut(event.object());
  if (row.fadeInLinked) event.FadeIn(event.Linked1());
  if (row.fadeOutLinked) event.FadeOut(event.Linked1());
  if (row.hideBackground) event.HideAtOnce(event.Background());
  if (row.markObject) event.MarkRoomObject(event.object());
  // Must stay after the flag changes above, or the view would be refreshed from the old state. The
  // rows that use it, "ke039" and "ke040", do not mark a room object.
  if (row.refreshView) event.RefreshView();
}

bool RunFadeAway(const KeyEventContext& event, const FadeAway& row) {
  const std::optional<ObjectItem> record = event.ObjectRecord(row.picture);
  // A missing record or a finished event ends silently, without the remark that a wrong item
  // brings.
  if (!record || event.Done(row.id)) return false;
  if (event.Selected(row.itemId) && KeyEventContext::IsObject(record, row.objectId)) {
    // Only "ke017" gives something: item021, the item that "ke018" later asks for.
    if (!row.givenItemId.empty()) event.Give(row.givenItemId);
    const bool removed = event.Consume(row.itemId);
    event.Sound(row.sound);
    event.ShowMessage(row.message);
    // The done flag and the pictures change only when the item really left the inventory, so an
    // event is not marked done while its item is still held.
    if (removed) {
      Change(event, row);
      return true;
    }
  }
  // Reached with the wrong item, no item or another object. The remark is shown if the object has
  // one, and false tells the dispatcher that the event did not happen.
  event.DescriptionFallback(record);
  return false;
}

}  // namespace

// RowOf is resolved while compiling and refers to the constant table, so the row outlives the
// call. The context built in braces is a temporary that lasts only until RunFadeAway returns.
bool CallKeyEvent005(GameManager& m, const EventItem& r, platform::Node* o) { return RunFadeAway({m, r, o}, RowOf(kFadeAways, "ke005")); }
bool CallKeyEvent011(GameManager& m, const EventItem& r, platform::Node* o) { return RunFadeAway({m, r, o}, RowOf(kFadeAways, "ke011")); }
bool CallKeyEvent017(GameManager& m, const EventItem& r, platform::Node* o) { return RunFadeAway({m, r, o}, RowOf(kFadeAways, "ke017")); }
bool CallKeyEvent018(GameManager& m, const EventItem& r, platform::Node* o) { return RunFadeAway({m, r, o}, RowOf(kFadeAways, "ke018")); }
bool CallKeyEvent039(GameManager& m, const EventItem& r, platform::Node* o) { return RunFadeAway({m, r, o}, RowOf(kFadeAways, "ke039")); }
bool CallKeyEvent040(GameManager& m, const EventItem& r, platform::Node* o) { return RunFadeAway({m, r, o}, RowOf(kFadeAways, "ke040")); }

}  // namespace velmora::keyevents
