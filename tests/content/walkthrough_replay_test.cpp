// Plays the walkthrough's step table from a new game: every step may only need what earlier
// steps gave, and the two optional steps choose between the three endings.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content_paths.h"
#include "markdown_tables.h"
#include "text_file.h"

namespace velmora::content_test {
namespace {

const std::string kWalkthrough = (DocsRoot() / "WALKTHROUGH.md").string();

// Splits a cell at commas, trims spaces and drops blank parts and the lone dash of an empty cell:
// "+item001, -ke002" gives "+item001" and "-ke002".
std::vector<std::string> SplitList(const std::string& cell) {
  std::vector<std::string> parts;
  std::stringstream in(cell);
  for (std::string part; std::getline(in, part, ',');) {
    const auto first = part.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    part = part.substr(first, part.find_last_not_of(' ') - first + 1);
    if (part != "—") parts.push_back(part);
  }
  return parts;
}

// The quoted flags of the sentence "Flags set at a new game: ...".
std::set<std::string> NewGameFlags(const std::string& document) {
  std::set<std::string> flags;
  const auto start = document.find("Flags set at a new game:");
  if (start == std::string::npos) return flags;
  // The sentence ends at a full stop followed by a line break, so a stop inside a line does not
  // cut it. If there is none, the rest of the document is taken.
  const std::string sentence = document.substr(start, document.find(".\n", start) - start);
  const std::regex quoted("\"([^\"]+)\"");
  // The iterator refers to both the text and the regex, so both are named locals that outlive the
  // loop.
  for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), quoted); it != std::sregex_iterator(); ++it) {
    flags.insert((*it)[1]);
  }
  return flags;
}

struct Replay {
  std::set<std::string> flags;
  std::map<std::string, int> items;
  std::vector<std::string> problems;

  // A used-up item stays in the map with count 0, so being present is not enough. Flags and items
  // share one namespace of needs.
  bool Has(const std::string& need) const {
    const auto held = items.find(need);
    return flags.count(need) > 0 || (held != items.end() && held->second > 0);
  }
};

// Plays every step but those in `skipped`, in table order.
Replay Play(const MarkdownTable& steps, const std::set<std::string>& newGame, const std::set<std::string>& skipped) {
  Replay replay;
  replay.flags = newGame;
  for (const auto& row : steps.rows) {
    const std::string step = StripIdMarkup(row.at("id"));
    if (skipped.count(step) > 0) continue;
    for (std::string need : SplitList(row.at("needs"))) {
      bool met = false;
      // Commas join needs that must all be met, while a pipe offers alternatives. Markdown writes
      // a pipe inside a cell as "\|", so it is unescaped first: "item001\|ke002" is met by either
      // one.
      std::stringstream alternatives(std::regex_replace(need, std::regex(R"(\\\|)"), "|"));
      for (std::string alternative; std::getline(alternatives, alternative, '|');) met = met || replay.Has(alternative);
      // The step is still played after this, so its gifts reach later steps and one gap does not
      // set off a chain of others.
      if (!met) replay.problems.push_back(step + " needs " + need + " before anything gave it");
    }
    for (const std::string& change : SplitList(row.at("gives"))) {
      // SplitList returns no empty part, so there is a first character to read. Any sign other
      // than '+' takes away.
      const bool adds = change[0] == '+';
      const std::string what = change.substr(1);
      // Items are counted and flags are simply set. Taking an item that is not held is a problem,
      // while erasing an absent flag passes silently.
      if (what.rfind("item", 0) == 0) {
        int& count = replay.items[what];
        count += adds ? 1 : -1;
        if (count < 0) replay.problems.push_back(step + " uses " + what + ", which is not held");
      } else if (adds) {
        replay.flags.insert(what);
      } else {
        replay.flags.erase(what);
      }
    }
  }
  return replay;
}

class WalkthroughReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto document = ReadTextFile(kWalkthrough);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests run only with a
    // step table and a starting set of flags.
    ASSERT_TRUE(document) << kWalkthrough;
    const auto tables = ReadMarkedTables(*document);
    ASSERT_TRUE(tables.count("steps")) << "no ### Table: steps";
    steps_ = tables.at("steps");
    newGame_ = NewGameFlags(*document);
    ASSERT_FALSE(newGame_.empty()) << "the flags of a new game are not listed";
  }

  MarkdownTable steps_;
  std::set<std::string> newGame_;
};

struct Route {
  std::set<std::string> skipped;
  int endingItems;
};

TEST_F(WalkthroughReplay, EveryRouteMeetsEachNeedAndCarriesItsEndingItems) {
  // Each optional step left out costs one ending item: 2 with both steps, 1 with either, 0 with
  // neither.
  const Route routes[] = {{{}, 2}, {{"hint070"}, 1}, {{"hint072"}, 1}, {{"hint070", "hint072"}, 0}};
  for (const Route& route : routes) {
    std::string name;
    for (const auto& step : route.skipped) name += " " + step;
    SCOPED_TRACE("skipping" + (name.empty() ? std::string(" nothing") : name));
    const Replay replay = Play(steps_, newGame_, route.skipped);
    for (const auto& problem : replay.problems) ADD_FAILURE() << problem;
    // Has() counts as 0 or 1, so holding two of the same item does not pass for holding both.
    EXPECT_EQ(int(replay.Has("item045")) + int(replay.Has("item054")), route.endingItems);
    EXPECT_TRUE(replay.Has("ke041S")) << "the route does not reach the exit";
  }
}

TEST_F(WalkthroughReplay, NoStepButTheTwoOptionalOnesCanBeLeftOut) {
  for (const auto& row : steps_.rows) {
    const std::string step = StripIdMarkup(row.at("id"));
    if (step == "hint070" || step == "hint072") continue;
    // Leaves out one step at a time. That must either leave a later need unmet or keep the route
    // from setting the exit flag; a clean replay that still has "ke041S" means the step was not
    // needed.
    const Replay replay = Play(steps_, newGame_, {step});
    EXPECT_FALSE(replay.problems.empty() && replay.Has("ke041S"))
        << "the exit is reached without " << step << ", so the hint list has a step nobody needs";
  }
}

}  // namespace
}  // namespace velmora::content_test
