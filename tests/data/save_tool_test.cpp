/*
 * Runs the save tool as a child process through the shell and checks what a user would see: exit
 * code, stdout, stderr and the files written. A test writes its input into its own temporary
 * directory, passes the arguments to Run, then examines the captured text or reads the written
 * save back through the library. PlayedState supplies the common sample, which the tests encode
 * with the library so that the tool is checked against the same format. The quoting, redirections
 * and wait status macros need a POSIX system.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "data/encoding/base64.h"
#include "data/nrbf/dictionary_extensions.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_format.h"
#include "data/save/save_file_store.h"
#include "save_printing.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;
using testing::ReadFile;
using testing::WriteFile;

struct ToolRun {
  // An exited process reports 0 to 255, so -1 can't be mistaken for a real result.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Makes one shell word of any argument. Inside single quotes the shell leaves everything alone
// except the quote itself, so that one is closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quoted(const std::string& arg) {
  std::string quoted = "'";
  for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class SaveTool : public ::testing::Test {
 protected:
  // Output is collected through two files in the test's directory. Each call overwrites them, so
  // the returned ToolRun carries copies of the text and stays valid after a later Run.
  ToolRun Run(const std::vector<std::string>& args) {
    std::string command = Quoted(VELMORA_SAVE_TOOL);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    const auto out = dir_.path() / "stdout";
    const auto err = dir_.path() / "stderr";
    // With stdin at /dev/null, a tool that tried to read input would get end of file instead of
    // waiting on the terminal.
    command += " >" + Quoted(out) + " 2>" + Quoted(err) + " </dev/null";
    const int status = std::system(command.c_str());
    ToolRun run;
    // Death by signal becomes 128 plus the signal number, as shells report it: a segmentation
    // fault, signal 11, gives 139. A crash therefore never looks like the expected codes 0, 1 or
    // 2.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
  }

  // Joins the name to the directory and creates nothing, so it also serves for files that must not
  // exist.
  std::string PathOf(const std::string& name) const { return (dir_.path() / name).string(); }

  // A state as the game saves it: both maps in their text forms.
  SaveData PlayedState() const {
    SaveData data;
    data.itemDatas.push_back(KeyItem{"item046", "icon_badge", "名札", "Badge", "説明", "Text", 1,
                                     std::vector<std::string>{"item047"}, std::vector<std::string>{}});
    data.roomManagerItem.rmCurrentParentRoomName = "bg_game03_02";
    data.roomManagerItem.rmLastRoomItem =
        RoomItem{"bg_game03_02", "a", "b", "c", false, "診察室", "Exam room"};
    data.roomManagerItem.rmCurrentRoomItem =
        RoomItem{"bg_game03_02b", "", "bg_game03_02", "", true, "机", "Desk"};
    data.hintDatas.push_back(HintItem{"hint07", "t", "T", "d", "D", "a", "A", true, false});
    data.saved = true;
    // The order of these calls matters: the decode test expects the flags in exactly this order.
    // The last key contains blanks, which must survive as part of one key.
    DictionaryExtensions::AddOrReplace(data.gameBoolDatas, "ke001", true);
    DictionaryExtensions::AddOrReplace(data.gameBoolDatas, "gimmick004", false);
    DictionaryExtensions::AddOrReplace(data.gameBoolDatas, "bg_game01_01 Event Object object009", true);
    // Has to follow the last map change, because the text forms are made from the maps as they are
    // at this moment. A flag added afterwards would be absent from the encoded save.
    StoreMapTextForms(data);
    return data;
  }

  // The test framework builds a new fixture for each test, so no files are carried from one test
  // to the next.
  testing::TempDir dir_;
};

TEST_F(SaveTool, DecodeShowsTheStateWithItsMapsAsObjects) {
  WriteFile(PathOf("save.json"), EncodeSaveFile(PlayedState()));
  const ToolRun run = Run({"decode", PathOf("save.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Parsing would accept JSON on a single line as well, so the two-space indentation is checked on
  // the raw text.
  EXPECT_NE(run.out.find("\n  \"itemDatas\": [\n"), std::string::npos) << "indented for reading";
  const Json shown = Json::parse(run.out);
  std::vector<std::string> members;
  // Json is the ordered variant, which keeps members as they appear in the text. The comparison
  // below therefore checks their order too, and that the serizlized text forms are not among them.
  for (const auto& [name, value] : shown.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"itemDatas", "roomManagerItem", "gameBoolDatas",
                                               "gameIntDatas", "hintDatas", "saved"}));
  EXPECT_EQ(shown["gameBoolDatas"].dump(),
            R"({"ke001":true,"gimmick004":false,"bg_game01_01 Event Object object009":true})");
  // A map without entries is shown as {}, not left out or null, so a reader can fill it in by
  // hand.
  EXPECT_EQ(shown["gameIntDatas"], Json::object());
  EXPECT_EQ(shown["itemDatas"][0]["keyNameJP"], "名札");
  EXPECT_EQ(shown["roomManagerItem"]["rmCurrentRoomItem"]["subRoomFlag"], true);
}

// Takes a save through decode and encode and compares states, not file bytes, so differences in
// JSON layout don't matter.
TEST_F(SaveTool, WhatDecodeShowsEncodesToTheSameState) {
  WriteFile(PathOf("save.json"), EncodeSaveFile(PlayedState()));
  const ToolRun decoded = Run({"decode", PathOf("save.json")});
  ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
  WriteFile(PathOf("shown.json"), decoded.out);
  const ToolRun encoded = Run({"encode", PathOf("shown.json"), PathOf("again.json")});
  ASSERT_EQ(encoded.exitCode, 0) << encoded.err;

  // The store works on the same folder the tool wrote to. It is asked for "again", without the
  // extension, and finds again.json.
  SaveFileStore store(dir_.path());
  SaveData again = store.Load("again");
  SaveData original = PlayedState();
  // Both states get their maps rebuilt from the text forms before the comparison. Restoring just
  // one of them would compare maps that came about in different ways.
  RestoreMapsFromTextForms(again);
  RestoreMapsFromTextForms(original);
  EXPECT_EQ(again, original);
}

TEST_F(SaveTool, EncodeTakesHandWrittenMapsAndKeepsGivenTextForms) {
  // The text form of an empty map is still a non-empty record stream, so the test can tell whether
  // it was carried over unchanged.
  const std::string numbers = DictionaryExtensions::SaveDict(IntMap{});
  WriteFile(PathOf("hand.json"),
            R"({"gameBoolDatas":{"keop1":true,"ke021":false},"serizlizedGameIntDatas":")" + numbers +
                R"(","saved":true})");
  const ToolRun run = Run({"encode", PathOf("hand.json"), PathOf("out.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::optional<SaveData> data = DecodeSaveFile(ReadFile(PathOf("out.json")), nullptr);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->serizlizedGameIntDatas, numbers);
  EXPECT_TRUE(data->saved);
  // The hand-written flags travel in the save as a text form, so the map has to be rebuilt before
  // its entries can be compared.
  RestoreMapsFromTextForms(*data);
  BoolMap expected;
  expected.Set("keop1", true);
  expected.Set("ke021", false);
  EXPECT_EQ(data->gameBoolDatas, expected);
}

TEST_F(SaveTool, AnUnreadableMapIsReportedAndShownEmpty) {
  SaveData data = PlayedState();
  // This is valid Base64 around bytes that are no record stream, so the failure comes after the
  // Base64 step. One damaged map costs a message on stderr, while the exit code stays 0.
  data.serizlizedGameBoolDatas = EncodeBase64("not a record stream");
  WriteFile(PathOf("save.json"), EncodeSaveFile(data));
  const ToolRun run = Run({"decode", PathOf("save.json")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find("gameBoolDatas"), std::string::npos) << run.err;
  const Json shown = Json::parse(run.out);
  EXPECT_EQ(shown["gameBoolDatas"], Json::object());
  EXPECT_EQ(shown["itemDatas"][0]["keyId"], "item046") << "the rest is still shown";
}

TEST_F(SaveTool, BadInputFailsWithAMessageAndANonZeroExit) {
  WriteFile(PathOf("not-base64"), "%%% not base64 %%%");
  // The Base64 layer is intact and the JSON inside stops early. Together with the files before and
  // after it, this separates the three stages of decoding: Base64, JSON, member types.
  WriteFile(PathOf("not-json-inside"), EncodeBase64("{\"saved\":"));
  WriteFile(PathOf("wrong-type-inside"), EncodeBase64(R"({"itemDatas":[{"keyCount":"one"}]})"));
  WriteFile(PathOf("broken.json"), R"({"saved": tru)");
  WriteFile(PathOf("wrong-type.json"), R"({"hintDatas":"none"})");
  WriteFile(PathOf("bad-flag.json"), R"({"gameBoolDatas":{"ke001":1}})");
  WriteFile(PathOf("bad-flags.json"), R"({"gameBoolDatas":["ke001"]})");
  // 2147483648 is one more than the largest 32-bit signed integer, so it must be refused, not
  // wrapped to a negative number.
  WriteFile(PathOf("bad-number.json"), R"({"gameIntDatas":{"n":2147483648}})");
  // An empty object is acceptable input. Cases that use this file fail because of their arguments
  // or their output path, not because of its content.
  WriteFile(PathOf("fine.json"), R"({})");
  WriteFile(PathOf("unknown.json"), R"({"saved":true,"savd":true})");
  WriteFile(PathOf("unknown-in-item.json"), R"({"itemDatas":[{"keyId":"item046","keyNmaeJP":"x"}]})");
  WriteFile(PathOf("unknown-in-room.json"), R"({"roomManagerItem":{"rmCurrentRoomItem":{"roomNam":"x"}}})");
  // Exit code 2 stands for a wrong command line and 1 for input or output that can't be used. The
  // messages give the path to the offending member, such as itemDatas[0].keyCount. /dev/zero can
  // be opened but never ends, so a tool that simply read to the end would not return.
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string message;
  } cases[] = {
      {{}, 2, "usage"},
      {{"show", PathOf("fine.json")}, 2, "usage"},
      {{"decode"}, 2, "usage"},
      {{"encode", PathOf("fine.json")}, 2, "usage"},
      {{"decode", PathOf("missing")}, 1, "missing: not a readable file"},
      {{"decode", dir_.path().string()}, 1, "not a readable file"},
      {{"decode", "/dev/zero"}, 1, "not a readable file"},
      {{"decode", PathOf("not-base64")}, 1, "not Base64"},
      {{"decode", PathOf("not-json-inside")}, 1, "not JSON"},
      {{"decode", PathOf("wrong-type-inside")}, 1, "itemDatas[0].keyCount"},
      {{"encode", PathOf("broken.json"), PathOf("out")}, 1, "not JSON"},
      {{"encode", PathOf("wrong-type.json"), PathOf("out")}, 1, "hintDatas"},
      {{"encode", PathOf("bad-flag.json"), PathOf("out")}, 1, "gameBoolDatas.ke001"},
      {{"encode", PathOf("bad-flags.json"), PathOf("out")}, 1, "gameBoolDatas should be an object"},
      {{"encode", PathOf("bad-number.json"), PathOf("out")}, 1, "gameIntDatas.n"},
      {{"encode", PathOf("unknown.json"), PathOf("out")}, 1, "unknown member savd"},
      {{"encode", PathOf("unknown-in-item.json"), PathOf("out")}, 1, "unknown member itemDatas[0].keyNmaeJP"},
      {{"encode", PathOf("unknown-in-room.json"), PathOf("out")}, 1, "roomManagerItem.rmCurrentRoomItem.roomNam"},
      {{"encode", PathOf("fine.json"), PathOf("no-such-dir/out")}, 1, "no-such-dir: no such folder"},
      {{"encode", PathOf("fine.json"), dir_.path().string()}, 1, "is a folder"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Run(c.args);
    const std::string shown =
        c.args.empty() ? "(no arguments)" : c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
    EXPECT_EQ(run.exitCode, c.exitCode) << shown;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << " said: " << run.err;
    // Failures leave stdout empty, so redirecting it to a file never captures half a result.
    EXPECT_EQ(run.out, "") << shown;
  }
  // The encode cases with bad content share the one output name, so a single check after the loop
  // covers them together.
  EXPECT_FALSE(std::filesystem::exists(PathOf("out"))) << "a failed encode writes nothing";
  EXPECT_FALSE(std::filesystem::exists(PathOf("no-such-dir"))) << "nor makes a folder";
}

// Asked-for help is a success on stdout, whereas the usage text after a wrong command line goes to
// stderr with exit code 2.
TEST_F(SaveTool, HelpGoesToStdout) {
  const ToolRun run = Run({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("velmora-save decode SAVEFILE"), std::string::npos);
  EXPECT_NE(run.out.find("velmora-save encode JSONFILE OUTFILE"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace velmora
