// The lamps of close-up popup 062 frame by frame at the fixed step: each lamp lights as many
// times a cycle as the code of gimmick 018 says (3, 4, 2, 5), each flash at its frame, the
// cycle lasts six seconds, and a popup built again starts from the beginning.
#include "gimmicks/lamp_clue.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gimmicks/gimmick_test.h"
#include "platform/render/graphic.h"
#include "platform/scene/node.h"

namespace velmora::testing {
namespace {

// A lamp shows once its alpha is above this: the first step of a fade-in that has just waited
// out its delay carries float noise below it.
constexpr float kShows = 1e-4f;

// For each lamp, the frames on which it begins to show and on which it is dark again.
struct Flashes {
  std::array<std::vector<int>, 4> lit;
  std::array<std::vector<int>, 4> dark;
};

class LampClue : public GimmickFixture {
 protected:
  // The popup built between frames; frame 1 is the first it runs.
  platform::Node* Build() {
    platform::Node* dialog = game().engine().Find("Canvas/PopupDialog2");
    dialog->SetActive(true);
    return game().engine().Instantiate("Templates/spare062", dialog->Find("Container/Spares"));
  }

  Flashes Watch(platform::Node& popup, int frames) {
    Flashes seen;
    std::array<bool, 4> shown{};
    for (int frame = 1; frame <= frames; ++frame) {
      game().Frames(1);
      for (int lamp = 0; lamp < 4; ++lamp) {
        const platform::Node* picture = popup.Find("EventArea/Lamp" + std::to_string(lamp + 1) + "/Object");
        const float alpha = picture->GetComponent<platform::UiImage>()->color.a;
        if ((alpha > kShows) != shown[lamp]) (alpha > kShows ? seen.lit : seen.dark)[lamp].push_back(frame);
        shown[lamp] = alpha > kShows;
      }
    }
    return seen;
  }
};

// Flash k of a cycle starts on frame 60 k of it (each countdown runs a second from the frame
// after it was armed); the tween counts from the next frame, waits out the lamp's delay, and is
// dark again after 0.2 s in and 0.7 s out. Only what falls within `frames`.
Flashes Expected(int cycles, int frames) {
  constexpr std::array<int, 4> kDelayFrames = {12, 60, 30, 42};
  Flashes expected;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    for (int lamp = 0; lamp < 4; ++lamp) {
      for (int k = 1; k <= SpareController062::flashCount[lamp]; ++k) {
        const int start = 360 * cycle + 60 * k;
        const int lit = start + kDelayFrames[lamp] + 1;
        const int dark = start + kDelayFrames[lamp] + 12 + 42;
        if (lit <= frames) expected.lit[lamp].push_back(lit);
        if (dark <= frames) expected.dark[lamp].push_back(dark);
      }
    }
  }
  return expected;
}

TEST_F(LampClue, EachLampFlashesItsCountOnItsFramesEverySixSeconds) {
  platform::Node* popup = Build();
  ASSERT_NE(popup, nullptr);
  const Flashes seen = Watch(*popup, 720);
  const Flashes expected = Expected(2, 720);
  for (int lamp = 0; lamp < 4; ++lamp) {
    EXPECT_EQ(seen.lit[lamp], expected.lit[lamp]) << "lamp " << lamp + 1;
    EXPECT_EQ(seen.dark[lamp], expected.dark[lamp]) << "lamp " << lamp + 1;
  }
}

TEST_F(LampClue, APopupBuiltAgainStartsItsCycleFromTheBeginning) {
  platform::Node* popup = Build();
  game().Frames(210);
  platform::Destroy(*popup);
  game().Frames(1);
  popup = Build();
  const Flashes seen = Watch(*popup, 360);
  const Flashes expected = Expected(1, 360);
  for (int lamp = 0; lamp < 4; ++lamp) EXPECT_EQ(seen.lit[lamp], expected.lit[lamp]) << "lamp " << lamp + 1;
}

}  // namespace
}  // namespace velmora::testing
