/*
 * Fixes the JSON text of a saved state: the members written, their order, and what the reader
 * accepts, repairs or refuses. Some tests write a state and read it again, others give the reader
 * literal text. The reader returns an optional that is empty on failure, and it describes the
 * failure in a string if the caller passes one instead of a null pointer. A member of the wrong
 * type fails the whole state, while missing members, unknown members and nulls do not.
 */
#include "data/save/save_json.h"

#include <gtest/gtest.h>

#include "save_printing.h"

namespace velmora {
namespace {

// An unset room is written as a full object with empty members and not as null, so this text
// appears twice in the empty state.
constexpr std::string_view kEmptyRoom =
    R"({"roomId":"","leftRoomId":"","backRoomId":"","rightRoomId":"","subRoomFlag":false,"roomNameJP":"","roomNameEN":""})";

std::string EmptyStateJson() {
  // The first piece is made a std::string because two string literals cannot be joined with +.
  return std::string(
             R"({"itemDatas":[],"roomManagerItem":{"rmCurrentParentRoomName":"","rmCurrentSubRoomRectName":"",)") +
         R"("rmLastRoomItem":)" + std::string(kEmptyRoom) + R"(,"rmCurrentRoomItem":)" +
         std::string(kEmptyRoom) +
         R"(},"serizlizedGameBoolDatas":"","serizlizedGameIntDatas":"","hintDatas":[],"saved":false})";
}

// Neighbouring members of the same type get different values, such as unlockHint true and
// unlockAnswer false, so that two swapped members show up in the written text and after reading
// back.
SaveData SampleState() {
  SaveData data;
  data.itemDatas.push_back(KeyItem{"item009", "icon_key", "鍵", "Key", "古い鍵。", "An old key.", 2,
                                   std::vector<std::string>{"item010"},
                                   std::vector<std::string>{"item001", "item002"}});
  data.roomManagerItem.rmCurrentParentRoomName = "bg_game01_01";
  data.roomManagerItem.rmCurrentSubRoomRectName = "bg_game01_01a";
  data.roomManagerItem.rmLastRoomItem =
      RoomItem{"bg_game01_01", "bg_game01_02", "", "bg_game01_03", false, "病室", "Ward"};
  data.roomManagerItem.rmCurrentRoomItem =
      RoomItem{"bg_game01_01a", "", "bg_game01_01", "", true, "机", "Desk"};
  // The slashes matter: JSON also allows them to be written with a backslash, and the expected
  // text has them plain.
  data.serizlizedGameBoolDatas = "AAEAAAD/////";
  data.serizlizedGameIntDatas = "AAEAAAD/////AQ==";
  data.hintDatas.push_back(
      HintItem{"hint01", "題", "Title", "ヒント", "Hint", "答え", "Answer", true, false});
  data.saved = true;
  return data;
}

TEST(SaveJson, AnEmptyStateIsWrittenWithEmptyValuesInMemberOrder) {
  EXPECT_EQ(SaveDataToJsonText(SaveData{}), EmptyStateJson());
}

TEST(SaveJson, EveryRecordKeepsItsMemberOrder) {
  // The comparison is made on the text because comparing parsed objects would not notice a change
  // in member order.
  const std::string expected =
      R"({"itemDatas":[{"keyId":"item009","keyIconFileName":"icon_key","keyNameJP":"鍵","keyNameEN":"Key",)"
      R"("keyDescriptionJP":"古い鍵。","keyDescriptionEN":"An old key.","keyCount":2,)"
      R"("keySynthesisItemIdList":["item010"],"keyMaterialItemIdList":["item001","item002"]}],)"
      R"("roomManagerItem":{"rmCurrentParentRoomName":"bg_game01_01","rmCurrentSubRoomRectName":"bg_game01_01a",)"
      R"("rmLastRoomItem":{"roomId":"bg_game01_01","leftRoomId":"bg_game01_02","backRoomId":"",)"
      R"("rightRoomId":"bg_game01_03","subRoomFlag":false,"roomNameJP":"病室","roomNameEN":"Ward"},)"
      R"("rmCurrentRoomItem":{"roomId":"bg_game01_01a","leftRoomId":"","backRoomId":"bg_game01_01",)"
      R"("rightRoomId":"","subRoomFlag":true,"roomNameJP":"机","roomNameEN":"Desk"}},)"
      R"("serizlizedGameBoolDatas":"AAEAAAD/////","serizlizedGameIntDatas":"AAEAAAD/////AQ==",)"
      R"("hintDatas":[{"hintId":"hint01","hintTitleJP":"題","hintTitleEN":"Title","hintDescriptionJP":"ヒント",)"
      R"("hintDescriptionEN":"Hint","hintAnswerDescriptionJP":"答え","hintAnswerDescriptionEN":"Answer",)"
      R"("unlockHint":true,"unlockAnswer":false}],"saved":true})";
  EXPECT_EQ(SaveDataToJsonText(SampleState()), expected);
}

TEST(SaveJson, AFullStateReadsBackEqual) {
  std::string error;
  const std::optional<SaveData> read = SaveDataFromJsonText(SaveDataToJsonText(SampleState()), &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, SampleState());
}

TEST(SaveJson, AbsentValuesReadBackAsExistingEmptyOnes) {
  SaveData data;
  data.itemDatas.push_back(KeyItem{"item001", "", "", "", "", "", 1, std::nullopt, std::nullopt});
  const std::optional<SaveData> read = SaveDataFromJsonText(SaveDataToJsonText(data), nullptr);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->itemDatas.size(), 1u);
  // An optional without a value does not equal an empty vector, so this checks both that the list
  // exists and that it has no entries.
  EXPECT_EQ(read->itemDatas[0].keySynthesisItemIdList, std::vector<std::string>{});
  EXPECT_EQ(read->itemDatas[0].keyMaterialItemIdList, std::vector<std::string>{});
  ASSERT_TRUE(read->roomManagerItem.rmCurrentRoomItem.has_value());
  ASSERT_TRUE(read->roomManagerItem.rmLastRoomItem.has_value());
  EXPECT_EQ(read->roomManagerItem.rmCurrentRoomItem->roomId, "");
  EXPECT_FALSE(read->roomManagerItem.rmCurrentRoomItem->subRoomFlag);
}

TEST(SaveJson, MissingMembersKeepTheValuesOfANewState) {
  const std::optional<SaveData> empty = SaveDataFromJsonText("{}", nullptr);
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, SaveData{});

