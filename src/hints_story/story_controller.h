#pragma once

#include <string>
#include <vector>

#include "data/records/story_item.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {
class TextLabel;
}

namespace velmora {

// Writes a story's pages into a text label character by character with the frame clock, at the
// player's text speed. A press anywhere, or Enter or Space (polled from the engine's input each
// frame), finishes the line being written, then starts the next line, then turns the page, and
// after the last line of the last page closes the story through the controller.
class StoryController : public platform::Component {
 public:
  using ScenarioList = velmora::ScenarioList;

  std::vector<ScenarioList> scenarioList;
  platform::Ref<platform::TextLabel> uiText;
  float intervalForCharacterDisplay = 0.05f;
  std::string storyId;
  int currentPage = 0;
  // Lines of the page started so far; the one being written is currentLine - 1.
  int currentLine = 0;
  std::string currentText;
  float timeUntilDisplay = 0.0f;
  double timeElapsed = 1.0;
  int lastUpdateCharacter = -1;
  bool messageFlow = true;
  bool startFlag = false;
  // 10 keeps the countdown idle until a story is started.
  float timeForStart = 10.0f;
  bool readyFlag = true;

  // Resets the controller for a story whose pages are in scenarioList; its first line starts
  // one second later.
  void InitAndStart(const std::string& receivedStoryId);
  void SetNextLine();

 protected:
  void Update() override;

 private:
  void AfterLine();
  void WriteCharacters();
  // The page: every earlier line followed by two line feeds, then `characters` of this line.
  void WritePage(int characters);
  platform::TextLabel* Label();
  void Close();

  std::u32string currentCharacters_;
};

}  // namespace velmora
