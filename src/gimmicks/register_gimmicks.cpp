/*
 * Registers the puzzle screens, their parts, the lamp clue and the click detector with the
 * component registry, each under the name templates use. Small helper templates, one for each kind
 * of component, add the fields that kind shares, and RegisterGimmickComponents calls them type by
 * type. Fields of the base classes go through As, which restates them as members of the concrete
 * type. State that is not registered here, such as clear or a screen's inputList, keeps the value
 * its class gives it.
 */
#include "gimmicks/register_gimmicks.h"

#include "gimmicks/gimmick_click_detector.h"
#include "gimmicks/gimmick_controllers.h"
#include "gimmicks/lamp_clue.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_codec.h"

namespace velmora {
namespace {

// A member of a base class as a member of T, the form the registry reads fields in.
template <class T, class M, class Base>
M T::*As(M Base::*member) {
  // A pointer to an inherited member has the base class's type, so float GimmickScreen::* becomes
  // float GimmickController003Manager::* here. Callers name only T; M and Base are deduced from
  // the argument. The cast compiles only if Base really is a base class of T.
  return static_cast<M T::*>(member);
}

// A screen with the fields every screen has.
template <class T>
platform::ComponentTypeBuilder<T> Screen(platform::ComponentRegistry& registry, const char* name) {
  // The builder is returned so that callers can chain the fields of their own kind after these
  // shared ones.
  auto builder = registry.Register<T>(name);
  builder.Field("spaceTime", As<T>(&GimmickScreen::spaceTime))
      .Field("spaceLimitTime", As<T>(&GimmickScreen::spaceLimitTime))
      .Field("spriteAtlasGimmick", As<T>(&GimmickScreen::spriteAtlasGimmick));
  return builder;
}

// Dial screens add no fields of their own to the shared ones.
template <class T>
void Dials(platform::ComponentRegistry& registry, const char* name) {
  Screen<T>(registry, name);
}

// T must derive from ToggleScreen, whose two picture file names are added to the shared fields.
template <class T>
void Toggles(platform::ComponentRegistry& registry, const char* name) {
  Screen<T>(registry, name)
      .Field("buttonOffFileName", As<T>(&ToggleScreen::buttonOffFileName))
      .Field("buttonOnFileName", As<T>(&ToggleScreen::buttonOnFileName));
}

// blinkFlag is the flag that the sequence's buttons read each frame, so a template that sets it
// makes them blink on opening.
template <class T>
void Sequence(platform::ComponentRegistry& registry, const char* name) {
  Screen<T>(registry, name).Field("blinkFlag", As<T>(&SequenceScreen::blinkFlag));
}

// Parts expose no fields, so a sequence button's blink timing stays at its class defaults, such as
// 0.5 s for the whole blink.
template <class T>
void Part(platform::ComponentRegistry& registry, const char* name) {
  registry.Register<T>(name);
}

}  // namespace

// The strings must match the names used in templates, so renaming a class here must not change its
// string.
void RegisterGimmickComponents(platform::ComponentRegistry& registry) {
  Toggles<GimmickController001Manager>(registry, "GimmickController001Manager");
  Part<GimmickController001>(registry, "GimmickController001");

  using Clock = GimmickController002;
  // Number 002 breaks the usual pairing of a Manager screen with its part: this type is itself a
  // screen, the clock, while GimmickController002Manager below is a separate sequence screen.
  Screen<Clock>(registry, "GimmickController002")
      .Field("first", As<Clock>(&ClockScreen::first))
      .Field("second", As<Clock>(&ClockScreen::second))
      .Field("third", As<Clock>(&ClockScreen::third))
      .Field("fourth", As<Clock>(&ClockScreen::fourth))
      .Field("firstNumber", As<Clock>(&ClockScreen::firstNumber))
      .Field("secondNumber", As<Clock>(&ClockScreen::secondNumber))
      .Field("thirdNumber", As<Clock>(&ClockScreen::thirdNumber))
      .Field("fourthNumber", As<Clock>(&ClockScreen::fourthNumber));
  Sequence<GimmickController002Manager>(registry, "GimmickController002Manager");

  using Keypad = GimmickController003Manager;
  // Only textList lasts as the template sets it: on Awake the keypad zeroes counter and corrects
  // maxCount to the answer's length.
  Screen<Keypad>(registry, "GimmickController003Manager")
      .Field("counter", As<Keypad>(&KeypadScreen::counter))
      .Field("maxCount", As<Keypad>(&KeypadScreen::maxCount))
      .Field("textList", As<Keypad>(&KeypadScreen::textList));
  Part<GimmickController003>(registry, "GimmickController003");

  Dials<GimmickController004Manager>(registry, "GimmickController004Manager");
  Part<GimmickController004>(registry, "GimmickController004");

  using Columns = GimmickController005;
  // This screen and the tile screen 019 take buttonList as a field; the keypad and sequence
  // screens leave it out because they refill it from their child nodes.
  Screen<Columns>(registry, "GimmickController005")
      .Field("buttonList", As<Columns>(&GimmickScreen::buttonList))
      .Field("speed", As<Columns>(&ColumnsScreen::speed))
      .Field("intervalPositionY", As<Columns>(&ColumnsScreen::intervalPositionY));

  Dials<GimmickController006Manager>(registry, "GimmickController006Manager");
  Part<GimmickController006>(registry, "GimmickController006");
  Sequence<GimmickController007Manager>(registry, "GimmickController007Manager");
  Part<GimmickController007>(registry, "GimmickController007");
  Sequence<GimmickController008Manager>(registry, "GimmickController008Manager");
  Part<GimmickController008>(registry, "GimmickController008");
  Dials<GimmickController009Manager>(registry, "GimmickController009Manager");
  Part<GimmickController009>(registry, "GimmickController009");
  Dials<GimmickController010Manager>(registry, "GimmickController010Manager");
  Part<GimmickController010>(registry, "GimmickController010");
  Dials<GimmickController011Manager>(registry, "GimmickController011Manager");
  Part<GimmickController011>(registry, "GimmickController011");
  Dials<GimmickController012Manager>(registry, "GimmickController012Manager");
  Part<GimmickController012>(registry, "GimmickController012");
  Toggles<GimmickController013Manager>(registry, "GimmickController013Manager");
  Part<GimmickController013>(registry, "GimmickController013");
  Sequence<GimmickController014Manager>(registry, "GimmickController014Manager");
  Part<GimmickController014>(registry, "GimmickController014");
  Dials<GimmickController015Manager>(registry, "GimmickController015Manager");
  Part<GimmickController015>(registry, "GimmickController015");
  Dials<GimmickController016Manager>(registry, "GimmickController016Manager");
  Part<GimmickController016>(registry, "GimmickController016");
  Dials<GimmickController017Manager>(registry, "GimmickController017Manager");
  Part<GimmickController017>(registry, "GimmickController017");
  Dials<GimmickController018Manager>(registry, "GimmickController018Manager");
  Part<GimmickController018>(registry, "GimmickController018");

  using Tiles = GimmickController019Manager;
  Screen<Tiles>(registry, "GimmickController019Manager").Field("buttonList", As<Tiles>(&GimmickScreen::buttonList));
  Part<GimmickController019>(registry, "GimmickController019");

  // These members are declared in the class itself, so no As is needed. Flash counts and timings
  // are not registered and cannot be changed from a template.
  registry.Register<SpareController062>("SpareController062")
      .Field("first", &SpareController062::first)
      .Field("second", &SpareController062::second)
      .Field("third", &SpareController062::third)
      .Field("fourth", &SpareController062::fourth);
  registry.Register<GimmickClickDetector>("GimmickClickDetector");
}

}  // namespace velmora
