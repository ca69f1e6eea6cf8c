// The design puts every scripted beat, puzzle and object action of the code into some view:
// each dispatched key event, each puzzle and each object action has a touch rule in the view
// rules, and no rule names a key event that nothing dispatches.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "code_ids.h"
#include "content_paths.h"
#include "design_document.h"

namespace velmora::content_test {
namespace {

// The view rules and the item-picture rules.
std::string ViewRules() { return DesignSections(5, 6); }

// The ids named by rules of `kind`, written as `KIND id` in the rules.
std::set<std::string> RuleIds(const std::string& rules, const std::string& kind) {
  std::set<std::string> ids;
  const std::regex rule("`" + kind + " ([A-Za-z0-9_]+)");
  for (auto it = std::sregex_iterator(rules.begin(), rules.end(), rule); it != std::sregex_iterator(); ++it) {
    ids.insert((*it)[1]);
  }
  return ids;
}

std::set<std::string> Lines(const std::filesystem::path& file) {
  std::set<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.insert(line);
  }
  return lines;
}

std::set<std::string> Family(const char* family) {
  const auto ids = CodeIds().at(family);
  return {ids.begin(), ids.end()};
}

TEST(ContentDesignCoverage, EveryDispatchedKeyEventHasARuleAndNoRuleNamesAnotherId) {
  const auto dispatched = Lines(FixtureRoot() / "dispatched-key-events.txt");
  ASSERT_EQ(dispatched.size(), 55u);
  EXPECT_EQ(RuleIds(ViewRules(), "KEY_EVENT"), dispatched);
}

TEST(ContentDesignCoverage, EveryPuzzleAndEveryObjectActionHasARule) {
  const std::string rules = ViewRules();
  ASSERT_FALSE(rules.empty()) << "DESIGN.md has no view rules section";
  EXPECT_EQ(RuleIds(rules, "LOOK_GIMMICK"), Family("gimmick"));
  EXPECT_EQ(RuleIds(rules, "OBJECT_ACTION"), Family("action"));
}

}  // namespace
}  // namespace velmora::content_test
