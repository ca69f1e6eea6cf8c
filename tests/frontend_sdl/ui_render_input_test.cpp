// The interface as the player meets it: canvases drawn in order with their clipping, and mouse
// clicks in a scaled, letterboxed window reaching buttons and gesture handlers at the right
// design coordinates.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backend/sdl/sdl_input.h"
#include "platform/core/design_screen.h"
#include "platform/engine/engine.h"
#include "platform/input/button.h"
#include "platform/input/gesture_service.h"
#include "platform/input/ui_pointer_dispatcher.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_module.h"
#include "platform/render/renderer.h"
#include "platform/render/text_label.h"
#include "platform/render/texture.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {
namespace {

// Sets up an engine on the gallery fixture with test services, and boxes that share one 10 by 10
// sprite. Tests arrange nodes, run a frame and read the resulting DrawList, so positions, colours
// and order are checked without drawing to a window.
class UiTest : public ::testing::Test {
 protected:
  UiTest() : engine(VELMORA_TEST_FIXTURES "/gallery") {
    InstallRuntime(engine, RuntimeServices::ForTests());
    InstallRenderModule(engine);
    sprite->texture = std::make_shared<SizeOnlyTexture>(10, 10);
    sprite->rect = {0, 0, 10, 10};
  }

  Node* MakeCanvas(const std::string& name, int order) {
    Node* node = engine.CreateNode(name);
    node->AddComponent<Canvas>()->sortingOrder = order;
    return node;
  }
  // A box of `size` whose centre is `centre` in screen pixels, under `parent`.
  Node* MakeBox(Node* parent, const std::string& name, Vec2 centre, Vec2 size, Color color = {}) {
    Node* node = engine.CreateNode(name, parent);
    auto* rect = node->AddComponent<RectTransform>();
    // Both anchors sit at the parent's top left corner, and anchored positions count y upwards
    // while the screen counts it downwards, hence the minus sign below: a centre of {375, 667}
    // directly under a canvas becomes (375, -667).
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->sizeDelta = size;
    rect->SetAnchoredPosition({centre.x, -centre.y});
    auto* image = node->AddComponent<UiImage>();
    image->SetSprite(sprite);
    image->color = color;
    return node;
  }
  // Ticks before building, so the list shows the nodes as the update left them. The list is new
  // for each call; an earlier one does not change when the scene does.
  DrawList Frame() {
    engine.Tick(1.0f / 60.0f);
    DrawList list;
    renderer.Build(engine, list);
    return list;
  }

  Engine engine;
  std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
  Renderer renderer;
};

// Top is created before Bottom, so creation order alone would draw it first; the sorting orders 5
// and -1 have to reverse that. The four items are the four boxes, as a canvas node adds none of
// its own.
TEST_F(UiTest, CanvasesInSortingOrderChildrenOverParents) {
  Node* top = MakeCanvas("Top", 5);
  Node* bottom = MakeCanvas("Bottom", -1);
  Node* panel = MakeBox(top, "Panel", {375, 667}, {300, 200}, {1, 0, 0, 1});
  MakeBox(panel, "Child", {375, 667}, {100, 100}, {0, 1, 0, 1});
  MakeBox(top, "Sibling", {100, 100}, {50, 50}, {0, 0, 1, 1});
  MakeBox(bottom, "Back", {375, 667}, {750, 1334}, {0.2f, 0.2f, 0.2f, 1});
  const DrawList list = Frame();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].color, (Color{0.2f, 0.2f, 0.2f, 1})) << "the lower canvas first";
  EXPECT_EQ(list[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(list[2].color, (Color{0, 1, 0, 1})) << "a child over its parent";
  EXPECT_EQ(list[3].color, (Color{0, 0, 1, 1})) << "a later sibling over the earlier one's subtree";
  EXPECT_EQ(list[1].center, (Vec2{375, 667}));
  EXPECT_EQ(list[1].size, (Vec2{300, 200}));
  EXPECT_EQ(list[3].center, (Vec2{100, 100}));
}

TEST_F(UiTest, CanvasesOfEqualOrderDrawInTreeOrder) {
  Node* back = MakeCanvas("Back", 1);
  Node* front = MakeCanvas("Front", 1);
  for (Node* box : {MakeBox(back, "BackBox", {375, 667}, {100, 100}, {1, 0, 0, 1}),
                    MakeBox(front, "FrontBox", {375, 667}, {100, 100}, {0, 1, 0, 1})}) {
    // The boxes cover the same spot and both accept pointers, so the hit test at the end must
    // choose between them by drawing order.
    box->GetComponent<RectTransform>()->raycastTarget = true;
  }
  // Hiding the canvas for a frame and showing it again must not move it behind or ahead of its
  // equal: its place comes from the tree, not from when it was last activated.
  back->SetActive(false);
  Frame();
  back->SetActive(true);
  DrawList list = Frame();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].color, (Color{0, 1, 0, 1})) << "a canvas shown again keeps its place";
  front->SetAsFirstSibling();
  list = Frame();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].color, (Color{1, 0, 0, 1}));
  // Front is now the first sibling, so the box of Back is drawn last and lies on top. The pointer
  // must find that same box, or clicks would land on something the player cannot see.
  EXPECT_EQ(engine.Service<UiPointerDispatcher>().HitTest({375, 667}), back->child(0)) << "pointers agree";
}

