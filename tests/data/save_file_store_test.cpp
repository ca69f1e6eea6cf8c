/*
 * Exercises the save file from encoding to disk and back, and what becomes of files that cannot be
 * used. Tests that touch the disk work in a temporary directory and check file names and bytes as
 * well as the returned state. An unreadable file is moved aside under a .corrupt- name and a new
 * state is returned, with callbacks telling the game. Maps need two more steps, StoreMapTextForms
 * before Save and RestoreMapsFromTextForms after Load; LoadWithMaps does the loading half in one
 * call.
 */
#include "data/save/save_file_store.h"

#include <gtest/gtest.h>

#include "data/encoding/base64.h"
#include "data/nrbf/dictionary_extensions.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_format.h"
#include "data/save/save_json.h"
#include "save_printing.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Equal on each call, so a test can save one result and compare with another. The optional lists
// and rooms are all set, because an unset one comes back from a file as an empty one and would not
// compare equal.
SaveData PlayedState() {
  SaveData data;
  data.itemDatas.push_back(KeyItem{"item031", "icon", "メモ", "Note", "", "", 1, std::vector<std::string>{},
                                   std::vector<std::string>{"item030"}});
  data.roomManagerItem.rmCurrentParentRoomName = "bg_game02_01";
  data.roomManagerItem.rmLastRoomItem = RoomItem{"bg_game02_01", "", "", "", false, "廊下", "Corridor"};
  data.roomManagerItem.rmCurrentRoomItem = data.roomManagerItem.rmLastRoomItem;
  data.hintDatas.push_back(HintItem{"hint02", "", "", "", "", "", "", true, true});
  // This is no real text form of a map. It serves here because Load hands the text back as it
  // stands, without decoding it.
  data.serizlizedGameBoolDatas = "flags";
  data.saved = true;
  return data;
}

// A new state as it reads back from its file: its position records exist, empty.
SaveData LoadedNewState() {
  SaveData data;
  data.roomManagerItem.rmLastRoomItem = RoomItem{};
  data.roomManagerItem.rmCurrentRoomItem = RoomItem{};
  return data;
}

TEST(SaveFile, IsOneLineOfBase64OfTheCompactJson) {
  const std::string bytes = EncodeSaveFile(PlayedState());
  EXPECT_EQ(bytes.find_first_of("\r\n "), std::string::npos);
  EXPECT_EQ(DecodeBase64ToString(bytes), SaveDataToJsonText(PlayedState()));
}

TEST(SaveFileStore, TheFileIsNamedAfterTheSaveInTheGivenDirectory) {
  const SaveFileStore store("/data/velmora");
  EXPECT_EQ(store.PathOf(Define::SAVE_FILE_NAME), std::filesystem::path("/data/velmora/SAVE_V1.0.0.json"));
}

TEST(SaveFileStore, WhatIsSavedLoadsBack) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  ASSERT_TRUE(store.Save(PlayedState()));
  // A single name also shows that the temporary file used for writing is gone.
  EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"SAVE_V1.0.0.json"});
  EXPECT_EQ(store.Load(), PlayedState());
  SaveData changed = PlayedState();
  changed.saved = false;
  ASSERT_TRUE(store.Save(changed));
  EXPECT_EQ(store.Load(), changed) << "a save replaces the file";
}

TEST(SaveFileStore, WithNoFileANewStateIsSavedAndReturned) {
  testing::TempDir dir;
  // The directory does not exist yet, so the save made during the load has to create it.
  SaveFileStore store(dir.path() / "not-yet-made");
  int loads = 0;
  int saves = 0;
  store.onLoaded = [&loads] { ++loads; };
  store.onSaved = [&saves] { ++saves; };
  EXPECT_EQ(store.Load(), SaveData{});
  // The returned state still has its rooms unset, but the file holds them as objects with empty
  // members. Decoding it therefore gives the loaded form of a new state, not SaveData{}.
  EXPECT_EQ(DecodeSaveFile(ReadFile(store.PathOf(Define::SAVE_FILE_NAME)), nullptr), LoadedNewState());
  EXPECT_EQ(loads, 1);
  // The one save is the one Load makes itself when it finds no file.
  EXPECT_EQ(saves, 1);
}

