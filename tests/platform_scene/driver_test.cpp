/*
 * Runs small text scripts through the headless driver and checks its return code, printed output,
 * log lines and the input events it queues. The fixture adds the two input queues as services and
 * puts EventTaker in the Input phase, where it empties them and stamps each event with the frame
 * number. Scripts given to Run share one engine, so the clock, the loaded scene and the recorded
 * events carry over from one call to the next within a test. The last test uses HeadlessRunner
 * directly to check how durations turn into frames.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/backend/headless/driver_script.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/key_event.h"
#include "platform/input/pointer_event.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"
#include "support/log_capture.h"
#include "test_components.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;

// Takes the pointer events of each frame, as the input system does.
class EventTaker : public FrameSystem {
 public:
  void Tick(Engine& engine) override {
    std::vector<PointerEvent> batch;
    // Taking the batch empties the queue, so an event is recorded in one frame and not seen again
    // in the next.
    engine.Service<InputQueue>().TakePending(batch);
    for (const PointerEvent& e : batch) {
      std::ostringstream line;
      line << (e.kind == PointerEvent::Kind::Down ? "down" : e.kind == PointerEvent::Kind::Up ? "up" : "move") << ' '
           << e.screen.x << ' ' << e.screen.y << " @" << engine.clock().frameCount();
      seen.push_back(line.str());
      // The same text goes to the log so that a script can look for it with "expect log pointer
      // ...".
      LogInfo("pointer " + line.str());
    }
    std::vector<KeyEvent> keys;
    engine.Service<KeyQueue>().TakePending(keys);
    for (const KeyEvent& e : keys) {
      seen.push_back("key " + KeyName(e.key) + (e.down ? " down" : " up") + " @" + std::to_string(engine.clock().frameCount()));
    }
  }
  std::vector<std::string> seen;
};

class Driver : public ::testing::Test {
 protected:
  // The queues have to be in place before the first Tick, because EventTaker asks for both in
  // every frame. The component types must be registered before a script loads a scene that uses
  // them.
  Driver() {
    testing::RegisterTestComponents(engine.registry());
    engine.AddService(std::make_unique<InputQueue>());
    engine.AddService(std::make_unique<KeyQueue>());
    engine.AddSystem(FramePhase::Input, taker);
  }

  int Run(const std::string& script) {
    std::istringstream in(script);
    // Drops the previous script's output, so a test sees the text of its latest run. The taker's
    // list is not cleared.
    output.str("");
    return RunDriverScript(engine, in, output);
  }

  // Declared before the engine, which is handed a reference to it, so it is built first and
  // destroyed last.
  EventTaker taker;
  Engine engine{VELMORA_SCENE_FIXTURES};
  std::ostringstream output;
};

TEST_F(Driver, RunsAScriptOfSceneFramesTapsPressesAndPrints) {
  const std::string script =
      "# a comment and a blank line\n"
      "\n"
      "scene Title\n"
      "frames 2\n"
      "tap Canvas/StartButton\n"
      "tap 10 20.5\n"
      "press Canvas/StartButton\n"
      "print Canvas\n"
      "expect active Canvas/StartButton\n"
      "expect inactive Canvas/Logo\n"
      "expect exists */Logo\n"
      "expect missing Canvas/Nothing\n"
      "expect children Canvas 3\n"
      "expect component Canvas/StartButton Clicker\n"
      "expect scene Title\n"
      "seconds 1\n"
      "echo done  here\n";
  ASSERT_EQ(Run(script), 0) << output.str();
  // Children are indented by two spaces, components are listed in brackets and a disabled one is
  // marked. Comments, blank lines and passing expectations print nothing, and echo keeps the
  // double space.
  EXPECT_EQ(output.str(),
            "Canvas active (0, 0, 0)\n"
            "  StartButton active (0, -2, 0) [Probe, Clicker]\n"
            "  Logo inactive (0, 0, 0) [Probe]\n"
            "  Locked active (1.5, 0.25, 0) [Clicker (disabled)]\n"
            "done  here\n");
  // StartButton is at world (0, -2). With the camera at x 0, y 0 and 100 pixels per unit, that is
  // 375 across and 667 + 200 = 867 down. A tap takes two frames, down in one and up in the next.
  EXPECT_EQ(taker.seen, (std::vector<std::string>{"down 375 867 @3", "up 375 867 @4", "down 10 20.5 @5",
                                                  "up 10 20.5 @6"}));
  // The count is one although a tap was aimed at the same button: EventTaker swallows tap events,
  // while press reaches the component without going through the queue.
  EXPECT_EQ(engine.Find("Canvas/StartButton")->GetComponent<testing::Clicker>()->presses, 1);
  // Two plain frames, two taps of two frames, one for the press, and 60 for one second at the
  // default step. Loading, printing and expecting take none.
  EXPECT_EQ(engine.clock().frameCount(), 2 + 4 + 1 + 60);
}

