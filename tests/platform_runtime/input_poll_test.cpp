#include "platform/input/button.h"
#include "platform/input/gesture_service.h"
#include "platform/input/input_system.h"
#include "platform/services/app_services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "runtime_fixture.h"

namespace velmora::platform {
namespace {

using testing::RuntimeTest;
using K = PointerEvent::Kind;

// Writes down, every frame, what the input poll says: "-" for nothing, "down@X,Y", "back".
class PollReader : public Component {
 public:
  std::vector<std::string> frames;

 protected:
  void Update() override {
    const InputSystem& input = engine().Service<InputSystem>();
    std::string line;
    if (input.pointerWentDown()) {
      const Vec2 at = input.pointerDownScreen();
      line = "down@" + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
      if (input.pointerDownCount() > 1) line += "x" + std::to_string(input.pointerDownCount());
    }
    if (input.backKeyWentDown()) line += line.empty() ? "back" : " back";
    frames.push_back(line.empty() ? "-" : line);
  }
};

class CountingGestures : public GestureHandler {
 public:
  void OnGestureDown(const GestureInfo&) override { ++downs; }
  int downs = 0;
};

class InputPoll : public RuntimeTest {
 protected:
  InputPoll() {
    reader_ = engine_.CreateNode("Reader")->AddComponent<PollReader>();
    Frames(1);
    reader_->frames.clear();
  }
  void Push(K kind, Vec2 at) { engine_.Service<InputQueue>().Push({kind, at, 0}); }

  PollReader* reader_ = nullptr;
};

TEST_F(InputPoll, APressIsSeenDuringItsFrameOnly) {
  Push(K::Down, {120, 300});
  Frames(1);
  Push(K::Move, {140, 300});
  Frames(1);
  Push(K::Up, {140, 300});
  Frames(1);
  Push(K::Down, {10, 20});
  Push(K::Up, {10, 20});
  Push(K::Down, {30, 40});
  Frames(1);
  Frames(1);
  EXPECT_EQ(reader_->frames, (std::vector<std::string>{"down@120,300", "-", "-", "down@10,20x2", "-"}));
}

TEST_F(InputPoll, ThePressStillReachesTheInterfaceAndTheGestureHandlers) {
  Node* canvas = engine_.CreateNode("Canvas");
  canvas->AddComponent<Canvas>();
  Node* buttonNode = engine_.CreateNode("Button", canvas);
  buttonNode->AddComponent<RectTransform>()->sizeDelta = {200, 200};
  int clicks = 0;
  buttonNode->AddComponent<Button>()->AddListener([&clicks] { ++clicks; });
  CountingGestures gestures;
  engine_.Service<GestureService>().AddHandler(gestures);
  Frames(1);
  reader_->frames.clear();

  Tap({375, 667});
  EXPECT_EQ(reader_->frames, (std::vector<std::string>{"down@375,667"}));
  EXPECT_EQ(clicks, 1) << "the button under the press still takes it";
  EXPECT_EQ(gestures.downs, 1) << "the gesture handler still gets the same touch";
  engine_.Service<GestureService>().RemoveHandler(gestures);
}

TEST_F(InputPoll, TheBackKeyIsPolledTheSameWay) {
  engine_.Service<AppServices>().NotifyBackKey();
  Push(K::Down, {5, 6});
  Frames(2);
  EXPECT_EQ(reader_->frames, (std::vector<std::string>{"down@5,6 back", "-"}));
}

}  // namespace
}  // namespace velmora::platform