TEST(SaveFileStore, AnUnreadableFileIsKeptAsideAndANewStateReturned) {
  // The rows follow the stages of decoding: Base64, then JSON syntax, then the types of the
  // members. The truncated text keeps 41 characters, one more than ten groups of four, so it
  // already fails as Base64. An empty file is valid Base64 for no bytes at all and fails as JSON
  // instead.
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"bad Base64", "not*base64!", "Base64"},
      {"truncated Base64", EncodeSaveFile(PlayedState()).substr(0, 41), "Base64"},
      {"empty file", "", "JSON"},
      {"not JSON", EncodeBase64("<save/>"), "JSON"},
      {"cut-off JSON", EncodeBase64(SaveDataToJsonText(PlayedState()).substr(0, 60)), "JSON"},
      {"wrong type", EncodeBase64(R"({"saved":"yes"})"), "saved"},
      {"not an object", EncodeBase64("[]"), "object"},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    SaveFileStore store(dir.path());
    const std::filesystem::path path = store.PathOf(Define::SAVE_FILE_NAME);
    WriteFile(path, c.bytes);

    testing::LogCapture log;
    EXPECT_EQ(store.Load(), SaveData{}) << c.name;
    EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, {"SAVE_V1.0.0.json", c.reason}), 1) << c.name;

    const std::vector<std::string> files = dir.FileNames();
    // One file means that the old one was moved, not copied, and that no new save was written in
    // its place. That differs from a load with no file, which saves at once.
    ASSERT_EQ(files.size(), 1u) << c.name;
    EXPECT_TRUE(files[0].starts_with("SAVE_V1.0.0.json.corrupt-")) << files[0];
    EXPECT_EQ(ReadFile(dir.path() / files[0]), c.bytes) << c.name << ": the kept file is the original";

    // With the unreadable file out of the way the save name is free again, so this save must
    // succeed.
    ASSERT_TRUE(store.Save(PlayedState()));
    EXPECT_EQ(dir.FileNames().size(), 2u) << c.name << ": the next save leaves the kept file alone";
  }
}

TEST(SaveFileStore, FilesKeptAsideInTheSameSecondDoNotReplaceEachOther) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  testing::LogCapture log;
  // The exclamation mark is outside the Base64 alphabet, so each text is refused and set aside.
  // The rounds follow directly on one another, too fast for a time in seconds to keep their names
  // apart.
  for (const char* bytes : {"first!", "second!", "third!"}) {
    WriteFile(store.PathOf(Define::SAVE_FILE_NAME), bytes);
    store.Load();
  }
  std::vector<std::string> kept;
  for (const std::string& name : dir.FileNames()) kept.push_back(ReadFile(dir.path() / name));
  // Sorting makes the comparison independent of the order in which the kept names are listed.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first!", "second!", "third!"}));
}

TEST(SaveFileStore, AFailedWriteIsLoggedAndReportedAndLeavesTheOldFile) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  ASSERT_TRUE(store.Save(PlayedState()));
  // The raw bytes are kept for comparison, so even a rewrite with equal content but another
  // encoding would show.
  const std::string before = ReadFile(store.PathOf(Define::SAVE_FILE_NAME));

  // A directory in the way of the save file makes the final rename fail.
  SaveFileStore blocked(dir.path());
  std::filesystem::create_directory(blocked.PathOf("BLOCKED"));
  testing::LogCapture log;
  EXPECT_FALSE(blocked.Save(SaveData{}, "BLOCKED"));
  EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, {"could not be saved"}), 1);
  EXPECT_EQ(ReadFile(store.PathOf(Define::SAVE_FILE_NAME)), before);
}

TEST(SaveFileStore, TheGameLearnsOfAnUnreadableSaveAndWhereItIsKept) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  std::vector<std::filesystem::path> told;
  store.onUnreadable = [&told](const std::filesystem::path& keptAs) { told.push_back(keptAs); };
  testing::LogCapture log;
  // This load finds no file and writes a new state, which the next line replaces. The load after
  // that reads a sound file.
  store.Load();
  ASSERT_TRUE(store.Save(PlayedState()));
  store.Load();
  EXPECT_TRUE(told.empty()) << "a missing or sound file is no news";

  WriteFile(store.PathOf(Define::SAVE_FILE_NAME), "not*base64!");
  store.Load();
  ASSERT_EQ(told.size(), 1u);
  // The path given to the callback is that of the kept copy, so the game can point the player to
  // the original bytes.
  EXPECT_EQ(ReadFile(told[0]), "not*base64!");
}

