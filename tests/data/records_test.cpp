/*
 * Pins the starting values of the save records and the tables of event ids. The record tests look
 * at default-constructed objects, while the id tests compare single constants, then positions in
 * the ALL lists, and finally both complete lists with the ids in a JSON fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "data/ids/action_event.h"
#include "data/ids/key_event.h"
#include "data/records/popup_item.h"
#include "data/records/save_data.h"

namespace velmora {
namespace {

TEST(Records, ANewStateIsEmptyWithAnUnsetPosition) {
  const SaveData data;
  EXPECT_FALSE(data.saved);
  EXPECT_TRUE(data.itemDatas.empty());
  EXPECT_TRUE(data.hintDatas.empty());
  EXPECT_TRUE(data.gameBoolDatas.empty());
  EXPECT_TRUE(data.gameIntDatas.empty());
  EXPECT_EQ(data.serizlizedGameBoolDatas, "");
  EXPECT_EQ(data.serizlizedGameIntDatas, "");
  EXPECT_EQ(data.roomManagerItem.rmCurrentParentRoomName, "");
  EXPECT_EQ(data.roomManagerItem.rmCurrentSubRoomRectName, "");
  // Unset is not the same as empty here: a state read back from its file has both rooms present
  // but empty, and the save tests tell the two apart.
  EXPECT_FALSE(data.roomManagerItem.rmLastRoomItem.has_value());
  EXPECT_FALSE(data.roomManagerItem.rmCurrentRoomItem.has_value());
}

TEST(Records, ANewPopupStillHasItsObtainSoundToPlay) {
  const PopupItem popup;
  EXPECT_TRUE(popup.soundFlag);
  EXPECT_FALSE(popup.getNewItemFlag);
  EXPECT_FALSE(popup.popupKeyItem.has_value());
}

TEST(KeyEventIds, NamedByTheirIdWithoutTheLeadingKe) {
  EXPECT_EQ(KeyEvent::KEY_EVENT_OP1, "keop1");
  EXPECT_EQ(KeyEvent::KEY_EVENT_001, "ke001");
  EXPECT_EQ(KeyEvent::KEY_EVENT_012A, "ke012A");
  EXPECT_EQ(KeyEvent::KEY_EVENT_035Z1, "ke035Z1");
  EXPECT_EQ(KeyEvent::KEY_EVENT_045S, "ke045S");
  EXPECT_EQ(KeyEvent::KEY_EVENT_ED1, "keed1");
  EXPECT_EQ(KeyEvent::KEY_EVENT_M01, "keM01");
  EXPECT_EQ(KeyEvent::KEY_EVENT_M20, "keM20");
}

TEST(KeyEventIds, NinetySevenDistinctIdsInDeclarationOrder) {
  const auto& all = KeyEvent::ALL;
  ASSERT_EQ(all.size(), 97u);
  // A set drops repeats, so a size of 97 here means that no id is listed twice.
  EXPECT_EQ(std::set<std::string_view>(all.begin(), all.end()).size(), 97u);
  EXPECT_EQ(all.front(), "keop1");
  // Spot checks inside the list catch an insertion or a swap that the size and the two ends would
  // not show.
  EXPECT_EQ(all[13], "ke012A");
  EXPECT_EQ(all[77], "keed1");
  EXPECT_EQ(all.back(), "keM20");
  EXPECT_EQ(std::count(all.begin(), all.end(), "keM19"), 0) << "there is no room message 19";
}

TEST(KeyEventIds, MatchTheIdsTheContentIsCheckedAgainst) {
  std::ifstream in(VELMORA_CODE_IDS_FILE);
  ASSERT_TRUE(in) << "fixture missing";
  // Malformed JSON and a missing list both throw, so a damaged fixture fails the test instead of
  // comparing empty sets.
  const nlohmann::json ids = nlohmann::json::parse(in);
  std::set<std::string> keyEvents;
  for (const std::string id : ids.at("keyevent")) {
    // The list also holds member names that merely start with "ke".
    if (!id.starts_with("key")) keyEvents.insert(id);
  }
  // Sets leave order out of the comparison. An id added to the code but not to the fixture fails
  // here, and so does the reverse.
  EXPECT_EQ(keyEvents, std::set<std::string>(KeyEvent::ALL.begin(), KeyEvent::ALL.end()));
  std::set<std::string> actions(ids.at("action").begin(), ids.at("action").end());
  EXPECT_EQ(actions, std::set<std::string>(ActionEvent::ALL.begin(), ActionEvent::ALL.end()));
}

TEST(ActionEventIds, Ac001ToAc026) {
  ASSERT_EQ(ActionEvent::ALL.size(), 26u);
  EXPECT_EQ(ActionEvent::ACT_EVENT_001, "ac001");
  EXPECT_EQ(ActionEvent::ACT_EVENT_026, "ac026");
  // The numbers start at 1 and the positions at 0, so ac010 is found at index 9.
  EXPECT_EQ(ActionEvent::ALL[9], "ac010");
}

}  // namespace
}  // namespace velmora
