// The game scene as the build makes it: it builds with the game's components, its interface sits
// on the rectangles the interface pictures are drawn for (art/kit/ui/layout.py), every button is
// big enough to hit, and the main camera shows a room exactly between the header and the footer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/engine/engine.h"
#include "platform/input/button.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/resources/template_library.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/user_dirs.h"
#include "platform/ui/canvas_registry.h"
#include "platform/ui/rect_transform.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using platform::Node;
using platform::Rect;

// Both maps are keyed by the constant's name in the Python file, and one pass of ReadLayout fills
// them. Whether a value is a tuple of four or a single whole number decides which map it goes
// into. If a name is assigned twice, the later line wins.
struct Layout {
  std::map<std::string, Rect> rects;   // NAME = (x, y, w, h)
  std::map<std::string, float> sizes;  // NAME = n
};

// The rectangles and sizes the layout module writes out as numbers.
Layout ReadLayout() {
  std::ifstream in(fs::path(VELMORA_SOURCE_DIR) / "art" / "kit" / "ui" / "layout.py");
  // Anchored at the start of a line, so indented assignments are passed over. The pattern takes
  // plain digits only: a tuple with a minus sign, a fraction or an expression doesn't match, and
  // its name stays out of the map.
  const std::regex rect(R"(^([A-Z_]+) = \((\d+), (\d+), (\d+), (\d+)\))");
  // A tuple's opening bracket can't match \d, so the two patterns never claim the same line. The
  // \b refuses digits that run on into a letter or underscore.
  const std::regex size(R"(^([A-Z_]+) = (\d+)\b)");
  Layout layout;
  std::smatch m;
  // A file that can't be opened yields no lines, and the layout comes back empty. The tests then
  // fail at their lookups of the names rather than here.
  for (std::string text; std::getline(in, text);) {
    if (std::regex_search(text, m, rect)) {
      // The matches in m point into text, so they are turned into a key and floats before the next
      // getline overwrites it. m[0] is the whole match, and the captures start at 1.
      layout.rects[m[1]] = Rect{std::stof(m[2]), std::stof(m[3]), std::stof(m[4]), std::stof(m[5])};
    } else if (std::regex_search(text, m, size)) {
      layout.sizes[m[1]] = std::stof(m[2]);
    }
  }
  return layout;
}

// Gives each test its own engine over the built content, with both user folders moved to a
// temporary one. Member order matters: saved_ is read before the constructor body replaces the
// folders, and engine_ comes after user_ so that it is destroyed before the temporary folder is.
class GameScene : public ::testing::Test {
 protected:
  // The folders are redirected before the runtime is installed, so a service that asks for them
  // during installation gets the temporary ones. The game's components are registered here too,
  // ahead of any test that validates or loads the scene.
  GameScene() {
    platform::SetUserDirs({user_.path(), user_.path()});
    platform::InstallRuntime(engine_, platform::RuntimeServices::ForTests());
    platform::InstallRenderModule(engine_);
    RegisterGameComponents(engine_.registry());
  }
  ~GameScene() override { platform::SetUserDirs(saved_); }

  // The node, shown with its ancestors (dialogs start hidden), its layout brought up to date.
  Node* Shown(const std::string& path) {
    // A missing path gives null rather than a failure here, which lets the caller's assertion
    // print the path it asked for.
    Node* node = engine_.Find(path);
    if (node == nullptr) return nullptr;
    // Nothing is hidden again afterwards, so dialogs opened for earlier paths stay active for the
    // rest of the test. That does no harm while the tests read rectangles and not what covers
    // what.
    for (Node* n = node; n != nullptr; n = n->parent()) n->SetActive(true);
    engine_.Service<platform::CanvasRegistry>().UpdateLayouts();
    return node;
  }

  // A node without a RectTransform gives a default Rect, so the comparison that follows reports
  // the mismatch instead of the test dereferencing null.
  static Rect ScreenRect(const Node& node) {
    const auto* rect = node.GetComponent<platform::RectTransform>();
    return rect != nullptr ? rect->screenRect() : Rect{};
  }

  platform::UserDirs saved_ = platform::CurrentUserDirs();
  testing::TempDir user_;
  platform::Engine engine_{VELMORA_CONTENT_DIR};
};

