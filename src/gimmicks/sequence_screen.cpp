/*
 * Records button presses in order, compares them with the answer and runs the blink after a wrong
 * order. The screen gathers one entry per press and raises blinkFlag on a mismatch; each button
 * polls that flag in its own Update and animates its own image. The flag is the only link back,
 * and a button whose blink has run its time lowers it.
 */
#include "gimmicks/sequence_screen.h"

#include "gimmicks/part_display.h"
#include "platform/engine/engine.h"
#include "platform/render/graphic.h"
#include "platform/scene/node.h"

namespace velmora {
namespace {

constexpr platform::Color kBlinkColor{0.5f, 0.0f, 0.0f, 0.5f};
constexpr platform::Color kPressedColor{0.6f, 0.6f, 0.6f, 1.0f};

}  // namespace

SequenceScreen::SequenceScreen(const SequenceGimmick& gimmick) : GimmickScreen(gimmick.number), gimmick_(gimmick) {}

void SequenceScreen::Awake() {
  buttonList.clear();
  for (platform::Node* button : node().children()) {
    buttonList.push_back(button->ref());
    if (gimmick_.entry == SequenceEntry::PictureName && !PartImage(*button)) {
      LogProblem("button \"" + button->name() + "\" has no image; its presses count as nothing");
    }
  }
}

void SequenceScreen::Start() { InitializeInputList(); }

void SequenceScreen::InitializeInputList() { inputList.emplace(); }

std::string SequenceScreen::EntryOf(const platform::Node& part) const {
  if (gimmick_.entry == SequenceEntry::NodeName) return part.name();
  const platform::UiImage* image = PartImage(part);
  // A button without an image still adds an empty entry, so the press takes up a place in the
  // list.
  return image ? image->spriteName() : std::string();
}

void SequenceScreen::OnPartPressed(platform::Node& part) {
  if (clear || !inputList || !PartIndex(part)) return;
  inputList->push_back(EntryOf(part));
  if (inputList->size() < gimmick_.answer.size()) return;
  if (CheckAvailable()) {
    Succeed();
    return;
  }
  blinkFlag = true;
  // CheckAvailable has dropped the list, and without a new one the guard at the top would ignore
  // every later press.
  inputList.emplace();
}

bool SequenceScreen::CheckAvailable() {
  const bool equal = inputList && *inputList == gimmick_.answer;
  inputList.reset();
  return equal;
}

void SequencePart::InitializeBlinkTime() {
  allTimeOut = defaultAllTimeOut;
  allTimeElapsed = defaultAllTimeElapsed;
  timeOut = defaultTimeOut;
  timeElapsed = defaultTimeElapsed;
}

void SequencePart::OnPressed() {
  if (!screen()->clear) pressShownFor_ = kPressSeconds;
}

void SequencePart::Update() {
  auto* sequence = dynamic_cast<SequenceScreen*>(screen());
  platform::UiImage* image = PartImage(node());
  if (!sequence || !image) return;
  const float seconds = engine().clock().deltaTime();
  if (!sequence->blinkFlag) {
    // Outside a blink the image is set back to white and enabled every frame, which also undoes a
    // blink that ended while it was hidden.
    const platform::Color shown = pressShownFor_ > 0.0f ? kPressedColor : platform::Color::White();
    pressShownFor_ -= seconds;
    if (image->color != shown) image->color = shown;
    if (!image->enabled()) image->SetEnabled(true);
    InitializeBlinkTime();
    return;
  }
  if (image->color != kBlinkColor) image->color = kBlinkColor;
  timeElapsed += seconds;
  // The image flips between shown and hidden about every 0.07 s, on the first frame that reaches
  // it.
  if (timeElapsed >= timeOut) {
    image->SetEnabled(!image->enabled());
    timeElapsed = 0.0f;
  }
  allTimeElapsed += seconds;
  if (allTimeElapsed >= allTimeOut) {
    allTimeElapsed = 0.0f;
    // The flag is shared, so the first button to reach 0.5 s ends the blink for all; the others
    // reset their timers on their next Update.
    sequence->blinkFlag = false;
  }
}

}  // namespace velmora