TEST_F(UiTest, ClippedBoxesAndLabelsInTheirRectangles) {
  Node* canvas = MakeCanvas("Canvas", 0);
  Node* view = MakeBox(canvas, "View", {200, 300}, {200, 100});
  view->AddComponent<RectClip>();
  MakeBox(view, "Inside", {250, 300}, {300, 80});
  Node* caption = MakeBox(canvas, "Caption", {375, 1000}, {400, 60});
  // Without its image the caption adds just the text item, which makes three items in all with
  // View and Inside.
  caption->GetComponent<UiImage>()->SetEnabled(false);
  auto* label = caption->AddComponent<TextLabel>();
  label->text = "扉を開けた。";
  label->fontSize = 30;
  label->verticalAlignment = VerticalAlignment::Middle;
  const DrawList list = Frame();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[0].clipped) << "the clipping box itself is not cut";
  EXPECT_TRUE(list[1].clipped);
  // View is centred on (200, 300) and measures 200 by 100, so its left edge is 200 - 100 and its
  // top 300 - 50. The clip is that rectangle, not the larger box of the child.
  EXPECT_EQ(list[1].clip, (Rect{100, 250, 200, 100}));
  EXPECT_EQ(list[2].kind, DrawItem::Kind::Text);
  // Left is 375 - 200 and top is 1000 - 30: the item carries the whole box, and the style and
  // anchor say where the text goes inside it.
  EXPECT_EQ(list[2].box, (Rect{175, 970, 400, 60}));
  EXPECT_FLOAT_EQ(list[2].style.boxWidth, 400.0f);
  EXPECT_FLOAT_EQ(list[2].verticalAnchor, 0.5f);
  EXPECT_FALSE(list[2].clipped);
}

TEST_F(UiTest, EffectsUnderACanvasDrawInTreeOrderWhereTheCameraSeesThem) {
  engine.CreateNode("Camera")->AddComponent<Camera>();
  Node* canvas = MakeCanvas("Canvas", 0);
  MakeBox(canvas, "Cell", {375, 667}, {100, 100}, {1, 0, 0, 1});
  Node* effect = engine.CreateNode("NewItemEffect", canvas);
  auto* emitter = effect->AddComponent<ParticleEmitter>();
  emitter->SetSprite(sprite);
  emitter->color = {1, 1, 1, 0.5f};
  MakeBox(canvas, "Frame", {375, 667}, {120, 120}, {0, 0, 1, 1});
  // The frame runs before the effect is placed and emits. The list is then built without another
  // tick, so the particle is still at its starting point and no time has passed for it.
  Frame();
  effect->SetWorldPosition({1, 2, 10});
  emitter->Emit();
  DrawList list;
  renderer.Build(engine, list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].color, (Color{1, 0, 0, 1}));
  // The middle of the design screen is (375, 667) and one world unit is 100 pixels here: 375 + 100
  // across, and 667 - 200 because world y points up.
  EXPECT_EQ(list[1].center, (Vec2{475, 467})) << "the world point (1, 2) through the camera";
  // Applying the tint twice would give 0.25.
  EXPECT_FLOAT_EQ(list[1].color.a, 0.5f) << "the emitter's colour tints once";
  EXPECT_EQ(list[2].color, (Color{0, 0, 1, 1}));
}

TEST_F(UiTest, ScaledAndTurnedBoxes) {
  Node* canvas = MakeCanvas("Canvas", 0);
  Node* box = MakeBox(canvas, "Box", {300, 400}, {100, 50});
  box->localScale = {2, 2, 1};
  box->localRotation = 90;  // counter-clockwise
  const DrawList list = Frame();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NEAR(list[0].center.x, 300, 1e-3);
  EXPECT_NEAR(list[0].center.y, 400, 1e-3);
  EXPECT_NEAR(list[0].size.x, 200, 1e-3);
  EXPECT_NEAR(list[0].size.y, 100, 1e-3);
  // Draw list angles run clockwise, the opposite of localRotation, so 90 becomes -90. The size
  // above is the scaled box before turning, 200 by 100 and not 100 by 200.
  EXPECT_NEAR(list[0].angle, -90, 1e-3);
  EXPECT_FALSE(list[0].flipX);
}

class RecordingGestures : public GestureHandler {
 public:
  void OnGestureDown(const GestureInfo& info) override { downs.push_back(info.screen); }
  std::vector<Vec2> downs;
};

