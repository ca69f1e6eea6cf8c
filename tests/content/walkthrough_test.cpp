// The hint dialog is the walkthrough: one row per step, in the walkthrough's order, and each
// row says the same thing in both languages.
#include <gtest/gtest.h>

#include <algorithm>

#include "content_paths.h"
#include "loaded_content.h"
#include "markdown_tables.h"
#include "text_file.h"

namespace velmora::content_test {
namespace {

std::map<std::string, MarkdownTable> WalkthroughTables() {
  return ReadMarkedTables(ReadTextFile(DocsRoot() / "WALKTHROUGH.md").value_or(""));
}

// The ids of the items whose names occur in `text`, longest names first so that "Bucket"
// inside "Bucket of Water" is not counted twice.
std::set<std::string> NamedItems(std::string text, std::vector<std::pair<std::string, std::string>> names) {
  std::sort(names.begin(), names.end(),
            [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  std::set<std::string> ids;
  for (const auto& [name, id] : names) {
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
      ids.insert(id);
      text.replace(at, name.size(), std::string(1, '\n'));
    }
  }
  return ids;
}

TEST(ContentWalkthrough, OneHintRowPerStepInWalkthroughOrder) {
  const auto tables = WalkthroughTables();
  ASSERT_TRUE(tables.count("hints")) << "WALKTHROUGH.md has no ### Table: hints";
  ASSERT_TRUE(tables.count("steps")) << "WALKTHROUGH.md has no ### Table: steps";
  const auto steps = IdColumn(tables.at("steps"));
  EXPECT_EQ(IdColumn(tables.at("hints")), steps);

  std::vector<std::string> rows;
  for (const auto& hint : RealContent().hints.records) rows.push_back(hint.hintId);
  EXPECT_EQ(rows, steps);
  EXPECT_FALSE(steps.empty());
}

// Answers name items by their inventory names; nudges talk about them loosely and are not checked.
TEST(ContentWalkthrough, AnswersNameTheSameItemsInBothLanguages) {
  std::vector<std::pair<std::string, std::string>> japanese;
  std::vector<std::pair<std::string, std::string>> english;
  for (const auto& item : RealContent().items.records) {
    japanese.emplace_back(item.keyNameJP, item.keyId);
    english.emplace_back(item.keyNameEN, item.keyId);
  }
  for (const auto& hint : RealContent().hints.records) {
    EXPECT_EQ(NamedItems(hint.hintAnswerDescriptionJP, japanese), NamedItems(hint.hintAnswerDescriptionEN, english))
        << hint.hintId;
  }
}

}  // namespace
}  // namespace velmora::content_test
