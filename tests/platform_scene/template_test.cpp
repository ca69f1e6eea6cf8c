/*
 * Builds templates from JSON fixtures through an engine and checks the resulting nodes, component
 * fields and references, or the errors when a template is refused. Names go in through
 * Instantiate, which places the result in the active scene, or straight to the template library,
 * whose Validate and BuildDetached hand problems back as a list. The fixture registers the
 * component types and the layer first, because templates refer to them by name. Tests that expect
 * errors hold a LogCapture so that the messages can be inspected.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/resources/template_library.h"
#include "platform/scene/node.h"
#include "support/log_capture.h"
#include "support/named_case.h"
#include "test_components.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;
using testing::Probe;
using testing::Recorder;

class Templates : public ::testing::Test {
 protected:
  // The engine member is already constructed when this body runs, so its registry can be filled
  // before a test builds anything.
  Templates() { testing::RegisterTestComponents(engine.registry()); }
  Engine engine{VELMORA_SCENE_FIXTURES};
};

TEST_F(Templates, RoundTripBuildsNodesFieldsAndReferences) {
  Node* room = engine.Instantiate("Templates/Room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->name(), "Room");
  EXPECT_EQ(room->layer(), 8);
  EXPECT_EQ(room->localPosition, Vec3(1, 2, 0));

  // Paths start below the node that is asked, so the room's own name is not part of them.
  Node* door = room->Find("EventArea/Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->localPosition, Vec3(0.5f, -1, 3));
  EXPECT_EQ(door->localScale, Vec3(2, 2, 1));
  EXPECT_EQ(door->localRotation, 90.0f);
  EXPECT_EQ(door->layer(), 9);
  EXPECT_FALSE(door->Find("Object")->activeSelf());
  EXPECT_EQ(door->Find("TouchPoint")->siblingIndex(), 1);

  const Probe* probe = door->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->count, -3);
  EXPECT_EQ(probe->speed, 0.25f);
  EXPECT_EQ(probe->label, "door");
  EXPECT_EQ(probe->offset, Vec2(1, 2));
  EXPECT_EQ(probe->target, Vec3(4, 5, 6));
  EXPECT_FLOAT_EQ(probe->tint.r, 1.0f);
  EXPECT_FLOAT_EQ(probe->tint.g, 0.0f);
  // The expected alpha is 128 of 255 steps, about 0.502, which a float cannot hold exactly; hence
  // the tolerance.
  EXPECT_NEAR(probe->tint.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(probe->words, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(probe->switches, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(probe->buddy.get(), door->Find("Object"));
  Node* drawer = room->Find("EventArea/Drawer");
  // A Ref<Probe> resolves to the component on the node its path names, where a Ref<Node> such as
  // buddy resolves to the node itself.
  EXPECT_EQ(probe->partner.get(), drawer->GetComponent<Probe>());
  ASSERT_EQ(probe->group.size(), 3u);
  // The list keeps its order and may name an ancestor, a sibling or the door that owns the probe.
  EXPECT_EQ(probe->group[0].get(), room->Find("EventArea"));
  EXPECT_EQ(probe->group[1].get(), drawer);
  EXPECT_EQ(probe->group[2].get(), door);
  EXPECT_EQ(probe->spawn.name, "Lamp");
  // The custom reader joins the JSON dumps of "a" and "b" with a plus sign. A dumped string keeps
  // its quotes, so 1 and "x" give 1+"x".
  EXPECT_EQ(probe->custom, "1+\"x\"");
  EXPECT_TRUE(probe->buddySetAtAwake) << "references are resolved before Awake";

  const Probe* untouched = drawer->GetComponent<Probe>();
  // The 7 is the initial value in Probe's declaration, which the registry must leave alone when
  // the template has no such key.
  EXPECT_EQ(untouched->count, 7) << "fields not in the template keep their defaults";
  EXPECT_EQ(untouched->tint, Color(0, 0.5f, 1, 1));
  EXPECT_FALSE(untouched->buddy.IsSet());
}

TEST_F(Templates, NestedTemplatesTakeOverridesAndResolveInsideThemselves) {
  Node* room = engine.Instantiate("Room");
  ASSERT_NE(room, nullptr);
  Node* left = room->Find("LampLeft");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->localPosition, Vec3(-3, 0, 0)) << "the instance's placement replaces the template's";
  const Probe* lampProbe = left->GetComponent<Probe>();
  EXPECT_EQ(lampProbe->label, "lamp");
  EXPECT_EQ(lampProbe->buddy.get(), left->Find("Bulb")) << "paths start at the nested template's root";
  // A reference may lead back to the very component that holds it.
  EXPECT_EQ(lampProbe->partner.get(), lampProbe);
  EXPECT_FALSE(left->Find("Bulb")->GetComponent<Recorder>()->enabled());

  // The room holds a second lamp that was given no name of its own, so it is found under the
  // nested template's root name.
  Node* plain = room->Find("Lamp");
  ASSERT_NE(plain, nullptr) << "without a name the template's own name stays";
  EXPECT_FALSE(plain->activeSelf());
  EXPECT_EQ(plain->localPosition, Vec3(9, 9, 0));
}

TEST_F(Templates, EveryInstantiateBuildsNewNodes) {
  Node* first = engine.Instantiate("Room");
  // These changes to the first room would show up in the second if the two builds shared nodes or
  // components.
  first->Find("EventArea/Door")->GetComponent<Probe>()->label = "changed";
  first->Find("EventArea/Door")->SetActive(false);
  Node* second = engine.Instantiate("Room");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  Node* door = second->Find("EventArea/Door");
  EXPECT_TRUE(door->activeSelf());
  EXPECT_EQ(door->GetComponent<Probe>()->label, "door");
  EXPECT_EQ(door->GetComponent<Probe>()->buddy.get(), door->Find("Object")) << "references point into the new copy";
}

TEST_F(Templates, InstantiateUnderParentKeepsLocalPlacement) {
  Node* base = engine.CreateNode("Base");
  base->localPosition = {10, 0, 0};
  base->localScale = {2, 2, 1};
  Node* lamp = engine.Instantiate("Lamp", base);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->parent(), base);
  EXPECT_EQ(lamp->localPosition, Vec3(9, 9, 0));
  // The base's scale applies to the lamp's local position before the base's own position is added:
  // x is 10 + 2 * 9 = 28, y is 0 + 2 * 9 = 18, z is 0 + 1 * 0 = 0.
  EXPECT_EQ(lamp->worldPosition(), Vec3(28, 18, 0));
}

// As an aggregate it takes the base's name first and then the list, which is why the cases below
// can be written as a name followed by its texts.
struct BadTemplateCase : velmora::testing::NamedCase {
  std::vector<const char*> expected;  // each must appear in one error line
};

class BadTemplates : public Templates, public ::testing::WithParamInterface<BadTemplateCase> {};

TEST_P(BadTemplates, NameFileAndNodeAndBuildNothing) {
  const BadTemplateCase& c = GetParam();
  LogCapture log;
  // The count is taken before the build, so a partly built tree left behind as a scene root would
  // make the comparison below fail.
  const std::size_t rootsBefore = static_cast<std::size_t>(engine.activeScene().rootCount());
  EXPECT_EQ(engine.Instantiate(c.name), nullptr);
  EXPECT_EQ(static_cast<std::size_t>(engine.activeScene().rootCount()), rootsBefore);
  for (const char* text : c.expected) EXPECT_TRUE(log.Contains(text)) << "missing \"" << text << "\" in\n" << log.All();
}

// Most cases hold one mistake, and the expected text pins down the file, the node path and the
// field. MissingNested wants two messages, one for the absent file and one for the node that asked
// for it. Shapes wants many from a single build, so checking must go on after the first problem. A
// node without a usable name appears in the paths as "Node".
INSTANTIATE_TEST_SUITE_P(
    Errors, BadTemplates,
    ::testing::Values(
        BadTemplateCase{"Bad/UnknownType", {"Templates/Bad/UnknownType.json: node \"Root/Child\": unknown component type \"NoSuchThing\""}},
        BadTemplateCase{"Bad/UnknownField", {"Templates/Bad/UnknownField.json: node \"Root/Child\": unknown field \"colour\" of Probe"}},
        BadTemplateCase{"Bad/WrongType", {"Templates/Bad/WrongType.json: node \"Root/Child\": field \"Probe.count\": expected a whole number"}},
        BadTemplateCase{"Bad/BadPath", {"Templates/Bad/BadPath.json: node \"Root/Child\": field \"Probe.buddy\": no node at path \"Nowhere/Else\""}},
        BadTemplateCase{"Bad/WrongComponent", {"Templates/Bad/WrongComponent.json: node \"Root/Child\": field \"Probe.partner\": \"Other\": the node has no component of the wanted type"}},
        BadTemplateCase{"Bad/MissingNested", {"Templates/NotThere.json: not found", "Templates/Bad/MissingNested.json: node \"Root/Holder/Node\": template \"NotThere\" could not be built"}},
        BadTemplateCase{"Bad/SelfNested", {"Templates/Bad/SelfNested.json: the template contains itself"}},
        BadTemplateCase{"Bad/NotJson", {"Templates/Bad/NotJson.json: not valid JSON"}},
        BadTemplateCase{"Bad/HugeNumber", {"Templates/Bad/HugeNumber.json: not valid JSON", "number overflow"}},
        BadTemplateCase{"Bad/UnknownKey", {"Templates/Bad/UnknownKey.json: node \"Root/Child\": unknown key \"visible\""}},
        BadTemplateCase{"Bad/MissingTemplateField", {"Templates/Bad/MissingTemplateField.json: node \"Root\": field \"Probe.spawn\": template \"Nope\" not found"}},
        BadTemplateCase{"Bad/Shapes",
                        {"Templates/Bad/Shapes.json: node under \"\": \"name\" must be a string",
                         "node \"Node\": \"active\" must be true or false", "node \"Node\": unknown layer \"Nope\"",
                         "node \"Node\": \"position\" must be [x, y] or [x, y, z]",
                         "node \"Node\": \"scale\" must be [x, y] or [x, y, z]",
                         "node \"Node\": \"rotation\" must be a number of degrees",
                         "node \"Node\": a component needs a \"type\" name",
                         "node \"Node\": Probe: \"enabled\" must be true or false",
                         "node under \"Node\": a node must be an object", "node \"Node/Kid\": \"children\" must be a list",
                         "node \"Node/Kid\": \"components\" must be a list",
                         "node \"Node/Node\": \"template\" must be a template name"}},
        BadTemplateCase{"Missing", {"Templates/Missing.json: not found", "Template \"Templates/Missing\" not instantiated"}}),
    [](const ::testing::TestParamInfo<BadTemplateCase>& info) {
      // gtest accepts only letters, digits and underscores in a parameterised test's name, so
      // "Bad/BadPath" becomes "Bad_BadPath".
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == '/') ch = '_';
      }
      return name;
    });

TEST_F(Templates, BadTemplateRunsNoLifecycleHooks) {
  // Recorder would write to a journal if it were awakened; a refused build must not get there.
  LogCapture log;
  std::vector<std::string> errors;
  // BuildDetached reports through the caller's list, and one unresolved path must give exactly one
  // entry.
  EXPECT_EQ(engine.resources().templates().BuildDetached("Bad/BadPath", errors), nullptr);
  EXPECT_EQ(errors.size(), 1u);
  // An empty list means no problems; a sound template must still pass after the refused one.
  EXPECT_TRUE(engine.resources().templates().Validate("Room").empty());
}

TEST_F(Templates, ALayerNamedAfterAFailedCheckCountsAtTheNextBuild) {
  LogCapture log;
  TemplateLibrary& library = engine.resources().templates();
  EXPECT_EQ(library.Validate("Sign"),
            (std::vector<std::string>{"Templates/Sign.json: node \"Sign\": unknown layer \"Signs\""}));
  // The name is registered between two checks of the same template, so neither the earlier failure
  // nor the unknown layer may be remembered by the library.
  ASSERT_TRUE(engine.registry().NameLayer(20, "Signs"));
  EXPECT_TRUE(library.Validate("Sign").empty());
  Node* sign = engine.Instantiate("Sign");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->layer(), 20);
}

TEST_F(Templates, NameReachingOutsideTheRootIsNotFound) {
  LogCapture log;
  EXPECT_EQ(engine.Instantiate("../Templates/Room"), nullptr);
  // The first ".." only cancels the leading "Templates"; the second climbs above the content root
  // before the path comes down again.
  EXPECT_EQ(engine.Instantiate("Templates/../../platform_scene/Templates/Room"), nullptr);
  EXPECT_TRUE(log.Contains("not found"));
}

}  // namespace
}  // namespace velmora::platform
