/*
 * Checks two ways of fitting a panel to the screen through its anchors, with screen size and safe
 * area set on a fake service. SafeAreaBounds works once, while it is being added, so the screen
 * and the anchors must be set before it. SetCanvasBounds works from the first frame on and applies
 * the screen again when it has changed. Anchors are shares of the screen from 0 to 1, with y
 * counted from the bottom.
 */
#include <vector>

#include "effects/safe_area_bounds.h"
#include "effects/set_canvas_bounds.h"
#include "effects_fixture.h"
#include "platform/services/doubles/fake_app_services.h"
#include "platform/ui/canvas.h"
#include "support/named_case.h"

namespace velmora::testing {
namespace {

using platform::Rect;
using platform::RectTransform;
using platform::Vec2;

struct SafeAreaCase : NamedCase {
  Vec2 screen;
  Rect safeArea;
  Vec2 anchorMin, anchorMax;
  Vec2 expectedMin, expectedMax;
};

class SafeAreaBoundsTest : public EffectsTest, public ::testing::WithParamInterface<SafeAreaCase> {
 protected:
  // The cast relies on the engine having been set up with the fake; with another AppServices it
  // would be undefined behaviour.
  platform::FakeAppServices& app() { return static_cast<platform::FakeAppServices&>(engine_.Service<platform::AppServices>()); }
};

// The top of the safe area as a share of the height, about 0.96: the notch takes 90 of 2340
// pixels.
constexpr float kNotch = 2250.0f / 2340.0f;

// Anchors are clamped to the safe area, not scaled into it, which is why the middle panel keeps
// its own. In the last case the area runs from 50 to 950 of 1000 across and from 100 to 1800 of
// 2000 up, giving 0.05 to 0.95 and 0.05 to 0.9.
const SafeAreaCase kCases[] = {
    {{"FullScreenPanelUnderANotchEndsOnTheSafeArea"}, {1080, 2340}, {0, 0, 1080, 2250}, {0, 0}, {1, 1}, {0, 0}, {1, kNotch}},
    {{"HeaderAnchoredToTheTopMovesBelowTheNotch"}, {1080, 2340}, {0, 0, 1080, 2250}, {0, 1}, {1, 1}, {0, kNotch}, {1, kNotch}},
    {{"PanelInTheMiddleKeepsItsAnchors"}, {1080, 2340}, {0, 0, 1080, 2250}, {0.25f, 0.3f}, {0.75f, 0.7f}, {0.25f, 0.3f}, {0.75f, 0.7f}},
    {{"NoNotchChangesNothing"}, {750, 1334}, {0, 0, 750, 1334}, {0, 0}, {1, 1}, {0, 0}, {1, 1}},
    {{"InsetsOnEverySideLimitBothCorners"}, {1000, 2000}, {50, 100, 900, 1700}, {0, 0}, {1, 1}, {0.05f, 0.05f}, {0.95f, 0.9f}},
};

TEST_P(SafeAreaBoundsTest, PullsThePanelsAnchorsIntoTheSafeAreaWhenItIsCreated) {
  const SafeAreaCase& c = GetParam();
  app().screenSizeValue = c.screen;
  app().safeAreaValue = c.safeArea;
  platform::Node* canvas = engine_.CreateNode("Canvas");
  canvas->AddComponent<platform::Canvas>();
  platform::Node* panel = engine_.CreateNode("Panel", canvas);
  auto* rect = panel->AddComponent<RectTransform>();
  rect->anchorMin = c.anchorMin;
  rect->anchorMax = c.anchorMax;
  auto* bounds = panel->AddComponent<SafeAreaBounds>();
  EXPECT_EQ(bounds->target.get(), rect);
  EXPECT_FLOAT_EQ(rect->anchorMin.x, c.expectedMin.x);
  EXPECT_FLOAT_EQ(rect->anchorMin.y, c.expectedMin.y);
  EXPECT_FLOAT_EQ(rect->anchorMax.x, c.expectedMax.x);
  EXPECT_FLOAT_EQ(rect->anchorMax.y, c.expectedMax.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, SafeAreaBoundsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain test on the parameterised fixture has no parameter, so GetParam must not be called in
// it.
TEST_F(SafeAreaBoundsTest, APanelWithoutARectangleIsNamedInTheLog) {
  engine_.CreateNode("Loose")->AddComponent<SafeAreaBounds>();
  EXPECT_EQ(log_.CountContaining(platform::LogLevel::Warning, {"SafeAreaBounds", "\"Loose\"", "no RectTransform"}), 1);
}

TEST_F(SafeAreaBoundsTest, TheFittedPanelKeepsItsPlaceBelowTheNotchOnTheDesignScreen) {
  // The header of the design screen (167 px at the top) under a 60 px notch.
  app().safeAreaValue = {0, 0, 750, 1334 - 60};
  platform::Node* canvasNode = engine_.CreateNode("Canvas");
  auto* canvas = canvasNode->AddComponent<platform::Canvas>();
  platform::Node* header = engine_.CreateNode("Header", canvasNode);
  auto* rect = header->AddComponent<RectTransform>();
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  // With the pivot on its top edge the header hangs from the anchor, so moving the anchor down
  // shifts it without changing its height.
  rect->pivot = {0.5f, 1};
  rect->sizeDelta = {0, 167};
  header->AddComponent<SafeAreaBounds>();
  // No frame runs in this test, so the layout is updated by hand before screenRect is read. Unlike
  // the safe area, screenRect counts y from the top.
  canvas->UpdateLayout();
  const Rect onScreen = rect->screenRect();
  EXPECT_NEAR(onScreen.y, 60.0f, 0.01f) << "the header's top edge sits at the notch's lower edge";
  EXPECT_NEAR(onScreen.h, 167.0f, 0.01f);
  EXPECT_NEAR(onScreen.w, 750.0f, 0.01f);
}

TEST_F(SafeAreaBoundsTest, CanvasBoundsSpanTheScreenFromTheFirstFrameAndFollowItsSize) {
  platform::Node* canvas = engine_.CreateNode("Canvas");
  canvas->AddComponent<platform::Canvas>();
  platform::Node* panel = engine_.CreateNode("Panel", canvas);
  auto* rect = panel->AddComponent<RectTransform>();
  rect->anchorMin = {0.2f, 0.2f};
  rect->anchorMax = {0.4f, 0.4f};
  auto* bounds = panel->AddComponent<SetCanvasBounds>();
  bounds->panel = rect;
  EXPECT_EQ(bounds->lastSafeArea, Rect{}) << "nothing happens before the first frame";
  EXPECT_EQ(rect->anchorMin.x, 0.2f);

  Frames(1);
  EXPECT_EQ(rect->anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(rect->anchorMax, (Vec2{1, 1}));
  EXPECT_EQ(bounds->lastSafeArea, (Rect{0, 0, 750, 1334}));

  // Spoils the applied anchor on purpose: if the component applied the bounds on each frame, the
  // next one would put {1, 1} back.
  rect->anchorMax = {0.5f, 0.5f};
  Frames(1);
  EXPECT_EQ(rect->anchorMax, (Vec2{0.5f, 0.5f})) << "an unchanged screen is not applied again";

  // Changing the screen size is enough; lastSafeArea follows it although safeAreaValue is not set
  // in this test.
  app().screenSizeValue = {1080, 1920};
  Frames(1);
  EXPECT_EQ(rect->anchorMax, (Vec2{1, 1}));
  EXPECT_EQ(bounds->lastSafeArea, (Rect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace velmora::testing
