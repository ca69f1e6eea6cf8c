// The two lighting switches: each has an on-rule and an off-rule, of which exactly one is live.
// A switch works once its power puzzle is solved; turning one on turns the other off.
#include <array>

#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"

namespace velmora::keyevents {
namespace {

struct Switch {
  std::string_view onId;
  std::string_view offId;
  std::string_view powerGimmick;
  Text turnedOn;
  Text turnedOff;
};

constexpr std::array kSwitches = {
    Switch{"ke023", "ke023S", "gimmick007",
           {"照明用コントロールパネルの左のスイッチを入れた！", "You turned on the left control panel for lighting."},
           {"照明用コントロールパネルの左のスイッチを切った！", "You turned off the left control panel for lighting."}},
    Switch{"ke033", "ke033S", "gimmick014",
           {"照明用コントロールパネルの右のスイッチを入れた！", "You turned on the right control panel for lighting."},
           {"照明用コントロールパネルの右のスイッチを切った！", "You turned off the right control panel for lighting."}},
};

constexpr Text kNoPower{"主電源が入っていない！", "The main power is off."};

void SetState(const KeyEventContext& event, const Switch& row, bool on) {
  event.SetFlag(row.onId, on);
  event.SetFlag(row.offId, !on);
}

bool TurnOn(const KeyEventContext& event, const Switch& row, const Switch& other) {
  if (!event.Flag(row.powerGimmick) || event.Flag(row.onId)) {
    event.ShowMessage(kNoPower);
    return false;
  }
  event.Sound("se_switch1");
  event.ShowMessage(row.turnedOn);
  SetState(event, row, true);
  // The other switch's picture follows its flags when its popup is next built.
  if (event.Flag(other.powerGimmick)) SetState(event, other, false);
  event.HideAtOnce(event.Linked1());
  return true;
}

bool TurnOff(const KeyEventContext& event, const Switch& row) {
  if (!event.Flag(row.powerGimmick) || event.Flag(row.offId)) return false;
  event.Sound("se_switch1");
  event.ShowMessage(row.turnedOff);
  SetState(event, row, false);
  event.ShowAtOnce(event.Linked1());
  return true;
}

}  // namespace

bool CallKeyEvent023(GameManager& m, const EventItem& r, platform::Node* o) { return TurnOn({m, r, o}, kSwitches[0], kSwitches[1]); }
bool CallKeyEvent023S(GameManager& m, const EventItem& r, platform::Node* o) { return TurnOff({m, r, o}, kSwitches[0]); }
bool CallKeyEvent033(GameManager& m, const EventItem& r, platform::Node* o) { return TurnOn({m, r, o}, kSwitches[1], kSwitches[0]); }
bool CallKeyEvent033S(GameManager& m, const EventItem& r, platform::Node* o) { return TurnOff({m, r, o}, kSwitches[1]); }

}  // namespace velmora::keyevents
