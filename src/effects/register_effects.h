#pragma once

namespace velmora::platform {
class ComponentRegistry;
}

namespace velmora {

// Makes the effect components available to templates under their class names, with their
// scene-set fields: FadeController (fadeSpeed), EventFader, ObjectFader, ObjectSwitcher,
// ArrowBlinker (interval), Blinker (interval, blinkImage: the path of a node whose picture
// blinks), EventRotater, EventSlider, TapCircle, Autodestruct (time).
void RegisterEffectComponents(platform::ComponentRegistry& registry);

}  // namespace velmora
