// Family D: an item used on an object hides an overlay picture (a shutter key turned, a knob
// fitted, a book put back, a lever pulled); the view follows where the overlay shows in it.
#include <array>

#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"

namespace velmora::keyevents {
namespace {

// How long the second sound waits after the first, passed to SoundAfter; a row with only one sound
// never uses it.
constexpr float kSecondSoundDelay = 0.5f;

enum class Removal {
  // The item must be taken before anything happens.
  First,
  // Taken first, but the event plays, speaks and sets its flags whether or not that worked;
  // only the overlay waits for a successful removal.
  Remembered,
};

// Rows use designated initializers, which C++ requires in declaration order, so a new field must
// go where the existing rows still list theirs in sequence. Omitted fields keep the defaults
// below.
struct Overlay {
  std::string_view id;
  // No item is needed when empty; no object is checked when empty.
  std::string_view itemId{};
  std::string_view objectId{};
  std::string_view sound{};
  std::string_view secondSound{};
  // Has no empty check in RunOverlay, unlike the sounds, so each row has to fill it.
  Text message;
  // Cleared, not set, when the event fires: GameManager::StartProcess raises these flags for a new
  // game, and clearing one wakes the rule that waits on it. A new follow-up flag therefore also
  // belongs in kFirstStartFlags.
  std::string_view followUpFlag{};
  bool refreshView = false;
  Removal removal = Removal::First;
  // A mismatch shows the object's remark instead of nothing.
  bool describeOnRefusal = false;
};

constexpr Text kShutter1F{"1階のシャッターを開けた！", "You opened the shutter on the first floor."};
constexpr Text kShutter2F{"2階のシャッターを開けた！", "You opened the shutter on the second floor."};
constexpr Text kShutter3F{"3階のシャッターを開けた！", "You opened the shutter on the third floor."};

// Each id appears here and again in a wrapper at the end of the file, which looks its row up by
// that text; change both together.
constexpr std::array kOverlays = {
    Overlay{.id = "ke014", .itemId = "item019", .objectId = "object032", .sound = "se_switch1",
            .secondSound = "se_barcode", .message = kShutter1F, .followUpFlag = "ke014S"},
    Overlay{.id = "ke015", .itemId = "item029", .objectId = "object033", .sound = "se_switch1",
            .secondSound = "se_barcode", .message = kShutter2F, .followUpFlag = "ke015S"},
    Overlay{.id = "ke016", .itemId = "item038", .objectId = "object034", .sound = "se_switch1",
            .secondSound = "se_barcode", .message = kShutter3F, .followUpFlag = "ke016S"},
    Overlay{.id = "ke007", .itemId = "item013", .objectId = "object019", .sound = "se_key1",
            .message = {"扉にドアノブを取り付けた！", "You attached the doorknob to the door."}},
    Overlay{.id = "ke024", .itemId = "item033", .objectId = "object061", .sound = "se_putstep",
            .message = {"血圧計にマネキン腕を差し込んだ！", "You plugged the mannequin arm into the sphygmomanometer!"},
            .followUpFlag = "ke024S", .refreshView = true},
    Overlay{.id = "ke029", .itemId = "item036", .objectId = "object071",
            .message = {"ベッドにシーツを置いた！", "You put sheets on the bed."}, .refreshView = true,
            .describeOnRefusal = true},
    Overlay{.id = "ke044", .itemId = "item053", .sound = "se_putstep", .secondSound = "se_barcode",
            .message = {"古びた本を本棚に差し込むと、近くで音がした", "You put an old book on the bookshelf."},
            .followUpFlag = "ke044S", .refreshView = true, .removal = Removal::Remembered},
    Overlay{.id = "ke045", .sound = "se_switch2", .secondSound = "se_breakwall",
            .message = {"レバーを倒すと本棚が動いた！", "The bookshelf moved."}, .followUpFlag = "ke045S",
            .refreshView = true},
};

// Always returns false, so a caller can refuse in one statement. Only "ke029" asks for the remark,
// and it names an object, so its record has been found by the time this runs.
bool Refuse(const KeyEventContext& event, const Overlay& row, const std::optional<ObjectItem>& record) {
  if (row.describeOnRefusal) event.DescriptionFallback(record);
  return false;
}

// Checks run from cheapest to undo to hardest: object record, done flag, match, then the item's
// removal. For example, "ke014" with item019 selected on object032 takes the item, plays both
// sounds, sets "ke014", clears "ke014S" and hides the linked picture, without a view refresh.
bool RunOverlay(const KeyEventContext& event, const Overlay& row) {
  std::optional<ObjectItem> record;
  // "ke044" and "ke045" name no object, so they skip this lookup and cannot fail for want of a
  // record.
  if (!row.objectId.empty()) {
    record = event.ObjectRecord(PictureKind::CloseUpPopup);
    if (!record) return false;
  }
  // Comes before the match test, so an event already done stays silent even in a row that
  // describes its refusals.
  if (event.Done(row.id)) return false;
  const bool matches = (row.itemId.empty() || event.Selected(row.itemId)) &&
                       (row.objectId.empty() || KeyEventContext::IsObject(record, row.objectId));
  if (!matches) return Refuse(event, row, record);
  // A row without an item counts as removed, which lets the lever "ke045" pass both removal
  // checks.
  const bool removed = row.itemId.empty() || event.Consume(row.itemId);
  if (!removed && row.removal == Removal::First) return Refuse(event, row, record);

  if (!row.sound.empty()) event.Sound(row.sound);
  if (!row.secondSound.empty()) event.SoundAfter(kSecondSoundDelay, row.secondSound);
  event.ShowMessage(row.message);
  event.SetFlag(row.id, true);
  if (!row.followUpFlag.empty()) event.SetFlag(row.followUpFlag, false);
  // Reached with a failed removal only by a Remembered row, "ke044"; the overlay stays and the
  // caller is told the event did not fire.
  if (!removed) return false;
  event.HideAtOnce(event.Linked1());
  // Follows the hiding and the flag changes, so the refresh works from the new state.
  if (row.refreshView) event.RefreshView();
  return true;
}

}  // namespace

bool CallKeyEvent007(GameManager& m, const EventItem& r, platform::Node* o) { return RunOverlay({m, r, o}, RowOf(kOverlays, "ke007")); }
bool CallKeyEvent014(GameManager& m, const EventItem& r, platform::Node* o) { return RunOverlay({m, r, o}, RowOf(kOverlays, "ke014")); }
bool CallKeyEvent015(GameManager& m, const EventItem& r, platform::Node* o) { return RunOverlay({m, r, o}, RowOf(kOverlays, "ke015")); }
bool CallKeyEvent016(GameManager& m, const EventItem& r, platform::Node* o) { return RunOverlay({m, r, o}, RowOf(kOverlays, "ke016")); }
bool CallKeyEvent024(GameManager& m, const EventItem& r, platform::Node* o) { return RunOverlay({m, r, o}, RowOf(kOverlays, "ke024")); }
bool CallKeyEvent029(GameManager& m, const EventItem& r, platform::Node* o) { return RunOverlay({m, r, o}, RowOf(kOverlays, "ke029")); }
bool CallKeyEvent044(GameManager& m, const EventItem& r, platform::Node* o) { return RunOverlay({m, r, o}, RowOf(kOverlays, "ke044")); }
bool CallKeyEvent045(GameManager& m, const EventItem& r, platform::Node* o) { return RunOverlay({m, r, o}, RowOf(kOverlays, "ke045")); }

}  // namespace velmora::keyevents