// A file kept under a name one step too long to exist cannot be set aside, while the save itself
// (and its temporary file) can still be written: the unreadable file must then survive the saves.
TEST(SaveFileStore, AnUnreadableFileThatCannotBeSetAsideIsNeverSavedOver) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  // File names are commonly limited to 255 bytes. A name of 235 leaves room for a temporary suffix
  // such as the 11 characters of .tmp-a1B2c3, but not for .corrupt- and what follows it.
  const std::string name(235, 's');
  const std::filesystem::path path = store.PathOf(name);
  WriteFile(path, "not*base64!");
  std::vector<std::filesystem::path> told;
  store.onUnreadable = [&told](const std::filesystem::path& keptAs) { told.push_back(keptAs); };
  testing::LogCapture log;

  EXPECT_EQ(store.Load(name), SaveData{});
  // The empty path is how the callback says that the file is unreadable and that no copy was made.
  EXPECT_EQ(told, std::vector<std::filesystem::path>{std::filesystem::path()}) << "told, with no copy";
  EXPECT_FALSE(store.Save(PlayedState(), name));
  // The second attempt shows that a refused save does not lift the refusal. Each attempt logs its
  // own error, hence the count of 2 below.
  EXPECT_FALSE(store.Save(PlayedState(), name));
  EXPECT_EQ(ReadFile(path), "not*base64!");
  EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, {"not saved", "set aside first"}), 2) << log.All();
  // The refusal holds for the one save name and not for the store as a whole.
  EXPECT_TRUE(store.Save(PlayedState())) << "other saves go on";

  // The refusal lasts as long as the unreadable file is there. Once it is gone there is nothing
  // left to protect, and the same store writes under this name again.
  std::filesystem::remove(path);
  EXPECT_TRUE(store.Save(PlayedState(), name)) << "once the player took the file away, saves go on";
  EXPECT_EQ(store.Load(name), PlayedState());
}

TEST(SaveFileStore, ASavePathThatIsAFolderIsMovedAsideWithWhatItHolds) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  const std::filesystem::path path = store.PathOf(Define::SAVE_FILE_NAME);
  // Writing a file below the save path turns that path into a folder, which can be neither read as
  // a save nor replaced by one.
  dir.Write("SAVE_V1.0.0.json/inside.txt", "kept");
  testing::LogCapture log;
  EXPECT_EQ(store.Load(), SaveData{});
  EXPECT_FALSE(std::filesystem::exists(path));
  const std::vector<std::string> files = dir.FileNames();
  ASSERT_EQ(files.size(), 1u);
  // The inner file is read through the new name of the folder, which shows that the folder was
  // moved whole and nothing in it was deleted.
  EXPECT_EQ(ReadFile(dir.path() / files[0] / "inside.txt"), "kept");
  EXPECT_TRUE(store.Save(PlayedState()));
  EXPECT_EQ(store.Load(), PlayedState());
}

TEST(SaveFileStore, AFileLargerThanASaveCanBeIsNotReadButKeptAside) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  const std::filesystem::path path = store.PathOf(Define::SAVE_FILE_NAME);
  WriteFile(path, "");
  // One byte over the limit is the smallest size that has to be refused.
  std::filesystem::resize_file(path, MAX_SAVE_FILE_BYTES + 1);  // sparse: no disk is used
  testing::LogCapture log;
  EXPECT_EQ(store.Load(), SaveData{});
  EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, {"SAVE_V1.0.0.json", "too large"}), 1) << log.All();
  ASSERT_EQ(dir.FileNames().size(), 1u);
  EXPECT_TRUE(dir.FileNames()[0].starts_with("SAVE_V1.0.0.json.corrupt-"));
  // Text of the same length handed straight to the decoder, with no store involved, gives no state
  // either.
  EXPECT_EQ(DecodeSaveFile(std::string(MAX_SAVE_FILE_BYTES + 1, 'A'), nullptr), std::nullopt);
}

