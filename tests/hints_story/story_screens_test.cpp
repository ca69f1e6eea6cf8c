// The story dialog and the ending screen of the game scene: the opening of a new game, the three
// endings typed out to their pictures, the way home, and bad input.
#include <algorithm>

#include "controller/scene_access.h"
#include "data/tables/story_items.h"
#include "hints_story/story_controller.h"
#include "keyevents/game_scene_fixture.h"
#include "platform/input/button.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"
#include "platform/render/text_layout.h"
#include "platform/services/doubles/fake_app_services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace velmora::testing {
namespace {

// EnterNewGame is left to each test, because it closes story001 itself and the tests of the
// opening must still find that story on screen.
class StoryScreens : public GameSceneTest {
 protected:
  platform::Node& Dialog() { return *Live(manager().StoryDialog); }
  StoryController& Story() { return *Dialog().Find("Container/StoryItems/Text")->GetComponent<StoryController>(); }
  std::string Text() { return Dialog().Find("Container/StoryItems/Text")->GetComponent<platform::TextLabel>()->text; }
  // A missing image node gives the text "(no image)", so the comparison fails with a readable
  // message and no null is followed.
  static std::string PictureOf(platform::Node* dialog) {
    platform::Node* image = ChildAt(dialog, "Container/Background/Image");
    return image ? image->GetComponent<platform::UiImage>()->spriteName() : "(no image)";
  }
  // The unchecked cast relies on the test runtime having installed the fake as its AppServices.
  // Call this before StartProcess, so that the opening is told in the chosen language.
  void UseJapanese() {
    static_cast<platform::FakeAppServices&>(engine().Service<platform::AppServices>()).languageValue =
        platform::SystemLanguage::Japanese;
  }
  // Waits for each line to be written whole and presses for the next, to the end of the story;
  // gives the lines in the order they were completed.
  std::vector<std::string> ReadToTheEnd() {
    std::vector<std::string> lines;
    // The limit of 200 presses ends the loop when the dialog never closes; the callers' comparison
    // of lines then fails and the test does not hang.
    for (int guard = 0; guard < 200 && IsShown(manager().StoryDialog); ++guard) {
      // Both conditions are needed: before startFlag is set there is no line to read, and while
      // messageFlow is true a press would only finish the line. The 2000 frames are again a limit
      // against hanging.
      int frames = 0;
      while ((!Story().startFlag || Story().messageFlow) && frames++ < 2000) Frames(1);
      // Read before the tap, since the tap moves the controller on to the next line or closes the
      // dialog.
      lines.push_back(Story().currentText);
      // The label also keeps the earlier lines of the page, so only its end can be compared with
      // the current line.
      EXPECT_TRUE(Text().ends_with(Story().currentText)) << Text();
      // The line is complete here, so one press goes straight to the next line, the next page or
      // the close.
      Tap(*Dialog().Find("Container/TapArea"));
    }
    return lines;
  }
  // Joins the pages into one flat list, the same shape and order that ReadToTheEnd gives, so the
  // two compare directly.
  static std::vector<std::string> LinesOf(const std::string& storyId, bool japanese) {
    std::vector<std::string> lines;
    for (const ScenarioList& page : StoryItems::GetStoryListFromId(storyId, japanese)) {
      lines.insert(lines.end(), page.List.begin(), page.List.end());
    }
    return lines;
  }
};

TEST_F(StoryScreens, ANewGameOpensOnTheOpeningStoryOnce) {
  manager().StartProcess();
  EXPECT_TRUE(IsShown(manager().StoryDialog));
  EXPECT_EQ(Story().storyId, "story001");
  EXPECT_EQ(PictureOf(&Dialog()), "bg_opening");
  EXPECT_FALSE(IsShown(manager().HeaderArea));
  // The flags are checked while the story is still open: they are set when it starts, not when it
  // has been read.
  for (const char* flag : {"keop1", "ke014S", "ke015S", "ke016S", "ke023S", "ke024S", "ke033S", "ke034A", "ke035C",
                           "ke039S", "ke044S", "ke045S"}) {
    EXPECT_TRUE(Flag(flag)) << flag;
  }
  EXPECT_EQ(ReadToTheEnd(), LinesOf("story001", false));
  EXPECT_FALSE(IsShown(manager().StoryDialog));
  EXPECT_TRUE(IsShown(manager().HeaderArea));
  // Closing the opening returns to the game; only an ending story leads on to the ending screen.
  EXPECT_FALSE(IsShown(manager().EndingDialog));

  // Continuing does not tell it again.
  manager().StartProcess();
  EXPECT_FALSE(IsShown(manager().StoryDialog));
}

TEST_F(StoryScreens, TheOpeningIsToldInJapaneseOnAJapaneseDevice) {
  UseJapanese();
  manager().StartProcess();
  EXPECT_EQ(ReadToTheEnd(), LinesOf("story001", true));
}

struct EndingCase {
  std::vector<std::string> held;
  const char* story;
  const char* picture;
};

// GoogleTest finds this overload by argument lookup and prints the story and held items for a
// failing parameter, where it would otherwise dump the struct's bytes.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.story << " " << ::testing::PrintToString(c.held); }

class Endings : public StoryScreens, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Endings, TheEndingChosenByTheKeepsakesIsTypedOutAndClosesOnItsPicture) {
  const EndingCase& c = GetParam();
  EnterNewGame();
  for (const std::string& item : c.held) Hold(item);
  manager().GoEnding();
  ASSERT_TRUE(IsShown(manager().StoryDialog));
  EXPECT_EQ(Story().storyId, c.story);
  // All endings are typed out over this same picture. The one that belongs to the chosen ending
  // shows on EndingDialog, after the last press.
  EXPECT_EQ(PictureOf(&Dialog()), "bg_ending01");
  EXPECT_FALSE(IsShown(manager().EndingDialog));