  // The unknown member "later" is skipped without failing the read.
  const std::optional<SaveData> partial = SaveDataFromJsonText(
      R"({"itemDatas":[{"keyId":"item005"}],"roomManagerItem":{"rmCurrentParentRoomName":"bg_game02_01"},"saved":true,"later":1})",
      nullptr);
  ASSERT_TRUE(partial);
  ASSERT_EQ(partial->itemDatas.size(), 1u);
  // The lists stay unset because the text does not mention them. The writer puts them in as empty
  // lists, so a state it has written reads back differently from a shortened one.
  EXPECT_EQ(partial->itemDatas[0], (KeyItem{"item005", "", "", "", "", "", 0, std::nullopt, std::nullopt}));
  EXPECT_EQ(partial->roomManagerItem.rmCurrentParentRoomName, "bg_game02_01");
  EXPECT_FALSE(partial->roomManagerItem.rmCurrentRoomItem.has_value());
  EXPECT_TRUE(partial->saved);
}

TEST(SaveJson, NullReadsAsTheEmptyValue) {
  // Null is not treated like a missing member: a null list becomes an existing empty list and a
  // null room an empty RoomItem, where missing ones would stay unset. A null inside a list becomes
  // an empty string, so the list keeps its length.
  const std::optional<SaveData> read = SaveDataFromJsonText(
      R"({"itemDatas":[{"keyId":null,"keyCount":null,"keySynthesisItemIdList":null,"keyMaterialItemIdList":["a",null]}],)"
      R"("roomManagerItem":{"rmLastRoomItem":null},"serizlizedGameBoolDatas":null,"hintDatas":null,"saved":null})",
      nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->itemDatas[0].keyId, "");
  EXPECT_EQ(read->itemDatas[0].keySynthesisItemIdList, std::vector<std::string>{});
  EXPECT_EQ(read->itemDatas[0].keyMaterialItemIdList, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(read->roomManagerItem.rmLastRoomItem, RoomItem{});
  EXPECT_FALSE(read->saved);
}

TEST(SaveJson, AMemberOfTheWrongTypeFailsTheWholeState) {
  // Nothing is converted between types: 1 and 0 are no booleans, "2" is no number and 1.5 is not
  // rounded. The count 4294967296 is 2 to the power of 32, which a cut to 32 bits would turn into
  // 0, so it has to be refused. Paths join members with dots and count list entries from 0.
  const struct {
    const char* json;
    const char* path;
  } cases[] = {
      {R"([])", "JSON object"},
      {R"("text")", "JSON object"},
      {R"({"saved":"true"})", "saved"},
      {R"({"saved":1})", "saved"},
      {R"({"itemDatas":{}})", "itemDatas"},
      {R"({"itemDatas":[3]})", "itemDatas[0]"},
      {R"({"itemDatas":[{"keyCount":"2"}]})", "itemDatas[0].keyCount"},
      {R"({"itemDatas":[{"keyCount":1.5}]})", "itemDatas[0].keyCount"},
      {R"({"itemDatas":[{"keyCount":4294967296}]})", "itemDatas[0].keyCount"},
      {R"({"itemDatas":[{}, {"keyMaterialItemIdList":"item001"}]})", "itemDatas[1].keyMaterialItemIdList"},
      {R"({"itemDatas":[{"keySynthesisItemIdList":[1]}]})", "itemDatas[0].keySynthesisItemIdList[0]"},
      {R"({"roomManagerItem":[]})", "roomManagerItem"},
      {R"({"roomManagerItem":{"rmCurrentRoomItem":{"subRoomFlag":"Y"}}})",
       "roomManagerItem.rmCurrentRoomItem.subRoomFlag"},
      {R"({"serizlizedGameBoolDatas":7})", "serizlizedGameBoolDatas"},
      {R"({"hintDatas":[{"unlockHint":0}]})", "hintDatas[0].unlockHint"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(SaveDataFromJsonText(c.json, &error)) << c.json;
    // The error has to contain the path, but the wording around it is left open.
    EXPECT_NE(error.find(c.path), std::string::npos) << c.json << " gave: " << error;
  }
}

TEST(SaveJson, TextThatIsNotJsonFails) {
  // Besides empty and cut-off texts there is one with ill-formed bytes before the object. Such
  // bytes are repaired inside a string value, but outside one they make the text invalid.
  for (const char* text :
       {"", "{", "{\"saved\":true", "{\"saved\":tru}", "\xff\xfe{}", "{\"saved\":", "{\"saved\":[1,}"}) {
    std::string error;
    EXPECT_FALSE(SaveDataFromJsonText(text, &error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(SaveJson, TextsAndNumbersAreWrittenAsTheJsonLibraryWritesThem) {
  // The fourth text contains a zero byte, so its length of 9 is passed along; built from the
  // pointer alone it would end after "nul".
  const std::string texts[] = {"plain", "quote \" and back\\slash", "tab\tline\ncr\r\b\f",
                               std::string("nul\0and\x01\x1f", 9), "del\x7f", "鍵と「箱」"};
  // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
  // negated literal would have a wider type.
  const int counts[] = {0, -5, 2147483647, -2147483647 - 1};
  for (const std::string& text : texts) {
    for (const int count : counts) {
      SaveData data;
      data.itemDatas.push_back(KeyItem{text, "", "", "", "", "", count, std::nullopt, std::nullopt});
      const std::string written = SaveDataToJsonText(data);
      // The library's own output for the text serves as the model, so quotes, control characters
      // and Japanese letters must come out byte for byte the same. The item is only a part of the
      // state, so the text is searched and not compared whole.
      const std::string expected = R"({"keyId":)" + nlohmann::json(text).dump() +
                                   R"(,"keyIconFileName":"","keyNameJP":"","keyNameEN":"",)"
                                   R"("keyDescriptionJP":"","keyDescriptionEN":"","keyCount":)" +
                                   std::to_string(count);
      EXPECT_NE(written.find(expected), std::string::npos) << written;
      const std::optional<SaveData> read = SaveDataFromJsonText(written, nullptr);
      ASSERT_TRUE(read) << written;
      EXPECT_EQ(read->itemDatas[0].keyId, text);
      EXPECT_EQ(read->itemDatas[0].keyCount, count);
    }
  }
}

// A hand edit may paste a member twice: the last one stays, whole, as the JSON library reads it.
TEST(SaveJson, AMemberGivenTwiceIsTheLastOne) {
  const std::optional<SaveData> read = SaveDataFromJsonText(
      R"({"itemDatas":[{"keyId":"item001"},{"keyId":"item002"}],"saved":true,)"
      R"("itemDatas":[{"keyId":"item003"}],"saved":false})",
      nullptr);
  ASSERT_TRUE(read);
  // One item and not three: the second list replaces the first instead of being added to it.
  ASSERT_EQ(read->itemDatas.size(), 1u);
  EXPECT_EQ(read->itemDatas[0].keyId, "item003");
  EXPECT_FALSE(read->saved);
}

// The map text form's reader repairs its texts the same way, so a hand edit that cuts a character
// in two costs that character, not the save.
TEST(SaveJson, IllFormedUtf8ReadsAsReplacementCharacters) {
  // The bytes E9 8D begin a three-byte character whose last byte is missing; together they give
  // one replacement character, and the escape right after them is kept intact. The lone FF gives
  // another. The ill-formed pair in the unknown member "note" must not fail the read either.
  const std::optional<SaveData> read = SaveDataFromJsonText(
      "{\"itemDatas\":[{\"keyId\":\"item001\",\"keyNameJP\":\"\xe9\x8d\\u3068\xe7\xae\xb1\xff\"}],"
      "\"note\":\"\xc3\x28\",\"saved\":true}",
      nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->itemDatas[0].keyNameJP, "\xEF\xBF\xBD\u3068箱\xEF\xBF\xBD");
  EXPECT_TRUE(read->saved);
}

TEST(SaveJson, TextsThatAreNotUtf8DoNotFailTheSave) {
  SaveData data;
  // The byte FF cannot occur in UTF-8. After writing and reading it comes back as the replacement
  // character U+FFFD, the bytes EF BF BD, and the rest of the text is kept.
  data.roomManagerItem.rmCurrentParentRoomName = "bad\xff";
  const std::optional<SaveData> read = SaveDataFromJsonText(SaveDataToJsonText(data), nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->roomManagerItem.rmCurrentParentRoomName, "bad\xEF\xBF\xBD");
}

}  // namespace
}  // namespace velmora
