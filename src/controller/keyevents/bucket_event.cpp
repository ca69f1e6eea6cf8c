// Family H: the bucket filled under the running tap.
#include <algorithm>

#include "controller/game_manager.h"
#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"

namespace velmora::keyevents {
namespace {

constexpr std::string_view kId = "ke010";
constexpr Text kFilled{"バケツに水を入れた", "You putted water into bucket."};

bool TapRunning(const GameManager& manager) {
  return std::any_of(manager.actionItems.begin(), manager.actionItems.end(), [](const ActionItem& action) {
    return action.actionCode == "ac007" && action.actionSoundCode == "se_water_on";
  });
}

}  // namespace

bool CallKeyEvent010(GameManager& m, const EventItem& r, platform::Node* o) {
  const KeyEventContext event(m, r, o);
  if (!TapRunning(m) || event.Done(kId) || !event.Selected("item016")) return false;
  if (!event.Consume("item016") || !event.Give("item017")) return false;
  event.Sound("se_liquid");
  // The text goes under the popup of the filled bucket just given, not into a message of its own.
  const std::string_view line = m.IsJapanese() ? kFilled.japanese : kFilled.english;
  m.CreatePopupItem(false, PopupType::MESSAGE, std::string(line), false, false, nullptr, nullptr, nullptr, {});
  m.OpenPopupArea();
  event.SetFlag(kId, true);
  return true;
}

}  // namespace velmora::keyevents
