/*
 * Checks that touch rules written in JSON templates arrive as typed EventItem records, and that
 * faulty ones are reported. The first part instantiates a fixture template and reads the rules
 * from the component on the built node. The second writes a small template for each fault and asks
 * the template library to validate it. Both register the data components with the engine first,
 * since the templates name TouchEvent as a component type.
 */
#include "data/touch/touch_event.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/resources/template_library.h"
#include "platform/scene/node.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

class TouchRules : public ::testing::Test {
 protected:
  // Members are initialized before the constructor body runs, so the engine exists here although
  // it is declared below. Registration has to come before a template with these components is
  // used.
  TouchRules() { RegisterDataComponents(engine.registry()); }
  platform::Engine engine{VELMORA_DATA_FIXTURES};
};

TEST_F(TouchRules, TemplatesGiveTheRulesInAuthoredOrder) {
  platform::Node* room = engine.Instantiate("Templates/touch_rules");
  ASSERT_NE(room, nullptr);
  platform::Node* drawer = room->Find("EventArea/Drawer");
  ASSERT_NE(drawer, nullptr);
  const TouchEvent* touch = drawer->GetComponent<TouchEvent>();
  ASSERT_NE(touch, nullptr);
  ASSERT_EQ(touch->eventItemList.size(), 3u);

  const EventItem& key = touch->eventItemList[0];
  EXPECT_EQ(key.eventType, EventType::KEY_EVENT);
  EXPECT_EQ(key.eventId, "ke013A");
  EXPECT_EQ(key.eventRequirementId, "item009");
  // The empty entry is kept, so code that walks the lock ids must expect blank ones.
  EXPECT_EQ(key.eventLockIdList, (Lines{"ke012", ""}));
  // Links are resolved to nodes of this instance: one lies beneath the drawer itself, the other
  // elsewhere in the room. A link that was not given stays unset.
  EXPECT_EQ(key.eventLinkedObject1.get(), drawer->Find("Object"));
  EXPECT_EQ(key.eventLinkedObject2.get(), room->Find("EventArea/Shelf"));
  EXPECT_FALSE(key.eventLinkedObject3.IsSet());

  const EventItem& message = touch->eventItemList[1];
  EXPECT_EQ(message.eventType, EventType::DISPLAY_MESSAGE);
  EXPECT_EQ(message.eventMessageType, 4);
  // Messages keep the order of the template, here with the second line first. Nothing sorts them.
  EXPECT_EQ(message.eventMessageList, (Lines{"二行目", "一行目"}));
  EXPECT_EQ(message.eventMessageListEN, (Lines{"Second line", "First line"}));
  EXPECT_TRUE(message.eventChecked);
  EXPECT_EQ(message.eventSeName, "se_drawer");
  EXPECT_EQ(message.eventLockId, "old");

  const EventItem& empty = touch->eventItemList[2];
  EXPECT_EQ(empty.eventType, EventType::EVENT_NULL);
  EXPECT_EQ(empty.eventId, "");
  EXPECT_TRUE(empty.eventLockIdList.empty());
}

TEST(TouchRuleProblems, ABadRuleIsReportedWithItsFieldAndBuildsNothing) {
  // Each rule has a single fault. 14 is the first number past the accepted 0 to 13, and 1.5 must
  // be refused, not cut down to 1.
  const struct {
    const char* rule;
    const char* problem;
  } cases[] = {
      {R"({"eventType": 14})", "eventType: expected 0 to 13"},
      {R"({"eventType": "GET_ITEMS"})", "eventType: expected 0 to 13"},
      {R"({"eventType": 1.5})", "eventType: expected 0 to 13"},
      {R"({"eventTyp": 1})", "unknown touch rule key \"eventTyp\""},
      {R"({"eventLockIdList": "ke001"})", "expected a list"},
      {R"({"eventMessageType": "4"})", "expected a whole number"},
      {R"({"eventLinkedObject1": "./Missing"})", "./Missing"},
      {R"("GET_ITEM")", "expected a touch rule object"},
  };
  for (const auto& c : cases) {
    testing::TempDir content;
    // The rule is spliced in as the sole list entry of an otherwise correct template, so a
    // reported problem can come only from the rule.
    content.Write("Templates/rule.json",
                  std::string(R"({"name": "rule", "components": [{"type": "TouchEvent", "eventItemList": [)") +
                      c.rule + "]}]}");
    platform::Engine engine(content.path());
    RegisterDataComponents(engine.registry());
    const std::vector<std::string> problems = engine.resources().templates().Validate("rule");
    // Exactly one problem is expected, so a fault must not set off follow-up messages. The full
    // list is printed when the count differs.
    ASSERT_EQ(problems.size(), 1u) << c.rule << ": " << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("TouchEvent.eventItemList"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.rule << ": " << problems[0];
  }
}

}  // namespace
}  // namespace velmora
