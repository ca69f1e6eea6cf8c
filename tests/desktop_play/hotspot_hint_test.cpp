// The hotspot hint on the fixture game scene: which objects it marks, checked against what a touch
// on them does, and the rings it draws while Tab is held or two fingers rest on the screen.
#include "frontend/hotspot_hint.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "controller/scene_access.h"
#include "keyevents/game_scene_fixture.h"
#include "platform/input/key_event.h"
#include "platform/input/pointer_event.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace velmora::testing {
namespace {

// Without locks the rule is open from the start; each lock is the id of a flag or an action.
EventItem Rule(EventType type, const std::string& id, std::vector<std::string> locks = {}) {
  EventItem rule;
  rule.eventType = type;
  rule.eventId = id;
  rule.eventLockIdList = std::move(locks);
  return rule;
}

// A message rule carries its text in both language lists.
EventItem Remark(const std::string& id) {
  EventItem rule = Rule(EventType::DISPLAY_MESSAGE, id);
  rule.eventMessageList = {"ただの壁だ。"};
  rule.eventMessageListEN = {"Just a wall."};
  return rule;
}

// Adds event nodes to the main view of a new game, spread out so that each can be touched
// separately, and compares hotspots by node name.
class HotspotHintTest : public GameSceneTest {
 protected:
  HotspotHintTest() {
    EnterNewGame();
    platform::Node& view = MainView();
    // The fixture view's own three objects open close-ups; these show one rule state each.
    AddEventNode(view, "Wall", "object900", {Remark("msg900")}, {-2.5f, 3.0f});
    // The flag named by the rule's own event id is set below, which makes this key event one that
    // has already happened.
    AddEventNode(view, "Retired", "object900", {Rule(EventType::KEY_EVENT, "ke900")}, {0.0f, 3.0f});
    SetFlag("ke900", true);
    // ke901 is not set yet, so the lock holds until a test sets it.
    AddEventNode(view, "LockedByFlag", "object901", {Rule(EventType::LOOK_SPARE, "spare900", {"ke901"})}, {2.5f, 3.0f});
    // This lock names an action code instead of a flag, and is met while an action with that code
    // is in the manager's list.
    AddEventNode(view, "LockedByAction", "object901", {Rule(EventType::GET_ITEM, "item001", {"ac900"})}, {-2.5f, -1.5f});
    // Hiding the "Object" child is what makes the item count as taken; the event node itself stays
    // in place.
    platform::Node& taken = AddEventNode(view, "Taken", "item002", {Rule(EventType::GET_ITEM, "item002")}, {2.5f, -1.5f});
    Show(taken.Find("Object"), false);
    // The first rule is spent because its item is taken, but the remark behind it can still run.
    // The object therefore stays a hotspot, unlike "Taken", which has no second rule.
    platform::Node& fallsThrough =
        AddEventNode(view, "TakenButRemarked", "item003", {Rule(EventType::GET_ITEM, "item003"), Remark("msg901")}, {0.0f, -4.5f});
    Show(fallsThrough.Find("Object"), false);
    AddEventNode(view, "Nothing", "object900", {Rule(EventType::EVENT_NULL, "")}, {2.5f, -4.5f});
    Frames(1);
  }

