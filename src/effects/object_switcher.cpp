/*
 * Fades a picture in or out without delay through the shared base, and reads the on or off state
 * from the picture's colour.
 */
#include "effects/object_switcher.h"

#include "effects/picture.h"
#include "platform/render/graphic.h"

namespace velmora {

void ObjectSwitcher::FadeIn(float actionTime) { StartFade(0.0f, 1.0f, actionTime, 0.0f); }

void ObjectSwitcher::FadeOut(float actionTime) { StartFade(1.0f, 0.0f, actionTime, 0.0f); }

bool ObjectSwitcher::GetSwitchStatus() const {
  const platform::SpriteGraphic* picture = FindPicture(node());
  // Alpha counts too, so a half-faded picture at 0.5 reads as off.
  return picture != nullptr && SameColor(picture->color, platform::Color::White());
}

}  // namespace velmora
