// The checker on a small content root that is complete and uses all it has: clean, it reports
// nothing; with one fault planted, exactly the lines of that fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content_check/content_check.h"
#include "support/named_case.h"
#include "support/temp_dir.h"

namespace velmora::content_check {
namespace {

namespace fs = std::filesystem;
using velmora::testing::NamedCase;
using velmora::testing::ReadFile;
using velmora::testing::TempDir;
using velmora::testing::WriteFile;

// What the fixture's code names: a little of every family.
CodeNames FixtureCode() {
  // These names and the fixture's files have to match in both directions. A name without content
  // becomes a problem, and a picture or sound that neither the code nor the content uses becomes
  // an unused line.
  CodeNames code;
  code.items = {"item001"};
  code.objects = {"object001"};
  code.spares = {"spare001"};
  // The case IdTheCodeNamesWithoutRow inserts "gimmick002" beside this one to get a name that has
  // no row in Text/gimmicks.
  code.gimmicks = {"gimmick001"};
  // The two main views. The fixture also has the close-up "bg_game01_01a", which the code does not
  // name, and the clean run accepts that.
  code.views = {"bg_game01_01", "bg_game01_02"};
  // A rule's lock may name any of these flags. The lock on "ke099" is reported because that flag
  // is not in this set.
  code.keyEventFlags = {"ke001", "ke002"};
  // A KEY_EVENT rule needs an id from this smaller set. "ke002" is a flag but is not dispatched,
  // and KeyEventNotDispatched relies on that difference; adding it here would leave that case
  // without its line.
  code.dispatchedKeyEvents = {"ke001"};
  // Used by the drawer's OBJECT_ACTION rule in the first room. Changing that rule to "ac009" gives
  // an action the code does not have.
  code.actions = {"ac001"};
  // The fixture's other effect, "se_tick", is left out because a SoundSource in Scenes/Game.json
  // plays it. Once that node is pointed at "se_tock", "se_tick" is reported as unused.
  code.soundEffects = {"se_open"};
  // Looked up under Audio/BGM, while effects are looked up under Audio/SE. Either may be an .ogg
  // or a .wav file.
  code.music = {"bgm_main"};
  // A clip the code plays must be in some animator's list. Taking this one out of ui/Curtain gives
  // two lines: a problem because the code plays it, and an unused line because no animator has it.
  code.animations = {"CurtainClosure"};
  // The atlas paths are joined to picture names with '#', as in "Sprite/objects#object002". The
  // object atlas is where the checker looks for the picture that replaces "object001" after it
  // changes.
  code.objectAtlas = "Sprite/objects";
  // Inventory icons come from here under the item's icon name, so item001 needs
  // "Sprite/items#item001i".
  code.itemAtlas = "Sprite/items";
  code.backgroundAtlas = "Sprite/backgrounds";
  // Each entry is an atlas, a picture in it and a phrase for the report. The phrase ends the
  // message, as in "the code shows it on the sound button", so rewording it changes the line
  // InterfacePicture expects.
  code.pictures = {{"Sprite/parts", "bg_item01", "the inventory cells"},
                   {"Sprite/parts", "bt_sound_on", "the sound button"}};
  // A story id with the backgrounds it is told over. They count as used through this entry, and
  // removing "bg_ending" is reported against the story's row in Text/stories.
  code.stories = {{"story001", {"bg_opening", "bg_ending"}}};
  // No templates are named here; TemplateTheCodeBuilds adds "NoticeDialog" itself to show the
  // report for a template that does not exist.
  return code;
}

// A copy of the fixture to plant a fault in, and the code it is checked against.
struct Fixture {
  // Every Fixture has its own directory, so a case can rewrite or delete files without touching
  // the source fixture or another case.
  TempDir dir;
  // Also a copy per fixture: a fault can be planted in the code's names instead of the files, as
  // with f.code.gimmicks.insert.
  CodeNames code = FixtureCode();

  // Runs after dir has been created, as members are built before the constructor body. fs::copy
  // throws if it fails, so a test does not go on with half a content root.
  Fixture() { fs::copy(VELMORA_CONTENT_CHECK_FIXTURE, dir.path(), fs::copy_options::recursive); }

