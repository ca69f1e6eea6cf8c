/*
 * Turns small hand-built node trees into draw lists and checks the items' place, size, order and
 * colour, with no picture drawn. The expected numbers follow one mapping: the world origin lands
 * at (375, 667), one unit is 100 pixels, and y is turned over because the screen counts downwards.
 * The fixture supplies a camera and one shared sprite, and a test adds nodes and then calls Build.
 * The same renderer serves every Build of a test, so whatever it keeps between frames is tested as
 * well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/screen_projection.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_module.h"
#include "platform/render/renderer.h"
#include "platform/render/text_label.h"
#include "platform/render/texture.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

class RendererTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the sprite and its texture already exist
  // here. The sprite's rectangle covers the whole 100 x 50 texture, which is one world unit by
  // half a unit.
  RendererTest() : engine(VELMORA_TEST_FIXTURES "/gallery") {
    InstallRenderModule(engine);
    camera = engine.CreateNode("Camera")->AddComponent<Camera>();
    sprite->name = "plate";
    sprite->texture = texture;
    sprite->rect = {0, 0, 100, 50};
  }

  // The position is relative to the parent, if there is one. The renderers made here share one
  // sprite object, so a test that needs other sprite settings has to make its own copy.
  SpriteRenderer* AddSprite(const std::string& name, Vec3 position, Node* parent = nullptr) {
    Node* node = engine.CreateNode(name, parent);
    node->localPosition = position;
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    return renderer;
  }

  // Starts from an empty list but uses the fixture's renderer again, so two calls in a test stand
  // for two frames in a row.
  DrawList Build() {
    DrawList list;
    renderer.Build(engine, list);
    return list;
  }

  Engine engine;
  Camera* camera = nullptr;
  std::shared_ptr<SizeOnlyTexture> texture = std::make_shared<SizeOnlyTexture>(100, 50);
  std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
  Renderer renderer;
};

TEST_F(RendererTest, WorldSpritesLandWhereTheCameraSeesThem) {
  AddSprite("Centre", {0, 0, 0});
  SpriteRenderer* moved = AddSprite("Moved", {1.5f, -2.0f, 0});
  moved->node().localScale = {2, 3, 1};
  moved->color = {1, 0, 0, 0.5f};
  const DrawList list = Build();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].center, (Vec2{375, 667}));
  EXPECT_EQ(list[0].size, (Vec2{100, 50}));
  // 375 + 1.5 x 100 = 525 across, and 667 + 2 x 100 = 867 down, because a negative world y lies
  // lower on the screen.
  EXPECT_EQ(list[1].center, (Vec2{525, 867}));
  EXPECT_EQ(list[1].size, (Vec2{200, 150}));
  EXPECT_EQ(list[1].color, (Color{1, 0, 0, 0.5f}));

  // The camera now has the same x and y as the moved sprite, which therefore lands in the middle.
  // Its z of -10 does not shift the picture.
  camera->node().localPosition = {1.5f, -2.0f, -10};
  EXPECT_EQ(Build()[1].center, (Vec2{375, 667})) << "the camera follows its node";
}

TEST_F(RendererTest, PivotRotationAndMirroring) {
  // A copy, because changing the pivot of the shared sprite would move the other two sprites as
  // well.
  auto pivoted = std::make_shared<Sprite>(*sprite);
  pivoted->pivot = {0.0f, 0.0f};  // lower left corner on the node
  SpriteRenderer* r = AddSprite("Pivoted", {0, 0, 0});
  r->SetSprite(pivoted);
  SpriteRenderer* turned = AddSprite("Turned", {0, 0, 0});
  turned->node().localRotation = 90.0f;  // counter-clockwise in the world
  SpriteRenderer* mirrored = AddSprite("Mirrored", {0, 0, 0});
  // A negative x scale is listed as a flip, and the rotation is still listed as a separate angle.
  mirrored->node().localScale = {-1, 1, 1};
  mirrored->node().localRotation = 30.0f;
  const DrawList list = Build();
  ASSERT_EQ(list.size(), 3u);
  // With its lower left corner on the node, the picture's centre lies half its size to the right
  // and up: 375 + 50 and 667 - 25.
  EXPECT_EQ(list[0].center, (Vec2{425, 642}));
  EXPECT_NEAR(list[1].angle, -90.0f, 1e-4f) << "counter-clockwise on a y-down screen";
  EXPECT_FALSE(list[1].flipX);
  EXPECT_TRUE(list[2].flipX);
  EXPECT_NEAR(list[2].angle, -30.0f, 1e-4f);
}

TEST_F(RendererTest, SortingOrderThenTreeOrder) {
  // Each sprite has its own x, which tells them apart in the list: A is at 375, B at 475, C at 575
  // and D at 675.
  AddSprite("A", {0, 0, 0})->sortingOrder = 2;
  AddSprite("B", {1, 0, 0});
  Node* parent = engine.CreateNode("Parent");
  AddSprite("C", {2, 0, 0}, parent)->sortingOrder = 2;
  AddSprite("D", {3, 0, 0}, parent);
  const DrawList list = Build();
  ASSERT_EQ(list.size(), 4u);
  // B and D (order 0) in tree order, then A and C (order 2) in tree order.
  EXPECT_FLOAT_EQ(list[0].center.x, 475);
  EXPECT_FLOAT_EQ(list[1].center.x, 675);
  EXPECT_FLOAT_EQ(list[2].center.x, 375);
  EXPECT_FLOAT_EQ(list[3].center.x, 575);
}

TEST_F(RendererTest, HiddenThingsAreLeftOut) {
  // The one sprite that should remain. Each of the others differs from it by a single reason to be
  // left out.
  AddSprite("Shown", {0, 0, 0});
  AddSprite("Inactive", {0, 0, 0})->node().SetActive(false);
  AddSprite("Disabled", {0, 0, 0})->SetEnabled(false);
  AddSprite("Transparent", {0, 0, 0})->color.a = 0.0f;
  AddSprite("NoSprite", {0, 0, 0})->SetSprite(nullptr);
  AddSprite("ZeroScale", {0, 0, 0})->node().localScale = {0, 1, 1};
  Node* hiddenParent = engine.CreateNode("HiddenParent");
  AddSprite("UnderInactive", {0, 0, 0}, hiddenParent);
  hiddenParent->SetActive(false);
  Node* ui = engine.CreateNode("OnUiLayer");
  // Sprite, colour and scale are all drawable here, so the layer alone keeps this one out of the
  // list.
  ui->SetLayer(kUiLayer);
  ui->AddComponent<SpriteRenderer>()->SetSprite(sprite);
  EXPECT_EQ(Build().size(), 1u);
}

// The renderer keeps what it looked up of the tree between frames: each change of the tree, or of
// what a kept lookup shows, must reach the next list.
TEST_F(RendererTest, TheListFollowsEachChangeOfTheTreeBetweenFrames) {
  SpriteRenderer* first = AddSprite("First", {0, 0, 0});
  ASSERT_EQ(Build().size(), 1u);
  SpriteRenderer* second = AddSprite("Second", {1, 0, 0});
  ASSERT_EQ(Build().size(), 2u) << "a node added";
  // Second stands at x 1, which is 475 on screen, so finding it at index 0 proves that the new
  // order was picked up.
  second->node().SetAsFirstSibling();
  EXPECT_FLOAT_EQ(Build()[0].center.x, 475) << "siblings reordered";
  first->node().SetActive(false);
  EXPECT_EQ(Build().size(), 1u) << "a node hidden";
  first->node().SetActive(true);
  first->SetEnabled(false);
  EXPECT_EQ(Build().size(), 1u) << "a picture disabled";
  first->SetEnabled(true);
  // First stands at the origin, so Second keeps its place on screen as a child and only its
  // position in the tree order changes.
  second->node().SetParent(&first->node(), false);
  const DrawList moved = Build();
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_FLOAT_EQ(moved[1].center.x, 475) << "a node moved under another, drawn after its new parent";
  auto* label = first->node().AddComponent<TextLabel>();
  label->text = "late";
  EXPECT_EQ(Build().size(), 3u) << "a component added";
  // No tick follows, so a destroyed node must leave the list at once. First's sprite and label are
  // the two items that remain.
  Destroy(second->node());
  EXPECT_EQ(Build().size(), 2u) << "a node on its way out";
  camera->SetEnabled(false);
  EXPECT_TRUE(Build().empty()) << "the only camera disabled";
}

TEST_F(RendererTest, CamerasDrawInDepthOrderAndOverlayCamerasLast) {
  Node* effectNode = engine.CreateNode("EffectCamera");
  auto* effect = effectNode->AddComponent<Camera>();
  // The lowest depth of the three cameras, so depth alone would draw this one first and make it
  // the main camera. Being an overlay has to overrule both.
  effect->depth = -5;
  effect->drawOverUi = true;
  effect->layers = {"Default"};
  auto* low = engine.CreateNode("LowCamera")->AddComponent<Camera>();
  low->depth = -1;
  // The clearing shows up as a fill item ahead of what this camera draws.
  low->clearScreen = true;
  AddSprite("Plate", {0, 0, 0});
  const DrawList list = Build();
  // low (fill + plate), main (plate), then the overlay camera (plate).
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].kind, DrawItem::Kind::Fill);
  EXPECT_EQ(Camera::Main(engine), low) << "the lowest depth that is not an overlay converts touches";
}

TEST_F(RendererTest, MaterialParametersChangeTheLook) {
  SpriteRenderer* dim = AddSprite("Dim", {0, 0, 0});
  dim->material.SetFloat("_Brightness", 0.25f);
  dim->material.SetFloat("_Fade", 0.5f);
  const DrawList list = Build();
  ASSERT_EQ(list.size(), 1u);
  // The brightness goes into the three colour channels and the fade into alpha.
  EXPECT_EQ(list[0].color, (Color{0.25f, 0.25f, 0.25f, 0.5f}));
}

TEST(Material, PulseGrowsAndFadesOverItsTime) {
  Material m;
  m.shader = "Pulse";
  m.SetFloat("_StartTime", 10.0f);
  m.SetFloat("_AnimationTime", 2.0f);
  m.SetFloat("_StartWidth", 0.5f);
  m.SetFloat("_Width", 1.5f);
  EXPECT_FLOAT_EQ(m.EffectAt(10.0f).scale, 0.5f);
  // At 11 half of the 2 seconds have passed, so the scale is halfway from 0.5 to 1.5 and alpha is
  // down to a half. At 20 the time is long over and the values stay at their end: scale 1.5, alpha
  // 0.
  EXPECT_FLOAT_EQ(m.EffectAt(11.0f).scale, 1.0f);
  EXPECT_FLOAT_EQ(m.EffectAt(11.0f).tint.a, 0.5f);
  EXPECT_FLOAT_EQ(m.EffectAt(20.0f).scale, 1.5f);
  EXPECT_FLOAT_EQ(m.EffectAt(20.0f).tint.a, 0.0f);
  Material plain;
  plain.SetFloat("_StartTime", 10.0f);
  EXPECT_FLOAT_EQ(plain.EffectAt(11.0f).scale, 1.0f) << "only the pulse shader animates";
}

TEST_F(RendererTest, WorldLabelsCentreOnTheirNode) {
  Node* node = engine.CreateNode("Caption");
  node->localPosition = {1, 1, 0};
  auto* label = node->AddComponent<TextLabel>();
  label->text = "鍵";
  label->worldWidth = 200;
  label->fontSize = 30;
  label->alignment = TextAlignment::Center;
  const DrawList list = Build();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, DrawItem::Kind::Text);
  EXPECT_EQ(*list[0].text, "鍵");
  // The node is at (475, 567) on screen, and half of the 200 pixel width to its left gives 375.
  // The box has no height of its own: the anchor of 0.5 centres the text on y 567.
  EXPECT_EQ(list[0].box, (Rect{375, 567, 200, 0}));
  EXPECT_FLOAT_EQ(list[0].verticalAnchor, 0.5f);
  EXPECT_EQ(list[0].style.pixelSize, 30);
  EXPECT_FLOAT_EQ(list[0].style.boxWidth, 200);
}

TEST_F(RendererTest, ParticlesStayWhereTheyWereEmittedAndDie) {
  Node* node = engine.CreateNode("Burst");
  auto* emitter = node->AddComponent<ParticleEmitter>();
  emitter->SetSprite(sprite);
  emitter->particlesPerEmit = 5;
  emitter->lifetime = 0.5f;
  emitter->startSize = 1.0f;
  emitter->endSize = 3.0f;
  engine.Tick(0.0f);
  node->localPosition = {2, 0, 0};
  // Two emissions of five particles each, made while the node is at x 2. The node moves away
  // before the list is built, yet the particle is still found at 575.
  emitter->Emit(2);
  node->localPosition = {-2, 0, 0};
  ASSERT_EQ(emitter->particles().size(), 10u);
  DrawList list = Build();
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list[0].center, (Vec2{575, 667}));
  engine.Tick(0.25f);
  list = Build();
  ASSERT_EQ(list.size(), 10u);
  // After 0.25 of 0.5 seconds the size is 2, and twice the sprite's 100 pixels is 200.
  EXPECT_FLOAT_EQ(list[0].size.x, 200.0f) << "half-way from size 1 to 3";
  // The age is now 0.55 seconds, past the lifetime of 0.5, so the particles are gone from the
  // emitter as well as from the list.
  engine.Tick(0.3f);
  EXPECT_TRUE(emitter->particles().empty());
  EXPECT_TRUE(Build().empty());
}

TEST_F(RendererTest, ScreenProjectionUsesTheMainCamera) {
  Node* node = engine.CreateNode("Thing");
  node->localPosition = {-1, 2, 0};
  const auto point = engine.Service<ScreenProjection>().ScreenPointOf(*node);
  ASSERT_TRUE(point.has_value());
  // The same mapping as for sprites: 375 - 100 across and 667 - 200 down.
  EXPECT_EQ(*point, (Vec2{275, 467}));
}

}  // namespace
}  // namespace velmora::platform
