// Family E: an item used on an object in a close-up popup; a linked picture fades out after a
// pause.
#include <array>

#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"
#include "controller/scene_access.h"

namespace velmora::keyevents {
namespace {

struct Erase {
  std::string_view id;
  std::string_view itemId;
  std::string_view objectId;
  // The item leaves the inventory.
  bool consumed;
  std::string_view sound;
  Text message;
  float fadeDelay;
};

constexpr std::array kErases = {
    Erase{"ke027", "item035", "object068", true, "se_polish", {"一部の文字を消した", "You erased some characters."}, 0.8f},
    Erase{"ke030", "item037", "object074", false, "se_brush",
          {"手すりに付着して凝固した血痕を削り取った！", "You cut off the blood stains on the handrail."}, 1.3f},
};

bool RunErase(const KeyEventContext& event, const Erase& row) {
  const std::optional<ObjectItem> record = event.ObjectRecord(PictureKind::CloseUpPopup);
  // The order of the tests matters. Consume comes last, so the item is taken only after the
  // record, the done flag, the selection and the object have all matched. For "ke030" consumed is
  // false, so the chain ends without touching the inventory and item037 stays held.
  const bool applies = record && !event.Done(row.id) && event.Selected(row.itemId) &&
                       KeyEventContext::IsObject(record, row.objectId) && (!row.consumed || event.Consume(row.itemId));
  // A finished event also ends here, so touching the object again shows its remark; without a
  // record nothing is shown.
  if (!applies) {
    event.DescriptionFallback(record);
    return false;
  }
  event.Sound(row.sound);
  event.ShowMessage(row.message);
  event.SetFlag(row.id, true);
  // The done flag is already set, so progress does not depend on this fade. The step holds a Ref
  // and resolves it with Live when it runs, because the popup may have changed during the pause.
  const platform::Ref<platform::Node> linked = event.Linked1();
  event.After(row.fadeDelay, [linked] { KeyEventContext::FadeOut(Live(linked)); });
  return true;
}

}  // namespace

bool CallKeyEvent027(GameManager& m, const EventItem& r, platform::Node* o) { return RunErase({m, r, o}, RowOf(kErases, "ke027")); }
bool CallKeyEvent030(GameManager& m, const EventItem& r, platform::Node* o) { return RunErase({m, r, o}, RowOf(kErases, "ke030")); }

}  // namespace velmora::keyevents