  EXPECT_EQ(ReadToTheEnd(), LinesOf(c.story, false));
  EXPECT_FALSE(IsShown(manager().StoryDialog));
  EXPECT_TRUE(IsShown(manager().EndingDialog));
  EXPECT_EQ(PictureOf(Live(manager().EndingDialog)), c.picture);
  // Unlike the close of the opening, the close of an ending leaves the header hidden.
  EXPECT_FALSE(IsShown(manager().HeaderArea));
}

INSTANTIATE_TEST_SUITE_P(
    ByKeepsakes, Endings,
    ::testing::Values(EndingCase{{"item045", "item054"}, "story002", "bg_ending02"},
                      EndingCase{{"item045"}, "story003", "bg_ending03"},
                      EndingCase{{"item054", "item001"}, "story003", "bg_ending03"},
                      EndingCase{{"item044"}, "story004", "bg_ending04"}));

// Nothing is held here, so the story read is story004; the way home is tested on that ending.
TEST_F(StoryScreens, TheEndingScreensHomeButtonGoesBackToTheStartMenu) {
  EnterNewGame();
  manager().GoEnding();
  ReadToTheEnd();
  platform::Node& home = *Live(manager().EndingDialog)->Find("Container/HomeButton");
  ASSERT_TRUE(home.GetComponent<platform::Button>()->Press());
  Seconds(1.2f);
  EXPECT_TRUE(IsShown(manager().topView));
  EXPECT_FALSE(IsShown(manager().EndingDialog));
}

// DisplayStory must leave the scene playable when the id has no pages: the dialog stays closed and
// the header stays visible. The two frames at the end run the scene on after the refused story.
TEST_F(StoryScreens, AStoryWithoutPagesIsLoggedAndSkipped) {
  EnterNewGame();
  manager().DisplayStory("story009", "bg_opening");
  EXPECT_TRUE(log_.Contains("story \"story009\""));
  EXPECT_TRUE(log_.Contains("StoryDialog"));
  EXPECT_FALSE(IsShown(manager().StoryDialog));
  EXPECT_TRUE(IsShown(manager().HeaderArea));
  Frames(2);
}

TEST_F(StoryScreens, AMissingPictureIsLoggedAndTheStoryStillTold) {
  EnterNewGame();
  manager().DisplayStory("story001", "bg_nowhere");
  EXPECT_TRUE(log_.Contains("no picture \"bg_nowhere\""));
  EXPECT_TRUE(IsShown(manager().StoryDialog));
  EXPECT_EQ(ReadToTheEnd(), LinesOf("story001", false));
}

// Every page of every story, in both languages, fits the story label as the text layout breaks
// it: full-width characters a font size wide, others at most 0.6 of it.
TEST_F(StoryScreens, EveryPageFitsTheStoryLabelInBothLanguages) {
  Show(manager().StoryDialog, true);
  platform::Node& text = *Dialog().Find("Container/StoryItems/Text");
  // No frame has run since the dialog was shown, so the layout is brought up to date by hand
  // before the label's size is read.
  text.GetComponent<platform::RectTransform>()->canvas()->UpdateLayout();
  const platform::Vec2 box = text.GetComponent<platform::RectTransform>()->size();
  const auto& label = *text.GetComponent<platform::TextLabel>();
  ASSERT_TRUE(label.wrap);
  const float size = static_cast<float>(label.fontSize);
  // Code points from U+2E80 up, where the CJK blocks begin, count as full width. At a font size of
  // 40, "暗" (U+6697) takes 40 and "a" takes 24.
  const platform::GlyphAdvance advance = [size](char32_t c) { return c >= 0x2E80 ? size : 0.6f * size; };
  for (const char* id : {"story001", "story002", "story003", "story004"}) {
    for (bool japanese : {true, false}) {
      for (const ScenarioList& page : StoryItems::GetStoryListFromId(id, japanese)) {
        std::string whole;
        // Joined with the same blank line that the controller writes between lines, so the gaps
        // count towards the height too.
        for (const std::string& line : page.List) whole += (whole.empty() ? "" : "\n\n") + line;
        const auto lines = platform::LayoutText(whole, box.x, advance);
        // Height is rows times font size times line spacing: 10 rows at size 40 and spacing 1.5
        // would need a box at least 600 high.
        EXPECT_LE(static_cast<float>(lines.size()) * size * label.lineSpacing, box.y) << id << ": " << whole;
      }
    }
  }
}

}  // namespace
}  // namespace velmora::testing
