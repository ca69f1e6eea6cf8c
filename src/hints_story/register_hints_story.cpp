/*
 * Enters two component types in the scene registry under their names, and binds four
 * StoryController members to field names so that scene data can set them.
 */
#include "hints_story/register_hints_story.h"

#include "hints_story/ending_screen.h"
#include "hints_story/story_controller.h"
#include "platform/render/text_label.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_codec.h"

namespace velmora {

void RegisterHintsStoryComponents(platform::ComponentRegistry& registry) {
  // scenarioList has no field here; DisplayStory fills it at run time.
  registry.Register<StoryController>("StoryController")
      .Field("uiText", &StoryController::uiText)
      .Field("intervalForCharacterDisplay", &StoryController::intervalForCharacterDisplay)
      .Field("storyId", &StoryController::storyId)
      .Field("messageFlow", &StoryController::messageFlow);
  registry.Register<EndingScreen>("EndingScreen");
}

}  // namespace velmora