TEST_F(Driver, PrintWithoutAPathWritesTheWholeSceneThenTheKeptNodes) {
  ASSERT_EQ(Run("scene Title\nframes 1\n"), 0) << output.str();
  // Keeper is created before Last but printed after it, because kept nodes follow the scene's own
  // nodes.
  engine.scenes().KeepAcrossScenes(*engine.scenes().activeScene().CreateNode("Keeper"));
  engine.scenes().activeScene().CreateNode("Last");
  ASSERT_EQ(Run("print\n"), 0) << output.str();
  EXPECT_EQ(output.str(),
            "Camera active (0, 0, -10)\n"
            "Canvas active (0, 0, 0)\n"
            "  StartButton active (0, -2, 0) [Probe, Clicker]\n"
            "  Logo inactive (0, 0, 0) [Probe]\n"
            "  Locked active (1.5, 0.25, 0) [Clicker (disabled)]\n"
            "Last active (0, 0, 0)\n"
            "Keeper active (0, 0, 0)\n");
}

TEST_F(Driver, KeysArePressedOrHeldThroughTheKeyQueue) {
  // A key without a direction is pressed and released in two frames, so Enter fills frames 1 and
  // 2. Tab goes down in 3, the plain frames are 4 and 5, and its release lands in 6. Names are
  // matched without regard to case: "tab" is reported as "Tab".
  ASSERT_EQ(Run("key Enter\nkey tab down\nframes 2\nkey Tab up\nkey 3\n"), 0) << output.str();
  EXPECT_EQ(taker.seen, (std::vector<std::string>{"key Enter down @1", "key Enter up @2", "key Tab down @3",
                                                  "key Tab up @6", "key 3 down @7", "key 3 up @8"}));
}

