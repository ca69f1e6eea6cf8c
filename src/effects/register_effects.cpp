/*
 * Makes the effect components known to the registry under the names used in scene data, with the
 * fields that data may set. Plain numbers bind directly to members, while the picture of a Blinker
 * needs a reader that turns a node path into that node's picture.
 */
#include "effects/register_effects.h"

#include <string>

#include "effects/autodestruct.h"
#include "effects/blinkers.h"
#include "effects/event_fader.h"
#include "effects/event_motion.h"
#include "effects/fade_controller.h"
#include "effects/object_fader.h"
#include "effects/object_switcher.h"
#include "effects/picture.h"
#include "effects/tap_circle.h"
#include "platform/scene/component_registry.h"

namespace velmora {

namespace {

// A picture field names a node; the picture is that node's, found the way every effect finds it.
void ReadBlinkImage(Blinker& blinker, const nlohmann::json& j, platform::FieldContext& ctx) {
  std::string path;
  if (!platform::ReadReferencePath(j, path, ctx)) return;
  // Drops the earlier picture at once, so a path that fails to resolve does not leave the old one
  // blinking.
  blinker.blinkImage.Reset();
  // The lookup waits because the path may name a node that does not exist yet while fields are
  // being read. The callback holds the blinker by reference, so the blinker must live until it has
  // run.
  ctx.ResolveLater(std::move(path), [&blinker](platform::Node* node) {
    blinker.blinkImage = FindPicture(*node);
    // Empty text means that a picture was found; otherwise the text gives the reason for the
    // failure.
    return blinker.blinkImage ? std::string() : std::string("the node has no UiImage or SpriteRenderer");
  });
}

}  // namespace

void RegisterEffectComponents(platform::ComponentRegistry& registry) {
  registry.Register<FadeController>("FadeController").Field("fadeSpeed", &FadeController::fadeSpeed);
  registry.Register<EventFader>("EventFader");
  registry.Register<ObjectFader>("ObjectFader");
  registry.Register<ObjectSwitcher>("ObjectSwitcher");
  registry.Register<ArrowBlinker>("ArrowBlinker").Field("interval", &ArrowBlinker::interval);
  // Uses FieldFn for the picture because the JSON value names a node while the member refers to a
  // graphic.
  registry.Register<Blinker>("Blinker").Field("interval", &Blinker::interval).FieldFn("blinkImage", ReadBlinkImage);
  registry.Register<EventRotater>("EventRotater");
  registry.Register<EventSlider>("EventSlider");
  registry.Register<TapCircle>("TapCircle");
  registry.Register<Autodestruct>("Autodestruct").Field("time", &Autodestruct::time);
}

}  // namespace velmora
