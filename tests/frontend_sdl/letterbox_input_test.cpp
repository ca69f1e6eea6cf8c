/*
 * Follows window input from the letterbox to the game's own events. The first tests fit a 750 x
 * 1334 design screen into windows of other shapes and map points both ways. The later ones
 * hand-build SDL events and pass them, with the letterbox and window size, to a mapper that writes
 * pointer events to one queue and key events to another, which the tests then drain. The mapper
 * remembers held presses and finger ids between events, so the order of events in a test matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/sdl_input.h"
#include "platform/core/design_screen.h"
#include "platform/render/letterbox.h"

namespace velmora::platform {
namespace {

// The viewport is in window coordinates, and the scale is window pixels per design unit.
struct FitCase {
  Vec2 window;
  Rect viewport;
  float scale;
};

TEST(Letterbox, FitsTheDesignScreenAndCentresIt) {
  const FitCase cases[] = {
      {{750, 1334}, {0, 0, 750, 1334}, 1.0f},
      {{1500, 2668}, {0, 0, 1500, 2668}, 2.0f},
      // Wider than the design shape: bars left and right.
      {{1000, 1334}, {125, 0, 750, 1334}, 1.0f},
      // Taller: bars above and below.
      {{375, 1000}, {0, 166.5f, 375, 667}, 0.5f},
  };
  // The smaller of the width and height ratios wins, and the space left over is split evenly. For
  // 1000 x 1334 the ratios are 1.333 and 1, so each side bar is (1000 - 750) / 2 = 125; for 375 x
  // 1000 they are 0.5 and about 0.75, so each bar is (1000 - 667) / 2 = 166.5.
  for (const FitCase& c : cases) {
    const Letterbox box = FitDesignScreen(c.window, DesignScreenSize());
    EXPECT_FLOAT_EQ(box.scale, c.scale) << c.window.x << "x" << c.window.y;
    EXPECT_FLOAT_EQ(box.viewport.x, c.viewport.x);
    EXPECT_FLOAT_EQ(box.viewport.y, c.viewport.y);
    EXPECT_FLOAT_EQ(box.viewport.w, c.viewport.w);
    EXPECT_FLOAT_EQ(box.viewport.h, c.viewport.h);
  }
}

TEST(Letterbox, WindowPointsMapToDesignPointsAndBack) {
  const Letterbox box = FitDesignScreen({1000, 1334}, DesignScreenSize());
  // With a scale of 1 and bars of 125, the mapping only shifts x: 125 becomes 0 and 875 becomes
  // 750.
  EXPECT_EQ(box.WindowToDesign({125, 0}), (Vec2{0, 0}));
  EXPECT_EQ(box.WindowToDesign({875, 1334}), (Vec2{750, 1334}));
  EXPECT_EQ(box.DesignToWindow(box.WindowToDesign({400, 500})), (Vec2{400, 500}));
  EXPECT_FALSE(box.ContainsWindowPoint({100, 600}));
  EXPECT_TRUE(box.ContainsWindowPoint({130, 600}));
}

// Fitting into a window of no size would give a scale of 0, which cannot be divided by when
// mapping back. The result is scale 1 with no offset instead, so (10, 20) maps to itself.
TEST(Letterbox, ZeroSizedWindowLeavesTheDesignScreenUnscaled) {
  const Letterbox box = FitDesignScreen({0, 0}, DesignScreenSize());
  EXPECT_FLOAT_EQ(box.scale, 1.0f);
  EXPECT_EQ(box.WindowToDesign({10, 20}), (Vec2{10, 20}));
}

// The factor is rounded down to a multiple of 1/8 and the size then to whole pixels: 0.625 gives
// 468.75 x 833.75, so 469 x 834. The lower limit wins over fitting: 0.25 gives 187.5 x 333.5, so
// 188 x 334 even on a 100 x 100 desktop.
TEST(Letterbox, InitialWindowFitsTheDesktopInEighthSteps) {
  // A 1080p desktop: 0.9 * 1040 / 1334 = 0.70 -> 0.625 of the design size.
  EXPECT_EQ(InitialWindowSize({1920, 1040}, DesignScreenSize()), (Vec2{469, 834}));
  // A 4K desktop: 0.9 * 2160 / 1334 = 1.457 -> 1.375.
  EXPECT_EQ(InitialWindowSize({3840, 2160}, DesignScreenSize()), (Vec2{1031, 1834}));
  // Never below a quarter.
  EXPECT_EQ(InitialWindowSize({100, 100}, DesignScreenSize()), (Vec2{188, 334}));
}

// A `which` of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID there marks a mouse event that
// SDL derived from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL reports finger positions as fractions of the window from 0 to 1, so callers divide pixel
// positions by the window size.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class InputMappingTest : public ::testing::Test {
 protected:
  // A 1000 x 1000 window: the design screen is scaled by 1000 / 1334 and has bars left and right.
  const Vec2 window{1000, 1000};
  // The scale is about 0.75 and the picture about 562 pixels wide, which leaves bars of about 219.
  // Members are initialised in the order declared, so `window` has to stay above `box`, and both
  // queues above the mapper that is built from them.
  const Letterbox box = FitDesignScreen(window, DesignScreenSize());
  InputQueue queue;
  KeyQueue keys;
  SdlInputMapper mapper{queue, keys};

  // Returns the pointer events only; key events stay in `keys`. The mapper outlives the call, so a
  // press left open here would still be held in the next one.
  std::vector<PointerEvent> Feed(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) mapper.Handle(e, box, window);
    std::vector<PointerEvent> out;
    queue.TakePending(out);
    return out;
  }
  Vec2 WindowOf(Vec2 design) const { return box.DesignToWindow(design); }
};

TEST_F(InputMappingTest, ClickInTheScaledPictureGivesDesignCoordinates) {
  // The design point lands near (668.7, 899.6), and the casts drop the fraction because SDL mouse
  // positions are whole pixels. That loses less than one window pixel, about 1.33 design units,
  // hence the tolerance below.
  const Vec2 w = WindowOf({600, 1200});
  const auto events = Feed({MouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(w.x), static_cast<int>(w.y)),
                            MouseMotion(static_cast<int>(w.x) - 30, static_cast<int>(w.y)),
                            MouseButton(SDL_MOUSEBUTTONUP, static_cast<int>(w.x) - 30, static_cast<int>(w.y))});
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, PointerEvent::Kind::Down);
  EXPECT_EQ(events[1].kind, PointerEvent::Kind::Move);
  EXPECT_EQ(events[2].kind, PointerEvent::Kind::Up);
  const float tolerance = 1.0f / box.scale;  // one window pixel
  EXPECT_NEAR(events[0].screen.x, 600.0f, tolerance);
  EXPECT_NEAR(events[0].screen.y, 1200.0f, tolerance);
  EXPECT_NEAR(events[2].screen.x, 600.0f - 30.0f / box.scale, tolerance);
  EXPECT_EQ(events[0].pointerId, 0);
}

TEST_F(InputMappingTest, PressesOnTheBarsAndOtherButtonsAreIgnored) {
  // x = 10 is on the left bar, so neither the press nor its release is reported. The right button
  // goes down inside the picture but starts no press, so the motion after it belongs to none.
  const auto events = Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 500), MouseButton(SDL_MOUSEBUTTONUP, 10, 500),
                            MouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT),
                            MouseMotion(520, 500)});
  EXPECT_TRUE(events.empty());
}

TEST_F(InputMappingTest, DragLeavingThePictureKeepsReportingUntilRelease) {
  const auto events = Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 500, 500), MouseMotion(5, 500),
                            MouseButton(SDL_MOUSEBUTTONUP, 5, 500), MouseMotion(6, 500)});
  ASSERT_EQ(events.size(), 3u);
  // The press began inside the picture, so x = 5 is still reported, and without clamping: (5 -
  // 219) / 0.75 is about -285.
  EXPECT_LT(events[1].screen.x, 0.0f);
  EXPECT_EQ(events[2].kind, PointerEvent::Kind::Up);
}

TEST_F(InputMappingTest, TouchCountsOnceAndFingersGetTheirOwnIds) {
  const Vec2 a = WindowOf({100, 200});
  const Vec2 b = WindowOf({700, 1300});
  const auto events = Feed({
      Finger(SDL_FINGERDOWN, 77, a.x / window.x, a.y / window.y),
      // The mouse event SDL makes up from the same touch.
      MouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(a.x), static_cast<int>(a.y), SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
      Finger(SDL_FINGERDOWN, 78, b.x / window.x, b.y / window.y),
      Finger(SDL_FINGERUP, 77, a.x / window.x, a.y / window.y),
      Finger(SDL_FINGERDOWN, 79, a.x / window.x, a.y / window.y),
      Finger(SDL_FINGERUP, 12345, 0.5f, 0.5f),  // never went down
  });
  // Six events go in and four come out. Finger 77 takes id 1 and finger 78 id 2; when 77 lifts, id
  // 1 is free for finger 79. Id 0 belongs to the mouse.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].pointerId, 1);
  EXPECT_NEAR(events[0].screen.x, 100.0f, 0.01f);
  EXPECT_NEAR(events[0].screen.y, 200.0f, 0.01f);
  EXPECT_EQ(events[1].pointerId, 2);
  EXPECT_NEAR(events[1].screen.y, 1300.0f, 0.01f);
  EXPECT_EQ(events[2].kind, PointerEvent::Kind::Up);
  EXPECT_EQ(events[2].pointerId, 1);
  EXPECT_EQ(events[3].pointerId, 1) << "a freed id is given again";
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.repeat = repeat;
  e.key.keysym.sym = key;
  return e;
}

TEST_F(InputMappingTest, KeysBecomeTheEnginesKeyEventsWithoutRepeats) {
  for (const SDL_Event& e : {KeyEvent(SDL_KEYDOWN, SDLK_LEFT), KeyEvent(SDL_KEYDOWN, SDLK_LEFT, 1),
                             KeyEvent(SDL_KEYUP, SDLK_LEFT), KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER),
                             KeyEvent(SDL_KEYDOWN, SDLK_KP_3), KeyEvent(SDL_KEYDOWN, SDLK_m),
                             KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK), KeyEvent(SDL_KEYDOWN, SDLK_F5)}) {
    mapper.Handle(e, box, window);
  }
  // The qualifier is needed: plain KeyEvent would find the helper function above, not the engine's
  // type.
  std::vector<platform::KeyEvent> events;
  keys.TakePending(events);
  std::vector<std::string> seen;
  for (const platform::KeyEvent& e : events) seen.push_back(KeyName(e.key) + (e.down ? " down" : " up"));
  EXPECT_EQ(seen, (std::vector<std::string>{"Left down", "Left up", "Enter down", "3 down", "M down", "Escape down"}))
      << "the repeat and a key the engine does not know are left out";
  EXPECT_TRUE(queue.empty());
}

TEST(KeyActions, DesktopKeysMapToTheirActions) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    Uint8 repeat;
    KeyAction expected;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, 0, 0, KeyAction::None},        {SDLK_F11, 0, 0, KeyAction::ToggleFullscreen},
      {SDLK_RETURN, KMOD_LALT, 0, KeyAction::ToggleFullscreen}, {SDLK_RETURN, 0, 0, KeyAction::None},
      {SDLK_F12, 0, 0, KeyAction::Screenshot},     {SDLK_ESCAPE, 0, 1, KeyAction::None},
      {SDLK_a, 0, 0, KeyAction::None},
  };
  for (const Case& c : cases) {
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.repeat = c.repeat;
    key.keysym.sym = c.key;
    key.keysym.mod = c.mod;
    EXPECT_EQ(KeyActionOf(key), c.expected) << SDL_GetKeyName(c.key);
  }
}

}  // namespace
}  // namespace velmora::platform