SDL_Event Mouse(Uint32 type, Vec2 window) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  // The cast drops the fraction, so a position can be off by almost one window pixel. That is why
  // the click checks allow a difference of 1 design pixel.
  e.button.x = static_cast<int>(window.x);
  e.button.y = static_cast<int>(window.y);
  return e;
}

TEST_F(UiTest, ClicksInAScaledLetterboxedWindowReachButtonsAndGestures) {
  Node* canvas = MakeCanvas("Canvas", 0);
  Node* buttonNode = MakeBox(canvas, "Button", {600, 1200}, {200, 100});
  buttonNode->GetComponent<RectTransform>()->raycastTarget = true;
  int clicks = 0;
  buttonNode->AddComponent<Button>()->AddListener([&] { ++clicks; });
  RecordingGestures gestures;
  engine.Service<GestureService>().AddHandler(gestures);
  Frame();

  // A wide window: the design screen at 1.2 times, with bars left and right.
  const Vec2 window{1800, 1600.8f};
  // The height decides: 1600.8 / 1334 is 1.2, while 1800 / 750 would be 2.4. The picture is then
  // 900 wide with a bar of 450 on either side, so design (600, 1200) lies at window (1170, 1440).
  const Letterbox box = FitDesignScreen(window, DesignScreenSize());
  ASSERT_FLOAT_EQ(box.scale, 1.2f);
  SdlInputMapper mapper(engine.Service<InputQueue>(), engine.Service<KeyQueue>());
  // Press and release each get a frame of their own, so the engine handles them in separate ticks
  // as it would for a real click.
  const auto click = [&](Vec2 design) {
    const Vec2 w = box.DesignToWindow(design);
    mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, w), box, window);
    Frame();
    mapper.Handle(Mouse(SDL_MOUSEBUTTONUP, w), box, window);
    Frame();
  };

  click({600, 1200});
  EXPECT_EQ(clicks, 1) << "the button under the pointer was clicked";
  // The gesture service hears every touch; the game decides what lies under it.
  ASSERT_EQ(gestures.downs.size(), 1u);
  EXPECT_NEAR(gestures.downs[0].x, 600.0f, 1.0f);
  EXPECT_NEAR(gestures.downs[0].y, 1200.0f, 1.0f);

  // The button spans 500 to 700 across and 1150 to 1250 down, so this point misses it.
  click({100, 300});
  EXPECT_EQ(clicks, 1) << "a click beside the button";
  ASSERT_EQ(gestures.downs.size(), 2u);
  EXPECT_NEAR(gestures.downs[1].x, 100.0f, 1.0f);
  EXPECT_NEAR(gestures.downs[1].y, 300.0f, 1.0f);

  // Just left of the picture, on the bar where the button would be if the window were not
  // letterboxed: nothing.
  mapper.Handle(Mouse(SDL_MOUSEBUTTONDOWN, {box.viewport.x - 5, 1200 * 1.2f}), box, window);
  Frame();
  EXPECT_EQ(gestures.downs.size(), 2u);
  EXPECT_EQ(clicks, 1);
  // The handler is a local that is destroyed before the fixture's engine, so it must be taken out
  // of the service while it still exists.
  engine.Service<GestureService>().RemoveHandler(gestures);
}

TEST(GalleryInput, DraggingTheScrollViewMovesItsContent) {
  Engine engine(VELMORA_TEST_FIXTURES "/gallery");
  InstallRuntime(engine, RuntimeServices::ForTests());
  InstallRenderModule(engine);
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Gallery"));
  engine.Tick(1.0f / 60.0f);
  auto* content = engine.Find("Canvas/ScrollView/Content")->GetComponent<RectTransform>();
  const float before = content->anchoredPosition().x;

  // The scale is 1 here, with bars of 75 left and right, so design distances equal window
  // distances and a step of 20 is 20 window pixels.
  const Vec2 window{900, 1334};
  const Letterbox box = FitDesignScreen(window, DesignScreenSize());
  SdlInputMapper mapper(engine.Service<InputQueue>(), engine.Service<KeyQueue>());
  SDL_Event e = Mouse(SDL_MOUSEBUTTONDOWN, box.DesignToWindow({300, 1152}));
  mapper.Handle(e, box, window);
  engine.Tick(1.0f / 60.0f);
  // Nine steps take the pointer from 300 to 120, a drag of 180. Each step gets its own tick, and
  // the check below asks for more than 100, so the content need not follow the pointer exactly.
  for (float x = 280; x >= 120; x -= 20) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    const Vec2 w = box.DesignToWindow({x, 1152});
    motion.motion.x = static_cast<int>(w.x);
    motion.motion.y = static_cast<int>(w.y);
    mapper.Handle(motion, box, window);
    engine.Tick(1.0f / 60.0f);
  }
  EXPECT_LT(content->anchoredPosition().x, before - 100.0f) << "the content followed the drag to the left";
}

}  // namespace
}  // namespace velmora::platform
