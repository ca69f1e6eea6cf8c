// The two barcodes printed in invisible ink: the penlight lights one up, a touch beside it puts
// it out again, without end.
#include <array>

#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"
#include "effects/picture.h"
#include "platform/render/graphic.h"

namespace velmora::keyevents {
namespace {

constexpr std::string_view kPenlight = "item047";

struct Barcode {
  std::string_view id;
  std::string_view objectId;
};

// Each row ties an event id to the one object that the penlight must be used on.
constexpr std::array kBarcodes = {Barcode{"ke037", "object126"}, Barcode{"ke038", "object127"}};

// Needs the penlight selected and the row's own object touched; in every other case only the
// message appears and the event does not fire. Neither this nor PutOut sets the flag or uses up
// the penlight, so the two can alternate.
bool LightUp(const KeyEventContext& event, const Barcode& row) {
  const std::optional<ObjectItem> record = event.ObjectRecord(PictureKind::CloseUpPopup);
  if (record && !event.Flag(row.id) && event.Selected(kPenlight) && KeyEventContext::IsObject(record, row.objectId)) {
    event.Sound("se_bt_menu");
    event.ShowAtOnce(event.object());
    return true;
  }
  event.ShowMessage({"バーコードが印字されている", "Barcode is printed."});
  return false;
}

bool PutOut(const KeyEventContext& event, const Barcode& row) {
  if (event.Flag(row.id)) return false;
  // The touched object here is not the barcode itself, which is reached through the event's first
  // link.
  platform::Node* code = event.Linked1();
  const platform::SpriteGraphic* picture = code ? FindPicture(*code) : nullptr;
  // Full white is the sign that the code is lit; with any other colour there is nothing to put
  // out.
  if (!picture || !SameColor(picture->color, platform::Color::White())) return false;
  event.HideAtOnce(code);
  return true;
}

}  // namespace

// The plain and the S entry of a barcode share one row, and so test the same flag.
bool CallKeyEvent037(GameManager& m, const EventItem& r, platform::Node* o) { return LightUp({m, r, o}, RowOf(kBarcodes, "ke037")); }
bool CallKeyEvent037S(GameManager& m, const EventItem& r, platform::Node* o) { return PutOut({m, r, o}, RowOf(kBarcodes, "ke037")); }
bool CallKeyEvent038(GameManager& m, const EventItem& r, platform::Node* o) { return LightUp({m, r, o}, RowOf(kBarcodes, "ke038")); }
bool CallKeyEvent038S(GameManager& m, const EventItem& r, platform::Node* o) { return PutOut({m, r, o}, RowOf(kBarcodes, "ke038")); }

}  // namespace velmora::keyevents
