// The story dialog and the ending screen of the game scene: the opening told when a new game
// begins, and after the exit the ending chosen by what the player carries.
#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "data/tables/story_items.h"
#include "hints_story/ending_choice.h"
#include "hints_story/game_interface.h"
#include "hints_story/story_controller.h"
#include "platform/core/log.h"
#include "platform/render/graphic.h"
#include "platform/render/sprite_atlas.h"

namespace velmora {
namespace {

constexpr std::string_view kPicturePath = "Container/Background/Image";
constexpr std::string_view kStoryLabelPath = "Container/StoryItems/Text";

// Puts a background picture into a dialog. A missing node or picture is logged and the dialog
// keeps the picture it had.
void PutPicture(platform::Node& dialog, const platform::SpriteAtlas* atlas, std::string_view name) {
  platform::Node* node = dialog.Find(kPicturePath);
  auto* image = node ? node->GetComponent<platform::UiImage>() : nullptr;
  if (!image) {
    platform::LogWarning("\"" + dialog.path() + "\" has no picture at \"" + std::string(kPicturePath) +
                         "\"; \"" + std::string(name) + "\" is not shown");
    return;
  }
  // A null atlas takes the same way out as an unknown picture name: both leave sprite null.
  auto sprite = atlas ? atlas->GetSprite(name) : nullptr;
  if (!sprite) {
    platform::LogWarning("no picture \"" + std::string(name) + "\" in Sprite/backgrounds for \"" + node->path() + "\"");
    return;
  }
  image->SetSprite(std::move(sprite));
}

}  // namespace

// Puts the pages into the dialog's StoryController, starts it and shows the dialog; the story then
// ends through ClosePopupDialogStory. With no dialog it returns before hiding or fading anything.
void GameManager::DisplayStory(const std::string& storyId, const std::string& backgroundImageId) {
  platform::Node* dialog = Live(StoryDialog);
  if (!dialog) {
    platform::LogWarning("story \"" + storyId + "\": the scene has no StoryDialog; the story is not told");
    return;
  }
  platform::Node* labelNode = dialog->Find(kStoryLabelPath);
  auto* story = labelNode ? labelNode->GetComponent<StoryController>() : nullptr;
  std::vector<ScenarioList> pages = StoryItems::GetStoryListFromId(storyId, IsJapanese());
  if (!story || pages.empty()) {
    platform::LogWarning("story \"" + storyId + "\" on \"" + dialog->path() + "\": " +
                         (story ? "Text/stories has no page of it" : "no StoryController at \"" +
                                                                           std::string(kStoryLabelPath) + "\"") +
                         "; the story is skipped");
    // Closing a story that never started still brings up the ending screen or the game interface,
    // so play goes on after a skip.
    ClosePopupDialogStory(storyId);
    return;
  }
  HideGameInterface(*this);
  StartFadeAnimation(FadeAnimation::FADE_OUT_IM);
  story->scenarioList = std::move(pages);
  PutPicture(*dialog, spriteAtlasBackground.get(), backgroundImageId);
  story->InitAndStart(storyId);
  Show(dialog, true);
}

// The way out for told and skipped stories alike: an ending story leads to the ending screen,
// another one back to the game interface.
void GameManager::ClosePopupDialogStory(const std::string& storyId) {
  if (IsEndingStory(storyId)) {
    Show(EndingDialog, true);
  } else {
    ShowGameInterface(*this);
  }
  Show(StoryDialog, false);
  StartFadeAnimation(FadeAnimation::FADE_IN_SL);
}

// The story and the ending screen's picture come from one ChooseEnding result, so they match.
void GameManager::GoEnding() {
  const Ending ending = ChooseEnding(saveData.itemDatas);
  DisplayStory(std::string(ending.storyId), std::string(kEndingStoryBackground));
  // The picture is set in the same call, so it is in place when ClosePopupDialogStory later shows
  // this screen. If the story was skipped, the screen is already shown and still gets its picture
  // here.
  if (platform::Node* screen = Live(EndingDialog)) {
    PutPicture(*screen, spriteAtlasBackground.get(), ending.picture);
  } else {
    platform::LogWarning("ending \"" + std::string(ending.storyId) + "\": the scene has no EndingDialog");
  }
}

}  // namespace velmora
