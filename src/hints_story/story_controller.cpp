/*
 * Types a story into a label, driven by the frame clock and by presses. InitAndStart resets the
 * state and begins a countdown; Update runs it down, starts the first line with SetNextLine, then
 * turns a press into AfterLine and lets WriteCharacters show what is due. Two flags steer this:
 * startFlag is true while a story is being told, messageFlow while a line is being written.
 * scenarioList must be filled before the countdown ends, or the story closes at once.
 */
#include "hints_story/story_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controller/game_manager.h"
#include "frontend/keyboard_controls.h"
#include "frontend/text_speed.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/render/text_label.h"
#include "platform/render/text_layout.h"
#include "platform/scene/node.h"
#include "platform/storage/preference_store.h"

namespace velmora {
namespace {

// The countdown value InitAndStart sets; the countdown runs 1.5 units a second.
constexpr float kStartCountdown = 1.5f;
// Float noise in the frame clock must not hold back a character, or the first line, whose time
// has come.
constexpr double kDueTolerance = 1e-4;
constexpr float kCountdownTolerance = 1e-4f;
const std::string kLineBreak = "\n\n";

}  // namespace

void StoryController::InitAndStart(const std::string& receivedStoryId) {
  storyId = receivedStoryId;
  currentPage = 0;
  currentLine = 0;
  currentText.clear();
  currentCharacters_.clear();
  timeUntilDisplay = 0.0f;
  timeElapsed = 1.0;
  lastUpdateCharacter = -1;
  messageFlow = true;
  readyFlag = true;
  startFlag = false;
  timeForStart = kStartCountdown;
  if (platform::TextLabel* label = Label()) label->text.clear();
}

void StoryController::SetNextLine() {
  const bool known = currentPage >= 0 && currentPage < static_cast<int>(scenarioList.size()) && currentLine >= 0 &&
                     currentLine < static_cast<int>(scenarioList[currentPage].List.size());
  if (!known) {
    platform::LogWarning("story \"" + storyId + "\" on \"" + node().path() + "\": page " +
                         std::to_string(currentPage + 1) + " has no line " + std::to_string(currentLine + 1) +
                         "; the story closes");
    Close();
    return;
  }
  currentText = scenarioList[currentPage].List[currentLine];
  // Counted in decoded characters, not bytes, so a multi-byte character is not cut in half.
  currentCharacters_ = platform::DecodeUtf8(currentText);
  currentLine += 1;
  // The player's text speed scales the scene's pace; instant writes the line at once.
  const float scale = CaseOf(GetTextSpeed(engine().Service<platform::PreferenceStore>())).intervalScale;
  // With 20 characters, an interval of 0.05 and a scale of 1 the line takes 1 second. A changed
  // text speed applies from the next line.
  timeUntilDisplay = static_cast<float>(currentCharacters_.size()) * intervalForCharacterDisplay * scale;
  // -1 matches no count, so the first WriteCharacters call writes the page even when 0 characters
  // are due.
  lastUpdateCharacter = -1;
  // Holds the clock time at which the line began, from which WriteCharacters measures.
  timeElapsed = engine().clock().time();
}

void StoryController::Update() {
  const platform::InputSystem& input = engine().Service<platform::InputSystem>();
  const bool pressed = input.pointerWentDown() || AdvanceKeyWentDown(input);
  if (readyFlag && timeForStart <= kStartCountdown) {
    timeForStart -= kStartCountdown * engine().clock().deltaTime();
    if (timeForStart <= kCountdownTolerance) {
      readyFlag = false;
      // Set before SetNextLine, because that may call Close, which clears it again.
      startFlag = true;
      SetNextLine();
    }
  }
  if (!startFlag) return;
  if (pressed) {
    AfterLine();
    if (!startFlag) return;
  }
  if (messageFlow) WriteCharacters();
}

// Reached only with startFlag true, which means SetNextLine found a line and currentPage is a
// valid index.
void StoryController::AfterLine() {
  const int length = static_cast<int>(currentCharacters_.size());
  if (messageFlow) {
    messageFlow = false;
    WritePage(length);
  } else if (currentLine < static_cast<int>(scenarioList[currentPage].List.size())) {
    messageFlow = true;
    SetNextLine();
  } else if (currentPage + 1 < static_cast<int>(scenarioList.size())) {
    currentLine = 0;
    if (platform::TextLabel* label = Label()) label->text.clear();
    messageFlow = true;
    currentPage += 1;
    SetNextLine();
  } else {
    Close();
  }
}

void StoryController::WriteCharacters() {
  const int length = static_cast<int>(currentCharacters_.size());
  double progress = 1.0;
  if (timeUntilDisplay > 0.0f) {
    progress = std::clamp((engine().clock().time() - timeElapsed) / timeUntilDisplay, 0.0, 1.0);
  }
  // For 20 characters at progress 0.5 this gives 10.
  const int due = std::min(length, static_cast<int>(std::floor(length * progress + kDueTolerance)));
  if (due != lastUpdateCharacter) {
    WritePage(due);
    lastUpdateCharacter = due;
  } else if (due > 0 && due == length) {
    // Once a call finds the whole line already written, the line counts as finished, and the next
    // press moves on instead of completing it.
    messageFlow = false;
  }
}

void StoryController::WritePage(int characters) {
  platform::TextLabel* label = Label();
  if (!label || currentPage >= static_cast<int>(scenarioList.size())) return;
  const std::vector<std::string>& lines = scenarioList[currentPage].List;
  std::string page;
  for (int i = 0; i + 1 < currentLine && i < static_cast<int>(lines.size()); ++i) page += lines[i] + kLineBreak;
  page += platform::EncodeUtf8(std::u32string_view(currentCharacters_).substr(0, characters));
  label->text = std::move(page);
}

platform::TextLabel* StoryController::Label() {
  if (platform::TextLabel* label = uiText.get()) return label;
  return node().GetComponent<platform::TextLabel>();
}

void StoryController::Close() {
  startFlag = false;
  messageFlow = false;
  if (GameManager* manager = GameManager::Instance()) manager->ClosePopupDialogStory(storyId);
}

}  // namespace velmora