TEST(SaveFileStore, TemporaryFilesOfKilledSavesAreRemovedAtTheFirstLoad) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  ASSERT_TRUE(store.Save(PlayedState()));
  // A temporary file of this save has exactly six letters or digits after .tmp-. The suffix x is
  // too short, abc-12 has six characters but one is a hyphen, notes.json is another file's name,
  // and .bak is no temporary suffix, so those four have to stay.
  for (const char* name : {"SAVE_V1.0.0.json.tmp-a1B2c3", "SAVE_V1.0.0.json.tmp-ZZZZZZ", "SAVE_V1.0.0.json.tmp-x",
                           "SAVE_V1.0.0.json.tmp-abc-12", "notes.json.tmp-a1B2c3", "SAVE_V1.0.0.json.bak"}) {
    WriteFile(dir.path() / name, "half");
  }
  EXPECT_EQ(store.Load(), PlayedState());
  // The expected names stand in byte order, in which upper case comes before lower case.
  EXPECT_EQ(dir.FileNames(), (std::vector<std::string>{"SAVE_V1.0.0.json", "SAVE_V1.0.0.json.bak",
                                                       "SAVE_V1.0.0.json.tmp-abc-12", "SAVE_V1.0.0.json.tmp-x",
                                                       "notes.json.tmp-a1B2c3"}))
      << "only the temporary files of this save go";
}

TEST(SaveFileStore, ATrailingLineBreakIsTolerated) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  // The encoder writes no line break itself, but a text editor may add one at the end of the file.
  WriteFile(store.PathOf(Define::SAVE_FILE_NAME), EncodeSaveFile(PlayedState()) + "\n");
  EXPECT_EQ(store.Load(), PlayedState());
}

TEST(SaveFileMaps, FlagsSurviveASaveAndALoad) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  SaveData data = PlayedState();
  DictionaryExtensions::AddOrReplace(data.gameBoolDatas, "ke001", true);
  DictionaryExtensions::AddOrReplace(data.gameBoolDatas, "gimmick004", true);
  DictionaryExtensions::AddOrReplace(data.gameBoolDatas, "bg_game01_01 Event Object object009", true);
  // Replacing a value keeps the key in its first place: ke001 ends up false but still comes before
  // gimmick004, as the list of keys below checks.
  DictionaryExtensions::AddOrReplace(data.gameBoolDatas, "ke001", false);
  DictionaryExtensions::AddOrReplace(data.gameIntDatas, "count", -7);
  // The file holds the text forms and not the maps themselves, so this has to run before Save or
  // the flags set above would be lost.
  StoreMapTextForms(data);
  ASSERT_FALSE(data.serizlizedGameBoolDatas.empty());
  ASSERT_TRUE(store.Save(data));

  SaveData loaded = store.Load();
  EXPECT_EQ(loaded.serizlizedGameBoolDatas, data.serizlizedGameBoolDatas) << "the text form is saved as made";
  // Load alone leaves the maps empty. This step fills them and then clears both text forms.
  RestoreMapsFromTextForms(loaded);
  EXPECT_EQ(loaded.gameBoolDatas, data.gameBoolDatas);
  EXPECT_EQ(loaded.gameIntDatas, data.gameIntDatas);
  EXPECT_EQ(loaded.serizlizedGameBoolDatas, "") << "emptied after a load";
  EXPECT_EQ(loaded.serizlizedGameIntDatas, "");
  std::vector<std::string> keys;
  // Walking the map gives the keys in the order they were first added, and that order has to
  // survive the trip through the file.
  for (const auto& [key, value] : loaded.gameBoolDatas) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"ke001", "gimmick004", "bg_game01_01 Event Object object009"}));
  EXPECT_FALSE(*loaded.gameBoolDatas.Find("ke001"));
}

TEST(SaveFileMaps, AFlagThatWasOnlyAskedForIsSavedAsFalse) {
  SaveData data;
  // Asking for a missing key adds it with the given default, so a mere lookup changes what is
  // saved.
  EXPECT_FALSE(DictionaryExtensions::TryGetValueEx(data.gameBoolDatas, "ke030", false));
  StoreMapTextForms(data);
  SaveData loaded = *DecodeSaveFile(EncodeSaveFile(data), nullptr);
  RestoreMapsFromTextForms(loaded);
  // Find returns a pointer that is null for a missing key, so it is checked before the value is
  // read.
  ASSERT_NE(loaded.gameBoolDatas.Find("ke030"), nullptr);
  EXPECT_FALSE(*loaded.gameBoolDatas.Find("ke030"));
}

TEST(SaveFileMaps, EmptyTextFormsLeaveTheMapsAsTheyAre) {
  SaveData data;
  // An empty text form means that there is nothing to restore, as in a new state.
  RestoreMapsFromTextForms(data);
  EXPECT_TRUE(data.gameBoolDatas.empty());
  EXPECT_TRUE(data.gameIntDatas.empty());
}

