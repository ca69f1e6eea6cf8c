// Input kept by an older or edited preferences file, and templates that miss a part: the
// puzzle starts empty with a log line naming the key or the node, and nothing crashes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "data/preferences/preference_arrays.h"
#include "data/preferences/preference_keys.h"
#include "data/preferences/preferences.h"
#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_test.h"
#include "gimmicks/puzzle_solutions.h"
#include "platform/storage/preference_store.h"
#include "support/named_case.h"

namespace velmora::testing {
namespace {

using nlohmann::json;

// One bad value for one puzzle. The innermost braces in the table fill the NamedCase base, then
// come the puzzle's number and the function that writes the value. The key is passed in by the
// test, so a row can't name the wrong one.
struct StoredCase : NamedCase {
  int number;
  std::function<void(platform::PreferenceStore&, const std::string& key)> store;
};

// The closure keeps its own copy of the numbers, because the table's rows are built from
// temporaries that are gone by the time a test runs it.
std::function<void(platform::PreferenceStore&, const std::string&)> Ints(std::vector<int> values) {
  return [values](platform::PreferenceStore& p, const std::string& key) { p.SetString(key, EncodeIntArray(values)); };
}
std::function<void(platform::PreferenceStore&, const std::string&)> Bools(std::size_t count) {
  // The count is the point of these values: they are well-formed boolean arrays that don't suit
  // the puzzle they are stored for.
  return [count](platform::PreferenceStore& p, const std::string& key) {
    p.SetString(key, EncodeBoolArray(std::vector<bool>(count, true)));
  };
}

// Each row is wrong in one chosen way, so a check that is dropped shows up under its own name.
// Puzzle 4 has six dials and is given three digits, then seven. The row tile_slot_twice has the
// right length, five, and values from 0 to 4, and fails only because slot 0 appears twice. The row
// a_number_not_a_text uses SetInt, so the stored type itself is wrong before any decoding.
const StoredCase kStored[] = {
    {{"bool_array_for_digits"}, 4, Bools(6)},
    {{"int_array_for_toggles"}, 1, Ints(std::vector<int>(17, 1))},
    {{"too_few_digits"}, 4, Ints({2, 3, 1})},
    {{"too_many_digits"}, 4, Ints({2, 3, 1, 9, 0, 7, 7})},
    {{"digit_out_of_range"}, 10, Ints({6, 2, 0, 12, 4, 2})},
    {{"negative_letter"}, 6, Ints({-1, 0, 0, 0, 0})},
    {{"picture_past_its_list"}, 11, Ints({0, 0, 3, 0, 0, 0, 0, 0})},
    {{"too_few_toggles"}, 13, Bools(15)},
    {{"not_base64"},
     9,
     [](platform::PreferenceStore& p, const std::string& key) { p.SetString(key, "**not base64**"); }},
    {{"a_number_not_a_text"}, 12, [](platform::PreferenceStore& p, const std::string& key) { p.SetInt(key, 5); }},
    {{"column_too_high"}, 5, Ints({3, 1, 9, 0, 4, 2})},
    {{"tile_slot_twice"}, 19, Ints({0, 0, 1, 2, 3})},
    {{"too_few_tiles"}, 19, Ints({1, 0})},
};

// The GimmickTest base gives every row fresh folders and a fresh game, so a bad value can't leak
// into the next case.
class StoredInput : public ::testing::TestWithParam<StoredCase>, public GimmickTest {};

TEST_P(StoredInput, AValueOfTheWrongKindOrLengthIsLoggedAndThePuzzleStartsEmpty) {
  const int number = GetParam().number;
  const std::string key = PreferenceKeys::GimmickInput(number);
  // The reference picture comes from the same game while its preferences are still untouched.
  // Sixty frames are one second, time for the screen to settle before it is read.
  game().Open(GimmickId(number));
  game().Frames(60);
  const std::string empty = DisplayOf(game());
  game().Close();

  // Written while the screen is closed. The Open that follows builds the screen anew, and that is
  // when the bad value is met.
  GetParam().store(game().preferences(), key);
  game().Open(GimmickId(number));
  game().Frames(60);
  EXPECT_EQ(DisplayOf(game()), empty);
  // At least one line, not exactly one: the rule is that an error names the key, however often it
  // is logged.
  EXPECT_GE(log().CountContaining(platform::LogLevel::Error, {key}), 1) << log().All();

  // The moves are worked out from an empty start, so any part of the bad value left behind would
  // throw them off the answer. This catches leftovers that the display comparison might miss.
  for (const Move& move : SolutionOf(number)) move(game());
  game().Frames(60);
  EXPECT_TRUE(game().FlagInGame(GimmickId(number))) << "the solution from empty still solves it";
}

// The row's name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Preferences, StoredInput, ::testing::ValuesIn(kStored),
                         [](const auto& info) { return std::string(info.param.name); });

// The built template of a puzzle, changed by `edit`, in place of the real one.
void ReplaceTemplate(const GimmickTest& test, int number, const std::function<void(json&)>& edit) {
  // Reads the built template and writes the edited one into the test's own content folder, leaving
  // the build's file alone. The GimmickTest constructor has already started a game over that
  // folder, so callers must Restart() before opening the puzzle. If the built file can't be read,
  // the parse throws.
  const std::string id = GimmickId(number);
  std::ifstream in(std::string(VELMORA_CONTENT_DIR) + "/Templates/" + id + ".json");
  json screen = json::parse(in);
  edit(screen);
  test.content().Write("Templates/" + id + ".json", screen.dump());
}

// Returns a reference into the tree, so an erase on the result changes the template that gets
// written. Throwing on a missing name keeps a renamed node from quietly turning a case into a test
// of an unedited template.
json& Child(json& node, const std::string& name) {
  for (json& child : node["children"]) {
    if (child["name"] == name) return child;
  }
  throw std::runtime_error("no child " + name);
}

// Matches by the start of the type name, so one helper serves the different kinds of puzzle. The
// first match on the node is used.
json& Controller(json& node) {
  for (json& component : node["components"]) {
    if (component["type"].get<std::string>().starts_with("GimmickController")) return component;
  }
  throw std::runtime_error("no controller on " + node["name"].get<std::string>());
}

// The test reads logged[0] and logged[1], so every row has to supply at least two parts.
struct TemplateCase : NamedCase {
  int number;
  std::function<void(json&)> edit;
  std::vector<const char*> logged;  // parts of the line naming the node
};

// Indices in the edits count from 0, while the messages may count from 1: erasing textList entry 3
// is reported as display slot 4. Erasing child 5 removes the sixth dial, hence 5 parts where the
// puzzle has 6. An index past the end makes the json library throw, so a template that shrinks
// fails the case loudly.
const TemplateCase kTemplates[] = {
    {{"dial_missing"},
     4,
     [](json& t) { Child(t, "Parts")["children"].erase(5); },
     {"gimmick004/Parts", "5 part(s) where the puzzle has 6"}},
    {{"dial_without_its_label"},
     4,
     [](json& t) { Child(Child(t, "Parts"), "Dial2").erase("children"); },
     {"gimmick004/Parts", "\"Dial2\" has no text label"}},
    {{"toggle_missing"},
     13,
     [](json& t) { Child(t, "Parts")["children"].erase(0); },
     {"gimmick013/Parts", "15 part(s) where the puzzle has 16"}},
    {{"keypad_slot_missing"},
     3,
     [](json& t) { Controller(Child(t, "Keys"))["textList"].erase(3); },
     {"gimmick003/Keys", "display slot 4"}},
    {{"column_missing"},
     5,
     [](json& t) { Controller(Child(t, "Columns"))["buttonList"].erase(5); },
     {"gimmick005/Columns", "5 column(s)"}},
    {{"hand_missing"},
     2,
     [](json& t) { Controller(Child(t, "Clock"))["fourth"] = nullptr; },
     {"gimmick002/Clock", "\"fourthImage\" is not set"}},
    {{"tile_missing"},
     19,
     [](json& t) { Controller(Child(t, "Tiles"))["buttonList"].erase(4); },
     {"gimmick019/Tiles", "4 tile(s)"}},
};

class BrokenTemplate : public ::testing::TestWithParam<TemplateCase>, public GimmickTest {};

TEST_P(BrokenTemplate, APuzzleMissingAPartSaysWhichNodeAndTakesPressesWithoutHarm) {
  const int number = GetParam().number;
  // The edit has to come before Restart(), so that the new engine is the one that loads the
  // changed template.
  ReplaceTemplate(*this, number, GetParam().edit);
  Restart();
  game().Open(GimmickId(number));
  ASSERT_NE(game().Screen(), nullptr);
  const auto lines = GetParam().logged;
  // Both parts must be in the same line, and that line must appear exactly once, so a complaint
  // repeated for each press or frame would fail.
  EXPECT_EQ(log().CountContaining(platform::LogLevel::Error, {lines[0], lines[1]}), 1) << log().All();

  // Some of these moves aim at the part that was removed. Nothing is expected about the puzzle
  // being solved, only that every move returns.
  for (const Move& move : SolutionOf(number)) move(game());
  game().Frames(60);
  SUCCEED() << "every move of the solution was taken without a crash";
}

INSTANTIATE_TEST_SUITE_P(Templates, BrokenTemplate, ::testing::ValuesIn(kTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

// Stores six digits, then opens a template with five dials and taps one that is still there. The
// array must come back unchanged: saving what the five dials show would cut the player's input
// short.
TEST(BrokenTemplateInput, AScreenMissingAPartKeepsTheInputStoredForTheWholePuzzle) {
  GimmickTest test;
  ReplaceTemplate(test, 4, [](json& t) { Child(t, "Parts")["children"].erase(5); });
  SetPreferenceIntArray(test.game().preferences(), "SGMK004", std::vector<int>{2, 3, 1, 9, 0, 0});
  test.Restart();
  test.game().Open("gimmick004");
  TapPart("Parts/Dial1")(test.game());
  EXPECT_EQ(GetPreferenceIntArray(test.game().preferences(), "SGMK004"), (std::vector<int>{2, 3, 1, 9, 0, 0}));
}

}  // namespace
}  // namespace velmora::testing