  // Refers to the path held by dir, so it is valid only as long as the Fixture lives.
  const fs::path& root() const { return dir.path(); }
  // Replaces the one place `from` stands in `file` by `to`.
  void Replace(const std::string& file, const std::string& from, const std::string& to) const {
    std::string text = ReadFile(root() / file);
    const size_t at = text.find(from);
    // An assert in a helper returns from the helper alone. The test still fails, but it goes on to
    // check the unchanged content, so mismatched report lines may follow this message; read this
    // one first.
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    // A second match would make it unclear which place was meant, so the search text has to be
    // long enough to occur once. That is why cases include the key before an id or the cells
    // around a value.
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from << " twice in " << file;
    // replace() edits text in place and returns it, so the whole changed file is written back.
    WriteFile(root() / file, text.replace(at, from.size(), to));
  }
  void Append(const std::string& file, const std::string& text) const {
    // The old text is read completely before WriteFile is called. Nothing is put between the two
    // parts, so a new table row must bring its own line break.
    WriteFile(root() / file, ReadFile(root() / file) + text);
  }
  // Takes a path relative to the content root, like the other helpers, and is meant for files the
  // fixture does not have yet.
  void Add(const std::string& file, const std::string& text) const { dir.Write(file, text); }
  // fs::remove returns false when there was no such file, so a misspelled path fails here instead
  // of planting nothing.
  void Remove(const std::string& file) const { ASSERT_TRUE(fs::remove(root() / file)) << file; }
};

// Carries a width and a height because the atlas must be able to read a picture's size. The bare
// "<svg/>" in UnreadablePicture is the opposite case and makes the atlas itself a problem.
constexpr const char* kPicture = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>\n";

// The report holds sets, so expected lines are turned into one as well. Their order in a case does
// not matter, and a line written twice counts once.
std::set<std::string> Lines(const std::vector<std::string>& lines) { return {lines.begin(), lines.end()}; }

// The baseline for the cases below. They start from the same files and names, so a line that
// appears here would turn up in their reports as well and break them together.
TEST(ContentCheckFixture, CompleteContentThatUsesAllItHasGivesNoLine) {
  const Fixture fixture;
  const ContentReport report = CheckGameContent(fixture.root(), fixture.code);
  // Comparing with an empty set, rather than testing for emptiness, makes a failure print the
  // stray lines.
  EXPECT_EQ(report.problems, std::set<std::string>());
  EXPECT_EQ(report.pending, std::set<std::string>());
  EXPECT_EQ(report.unused, std::set<std::string>());
}

// An aggregate filled in this order: the base with the test's name in its own braces, then plant,
// problems, pending and unused. A case that expects only unused lines must therefore pass two
// empty lists before them.
struct PlantedFault : NamedCase {
  // Takes the Fixture by non-const reference because a fault may change f.code. The file helpers
  // are const, since they change the disk and not the object.
  std::function<void(Fixture&)> plant;
  // One fault can give several lines. Pointing object003 at "object099" reports the missing row
  // and also the picture "object099a": the lid shows "object003a", and the letter after the id
  // carries over to the changed object.
  std::vector<std::string> problems;
  // For screens that are not made yet, which the checker keeps apart from mistakes. Removing the
  // template or the background of bg_game01_02 lands here, while removing an object's picture from
  // the first room, which is already drawn, is a problem.
  std::vector<std::string> pending = {};
  // Often a side effect of the fault. When the scene asks for "ui/Curtains", nothing builds
  // "ui/Curtain" any longer, so that template is listed here beside the problems.
  std::vector<std::string> unused = {};
};

// Has no state of its own; what differs between the tests is in the parameter.
class ContentCheckFault : public ::testing::TestWithParam<PlantedFault> {};

TEST_P(ContentCheckFault, GivesExactlyItsLines) {
  const PlantedFault& fault = GetParam();
  Fixture fixture;
  // Must run before the check, which reads the files and names as the fault left them.
  fault.plant(fixture);
  const ContentReport report = CheckGameContent(fixture.root(), fixture.code);
  // All three sets are compared whole, so an extra line fails just as a missing one does, and a
  // line reported under the wrong heading fails two of the comparisons.
  EXPECT_EQ(report.problems, Lines(fault.problems));
  EXPECT_EQ(report.pending, Lines(fault.pending));
  EXPECT_EQ(report.unused, Lines(fault.unused));
}

// Report lines begin with the file's path under the content root, so this serves both as the file
// to edit and as the start of the expected text.
const std::string kRoom = "Templates/bg_game01_01.json";
// Node paths start at the template's root. The view node below it has the same name, hence the
// repetition: the door is "bg_game01_01/bg_game01_01/EventArea/Door".
const std::string kView = "bg_game01_01/bg_game01_01";

// The function at the end uses the case's name as the test's name, giving
// "OneOfEachKind/ContentCheckFault.GivesExactlyItsLines/ItemIcon". GoogleTest requires such names
// to be unique and made of letters, digits and underscores. Expected lines are exact copies of the
// checker's messages, so rewording a message means changing its cases here. Rules are numbered
// from 1 in the order they stand on a node: the clock's first rule is its KEY_EVENT and its second
// is the locked LOOK_GIMMICK. A new case should change one thing and list all the lines that
// follow from it.
INSTANTIATE_TEST_SUITE_P(
    OneOfEachKind, ContentCheckFault,
    ::testing::Values(
        // Templates that do not build, as the engine says.
        PlantedFault{{"UnknownComponent"},
                     [](Fixture& f) { f.Replace("Templates/spare001.json", "\"RectTransform\"", "\"RectTransfrom\""); },
                     {"Templates/spare001.json: node \"spare001\": unknown component type \"RectTransfrom\""}},
        PlantedFault{{"MissingNestedTemplate"},
                     [](Fixture& f) { f.Replace("Scenes/Game.json", "\"ui/Curtain\"", "\"ui/Curtains\""); },
                     {"Templates/ui/Curtains.json: not found under the content root",
                      "Scenes/Game.json: node \"Canvas/Curtain\": template \"ui/Curtains\" could not be built"},
                     {},
                     {"Templates/ui/Curtain.json: node \"Curtain\": nothing builds this template"}},
        PlantedFault{{"LinkedNodeNowhere"},
                     [](Fixture& f) { f.Replace(kRoom, "\"./Object\"", "\"./Objekt\""); },
                     {kRoom + ": node \"" + kView + "/EventArea/Clock\": field \"TouchEvent.eventItemList\": "
                              "no node at path \"./Objekt\""}},
        // Pictures.
        PlantedFault{{"PictureOfADrawnView"},
                     [](Fixture& f) { f.Remove("Sprite/objects/object001.svg"); },
                     {kRoom + ": node \"" + kView + "/EventArea/Drawer/Object\": field \"SpriteRenderer.sprite\": "
                              "sprite \"Sprite/objects#object001\" not found; nothing is drawn there"}},
        PlantedFault{{"ViewNotDrawnYet"},
                     [](Fixture& f) { f.Remove("Sprite/backgrounds/bg_game01_02.svg"); },
                     {},
                     {"Templates/bg_game01_02.json: node \"bg_game01_02/bg_game01_02\": not drawn yet: 1 picture "
                      "(Sprite/backgrounds#bg_game01_02)"}},
        PlantedFault{{"ChangedPictureTheCodeSwapsIn"},
                     [](Fixture& f) { f.Remove("Sprite/objects/object002.svg"); },
                     {kRoom + ": node \"" + kView + "/EventArea/Drawer/Object\": no picture \"Sprite/objects#object002\": "
                              "it replaces \"object001\" once the object changes (Text/objects, object001)"}},
        PlantedFault{{"ItemIcon"},
                     [](Fixture& f) { f.Remove("Sprite/items/item001i.svg"); },
                     {"Text/items.txt: node \"item001\": no icon \"Sprite/items#item001i\" for the inventory"}},
        PlantedFault{{"InterfacePicture"},
                     [](Fixture& f) { f.Remove("Sprite/parts/bt_sound_on.svg"); },
                     {"Sprite/parts.json: node \"bt_sound_on\": no such picture; the code shows it on the sound button"}},
        PlantedFault{{"StoryPicture"},
                     [](Fixture& f) { f.Remove("Sprite/backgrounds/bg_ending.svg"); },
                     {"Text/stories.txt: node \"story001\": no picture \"Sprite/backgrounds#bg_ending\": "
                      "the code tells the story over it"}},
        PlantedFault{{"UnreadablePicture"},
                     [](Fixture& f) { f.Add("Sprite/objects/object005.svg", "<svg/>\n"); },
                     {"Sprite/objects.json: node \"objects\": sprite atlas Sprite/objects.json: cannot read the picture size of "
                      "Sprite/objects/object005.svg"}},
        // Touch rules.
        PlantedFault{{"GetItemOfAnotherPicture"},
                     [](Fixture& f) {
                       // The rule now takes item002 while the node's "Object" still shows item001.
                       // The item has a row, so the mismatch with the picture is the one thing
                       // reported. Including the "eventId" key ties the search to the rule, as
                       // Replace accepts a single match.
                       f.Replace(kRoom, "\"eventId\": \"item001\"", "\"eventId\": \"item002\"");
                     },
                     {kRoom + ": node \"" + kView + "/EventArea/Key\": rule 1 GET_ITEM \"item002\": the \"Object\" "
                              "picture \"item001\" is neither the item taken nor an object holding it"}},
        PlantedFault{{"CloseUpPopupWithoutRow"},
                     [](Fixture& f) { f.Replace(kRoom, "\"spare001\"", "\"spare009\""); },
                     {kRoom + ": node \"" + kView + "/EventArea/Box\": rule 1 LOOK_SPARE \"spare009\": \"spare009\" has "
                              "no row in Text/spares.txt"}},
        PlantedFault{{"KeyEventNotDispatched"},
                     [](Fixture& f) { f.Replace(kRoom, "\"eventId\": \"ke001\"", "\"eventId\": \"ke002\""); },
                     {kRoom + ": node \"" + kView + "/EventArea/Clock\": rule 1 KEY_EVENT \"ke002\": no key event of "
                              "the code is dispatched by this id"}},
        PlantedFault{{"UnknownObjectAction"},
                     [](Fixture& f) { f.Replace(kRoom, "\"eventId\": \"ac001\"", "\"eventId\": \"ac009\""); },
                     {kRoom + ": node \"" + kView + "/EventArea/Drawer\": rule 1 OBJECT_ACTION \"ac009\": the code has "
                              "no object action of this id"}},
        PlantedFault{{"LockOnAFlagNothingSets"},
                     [](Fixture& f) { f.Replace(kRoom, "[\n            \"ke001\"", "[\n            \"ke099\""); },
                     {kRoom + ": node \"" + kView + "/EventArea/Clock\": rule 2 LOOK_GIMMICK \"gimmick001\": its lock "
                              "\"ke099\" is no key event flag of the code"}},
        PlantedFault{{"RoomObjectKeyOfAnotherPicture"},
                     [](Fixture& f) { f.Replace(kRoom, "Key Object item001", "Key Object item002"); },
                     {kRoom + ": node \"" + kView + "/EventArea/Door\": rule 1 DISPLAY_MESSAGE \"msg_door\": its lock "
                              "\"bg_game01_01 Key Object item002\": the node shows \"item001\", not \"item002\""}},
        PlantedFault{{"MainMoveToACloseUp"},
                     [](Fixture& f) { f.Replace(kRoom, "\"bg_game01_02\"", "\"bg_game01_01a\""); },
                     {kRoom + ": node \"" + kView + "/EventArea/Door\": rule 2 MOVE_MAIN_ROOM \"bg_game01_01a\": "
                              "\"bg_game01_01a\" is a close-up view"}},
        PlantedFault{{"CloseUpOfAnotherRoom"},
                     [](Fixture& f) {
                       // Changes the rule's type and its target together, so that one fault is
                       // planted. The view bg_game01_01a exists but belongs to bg_game01_01, and a
                       // sub room move from bg_game01_02 may not lead there. The search text spans
                       // two lines, including the indentation, so reformatting the template makes
                       // Replace fail.
                       f.Replace("Templates/bg_game01_02.json", "\"MOVE_MAIN_ROOM\",\n           \"eventId\": \"bg_game01_01\"",
                                 "\"MOVE_SUB_ROOM\",\n           \"eventId\": \"bg_game01_01a\"");
                     },
                     {"Templates/bg_game01_02.json: node \"bg_game01_02/bg_game01_02/EventArea/Back\": rule 1 "
                      "MOVE_SUB_ROOM \"bg_game01_01a\": \"bg_game01_01a\" is a close-up view of another room"}},
        PlantedFault{{"StateNodeMissing"},
                     [](Fixture& f) { f.Replace("Templates/item001.json", "\"Back\"\n", "\"Side\"\n"); },
                     {"Templates/item001.json: node \"item001\": rule 1 ITEM_CHANGE_STATE \"st_item001\": no state node "
                      "\"Side\" under the template's root"}},
        PlantedFault{{"RequiredItemWithoutRow"},
                     [](Fixture& f) { f.Replace("Templates/item002.json", "\"eventRequirementId\": \"item001\"",
                                                "\"eventRequirementId\": \"item007\""); },
                     {"Templates/item002.json: node \"item002\": rule 1 ITEM_CHANGE_SELF \"item001\": its required item "
                      "\"item007\" has no row in Text/items.txt"}},
        // Other references of the content.
        PlantedFault{{"PictureOfAnObjectWithoutRow"},
                     [](Fixture& f) { f.Replace("Text/objects.txt", "object004\t時計。\tA clock.\t\n", ""); },
                     {kRoom + ": node \"" + kView + "/EventArea/Clock/Object\": the picture \"object004\" names "
                              "\"object004\", which has no row in Text/objects.txt"}},
        PlantedFault{{"AnimatorClipMissing"},
                     [](Fixture& f) { f.Replace("Templates/ui/Curtain.json", "\"Animations/CurtainOpen\",",
                                                "\"Animations/CurtainOpen\", \"Animations/CurtainShut\","); },
                     {"Templates/ui/Curtain.json: node \"Curtain\": field \"Animator.clips\": no animation clip "
                      "\"Animations/CurtainShut\""}},
        PlantedFault{{"AnimatorStartsNoneOfItsClips"},
                     [](Fixture& f) { f.Replace("Templates/ui/Curtain.json", "\"playOnStart\": \"CurtainOpen\"",
                                                "\"playOnStart\": \"CurtainOpened\""); },
                     {"Templates/ui/Curtain.json: node \"Curtain\": field \"Animator.playOnStart\": \"CurtainOpened\" is "
                      "none of its clips"}},
        PlantedFault{{"ClipTheCodePlaysIsNoAnimators"},
                     [](Fixture& f) { f.Replace("Templates/ui/Curtain.json", ",\n    \"Animations/CurtainClosure\"", ""); },
                     {"Animations: node \"CurtainClosure\": no animator of the content has this clip; the code plays it"},
                     {},
                     {"Animations: node \"CurtainClosure\": no animator has this clip"}},
        PlantedFault{{"SoundSourceClipMissing"},
                     [](Fixture& f) { f.Replace("Scenes/Game.json", "se_tick", "se_tock"); },
                     {"Scenes/Game.json: node \"Canvas/Ticker\": field \"SoundSource.clip\": no sound "
                      "\"Audio/SE/se_tock\" (.ogg or .wav)"},
                     {},
                     {"Audio/SE: node \"se_tick\": nothing plays this sound"}},
        // The tables.
        PlantedFault{{"RowTheGameSkips"},
                     [](Fixture& f) { f.Append("Text/items.txt", "item003\titem003i\n"); },
                     {"Text/items.txt: node \"row 3\": has 2 cells, needs 9; the game skips the row"}},
        PlantedFault{{"ProductWithoutRow"},
                     [](Fixture& f) { f.Replace("Text/items.txt", "1\t\t\nitem002", "1\titem008\t\nitem002"); },
                     {"Text/items.txt: node \"item001\": its product \"item008\" has no row in Text/items.txt"}},
        PlantedFault{{"ChangedObjectWithoutRow"},
                     [](Fixture& f) { f.Replace("Text/objects.txt", "A lid.\t", "A lid.\tobject099"); },
                     {"Text/objects.txt: node \"object003\": its changed object \"object099\" has no row in "
                      "Text/objects.txt",
                      "Templates/spare001.json: node \"spare001/EventArea/Lid/Object\": no picture "
                      "\"Sprite/objects#object099a\": it replaces \"object003a\" once the object changes "
                      "(Text/objects, object003)"}},
        PlantedFault{{"MoveToAViewWithoutRow"},
                     [](Fixture& f) { f.Replace("Text/rooms.txt", "bg_game01_02\t\tbg_game01_02", "bg_game01_02\t\tbg_game09_09"); },
                     {"Text/rooms.txt: node \"bg_game01_01\": its right move \"bg_game09_09\" has no row in Text/rooms.txt"}},
        // What the code names.
        PlantedFault{{"StoryLineInOneLanguage"},
                     [](Fixture& f) { f.Replace("Text/stories.txt", "\tI woke.", "\t"); },
                     {"Text/stories.txt: node \"story001\": page 2 has a line without its English text"}},
        PlantedFault{{"IdTheCodeNamesWithoutRow"},
                     [](Fixture& f) { f.code.gimmicks.insert("gimmick002"); },
                     {"Text/gimmicks.txt: node \"gimmick002\": no row; the code names this puzzle"}},
        PlantedFault{{"TemplateTheCodeBuilds"},
                     [](Fixture& f) { f.code.templates.insert("NoticeDialog"); },
                     {"Templates/NoticeDialog.json: node \"NoticeDialog\": no template; the code builds it"}},
        PlantedFault{{"SoundEffectTheCodePlays"},
                     [](Fixture& f) { f.Remove("Audio/SE/se_open.wav"); },
                     {"Audio/SE: node \"se_open\": no sound (.ogg or .wav); the code plays it as an effect"}},
        PlantedFault{{"MusicTheCodePlays"},
                     [](Fixture& f) { f.Remove("Audio/BGM/bgm_main.wav"); },
                     {"Audio/BGM: node \"bgm_main\": no sound (.ogg or .wav); the code plays it as music"}},
        PlantedFault{{"CloseUpViewNodeMissing"},
                     [](Fixture& f) { f.Replace(kRoom, "\"bg_game01_01a\",\n   \"active\"", "\"Under\",\n   \"active\""); },
                     {kRoom + ": node \"bg_game01_01\": no close-up view node \"bg_game01_01a\" (Text/rooms)"}},
        PlantedFault{{"ViewWithoutItsBackground"},
                     [](Fixture& f) { f.Replace("Templates/bg_game01_02.json", "#bg_game01_02", "#bg_game01_01"); },
                     {"Templates/bg_game01_02.json: node \"bg_game01_02/bg_game01_02\": the view shows no background "
                      "\"Sprite/backgrounds#bg_game01_02\""},
                     {},
                     {"Sprite/backgrounds.json: node \"bg_game01_02\": no template or code shows this picture"}},
        // Screens not built yet.
        PlantedFault{{"MainViewNotBuiltYet"},
                     [](Fixture& f) { f.Remove("Templates/bg_game01_02.json"); },
                     {},
                     {"Templates/bg_game01_02.json: node \"bg_game01_02\": not built yet: a main view of Text/rooms"},
                     {"Sprite/backgrounds.json: node \"bg_game01_02\": no template or code shows this picture"}},
        PlantedFault{{"PuzzleNotBuiltYet"},
                     [](Fixture& f) { f.Remove("Templates/gimmick001.json"); },
                     {},
                     {"Templates/gimmick001.json: node \"gimmick001\": not built yet: a puzzle screen of Text/gimmicks"},
                     {"Sprite/gimmicks.json: node \"gimmick001_face\": no template or code shows this picture"}},
        PlantedFault{{"ItemPopupNotBuiltYet"},
                     [](Fixture& f) { f.Remove("Templates/item002.json"); },
                     {},
                     {"Templates/item002.json: node \"item002\": not built yet: the item popup of Text/items"},
                     {"Sprite/popups.json: node \"item002\": no template or code shows this picture"}},
        // What nothing uses.
        PlantedFault{{"PictureNothingShows"},
                     [](Fixture& f) { f.Add("Sprite/objects/object009.svg", kPicture); },
                     {},
                     {},
                     {"Sprite/objects.json: node \"object009\": no template or code shows this picture"}},
        PlantedFault{{"TemplateNothingBuilds"},
                     [](Fixture& f) { f.Add("Templates/ui/Spare.json", "{\"name\": \"Spare\"}\n"); },
                     {},
                     {},
                     {"Templates/ui/Spare.json: node \"Spare\": nothing builds this template"}},
        PlantedFault{{"SoundNothingPlays"},
                     [](Fixture& f) { f.Add("Audio/SE/se_extra.ogg", ""); },
                     {},
                     {},
                     {"Audio/SE: node \"se_extra\": nothing plays this sound"}},
        PlantedFault{{"ClipNoAnimatorHas"},
                     [](Fixture& f) { f.Add("Animations/Spin.json", "{\"tracks\": []}\n"); },
                     {},
                     {},
                     {"Animations: node \"Spin\": no animator has this clip"}},
        PlantedFault{{"RowNothingNames"},
                     [](Fixture& f) { f.Append("Text/objects.txt", "object050\t椅子。\tA chair.\t\n"); },
                     {},
                     {},
                     {"Text/objects.txt: node \"object050\": nothing names this row"}}),
    [](const ::testing::TestParamInfo<PlantedFault>& info) { return info.param.name; });

}  // namespace
}  // namespace velmora::content_check
