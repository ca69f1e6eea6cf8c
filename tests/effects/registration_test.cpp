/*
 * Checks the link between effect classes and content: the registry must know the class names, and
 * a template must be able to set component fields by name. The template JSON is written to the
 * content root, then either instantiated and read back through the components, or passed to the
 * validator, which reports a bad reference as text.
 */
#include "effects/autodestruct.h"
#include "effects/blinkers.h"
#include "effects/fade_controller.h"
#include "effects_fixture.h"
#include "platform/resources/template_library.h"

namespace velmora::testing {
namespace {

using platform::Node;

using RegistrationTest = EffectsTest;

TEST_F(RegistrationTest, EveryEffectIsKnownByItsClassName) {
  // Templates name a component by such a string in "type", so a missing or renamed entry would
  // break content, not the build.
  for (const char* name : {"FadeController", "EventFader", "ObjectFader", "ObjectSwitcher", "ArrowBlinker", "Blinker",
                           "EventRotater", "EventSlider", "TapCircle", "Autodestruct"}) {
    EXPECT_NE(engine_.registry().Find(name), nullptr) << name;
  }
}

TEST_F(RegistrationTest, TemplatesSetTheSceneSetFields) {
  // Others sets no fields; it is there to show that its five types can be created from a template.
  content_.Write("Templates/Effects.json", R"({
    "name": "Effects",
    "children": [
      {"name": "Curtain", "components": [{"type": "UiImage", "color": [0, 0, 0, 0.25]},
                                        {"type": "FadeController", "fadeSpeed": 0.1}]},
      {"name": "Arrow", "components": [{"type": "UiImage"}, {"type": "ArrowBlinker", "interval": 0.3}]},
      {"name": "Lamp", "components": [{"type": "SpriteRenderer"}]},
      {"name": "Flash", "components": [{"type": "Blinker", "interval": 0.2, "blinkImage": "Lamp"}]},
      {"name": "Spark", "components": [{"type": "Autodestruct", "time": 0.5}]},
      {"name": "Others", "components": [{"type": "EventFader"}, {"type": "ObjectFader"}, {"type": "ObjectSwitcher"},
                                       {"type": "EventRotater"}, {"type": "EventSlider"}]}
    ]})");
  Node* root = engine_.Instantiate("Effects");
  ASSERT_NE(root, nullptr) << log_.All();
  const auto* curtain = root->Find("Curtain")->GetComponent<FadeController>();
  EXPECT_EQ(curtain->fadeSpeed, 0.1f);
  // The template gives no alfa or red. Both values match the UiImage colour [0, 0, 0, 0.25] of the
  // same node, where the image is listed before the FadeController.
  EXPECT_EQ(curtain->alfa, 0.25f) << "the curtain takes its picture's alpha when it is created";
  EXPECT_EQ(curtain->red, 0.0f);
  EXPECT_EQ(root->Find("Arrow")->GetComponent<ArrowBlinker>()->interval, 0.3f);
  const auto* flash = root->Find("Flash")->GetComponent<Blinker>();
  EXPECT_EQ(flash->interval, 0.2f);
  // The template writes a node name, yet the field ends up holding that node's picture component,
  // here a SpriteRenderer.
  EXPECT_EQ(flash->blinkImage.get(), root->Find("Lamp")->GetComponent<platform::SpriteRenderer>());
  EXPECT_EQ(root->Find("Spark")->GetComponent<Autodestruct>()->time, 0.5f);
}

TEST_F(RegistrationTest, ABlinkImageWithoutAPictureIsAContentError) {
  content_.Write("Templates/BadFlash.json", R"({
    "name": "BadFlash",
    "children": [{"name": "Empty"}, {"name": "Flash", "components": [{"type": "Blinker", "blinkImage": "Empty"}]}]})");
  const std::vector<std::string> problems = engine_.resources().templates().Validate("BadFlash");
  // One bad reference must give one problem, whose text names both the field and the reason.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Blinker.blinkImage"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("no UiImage or SpriteRenderer"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace velmora::testing
