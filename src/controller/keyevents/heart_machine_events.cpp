// The heart machine's cradle ("ke035") and its switch ("ke035S"), in the close-up popup
// "spare054". A heart placed on the cradle is worked while the machine runs; the worked heart
// gives its reward once, and an unworked heart can be taken back. The close-up is rebuilt from
// the flags after every change.
#include <array>

#include "controller/game_manager.h"
#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"
#include "controller/keyevents/hearts.h"

namespace velmora::keyevents {
namespace {

const std::string kMachine = "spare054";
constexpr std::string_view kEmpty = "ke035C";
constexpr std::string_view kRunning = "ke035T";

// A heart on the cradle: lying there, worked by the machine, its reward given.
struct Cradle {
  const Heart& heart;
  std::string_view lying;
  std::string_view worked;
  std::string_view rewarded;
  std::string_view rewardItemId;
};

constexpr std::array kCradles = {
    Cradle{kMetalHeart, "ke035A", "ke035D", "ke035Z1", "item044"},
    Cradle{kWoodenHeart, "ke035B", "ke035E", "ke035Z2", "item045"},
};

// Gives an item out of the rebuilt close-up; the flags have already changed when that fails.
bool GiveFromCradle(const KeyEventContext& event, std::string_view itemId) {
  event.ReopenCloseUp(kMachine, true);
  if (!event.Give(itemId)) return false;
  event.manager().OpenPopupArea();
  return true;
}

bool Place(const KeyEventContext& event) {
  const Heart* heart = SelectedHeart(event);
  if (!heart || !event.Consume(heart->itemId)) return false;
  const Cradle& cradle = heart == &kMetalHeart ? kCradles[0] : kCradles[1];
  event.SetFlag(cradle.lying, true);
  event.SetFlag(kEmpty, false);
  event.ReopenCloseUp(kMachine, true);
  event.Sound("se_putstep");
  event.ShowMessage(heart->placed);
  return true;
}

}  // namespace

bool CallKeyEvent035(GameManager& m, const EventItem& r, platform::Node* o) {
  const KeyEventContext event(m, r, o);
  for (const Cradle& cradle : kCradles) {
    if (event.Flag(cradle.lying) && !event.Flag(cradle.worked)) {
      event.SetFlag(cradle.lying, false);
      event.SetFlag(kEmpty, true);
      return GiveFromCradle(event, cradle.heart.itemId);
    }
  }
  if (event.Flag(kEmpty)) return Place(event);
  for (const Cradle& cradle : kCradles) {
    if (event.Flag(cradle.lying) && event.Flag(cradle.worked) && !event.Flag(cradle.rewarded)) {
      event.SetFlag(cradle.rewarded, true);
      return GiveFromCradle(event, cradle.rewardItemId);
    }
  }
  return false;
}

bool CallKeyEvent035S(GameManager& m, const EventItem& r, platform::Node* o) {
  const KeyEventContext event(m, r, o);
  const Cradle* lying = nullptr;
  for (const Cradle& cradle : kCradles) {
    if (!lying && event.Flag(cradle.lying)) lying = &cradle;
  }
  if (!lying) return false;
  event.Sound("se_switch1");
  const bool running = event.Flag(kRunning);
  // Stopping the machine undoes the work, so the heart can be taken back; the reward stays given.
  event.SetFlag(lying->worked, !running);
  event.SetFlag(kRunning, !running);
  if (running) {
    event.ShowAtOnce(event.Linked1());
  } else {
    event.HideAtOnce(event.Linked1());
  }
  event.ReopenCloseUp(kMachine, false);
  return true;
}

}  // namespace velmora::keyevents
