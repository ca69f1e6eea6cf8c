// Family I: the coin slot of the music box; its drawer fades in a moment later.
#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"
#include "controller/scene_access.h"

namespace velmora::keyevents {
namespace {

constexpr std::string_view kId = "ke020";
constexpr float kTuneDelay = 1.0f;
constexpr float kDrawerDelay = 0.5f;

}  // namespace

bool CallKeyEvent020(GameManager& m, const EventItem& r, platform::Node* o) {
  const KeyEventContext event(m, r, o);
  if (event.Done(kId) || !event.Selected("item030")) return false;
  const bool removed = event.Consume("item030");
  event.Sound("se_coins");
  event.SoundAfter(kTuneDelay, "se_horror");
  event.ShowMessage({"投入口にコインを入れた！", "You put a coin into the slot."});
  if (!removed) return false;
  event.SetFlag(kId, true);
  const platform::Ref<platform::Node> drawer = event.Linked1();
  event.After(kDrawerDelay, [drawer] { KeyEventContext::FadeIn(Live(drawer)); });
  return true;
}

}  // namespace velmora::keyevents
