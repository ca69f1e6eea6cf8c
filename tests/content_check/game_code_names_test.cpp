// The checker's list of what the game's code names stays what the code names: every name of a
// family that a game source spells out is on it, and it is the list the content tests use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content_check/code_names.h"
#include "data/records/key_item.h"
#include "hints_story/ending_choice.h"
#include "support/temp_dir.h"

namespace velmora::content_check {
namespace {

namespace fs = std::filesystem;

// The game's sources (not the engine's, not the checker's own list).
std::string GameSources() {
  std::string text;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "src")) {
    const fs::path& path = entry.path();
    // The generic form has forward slashes on any platform, so the prefixes below match. The slash
    // that ends each prefix limits it to that one folder.
    const std::string relative = path.lexically_relative(VELMORA_SOURCE_DIR).generic_string();
    if (relative.starts_with("src/platform/") || relative.starts_with("src/content_check/")) continue;
    // The raw text is joined in whatever order the folder walk gives, which does no harm as the
    // matches end in a set. A quoted name in a source comment counts like one in code.
    if (path.extension() == ".cpp" || path.extension() == ".h") text += velmora::testing::ReadFile(path);
  }
  return text;
}

// Returns capture group 1 of each match, so a pattern can demand the quotes around a name and
// still yield the bare name. Repeats fall together in the set.
std::set<std::string> Matches(const std::string& text, const std::string& pattern) {
  std::set<std::string> found;
  // The iterators keep a pointer to the regex and positions in the text, so both must outlive the
  // loop; a temporary regex would dangle.
  const std::regex regex(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), regex); it != std::sregex_iterator(); ++it) {
    found.insert((*it)[1]);
  }
  return found;
}

// parse() throws when the file cannot be read and at() when it lacks the family, so a wrong path
// or key fails the test instead of giving an empty set.
std::set<std::string> SharedList(const char* family) {
  std::ifstream in(VELMORA_CODE_IDS_FILE);
  const nlohmann::json ids = nlohmann::json::parse(in);
  return ids.at(family).get<std::set<std::string>>();
}

std::set<std::string> StoryIds(const CodeNames& code) {
  std::set<std::string> ids;
  for (const CodeStory& story : code.stories) ids.insert(story.storyId);
  return ids;
}

// Pictures named by the code itself: the interface's, the views' and the stories'.
std::set<std::string> PictureNames(const CodeNames& code) {
  std::set<std::string> names(code.views.begin(), code.views.end());
  for (const CodePicture& picture : code.pictures) names.insert(picture.name);
  for (const CodeStory& story : code.stories) names.insert(story.backgrounds.begin(), story.backgrounds.end());
  return names;
}

TEST(GameCodeNames, HoldEveryNameTheSourcesSpellOut) {
  const CodeNames& code = GameCodeNames();
  const std::string sources = GameSources();
  // Maps the label used in the failure message to a pattern and the names listed for it. Both
  // quotes and exactly three digits are required: "item045" is found, "item45" and "item0451" are
  // not. In the picture pattern the outer group is group 1, so the whole name comes back and not
  // just bg or bt.
  const std::map<std::string, std::pair<std::string, std::set<std::string>>> families = {
      {"item", {R"re("(item[0-9]{3})")re", code.items}},
      {"object", {R"re("(object[0-9]{3})")re", code.objects}},
      {"spare", {R"re("(spare[0-9]{3})")re", code.spares}},
      {"gimmick", {R"re("(gimmick[0-9]{3})")re", code.gimmicks}},
      {"story", {R"re("(story[0-9]{3})")re", StoryIds(code)}},
      {"sound effect", {R"re("(se_[a-z0-9_]+)")re", code.soundEffects}},
      {"music", {R"re("(bgm_[a-z0-9_]+)")re", code.music}},
      {"picture", {R"re("((bg|bt)_[a-z0-9_]+)")re", PictureNames(code)}},
      {"animation", {R"re(\bPlay\("([A-Za-z0-9_]+)"\))re", code.animations}},
  };
  // Checks one direction only: a listed name that no source spells out passes here.
  for (const auto& [family, search] : families) {
    for (const std::string& name : Matches(sources, search.first)) {
      EXPECT_EQ(search.second.count(name), 1u) << "the code names the " << family << " \"" << name
                                                << "\", which the checker's list lacks";
    }
  }
}

// Whole sets are compared, so a name too many on either side fails.
TEST(GameCodeNames, AreTheListTheContentTestsUse) {
  const CodeNames& code = GameCodeNames();
  EXPECT_EQ(code.items, SharedList("item"));
  EXPECT_EQ(code.objects, SharedList("object"));
  EXPECT_EQ(code.spares, SharedList("spare"));
  EXPECT_EQ(code.gimmicks, SharedList("gimmick"));
  EXPECT_EQ(code.views, SharedList("view"));
  EXPECT_EQ(StoryIds(code), SharedList("story"));
  EXPECT_EQ(code.soundEffects, SharedList("se"));
  EXPECT_EQ(code.music, SharedList("bgm"));
  EXPECT_EQ(code.actions, SharedList("action"));
  // Held by number alone: adding or removing an entry means changing this count too.
  EXPECT_EQ(code.dispatchedKeyEvents.size(), 55u);
}

KeyItem Held(const char* id) {
  KeyItem item;
  item.keyId = id;
  return item;
}

// Lets ChooseEnding pick the ending for what is carried, then looks up that story in the list. The
// backgrounds are compared in order: the shared ending background first, the ending's own picture
// second.
TEST(GameCodeNames, TellEveryEndingOverThePicturesTheEndingShows) {
  const CodeNames& code = GameCodeNames();
  const std::vector<std::vector<KeyItem>> carried = {{}, {Held("item045")}, {Held("item045"), Held("item054")}};
  for (const std::vector<KeyItem>& items : carried) {
    const Ending ending = ChooseEnding(items);
    const auto story = std::find_if(code.stories.begin(), code.stories.end(),
                                    [&](const CodeStory& s) { return s.storyId == ending.storyId; });
    // Must be an ASSERT, since the next check dereferences the iterator.
    ASSERT_NE(story, code.stories.end()) << ending.storyId;
    EXPECT_EQ(story->backgrounds, (std::vector<std::string>{std::string(kEndingStoryBackground),
                                                            std::string(ending.picture)}));
  }
}

}  // namespace
}  // namespace velmora::content_check
