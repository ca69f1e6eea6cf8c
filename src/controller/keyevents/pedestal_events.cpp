// The office pedestal ("ke034"), which holds the metal heart at first and takes either heart
// any number of times, and the office door it keeps shut ("ke034S").
#include <array>

#include "controller/game_manager.h"
#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"
#include "controller/keyevents/hearts.h"

namespace velmora::keyevents {
namespace {

constexpr std::string_view kEmpty = "ke034C";

// A heart lying on the pedestal: its state flag and which linked picture shows it.
struct Slot {
  const Heart& heart;
  std::string_view flag;
  int linked;  // 1 or 2
};

constexpr std::array kSlots = {Slot{kMetalHeart, "ke034A", 1}, Slot{kWoodenHeart, "ke034B", 2}};

platform::Node* PictureOf(const KeyEventContext& event, const Slot& slot) {
  return slot.linked == 1 ? event.Linked1() : event.Linked2();
}

bool TakeHeart(const KeyEventContext& event, const Slot& slot) {
  if (!event.Give(slot.heart.itemId)) return false;
  event.manager().OpenPopupArea();
  event.SetFlag(slot.flag, false);
  event.SetFlag(kEmpty, true);
  event.HideAtOnce(PictureOf(event, slot));
  event.RefreshView();
  return true;
}

bool PlaceHeart(const KeyEventContext& event) {
  const Heart* heart = SelectedHeart(event);
  if (!heart || !event.Consume(heart->itemId)) return false;
  const Slot& slot = heart == &kMetalHeart ? kSlots[0] : kSlots[1];
  event.Sound("se_putstep");
  event.ShowMessage(heart->placed);
  event.SetFlag(slot.flag, true);
  event.SetFlag(kEmpty, false);
  event.ShowAtOnce(PictureOf(event, slot));
  event.RefreshView();
  return true;
}

}  // namespace

bool CallKeyEvent034(GameManager& m, const EventItem& r, platform::Node* o) {
  const KeyEventContext event(m, r, o);
  for (const Slot& slot : kSlots) {
    if (event.Flag(slot.flag)) return TakeHeart(event, slot);
  }
  if (event.Flag(kEmpty)) return PlaceHeart(event);
  return false;
}

// No condition and no flag: the rule answers every touch that the door's own move rules, live
// while a heart lies on the pedestal, leave to it.
bool CallKeyEvent034S(GameManager& m, const EventItem& r, platform::Node* o) {
  const KeyEventContext event(m, r, o);
  event.Sound("se_doorlocked");
  event.ShowMessage({"院長室の扉は閉まっている。このままでは出られない", "You can't open this door"});
  return true;
}

}  // namespace velmora::keyevents
