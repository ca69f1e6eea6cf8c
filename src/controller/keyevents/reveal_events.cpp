// Family A: an object of a view gives way when touched, no item needed.
#include <array>

#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"

namespace velmora::keyevents {
namespace {

// The rows fill these fields by position, so reordering them would silently swap ids, objects and
// sounds, which share one type.
struct Reveal {
  std::string_view id;
  std::string_view objectId;
  std::string_view sound;
  Text message;
};

constexpr std::array kReveals = {
    Reveal{"ke001", "object001", "se_horror", {"遺体の左腕が垂れ下がった……", "The left arm of dead body hung down."}},
    Reveal{"ke026", "object067", "se_horror", {"ホワイトボードを回転させた", "You moved the whiteboard."}},
};

// Unlike the overlay events, this looks up a View record and acts on the touched object itself,
// not on a linked picture. "ke001" fires only on object001, and any failed check refuses without a
// sound or message.
bool RunReveal(const KeyEventContext& event, const Reveal& row) {
  const std::optional<ObjectItem> record = event.ObjectRecord(PictureKind::View);
  if (!record || event.Done(row.id) || !KeyEventContext::IsObject(record, row.objectId)) return false;
  event.Sound(row.sound);
  event.ShowMessage(row.message);
  // Records the event as done, which the check above relies on to keep a second touch from
  // replaying it.
  event.SetFlag(row.id, true);
  event.FadeOut(event.object());
  event.MarkRoomObject(event.object());
  return true;
}

}  // namespace

bool CallKeyEvent001(GameManager& m, const EventItem& r, platform::Node* o) { return RunReveal({m, r, o}, RowOf(kReveals, "ke001")); }
bool CallKeyEvent026(GameManager& m, const EventItem& r, platform::Node* o) { return RunReveal({m, r, o}, RowOf(kReveals, "ke026")); }

}  // namespace velmora::keyevents