TEST(SaveFileMaps, AnUnreadableTextFormGivesAnEmptyMapAndTheRestLoads) {
  SaveData data = PlayedState();
  DictionaryExtensions::AddOrReplace(data.gameIntDatas, "count", 3);
  StoreMapTextForms(data);
  // The text is sound Base64 around content that is no map, so the failure comes after the Base64
  // stage.
  data.serizlizedGameBoolDatas = EncodeBase64("garbage that is no record stream");
  testing::LogCapture log;
  // The false result reports that a map was lost. The other map and the remaining members stay
  // usable, so the caller can go on with the state.
  EXPECT_FALSE(RestoreMapsFromTextForms(data));
  EXPECT_TRUE(data.gameBoolDatas.empty());
  EXPECT_EQ(data.serizlizedGameBoolDatas, "");
  ASSERT_NE(data.gameIntDatas.Find("count"), nullptr);
  EXPECT_EQ(*data.gameIntDatas.Find("count"), 3);
  EXPECT_EQ(data.itemDatas, PlayedState().itemDatas);
  EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, {"gameBoolDatas"}), 1);
}

TEST(SaveFileMaps, OneBrokenTextFormDoesNotKeepTheOtherMapFromLoading) {
  // Both cases are run because a failure in either text form must leave the other one readable,
  // whichever is read first.
  for (const bool brokenFlags : {true, false}) {
    SaveData written;
    DictionaryExtensions::AddOrReplace(written.gameBoolDatas, "ke001", true);
    DictionaryExtensions::AddOrReplace(written.gameIntDatas, "count", 3);
    StoreMapTextForms(written);
    SaveData loaded;
    // AAAA is well-formed Base64 but does not hold a readable map.
    loaded.serizlizedGameBoolDatas = brokenFlags ? "AAAA" : written.serizlizedGameBoolDatas;
    loaded.serizlizedGameIntDatas = brokenFlags ? written.serizlizedGameIntDatas : "AAAA";
    testing::LogCapture log;
    EXPECT_FALSE(RestoreMapsFromTextForms(loaded));
    EXPECT_EQ(loaded.gameBoolDatas.size(), brokenFlags ? 0u : 1u);
    EXPECT_EQ(loaded.gameIntDatas.size(), brokenFlags ? 1u : 0u);
    EXPECT_EQ(loaded.serizlizedGameBoolDatas, "");
    EXPECT_EQ(loaded.serizlizedGameIntDatas, "");
  }
}

TEST(SaveFileMaps, LoadingWithABrokenMapKeepsACopyOfTheFile) {
  testing::TempDir dir;
  SaveFileStore store(dir.path());
  SaveData data = PlayedState();
  DictionaryExtensions::AddOrReplace(data.gameBoolDatas, "ke001", true);
  StoreMapTextForms(data);
  ASSERT_TRUE(store.Save(data));
  // The capture takes in the error logged for the broken map further down; its lines are not
  // examined here.
  testing::LogCapture quiet;
  SaveData loaded = store.LoadWithMaps();
  EXPECT_EQ(loaded.gameBoolDatas, data.gameBoolDatas);
  EXPECT_EQ(dir.FileNames().size(), 1u) << "a sound file is not copied";

  // Just the one text form is spoilt. The Base64 and the JSON around it stay sound, so the damage
  // first shows when the map is restored.
  data.serizlizedGameBoolDatas = "AAAA";
  ASSERT_TRUE(store.Save(data));
  const std::string bytes = ReadFile(store.PathOf(Define::SAVE_FILE_NAME));
  loaded = store.LoadWithMaps();
  EXPECT_TRUE(loaded.gameBoolDatas.empty());
  EXPECT_EQ(loaded.itemDatas, data.itemDatas);
  const std::vector<std::string> files = dir.FileNames();
  ASSERT_EQ(files.size(), 2u);
  // The plain save name is the beginning of the kept one and therefore sorts first, which puts the
  // copy at index 1.
  EXPECT_TRUE(files[1].starts_with("SAVE_V1.0.0.json.corrupt-")) << files[1];
  EXPECT_EQ(ReadFile(dir.path() / files[1]), bytes);
  // The file is copied here and not moved as a wholly unreadable one is, because the rest of the
  // save was loaded from it.
  EXPECT_EQ(ReadFile(store.PathOf(Define::SAVE_FILE_NAME)), bytes)
      << "the file itself stays until the next save";
}

}  // namespace
}  // namespace velmora