TEST_F(Driver, StopsAtTheFirstProblemNamingItsLine) {
  LogCapture log;
  struct Case {
    const char* script;
    const char* message;
  };
  // Each script fails on one line, and the number in the message counts from 1. Those that need
  // nodes load Title themselves, so they do not rely on what an earlier case left in the shared
  // engine.
  const Case cases[] = {
      {"scene Title\nfly away\nframes 1\n", "script line 2: unknown command \"fly\""},
      {"frames -1\n", "script line 1: usage: frames N"},
      {"seconds soon\n", "script line 1: usage: seconds S"},
      {"scene Nowhere\n", "script line 1: scene \"Nowhere\" could not be loaded"},
      {"scene Title\ntap Canvas/Missing\n", "script line 2: no node at \"Canvas/Missing\""},
      {"scene Title\npress Camera\n", "script line 2: \"Camera\" has nothing to press"},
      {"scene Title\npress Canvas/Logo\n", "script line 2: \"Canvas/Logo\" is not active"},
      {"scene Title\ntap Canvas/Logo\n", "script line 2: \"Canvas/Logo\" is not active"},
      {"scene Title\nexpect active Canvas/Logo\n", "script line 2: expected \"Canvas/Logo\" to be active"},
      {"scene Title\nexpect children Canvas 2\n", "expected 2 children under \"Canvas\", found 3"},
      {"scene Title\npress Canvas/Locked\n", "script line 2: \"Canvas/Locked\" did not take the press"},
      {"scene Title\nexpect component Canvas/Logo Clicker\n", "script line 2: expected a Clicker on \"Canvas/Logo\""},
      {"expect log never written\n", "expected a log line containing \"never written\""},
      {"key Nope\n", "script line 1: no key is named \"Nope\""},
      {"key Tab sideways\n", "script line 1: usage: key NAME [down|up]"},
      {"drag 1 2 3\n", "script line 1: usage: drag X1 Y1 X2 Y2 [FRAMES]"},
      {"drag 1 2 3 4 0\n", "script line 1: usage: drag X1 Y1 X2 Y2 [FRAMES]"},
      {"drag 1 2 3 4 5 6\n", "script line 1: usage: drag X1 Y1 X2 Y2 [FRAMES]"},
      {"scene Title\ndrag Canvas/Logo 1 2\n", "script line 2: \"Canvas/Logo\" is not active"},
      {"scene Title\ndrag Canvas/Missing 1 2 3\n", "script line 2: no node at \"Canvas/Missing\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(output.str().find(c.message), std::string::npos) << c.script << "gave: " << output.str();
  }
}

TEST_F(Driver, ExpectLogSeesOnlyLinesWrittenDuringItsOwnScript) {
  LogCapture log;
  EXPECT_EQ(Run("scene Broken\n"), 1);
  // The first run logged this text while loading Broken. The search must cover the current script
  // alone, or an old line would make this pass.
  EXPECT_EQ(Run("expect log unknown component type \"NoSuchThing\"\n"), 1) << "an earlier script's lines are gone";
  const std::string script =
      "scene Title\n"
      "scene Broken\n";
  EXPECT_EQ(Run(script), 1);
  EXPECT_TRUE(log.Contains("Scenes/Broken.json")) << "lines still reach the sink that was there before";
  // Title is still the active scene, since the failed load of Broken did not replace it. The tap
  // logs "pointer up 1 2" followed by the frame number, and the expectation matches part of a
  // line.
  EXPECT_EQ(Run("step 0.5\nseconds 1\nexpect scene Title\ntap 1 2\nexpect log pointer up 1 2\n"), 0) << output.str();
}

TEST_F(Driver, DragsMoveThePointerInEvenStepsBetweenDownAndUp) {
  const std::string script =
      "scene Title\n"
      "drag 10 20 110 70 4\n"
      "drag Canvas/StartButton 375 767 2\n"
      "drag 0 0 0 10\n";
  ASSERT_EQ(Run(script), 0) << output.str();
  // The pointer goes down in its own frame, moves in equal steps and is released where the last
  // move ended. From 10,20 to 110,70 in four moves is 25 by 12.5 a step, so the drag takes 1 + 4 +
  // 1 = 6 frames. The second drag starts at the button's screen position and goes up 50 pixels a
  // step.
  std::vector<std::string> expected = {"down 10 20 @1",   "move 35 32.5 @2", "move 60 45 @3",  "move 85 57.5 @4",
                                       "move 110 70 @5",  "up 110 70 @6",    "down 375 867 @7", "move 375 817 @8",
                                       "move 375 767 @9", "up 375 767 @10",  "down 0 0 @11"};
  // Down was in frame 11, so the ten moves fill frames 12 to 21 and the release comes in 22.
  for (int move = 1; move <= 10; ++move) {
    expected.push_back("move 0 " + std::to_string(move) + " @" + std::to_string(11 + move));
  }
  expected.push_back("up 0 10 @22");
  EXPECT_EQ(taker.seen, expected) << "a drag without a number of frames takes ten moves";
}

// What a player reads and sees: a label's text, the sprite a picture shows, whether a frame
// draws the node at all.
TEST_F(Driver, ExpectsTextsSpritesAndWhatIsDrawn) {
  ASSERT_EQ(Run("scene Title\n"), 0) << output.str();
  Node& canvas = *engine.Find("Canvas");
  // Holds a real line break and a backslash. A script line cannot contain the break, so scripts
  // write the two as \n and \\, and failure messages show them the same way.
  canvas.CreateChild("Sign")->AddComponent<TextLabel>()->text = "Two\nlines \\ back";
  canvas.CreateChild("Blank")->AddComponent<TextLabel>();
  auto lamp = std::make_shared<Sprite>();
  lamp->name = "lamp_on";
  canvas.CreateChild("Lamp")->AddComponent<UiImage>()->SetSprite(lamp);
  // Clear, Off and Frame each lack one thing needed to be drawn: opacity, an enabled component, or
  // a sprite. Lamp has all three and is the visible counterpart.
  canvas.CreateChild("Clear")->AddComponent<UiImage>()->SetSprite(lamp);
  canvas.Find("Clear")->GetComponent<UiImage>()->color.a = 0.0f;
  canvas.CreateChild("Off")->AddComponent<UiImage>()->SetSprite(lamp);
  canvas.Find("Off")->GetComponent<UiImage>()->SetEnabled(false);
  canvas.CreateChild("Frame")->AddComponent<UiImage>();

  // Leaving out the text or sprite name expects an empty label or no sprite. StartButton is active
  // but carries no graphic, so it counts as hidden too.
  const std::string holds =
      "expect text Canvas/Sign Two\\nlines \\\\ back\n"
      "expect text-contains Canvas/Sign lines \\\\\n"
      "expect text Canvas/Blank\n"
      "expect sprite Canvas/Lamp lamp_on\n"
      "expect sprite Canvas/Frame\n"
      "expect visible Canvas/Lamp\n"
      "expect visible Canvas/Sign\n"
      "expect hidden Canvas/Blank\n"
      "expect hidden Canvas/Clear\n"
      "expect hidden Canvas/Off\n"
      "expect hidden Canvas/Frame\n"
      "expect hidden Canvas/StartButton\n"
      "expect hidden Canvas/Logo\n";
  EXPECT_EQ(Run(holds), 0) << output.str();

  struct Case {
    const char* line;
    const char* message;
  };
  // An omitted text is an error for text-contains, unlike for text, since any label would contain
  // an empty string.
  const Case fails[] = {
      {"expect text Canvas/Sign Two", "expected the text of \"Canvas/Sign\" to be \"Two\", found \"Two\\nlines \\\\ back\""},
      {"expect text-contains Canvas/Sign three", "expected the text of \"Canvas/Sign\" to contain \"three\""},
      {"expect text-contains Canvas/Sign", "usage: expect text PATH [TEXT]"},
      {"expect text Canvas/Lamp on", "\"Canvas/Lamp\" has no text label"},
      {"expect text Canvas/Nothing x", "no node at \"Canvas/Nothing\""},
      {"expect sprite Canvas/Lamp lamp_off", "expected \"Canvas/Lamp\" to show sprite \"lamp_off\", found sprite \"lamp_on\""},
      {"expect sprite Canvas/Frame lamp_on", "expected \"Canvas/Frame\" to show sprite \"lamp_on\", found no sprite"},
      {"expect sprite Canvas/Sign lamp_on", "\"Canvas/Sign\" has no picture"},
      {"expect visible Canvas/Clear", "expected \"Canvas/Clear\" to be visible"},
      {"expect hidden Canvas/Lamp", "expected \"Canvas/Lamp\" to be hidden"},
  };
  for (const Case& c : fails) {
    EXPECT_EQ(Run(std::string(c.line) + "\n"), 1) << c.line;
    EXPECT_NE(output.str().find(c.message), std::string::npos) << c.line << " gave: " << output.str();
  }
}

TEST_F(Driver, ExtensionTakesCommandsTheDriverDoesNotKnow) {
  std::vector<std::string> seen;
  // The result has three meanings: no value leaves the command unknown, an empty string reports
  // success, and other text is an error that the driver prefixes with the script line.
  const DriverExtension extension = [&seen](const std::vector<std::string>& words) -> std::optional<std::string> {
    if (words[0] == "snap") {
      seen.push_back(words.size() > 1 ? words[1] : "");
      return words.size() == 2 ? std::string() : std::string("usage: snap FILE");
    }
    return std::nullopt;
  };
  std::istringstream good("frames 1\nsnap a.png\nframes 1\n");
  // Calls the driver directly instead of through Run, so output gathers over the three scripts and
  // both error messages can be looked up at the end.
  EXPECT_EQ(RunDriverScript(engine, good, output, extension), 0) << output.str();
  std::istringstream bad("snap\nframes 1\n");
  EXPECT_EQ(RunDriverScript(engine, bad, output, extension), 1);
  std::istringstream unknown("frobnicate\n");
  EXPECT_EQ(RunDriverScript(engine, unknown, output, extension), 1);
  // The empty entry comes from the bare "snap", which is recorded before its usage error is
  // returned.
  EXPECT_EQ(seen, (std::vector<std::string>{"a.png", ""}));
  EXPECT_NE(output.str().find("script line 1: usage: snap FILE"), std::string::npos);
  EXPECT_NE(output.str().find("script line 1: unknown command \"frobnicate\""), std::string::npos);
  // Both frames belong to the good script; the bad one stopped before its own "frames 1".
  EXPECT_EQ(engine.clock().frameCount(), 2);
}

TEST(HeadlessRunner, RunsWholeFramesForADuration) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  HeadlessRunner runner(engine);
  EXPECT_EQ(runner.RunSeconds(1.0), 60);
  // A started step is run in full, so even a millisecond costs one frame, while zero seconds costs
  // none.
  EXPECT_EQ(runner.RunSeconds(0.001), 1);
  EXPECT_EQ(runner.RunSeconds(0.0), 0);
  runner.SetStep(0.0f);
  EXPECT_FLOAT_EQ(runner.step(), HeadlessRunner::kDefaultStep);
  runner.SetStep(0.25f);
  // 1.1 / 0.25 is 4.4 steps, rounded up to 5. With the 60 and 1 from before, the clock reads 66.
  EXPECT_EQ(runner.RunSeconds(1.1), 5);
  EXPECT_EQ(engine.clock().frameCount(), 66);
  EXPECT_FLOAT_EQ(engine.clock().unscaledDeltaTime(), 0.25f);
}

}  // namespace
}  // namespace velmora::platform
