// The dispatch table and what a key event rule that nothing dispatches does to a tap.
#include <fstream>

#include "controller/keyevents/key_event_dispatcher.h"
#include "keyevents/game_scene_fixture.h"

namespace velmora::testing {
namespace {

std::vector<std::string> DispatchedIdsOfTheContentTests() {
  std::ifstream in(VELMORA_DISPATCHED_IDS_FILE);
  std::vector<std::string> ids;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) ids.push_back(line);
  }
  return ids;
}

TEST(KeyEventDispatcher, MapsExactlyTheDispatchedIdsInTableOrder) {
  const std::vector<std::string> expected = DispatchedIdsOfTheContentTests();
  ASSERT_EQ(expected.size(), 55u);
  const auto table = DispatchedKeyEvents();
  ASSERT_EQ(table.size(), expected.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].first, expected[i]) << "ordinal " << i;
    EXPECT_EQ(FindKeyEventMethod(expected[i]), table[i].second) << expected[i];
  }
  // The methods are distinct: no id reaches another's event.
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = i + 1; j < table.size(); ++j) EXPECT_NE(table[i].second, table[j].second);
  }
}

TEST(KeyEventDispatcher, FlagIdsAndUnknownIdsAreNotDispatched) {
  for (const char* id : {"ke021", "ke034A", "keM05", "keop1", "ke012", "ke046", "", "KE001"}) {
    EXPECT_EQ(FindKeyEventMethod(id), nullptr) << id;
  }
}

class KeyEventDispatch : public GameSceneTest {};

// A rule whose id nothing dispatches passes the tap to the object under it, logs the view, the
// node and the id, and loses nothing from the save.
TEST_F(KeyEventDispatch, AnUndispatchedIdPassesTheTapOnAndIsLogged) {
  EnterNewGame();
  SetFlag("keep_me", true);
  manager().SaveProcess(false);
  platform::Node& closeUp = OpenCloseUp("Backdrop", "spare900");
  EventItem below = KeyEventRule("ke001");
  below.eventType = EventType::DISPLAY_MESSAGE;
  below.eventId = "msg_below";
  below.eventMessageList = {"下の物"};
  below.eventMessageListEN = {"The thing below"};
  AddEventNode(closeUp, "Below", "object900a", {below});
  platform::Node& above = AddEventNode(closeUp, "Above", "object900a", {KeyEventRule("ke021")});
  CloseUntil(PopupType::SPARE);

  Tap(above);

  EXPECT_EQ(Message(), "The thing below");
  EXPECT_TRUE(log_.Contains("key event \"ke021\""));
  EXPECT_TRUE(log_.Contains("spare900/EventArea/Above"));
  EXPECT_TRUE(SavedFlag("keep_me"));
  EXPECT_FALSE(Flag("ke021"));
}

}  // namespace
}  // namespace velmora::testing