  // The names are sorted because the order in which hotspots are found is not part of these
  // checks.
  std::vector<std::string> Marked() {
    std::vector<Hotspot> found;
    FindHotspots(manager(), engine(), found);
    std::vector<std::string> names;
    for (const Hotspot& hotspot : found) names.push_back(hotspot.eventNode->name());
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Starts from the state set up by the constructor, then opens both locks at once, one by flag and
// one by a running action. The two locked objects join the list and the other unmarked ones stay
// out.
TEST_F(HotspotHintTest, MarksOnlyWhatATouchCouldUseNow) {
  EXPECT_EQ(Marked(), Sorted({"Backdrop", "Pedestal", "Machine", "Wall", "TakenButRemarked"}))
      << "not the retired rule, the two locked ones, the taken item, the rule of no kind";

  SetFlag("ke901", true);
  ActionItem drawer;
  drawer.actionCode = "ac900";
  // Being in this list is enough for the action to count as running; nothing has to be played.
  manager().actionItems.push_back(drawer);
  EXPECT_EQ(Marked(), Sorted({"Backdrop", "Pedestal", "Machine", "Wall", "TakenButRemarked", "LockedByFlag",
                              "LockedByAction"}))
      << "a lock is satisfied by its flag, and by its action while that runs";
  manager().actionItems.clear();
  SetFlag("ke901", false);
}

// Ties the marks to real touches: the same node is tapped before and after its lock opens. The
// mark has to appear together with the close-up, so a change to the touch rules that the hint does
// not follow shows up here.
TEST_F(HotspotHintTest, AnUnmarkedObjectIgnoresATouchAndAMarkedOneTakesIt) {
  platform::Node& locked = *MainView().Find("EventArea/LockedByFlag");
  Tap(locked);
  // No close-up may be open at this point, or the later check on its name would not prove that the
  // second tap opened it.
  EXPECT_EQ(CloseUp(), nullptr) << "its lock holds: the touch does nothing, as no mark said";
  SetFlag("ke901", true);
  const std::vector<std::string> marked = Marked();
  ASSERT_NE(std::find(marked.begin(), marked.end(), "LockedByFlag"), marked.end());
  Tap(locked);
  ASSERT_NE(CloseUp(), nullptr);
  EXPECT_EQ(CloseUp()->name(), "spare900");
}

// With a close-up in front, the objects of the view behind it are left out although their rules
// are still usable. Of the two objects added to the popup, "Opened" is spent by its flag, which
// leaves "Drawer".
TEST_F(HotspotHintTest, InACloseUpPopupOnlyItsOwnObjectsAreMarked) {
  platform::Node& closeUp = OpenCloseUp("Backdrop", "spare900");
  AddEventNode(closeUp, "Drawer", "object900a", {Remark("msg902")}, {100.0f, -50.0f});
  AddEventNode(closeUp, "Opened", "object900b", {Rule(EventType::KEY_EVENT, "ke902")}, {-100.0f, -50.0f});
  SetFlag("ke902", true);
  Frames(1);
  std::vector<Hotspot> found;
  FindHotspots(manager(), engine(), found);
  // Fatal, because the checks below read the first element.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].eventNode->name(), "Drawer");
  // The collider is 120 pixels square on the popup; the mark is found where it is drawn.
  EXPECT_NEAR(found[0].screen.w, 120.0f, 0.5f);
  EXPECT_NEAR(found[0].screen.h, 120.0f, 0.5f);
  // The expected centre comes from the node's world position through the main camera, a path
  // independent of the rectangle that FindHotspots returns.
  const platform::Vec2 centre = platform::Camera::Main(engine())->WorldToScreen(found[0].eventNode->worldPosition().xy());
  EXPECT_NEAR(found[0].screen.Center().x, centre.x, 0.5f);
  EXPECT_NEAR(found[0].screen.Center().y, centre.y, 0.5f);
}

// Each obstacle is put up and taken away again before the next, so that an empty list can be put
// down to one cause.
TEST_F(HotspotHintTest, NothingIsMarkedWhileTheViewTakesNoTouchOrAMessageWaits) {
  manager().CreateAndOpenMessages(PopupType::MESSAGE, {"A remark."});
  EXPECT_TRUE(Marked().empty()) << "a plain message in front";
  CloseAll();
  manager().CreateAndOpenMessages(PopupType::NARRATION, {"A narration."});
  EXPECT_TRUE(Marked().empty()) << "a narration in front";
  CloseAll();
  // Shows that the marks return once the messages are closed; without it, the empty lists that
  // follow could be left over from them.
  ASSERT_FALSE(Marked().empty());
  Show(manager().MenuDialog, true);
  EXPECT_TRUE(Marked().empty()) << "the menu over the view";
  Show(manager().MenuDialog, false);
  // The menu is hidden by now, so the flag alone has to suppress the marks.
  manager().restrictTouchFlag = true;
  EXPECT_TRUE(Marked().empty()) << "touches blocked";
}

// The hint component on a node of the canvas, with a plain ring template.
class HotspotRingsTest : public HotspotHintTest {
 protected:
  // The template has to be on disk, and its name set on the component, before a frame runs the
  // hint. The name is the path below Templates without the extension.
  HotspotRingsTest() {
    std::filesystem::create_directories(content_.path() / "Templates/ui");
    std::ofstream(content_.path() / "Templates/ui/TestRing.json")
        << R"({"name": "Ring", "components": [{"type": "RectTransform"}, {"type": "UiImage"}]})";
    platform::Node* layer = engine().CreateNode("HotspotMarks", &At("Canvas"));
    auto* rect = layer->AddComponent<platform::RectTransform>();
    // Anchors at opposite corners with no size difference stretch the layer over its whole parent.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    hint_ = layer->AddComponent<HotspotHint>();
    hint_->markTemplate = "ui/TestRing";
    Frames(1);
  }
  // The event is only queued by Push; the frame that follows lets the hint react before the caller
  // looks.
  void Key(bool down) {
    engine().Service<platform::KeyQueue>().Push({platform::Key::Tab, down});
    Frames(1);
  }
  void Finger(platform::PointerEvent::Kind kind, int id) {
    // Finger 1 lands at x 60 and finger 2 at x 660, both at height 1250, so the two touches are
    // well apart.
    engine().Service<platform::InputQueue>().Push({kind, {60.0f + 600.0f * static_cast<float>(id - 1), 1250.0f}, id});
    Frames(1);
  }
  // Inactive children are skipped, so a ring that is merely hidden does not count as shown.
  std::vector<platform::Node*> ShownRings() {
    std::vector<platform::Node*> rings;
    for (platform::Node* child : hint_->node().children()) {
      if (child->activeSelf()) rings.push_back(child);
    }
    return rings;
  }

  // Owned by the layer node that the constructor creates.
  HotspotHint* hint_ = nullptr;
};

// Follows one press of Tab from nothing shown, through rings that stay, to nothing again. Rings
// and hotspots are matched by index, so the hint must place its rings in the order in which
// FindHotspots lists them.
TEST_F(HotspotRingsTest, ARingOverEveryHotspotWhileTabIsHeld) {
  EXPECT_TRUE(ShownRings().empty()) << "off until asked";
  Key(true);
  std::vector<Hotspot> found;
  FindHotspots(manager(), engine(), found);
  const std::vector<platform::Node*> rings = ShownRings();
  // Fatal on a mismatch, since the loop uses one index for both lists.
  ASSERT_EQ(rings.size(), found.size());
  EXPECT_EQ(hint_->marksShown(), static_cast<int>(found.size()));
  for (std::size_t i = 0; i < found.size(); ++i) {
    const platform::Rect ring = rings[i]->GetComponent<platform::RectTransform>()->screenRect();
    EXPECT_NEAR(ring.Center().x, found[i].screen.Center().x, 0.5f) << found[i].eventNode->name();
    EXPECT_NEAR(ring.Center().y, found[i].screen.Center().y, 0.5f) << found[i].eventNode->name();
    // A unit square collider is 100 pixels: the ring stands a little outside it.
    EXPECT_NEAR(ring.w, 124.0f, 0.5f);
  }
  Frames(10);
  EXPECT_EQ(ShownRings().size(), found.size()) << "for as long as it is held";
  Key(false);
  EXPECT_TRUE(ShownRings().empty());
  EXPECT_EQ(hint_->marksShown(), 0);
}

// The wait starts with the second finger: the long rest of the first one does not count towards
// it. Nothing shows 0.4 s after the second finger lands and the rings are there after 0.7 s, so
// the delay lies between the two.
TEST_F(HotspotRingsTest, TwoFingersResting) {
  Finger(platform::PointerEvent::Kind::Down, 1);
  Frames(40);
  EXPECT_TRUE(ShownRings().empty()) << "one finger is a touch, not the hint";
  Finger(platform::PointerEvent::Kind::Down, 2);
  Seconds(0.4f);
  EXPECT_TRUE(ShownRings().empty()) << "not before they have rested";
  Seconds(0.3f);
  EXPECT_FALSE(ShownRings().empty());
  // Finger 1 is still down here, so lifting either of the pair must be enough to end the hint.
  Finger(platform::PointerEvent::Kind::Up, 2);
  EXPECT_TRUE(ShownRings().empty()) << "gone with a finger lifted";
}

}  // namespace
}  // namespace velmora::testing