TEST_F(GameScene, BuildsWithTheGamesComponents) {
  // The result is a list of problems in words, so a failure prints the whole list at once instead
  // of stopping at the first.
  const std::vector<std::string> problems = engine_.resources().templates().ValidateScene("Game");
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(GameScene, InterfaceSitsOnTheLayoutRectangles) {
  const Layout read = ReadLayout();
  const std::map<std::string, Rect>& layout = read.rects;
  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Game"));
  // Pairs a node's path with the constant it must match. Some constants serve two nodes: ROOM is
  // both the popup background and PopupDialog3's container, DIALOG the menu and hint dialogs, and
  // DIALOG_SMALL the finish and init dialogs. Changing one of those in the layout module therefore
  // moves the expectation for both.
  const std::pair<const char*, const char*> placed[] = {
      {"Canvas/HeaderArea", "HEADER"},
      {"Canvas/HeaderArea/RoomNameText", "ROOM_NAME"},
      {"Canvas/HeaderArea/MenuButton", "MENU_BUTTON"},
      {"Canvas/HeaderArea/HintButton", "HINT_BUTTON"},
      {"Canvas/HeaderArea/ArrowLeft", "ARROW_LEFT"},
      {"Canvas/HeaderArea/ArrowRight", "ARROW_RIGHT"},
      {"Canvas/FooterArea", "FOOTER"},
      {"Canvas/FooterArea/LeftButton", "LEFT_BUTTON"},
      {"Canvas/FooterArea/BackButton", "BACK_BUTTON"},
      {"Canvas/FooterArea/RightButton", "RIGHT_BUTTON"},
      {"Canvas/PopupBackground", "ROOM"},
      {"Canvas/PopupDialog1/Container", "ITEM_POPUP_FRAME"},
      {"Canvas/PopupDialog1/Container/Items", "ITEM_PICTURE_AT"},
      {"Canvas/PopupDialog2/Container", "CLOSEUP_AT"},
      {"Canvas/PopupDialog3/Container", "ROOM"},
      {"Canvas/CloseButton", "CLOSE_BUTTON"},
      {"Canvas/MessageArea", "MESSAGE_BOX"},
      {"Canvas/MessageArea/Text", "MESSAGE_TEXT"},
      {"Canvas/MenuDialog/Container", "DIALOG"},
      {"Canvas/HintDialog/Container", "DIALOG"},
      {"Canvas/FinishDialog/Container", "DIALOG_SMALL"},
      {"Canvas/InitDialog/Container", "DIALOG_SMALL"},
  };
  for (const auto& [path, name] : placed) {
    // Checked before at(), which would throw without saying which constant is gone. The ASSERT
    // lines end the test at the first missing name or node, while the EXPECT lines below let the
    // remaining rows be compared.
    ASSERT_TRUE(layout.count(name)) << name << " is not in layout.py";
    const Node* node = Shown(path);
    ASSERT_NE(node, nullptr) << path;
    const Rect want = layout.at(name);
    // Screen rectangles are compared, not offsets from the parent, so a header that is out of
    // place shows up in the nodes under it as well.
    const Rect got = ScreenRect(*node);
    EXPECT_NEAR(got.x, want.x, 0.01f) << path;
    EXPECT_NEAR(got.y, want.y, 0.01f) << path;
    EXPECT_NEAR(got.w, want.w, 0.01f) << path;
    EXPECT_NEAR(got.h, want.h, 0.01f) << path;
  }
  // The bar clips to the visible cells, which start at its left edge one pitch apart.
  const float cell = read.sizes.at("CELL_SIZE");
  // Pitch is the distance from one cell's left edge to the next one's, that is, a cell plus one
  // gap.
  const float pitch = cell + read.sizes.at("CELL_SPACING");
  const float visible = read.sizes.at("CELLS_VISIBLE");
  const Node* bar = Shown("Canvas/HeaderArea/Inventory");
  ASSERT_NE(bar, nullptr);
  const Rect view = ScreenRect(*bar);
  // The last visible cell has no gap after it, so one spacing (pitch - cell) is taken off. With
  // cells of 100, a spacing of 10 and 5 visible, the pitch is 110 and the view is 5 * 110 - 10 =
  // 540 wide.
  EXPECT_NEAR(view.w, visible * pitch - (pitch - cell), 0.01f);
  EXPECT_NEAR(view.h, cell, 0.01f);
  // Covers Cell00 to Cell19, with the number padded to two digits to match the node names. Cells
  // past the visible ones are held to the same spacing: at a pitch of 110, Cell19 starts 2090 to
  // the right of the view's left edge.
  for (int i = 0; i < 20; ++i) {
    const std::string path = "Canvas/HeaderArea/Inventory/Content/Cell" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    const Node* node = Shown(path);
    ASSERT_NE(node, nullptr) << path;
    EXPECT_NEAR(ScreenRect(*node).x, view.x + static_cast<float>(i) * pitch, 0.01f) << path;
    EXPECT_NEAR(ScreenRect(*node).y, view.y, 0.01f) << path;
    EXPECT_NEAR(ScreenRect(*node).w, cell, 0.01f) << path;
  }
  // Between the arrows.
  EXPECT_GE(view.x, layout.at("ARROW_LEFT").x + layout.at("ARROW_LEFT").w);
  // Touching an arrow is allowed on either side; overlapping it is not.
  EXPECT_LE(view.x + view.w, layout.at("ARROW_RIGHT").x);
}

// Walks the subtree, calling `visit` on every node.
template <class Visit>
void ForEachNode(Node& node, const Visit& visit) {
  // A parent is visited before its children, and the walk makes no test of whether a node is
  // active, since buttons inside closed dialogs have to be found too.
  visit(node);
  for (int i = 0; i < node.childCount(); ++i) ForEachNode(*node.child(i), visit);
}

TEST_F(GameScene, EveryButtonIsAtLeast88DesignPixelsHigh) {
  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Game"));
  Node* canvas = engine_.Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  std::vector<std::string> buttons;
  // Paths are gathered first and measured later, because Shown switches nodes on and redoes the
  // layout, which is better not done in the middle of a walk.
  ForEachNode(*canvas, [&](Node& node) {
    if (node.GetComponent<platform::Button>() != nullptr) buttons.push_back(node.path());
  });
  // Guards against an empty pass: if the walk found no buttons, the loop below would check nothing
  // and succeed.
  ASSERT_GT(buttons.size(), 30u);
  for (const std::string& path : buttons) {
    const Node* node = Shown(path);
    ASSERT_NE(node, nullptr) << path;
    const Rect box = ScreenRect(*node);
    // Within rounding of the layout's arithmetic.
    EXPECT_GE(box.h, 88.0f - 0.01f) << path;
    // Width is held to the same limit as height, although the test's name speaks of height alone.
    // A button 87.995 wide passes and one 87.9 wide fails.
    EXPECT_GE(box.w, 88.0f - 0.01f) << path;
  }
}

TEST_F(GameScene, MainCameraShowsTheRoomBandBetweenHeaderAndFooter) {
  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Game"));
  const platform::Camera* camera = platform::Camera::Main(engine_);
  ASSERT_NE(camera, nullptr);
  // The room picture is 7.5 x 10 world units centred on the world origin.
  const platform::Vec2 topLeft = camera->WorldToScreen({-3.75f, 5.0f});
  // World y points up and screen y points down, so the corner at y = -5 must land on the room's
  // lower edge, room.y + room.h. Two opposite corners are enough to fix the camera's position and
  // its scale on both axes.
  const platform::Vec2 bottomRight = camera->WorldToScreen({3.75f, -5.0f});
  const std::map<std::string, Rect> layout = ReadLayout().rects;
  const Rect room = layout.at("ROOM");
  EXPECT_NEAR(topLeft.x, room.x, 0.01f);
  EXPECT_NEAR(topLeft.y, room.y, 0.01f);
  EXPECT_NEAR(bottomRight.x, room.x + room.w, 0.01f);
  EXPECT_NEAR(bottomRight.y, room.y + room.h, 0.01f);
  // These two lines compare the layout module with itself: the room band must start where the
  // header ends and stop where the footer starts, with no gap or overlap.
  EXPECT_NEAR(room.y, layout.at("HEADER").y + layout.at("HEADER").h, 0.01f);
  EXPECT_NEAR(room.y + room.h, layout.at("FOOTER").y, 0.01f);
}

}  // namespace
}  // namespace velmora
