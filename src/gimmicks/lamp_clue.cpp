/*
 * Flashes four lamps a set number of times each, rests, and repeats. Start darkens the lamps and
 * arms the countdowns; Update runs one countdown per lamp and starts a flash whenever one ends. A
 * flash is a chain of named handlers: FadeIn's tween calls SetValue with each new alpha, and its
 * completion handler starts FadeOut. When counter equals flashCount for all lamps, spaceTimeAll
 * times the rest before everything is reset.
 */
#include "gimmicks/lamp_clue.h"

#include <string>

#include "gimmicks/armed_countdown.h"
#include "platform/engine/engine.h"
#include "platform/render/graphic.h"
#include "platform/scene/node.h"
#include "platform/tween/tween_args.h"
#include "platform/tween/tween_service.h"

namespace velmora {

// The tweens' callbacks, numbered from 1 by lamp.
SpareController062::SpareController062() {
  for (int lamp = 0; lamp < 4; ++lamp) {
    const std::string n = std::to_string(lamp + 1);
    RegisterHandler("SetValue" + n, [this, lamp](const platform::Value& v) { SetValue(lamp, v.AsFloat()); });
    RegisterHandler("OnCompleteHandlerIn" + n, [this, lamp](const platform::Value&) { FadeOut(lamp); });
    // Nothing follows a fade-out, because the next flash is started by the countdown in Update and
    // not by the end of this one.
    RegisterHandler("OnCompleteHandlerOut" + n, [](const platform::Value&) {});
  }
}

platform::Node* SpareController062::Lamp(int lamp) const {
  // The order ties index 0 to first and 3 to fourth, matching flashCount, spaceLimitTime and
  // kFadeInDelay; lamp must be 0 to 3.
  const std::array<const platform::Ref<platform::Node>*, 4> lamps = {&first, &second, &third, &fourth};
  return lamps[lamp]->get();
}

void SpareController062::Start() {
  ResetAnimationAll();
  ArmLamps();
  spaceTimeAll = spaceLimitTimeAll;
}

void SpareController062::ArmLamps() { spaceTime = spaceLimitTime; }

void SpareController062::Update() {
  const float seconds = engine().clock().deltaTime();
  for (int lamp = 0; lamp < 4; ++lamp) {
    if (counter[lamp] >= flashCount[lamp]) continue;
    if (!AdvanceArmedCountdown(spaceTime[lamp], spaceLimitTime[lamp], seconds)) continue;
    // The lamp goes dark here because FadeIn waits out its delay before it raises the alpha. The
    // previous flash may still be running: lamp 1 needs 0.2 + 0.2 + 0.7 = 1.1 s from its start, a
    // little more than the second between flashes.
    ResetAnimation(lamp);
    spaceTime[lamp] = spaceLimitTime[lamp];
    ++counter[lamp];
    FadeIn(lamp);
    // The rest's second begins with the next frame, as the lamps' seconds do.
    if (counter == flashCount) restArmedThisFrame_ = true;
  }
  // spaceTimeAll keeps its armed value until the last lamp is done; lamp 4, with five flashes,
  // decides when that is.
  if (counter != flashCount) return;
  // The flag is set by the last flash of the cycle and used up in the same Update, which keeps
  // that frame's time out of the rest.
  if (restArmedThisFrame_) {
    restArmedThisFrame_ = false;
    return;
  }
  if (!AdvanceArmedCountdown(spaceTimeAll, spaceLimitTimeAll, seconds)) return;
  ResetAnimationAll();
  ArmLamps();
  spaceTimeAll = spaceLimitTimeAll;
}

void SpareController062::FadeIn(int lamp) {
  const std::string n = std::to_string(lamp + 1);
  platform::Tweens(node()).ValueTo(node(), platform::TweenArgs{{"from", 0.0f},
                                                               {"to", 1.0f},
                                                               {"time", kFadeInTime},
                                                               {"delay", kFadeInDelay[lamp]},
                                                               {"onupdate", "SetValue" + n},
                                                               {"oncomplete", "OnCompleteHandlerIn" + n}}
                                               .SetCompleteTarget(node()));
}

void SpareController062::FadeOut(int lamp) {
  const std::string n = std::to_string(lamp + 1);
  platform::Tweens(node()).ValueTo(node(), platform::TweenArgs{{"from", 1.0f},
                                                               {"to", 0.0f},
                                                               {"time", kFadeOutTime},
                                                               {"delay", 0.0f},
                                                               {"onupdate", "SetValue" + n},
                                                               {"oncomplete", "OnCompleteHandlerOut" + n}}
                                               .SetCompleteTarget(node()));
}

void SpareController062::SetValue(int lamp, float alpha) {
  platform::Node* node = Lamp(lamp);
  if (platform::UiImage* image = node ? node->GetComponent<platform::UiImage>() : nullptr) {
    // The whole colour is replaced, so a tint set on the image in the template is lost and only
    // the alpha varies.
    image->color = {1.0f, 1.0f, 1.0f, alpha};
  }
}

void SpareController062::ResetAnimation(int lamp) { SetValue(lamp, 0.0f); }

void SpareController062::ResetAnimationAll() {
  // Zeroed counters let Update's loop take up the lamps again; ArmLamps must follow so that their
  // countdowns start full.
  counter = {};
  for (int lamp = 0; lamp < 4; ++lamp) ResetAnimation(lamp);
}

}  // namespace velmora
