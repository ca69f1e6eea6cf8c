// A frame is drawn again only when it would look different: the remembered frame and the
// graphics' verdict on a real scene.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl/sdl_graphics.h"
#include "platform/engine/engine.h"
#include "platform/render/presented_frame.h"
#include "platform/render/sprite.h"
#include "platform/render/text_label.h"
#include "platform/resources/resource_store.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "support/named_case.h"

namespace velmora::platform {
namespace {

// One row of the table: apply edits the frame in place, either through the list or through the
// string that the list's label points to.
struct Change : velmora::testing::NamedCase {
  std::function<void(DrawList&, std::string& text)> apply;
};

class PresentedFrameChange : public ::testing::TestWithParam<Change> {};

// A sprite, a label and a fill, as the renderer lists them.
DrawList Frame(const std::string& text) {
  // Static, so the pointer kept in the list outlives the call and is the same in every frame built
  // here. Two calls with equal words therefore give frames that differ in nothing.
  static const SizeOnlyTexture texture(10, 10);
  DrawItem sprite;
  sprite.texture = &texture;
  sprite.source = {0, 0, 10, 10};
  sprite.center = {100, 200};
  sprite.size = {10, 10};
  DrawItem label;
  label.kind = DrawItem::Kind::Text;
  // The label holds the address of the caller's string, not a copy, so that string must outlive
  // the list. Editing it later changes the listed text without touching the list.
  label.text = &text;
  label.box = {0, 0, 300, 40};
  DrawItem fill;
  fill.kind = DrawItem::Kind::Fill;
  fill.box = {0, 0, 750, 1334};
  return {sprite, label, fill};
}

TEST_P(PresentedFrameChange, IsSeen) {
  std::string text = "Exam room";
  PresentedFrame presented;
  DrawList list = Frame(text);
  presented.Remember(list);
  // The untouched frame has to match first. Otherwise the mismatch below could come from a
  // comparison that never succeeds rather than from the edit.
  ASSERT_TRUE(presented.Matches(list));
  GetParam().apply(list, text);
  EXPECT_FALSE(presented.Matches(list));
}

// The same 10 x 10 size as the texture in Frame, so the two differ by address alone. It stands at
// namespace scope because the lambda below takes its address without capturing anything.
const SizeOnlyTexture otherTexture(10, 10);

// Index 0 is the sprite, 1 the label and 2 the fill. The typed text leaves the list itself as it
// was, so it is noticed only if the remembered frame keeps the words and not just the pointer. The
// swap keeps the same three items, which shows that order counts too.
INSTANTIATE_TEST_SUITE_P(
    EachField, PresentedFrameChange,
    ::testing::Values(Change{"moved", [](DrawList& l, std::string&) { l[0].center.x += 0.5f; }},
                      Change{"resized", [](DrawList& l, std::string&) { l[0].size.y = 11; }},
                      Change{"turned", [](DrawList& l, std::string&) { l[0].angle = 1; }},
                      Change{"flipped", [](DrawList& l, std::string&) { l[0].flipX = true; }},
                      Change{"faded", [](DrawList& l, std::string&) { l[0].color.a = 0.99f; }},
                      Change{"other_picture", [](DrawList& l, std::string&) { l[0].texture = &otherTexture; }},
                      Change{"other_part_of_the_picture", [](DrawList& l, std::string&) { l[0].source.x = 1; }},
                      Change{"clipped", [](DrawList& l, std::string&) { l[0].clipped = true; }},
                      Change{"text_typed_on_in_place", [](DrawList&, std::string& text) { text += "."; }},
                      Change{"text_restyled", [](DrawList& l, std::string&) { l[1].style.pixelSize = 40; }},
                      Change{"text_box_moved", [](DrawList& l, std::string&) { l[1].box.y = 2; }},
                      Change{"item_added", [](DrawList& l, std::string&) { l.push_back(l[2]); }},
                      Change{"item_gone", [](DrawList& l, std::string&) { l.pop_back(); }},
                      Change{"order_changed", [](DrawList& l, std::string&) { std::swap(l[0], l[2]); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST(PresentedFrame, TheSameLookIsNoChange) {
  PresentedFrame presented;
  std::string text = "Exam room";
  EXPECT_FALSE(presented.Matches(Frame(text))) << "nothing on screen yet";
  // The list passed here is a temporary that is gone after this statement, so the later
  // comparisons rest on what Remember kept for itself.
  presented.Remember(Frame(text));
  std::string sameWords = "Exam room";
  EXPECT_TRUE(presented.Matches(Frame(sameWords))) << "texts compare by their words, not their place";
  presented.Forget();
  EXPECT_FALSE(presented.Matches(Frame(text)));
}

// Where a frame changed: the bounds of what differs, in the old frame and the new.
TEST(PresentedFrame, TheChangedAreaCoversWhatDiffersBeforeAndAfter) {
  std::string text = "Exam room";
  PresentedFrame presented;
  EXPECT_FALSE(presented.ChangedArea(Frame(text))) << "nothing on screen yet: all of it";
  presented.Remember(Frame(text));
  // Two answers must be kept apart: an empty rectangle means nothing has to be redrawn, while no
  // value at all means that everything has.
  EXPECT_EQ(presented.ChangedArea(Frame(text)), (Rect{})) << "nothing changed";

  DrawList moved = Frame(text);
  moved[0].center.x += 20;  // the 10 x 10 sprite at (100, 200)
  // The sprite covered x 95 to 105 and now covers 115 to 125. The bounds of both run from 95 to
  // 125, hence a width of 30, and y stays at 195 to 205.
  EXPECT_EQ(presented.ChangedArea(moved), (Rect{95, 195, 30, 10})) << "where it was and where it is";

  DrawList withoutSprite = Frame(text);
  // Taking out the first item moves the label and the fill down one place. They must still count
  // as unchanged, or the area would grow to their boxes.
  withoutSprite.erase(withoutSprite.begin());
  EXPECT_EQ(presented.ChangedArea(withoutSprite), (Rect{95, 195, 10, 10})) << "an item gone: only where it was";

  DrawList clipped = Frame(text);
  clipped[0].color.a = 0.5f;
  clipped[0].clipped = true;
  clipped[0].clip = {100, 0, 100, 1334};
  // The new sprite shows only from x 100 to 105 because of its clip, but the old one reached back
  // to 95, so the whole old square has to be redrawn.
  EXPECT_EQ(presented.ChangedArea(clipped), (Rect{95, 195, 10, 10})) << "the old item is not cut";

  DrawList turned = Frame(text);
  turned[0].angle = 45;
  const std::optional<Rect> round = presented.ChangedArea(turned);
  ASSERT_TRUE(round);
  // The half diagonal of a 10 x 10 square is the root of 50, about 7.071, and twice that is
  // 14.142. The circle also encloses the unturned square, so the old place adds nothing.
  EXPECT_NEAR(round->w, 14.142f, 1e-3f) << "a turned picture stays within the circle through its corners";

  std::string retyped = "Exam room.";
  EXPECT_FALSE(presented.ChangedArea(Frame(retyped))) << "a label's words are not measured: all of it";
}

class GalleryRedraw : public ::testing::Test {
 protected:
  // The runtime and the graphics are installed before the scene is loaded. The constructor ends
  // with one frame drawn, which is the frame that the first comparison in a test is made against.
  GalleryRedraw() : graphics(target.renderer()), engine(VELMORA_TEST_FIXTURES "/gallery") {
    InstallRuntime(engine, RuntimeServices::ForTests());
    graphics.Install(engine);
    EXPECT_TRUE(engine.scenes().LoadSceneNow("Gallery"));
    // Past the opening curtain and the bursts: the gallery then stands still.
    HeadlessRunner(engine).RunFrames(150);
    EXPECT_TRUE(graphics.PrepareFrame(engine, viewport)) << "nothing drawn yet";
    graphics.DrawPreparedFrame();
  }

  // Advances the scene by a sixtieth of a second and returns the verdict without drawing. After a
  // true result the caller has to call DrawPreparedFrame, or the next call still compares with the
  // older picture.
  bool ChangedAfterAFrame() {
    engine.Tick(1.0f / 60.0f);
    return graphics.PrepareFrame(engine, viewport);
  }

  // The order of these members matters: graphics is built from the target's renderer, so the
  // target must come first. Destruction runs the other way, engine first and target last.
  OffscreenTarget target;
  SdlGraphics graphics;
  Engine engine;
  // Changeable, because the resized window is played by assigning another letterbox.
  Letterbox viewport = OffscreenTarget::Viewport();
};

TEST_F(GalleryRedraw, AStillSceneIsNotDrawnAgain) {
  for (int i = 0; i < 30; ++i) ASSERT_FALSE(ChangedAfterAFrame()) << "frame " << i;
}

TEST_F(GalleryRedraw, WhatChangesOnScreenIsDrawn) {
  // The lambdas refer to the fixture, and their effects add up: each change is made to the scene
  // as the earlier ones left it.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a label's text", [&] { engine.Find("Title")->GetComponent<TextLabel>()->text = "Gallery"; }},
      {"a node moved", [&] { engine.Find("Door")->localPosition.x += 0.01f; }},
      {"a node hidden", [&] { engine.Find("Key")->SetActive(false); }},
      // Pictures are told apart by address, which a freed one's pixels may leave to the next.
      {"a picture decoded",
       [&] { graphics.pictures().Load(VELMORA_TEST_FIXTURES "/gallery/Sprite/Gallery/door.svg", 64, 64, nullptr)->Drawable(); }},
      {"the window resized", [&] { viewport = FitDesignScreen({400, 800}, {750, 1334}); }},
      {"the picture lost", [&] { graphics.ForgetDrawnFrame(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(ChangedAfterAFrame()) << what;
    // Drawing makes the changed frame the one on screen. The check after it shows that a change
    // costs one drawing and not one in every later frame.
    graphics.DrawPreparedFrame();
    EXPECT_FALSE(ChangedAfterAFrame()) << what << ", once drawn";
  }
}

// A frame kept in a texture and drawn again only where it changed shows the same pixels as the
// same frame drawn whole.
TEST_F(GalleryRedraw, AFrameDrawnAgainInPartLooksAsIfDrawnWhole) {
  graphics.KeepFrameInTexture();
  // With the drawn frame forgotten, the next one counts as changed and is drawn in full, which
  // gives the kept texture a complete picture to start from.
  graphics.ForgetDrawnFrame();
  ASSERT_TRUE(ChangedAfterAFrame());
  graphics.DrawPreparedFrame();
  // Two kinds of change at once: the door has to vanish from its old place and appear at the new
  // one, and what lies behind the key has to come back.
  engine.Find("Door")->localPosition.x += 0.3f;
  engine.Find("Key")->SetActive(false);
  ASSERT_TRUE(ChangedAfterAFrame());
  graphics.DrawPreparedFrame();
  const SDL_Surface* screen = target.surface();
  const auto* pixels = static_cast<const Uint8*>(screen->pixels);
  // A copy is needed, since the second drawing writes into the same surface memory. The pitch is
  // the length of a row in bytes, including any padding.
  const std::vector<Uint8> inPart(pixels, pixels + screen->pitch * screen->h);

  graphics.ForgetDrawnFrame();
  // Prepared directly, without a tick, so no scene time passes between the two pictures and any
  // difference comes from the way they were drawn.
  ASSERT_TRUE(graphics.PrepareFrame(engine, viewport));
  graphics.DrawPreparedFrame();
  const std::vector<Uint8> whole(pixels, pixels + screen->pitch * screen->h);
  EXPECT_TRUE(inPart == whole);
}

}  // namespace
}  // namespace velmora::platform
