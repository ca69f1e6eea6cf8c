/*
 * Checks what a component sees when it polls InputSystem from its Update. PollReader turns each
 * frame's poll into one short string, and the tests compare the whole list of strings at the end.
 * Events are put into the engine's queues first and take effect in the next Tick, so the Frames()
 * calls between pushes decide which events share a frame.
 */
#include "platform/input/button.h"
#include "platform/input/gesture_service.h"
#include "platform/input/input_system.h"
#include "platform/input/key_event.h"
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
    // The position is that of the frame's first press; further presses in the same frame just
    // raise the count. Presses at 10,20 and 30,40 give "down@10,20x2".
    if (input.pointerWentDown()) {
      const Vec2 at = input.pointerDownScreen();
      line = "down@" + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
      if (input.pointerDownCount() > 1) line += "x" + std::to_string(input.pointerDownCount());
    }
    if (input.backKeyWentDown()) line += line.empty() ? "back" : " back";
    // The expected strings depend on this key order, and on the press and the back key being
    // written before the keys.
    for (Key key : {Key::Tab, Key::Enter, Key::Escape}) {
      if (input.keyWentDown(key)) line += (line.empty() ? "" : " ") + KeyName(key) + "+";
      if (input.keyHeld(key)) line += (line.empty() ? "" : " ") + KeyName(key) + "_";
    }
    if (input.pointersHeld() > 0) line += (line.empty() ? "held" : " held") + std::to_string(input.pointersHeld());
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
    // The record of this setup frame is dropped, so frames[0] belongs to the first frame that a
    // test runs itself.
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
  // Down, Up, Down before one frame: two presses are counted and one pointer is still held, as the
  // last press has no Up. The frame after it has no events and shows that the hold lasts.
  Push(K::Down, {10, 20});
  Push(K::Up, {10, 20});
  Push(K::Down, {30, 40});
  Frames(1);
  Frames(1);
  EXPECT_EQ(reader_->frames,
            (std::vector<std::string>{"down@120,300 held1", "held1", "-", "down@10,20x2 held1", "held1"}));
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

  // Press and release fall in the same frame, so the press is reported but no pointer is held.
  Tap({375, 667});
  EXPECT_EQ(reader_->frames, (std::vector<std::string>{"down@375,667"}));
  EXPECT_EQ(clicks, 1) << "the button under the press still takes it";
  EXPECT_EQ(gestures.downs, 1) << "the gesture handler still gets the same touch";
  // The handler is a local, destroyed before the fixture's engine, so it has to leave the service
  // here.
  engine_.Service<GestureService>().RemoveHandler(gestures);
}

TEST_F(InputPoll, TheBackKeyIsPolledTheSameWay) {
  // The back key is notified before the press, yet "down" stands first: the string follows the
  // order of PollReader's checks, not of the events.
  engine_.Service<AppServices>().NotifyBackKey();
  Push(K::Down, {5, 6});
  Frames(2);
  EXPECT_EQ(reader_->frames, (std::vector<std::string>{"down@5,6 back held1", "held1"}));
}

TEST_F(InputPoll, KeysAreSeenGoingDownForAFrameAndHeldUntilTheyComeUp) {
  auto& keys = engine_.Service<KeyQueue>();
  keys.Push({Key::Tab, true});
  Frames(2);
  keys.Push({Key::Tab, false});
  // Enter goes down and up before the frame runs, so it gives "Enter+" without "Enter_".
  keys.Push({Key::Enter, true});
  keys.Push({Key::Enter, false});
  Frames(1);
  // Escape is the back key, in the frame it went down.
  keys.Push({Key::Escape, true});
  Frames(1);
  keys.Push({Key::Escape, false});
  Frames(1);
  EXPECT_EQ(reader_->frames,
            (std::vector<std::string>{"Tab+ Tab_", "Tab_", "Enter+", "back Escape+ Escape_", "-"}));
}

TEST_F(InputPoll, FingersAreHeldFromTheirDownToTheirUp) {
  auto& queue = engine_.Service<InputQueue>();
  // The last field tells the fingers apart. Lifting finger 1 leaves finger 2 held, even though 2
  // moves in the same frame.
  queue.Push({K::Down, {100, 100}, 1});
  queue.Push({K::Down, {300, 100}, 2});
  Frames(1);
  queue.Push({K::Move, {310, 100}, 2});
  queue.Push({K::Up, {100, 100}, 1});
  Frames(1);
  queue.Push({K::Up, {100, 100}, 1});  // already up
  queue.Push({K::Up, {310, 100}, 2});
  Frames(1);
  EXPECT_EQ(reader_->frames, (std::vector<std::string>{"down@100,100x2 held2", "held1", "-"}));
}

}  // namespace
}  // namespace velmora::platform
