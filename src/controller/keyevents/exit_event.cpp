// The exit: through the unlocked main entrance. The music changes, touches stop for good, the
// interface goes, the curtain falls slowly and the ending begins.
#include "controller/game_manager.h"
#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"
#include "frontend/bgm_manager.h"
#include "hints_story/game_interface.h"

namespace velmora::keyevents {
namespace {

constexpr float kCurtainDelay = 3.5f;
constexpr float kEndingDelay = 7.0f;

}  // namespace

bool CallKeyEvent041S(GameManager& m, const EventItem& r, platform::Node* o) {
  const KeyEventContext event(m, r, o);
  if (!event.Flag("ke041")) return false;
  if (BgmManager* music = BgmManager::Instance()) music->PlayImmediately("bgm_game02");
  // Never released: the ending follows.
  m.restrictTouchFlag = true;
  event.Sound("se_move_main");
  HideGameInterface(m);
  event.After(kCurtainDelay, [&m] { m.StartFadeAnimation(FadeAnimation::FADE_OUT_SL); });
  event.After(kEndingDelay, [&m] { m.GoEnding(); });
  return true;
}

}  // namespace velmora::keyevents
