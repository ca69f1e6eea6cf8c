// The one-shot key events, family by family: each case fires once with its sound, text, flags,
// items and pictures, is saved by the tap, retires its rule, and is refused without what it
// needs, letting the tap go on to the object below.
#include <algorithm>

#include "data/tables/object_items.h"
#include "keyevents/game_scene_fixture.h"
#include "platform/scene/node.h"

namespace velmora::testing {
namespace {

// What an event does besides its sound, text and flags.
enum Effect : unsigned {
  // Each effect is one bit, so a case joins several with |: "ke005" has kFadesObject,
  // kFadesOverlayIn and kKeysObject, which is 1 + 16 + 64 = 81. A new effect needs a bit of its
  // own.
  kFadesObject = 1u << 0,        // the touched picture fades out and goes
  kDeactivatesObject = 1u << 1,  // the touched picture goes at once
  kHidesOverlay = 1u << 2,       // the linked picture is hidden at once
  kFadesOverlayOut = 1u << 3,    // the linked picture fades out (after the case's delay)
  kFadesOverlayIn = 1u << 4,     // the linked picture fades in (after the case's delay)
  kHidesBackground = 1u << 5,    // the view object behind the popup is hidden at once
  // Checked through the flag whose name RoomKey() builds.
  kKeysObject = 1u << 6,         // the touched object is kept changed in the save
  kKeysBackground = 1u << 7,     // the view object behind the popup is kept changed
  // This bit also changes the setup: the rule is linked to the touched picture itself instead of
  // the overlay.
  kFadesDoor = 1u << 8,          // the popup's pictures and the view's door fade after 1.3 s
};

// How a touch without what the event needs is answered.
// (NotPossible: the event needs nothing but its done flag.)
enum class Refusal { Silent, Remark, Text, LockedRemark, NotPossible };

// One row of the tables below, run by both tests. The rows use designated initializers, so their
// order must follow the order of the fields here. The tests look at the first character of item,
// sound, givenItem and laterSound to see whether there is one, so "none" has to be "" and not a
// null pointer.
struct OneShot {
  const char* id;
  const char* picture;  // the touched object's picture (the object id, with "a" in a popup)
  bool inView;
  const char* item;     // the selected item; "" for none
  const char* sound;    // "" for none
  const char* message;
  unsigned effects = 0;
  std::vector<std::string> setFlags = {};
  std::vector<std::string> clearedFlags = {};
  // Set before the tap in the firing test and left unset in the refusal test, where their absence
  // is what stops the event.
  std::vector<std::string> presetFlags = {};
  const char* givenItem = "";
  // The one item held before the tap is expected to count 1 afterwards when this is true, and 0
  // when it is false.
  bool itemKept = false;
  const char* laterSound = "";
  // Also lengthens the wait before the final checks, which is this delay plus 2.6 s.
  float delay = 0.0f;  // of the later sound, and of a linked fade
  Refusal refusal = Refusal::Silent;
  const char* refusalText = "";
};

// GoogleTest finds this by argument-dependent lookup and prints the id when it names a parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const OneShot& c, std::ostream* out) { *out << c.id; }

// The text of the object under the target. Seeing it as the message proves that the tap went past
// the refused event.
constexpr const char* kBelow = "The thing below";

// Runs every row against a fresh game scene. Place() opens the close-up on each call for a popup
// case, so a test calls it once and keeps the reference.
class OneShotEvents : public GameSceneTest, public ::testing::WithParamInterface<OneShot> {
 protected:
  // The place of the case: the view, or the close-up "spare900" opened from "Backdrop".
  platform::Node& Place() { return GetParam().inView ? MainView() : OpenCloseUp("Backdrop", "spare900"); }
  // The refusal test puts both the target and the object below it here, so that one tap can reach
  // the two in turn.
  platform::Vec2 TargetAt() const { return GetParam().inView ? platform::Vec2{2.0f, 3.0f} : platform::Vec2{}; }
  // Set well apart from TargetAt(), so that a tap on the target is not aimed at the overlay too.
  platform::Vec2 OverlayAt() const { return GetParam().inView ? platform::Vec2{-2.0f, 3.0f} : platform::Vec2{-200, 200}; }
  // Stands in wherever the picture does not matter. Several popup rows have this same picture as
  // their own target, so it is not a wrong object for every event.
  const char* Filler() const { return GetParam().inView ? "object900" : "object900a"; }

  // The picture of the view object that opens the close-up, which is the "background" of the
  // effects. It is looked up again on each call and must exist, as the result of Find() is
  // dereferenced.
  platform::Node& Backdrop() { return *MainView().Find("EventArea/Backdrop/Object"); }

  // The description that the object table holds for the touched picture, or an empty string when
  // the table has no such record.
  std::string Remark() const {
    std::string_view id = GetParam().picture;
    // The table is keyed without the "a" that popup pictures end in: "object013a" is looked up as
    // "object013".
    if (!GetParam().inView) id.remove_suffix(1);
    const std::optional<ObjectItem> record = ObjectItems::GetObjectItemFromId(id);
    return record ? record->objectDescriptionEN : std::string();
  }
  // Builds the name of the flag that keeps an object changed: view, node, "Object" and the object
  // id, separated by spaces. In a popup case "spare900", "Target" and "object013a" give "spare900
  // Target Object object013".
  std::string RoomKey(const std::string& view, const std::string& node, std::string_view picture) const {
    std::string id(picture);
    if (!GetParam().inView) id.pop_back();
    return view + " " + node + " Object " + id;
  }
  // Searches the whole list, because a delayed sound need not be the first one since the last
  // ClearSounds().
  bool Played(const std::string& sound) {
    const auto sounds = Sounds();
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
  }
};

// Follows one event through three moments: right after the tap, at a second tap, and once the
// timed steps have run out. The checks compare a state with an effect bit in both directions, so a
// row without the bit also proves that the event leaves that picture or flag alone.
TEST_P(OneShotEvents, FiresOnceWithItsEffects) {
  const OneShot& c = GetParam();
  EnterNewGame();
  for (const std::string& flag : c.presetFlags) SetFlag(flag, true);
  platform::Node& place = Place();
  platform::Node& overlay = *AddEventNode(place, "Overlay", Filler(), {}, OverlayAt()).Find("Object");
  // A picture that is to fade in must start invisible, or the check for alpha 0 after the tap and
  // for 1 at the end would show nothing.
  if (c.effects & kFadesOverlayIn) SetPictureAlpha(overlay, 0.0f);
  // Added without rules at first: a door's rule links the target's own picture, which exists only
  // once the node has been made.
  platform::Node& target = AddEventNode(place, "Target", c.picture, {}, TargetAt());
  platform::Node& targetObject = *target.Find("Object");
  target.GetComponent<TouchEvent>()->eventItemList = {
      KeyEventRule(c.id, (c.effects & kFadesDoor) ? &targetObject : &overlay)};
  if (*c.item) {
    Hold(c.item);
    Select(c.item);
  }
  // Drops whatever the setup played, so that the first sound in the list is the first one of the
  // tap.
  ClearSounds();

  Tap(target);

  EXPECT_EQ(Message(), c.message);
  // Only the immediate sound is due by now. "ke008" has none, so its list must still be empty here
  // although "se_dooropen" follows 1.3 s later.
  if (*c.sound) {
    ASSERT_FALSE(Sounds().empty());
    EXPECT_EQ(Sounds().front(), c.sound);
  } else {
    EXPECT_TRUE(Sounds().empty());
  }
  EXPECT_TRUE(Flag(c.id));
  // The test never asks for a save itself, so the flag can be on disk only if the tap led to it.
  EXPECT_TRUE(SavedFlag(c.id));
  for (const std::string& flag : c.setFlags) EXPECT_TRUE(Flag(flag)) << flag;
  for (const std::string& flag : c.clearedFlags) EXPECT_FALSE(Flag(flag)) << flag;
  if (*c.item) {
    EXPECT_EQ(HeldCount(c.item), c.itemKept ? 1 : 0);
  }
  if (*c.givenItem) {
    EXPECT_EQ(HeldCount(c.givenItem), 1);
  }
  // A picture that fades in is still at 0 here, and one that fades out must not have reached 0
  // yet. That tells a fade from hiding at once.
  EXPECT_EQ(Alpha(overlay) == 0.0f, (c.effects & (kHidesOverlay | kFadesOverlayIn)) != 0);
  // Doors also lose their background, but later, so at this point it must still be visible for
  // them.
  EXPECT_EQ(Alpha(Backdrop()) == 0.0f, (c.effects & kHidesBackground) != 0);
  // A fading picture is still active at this point; only kDeactivatesObject takes it away within
  // the tap.
  EXPECT_EQ(targetObject.activeSelf(), (c.effects & kDeactivatesObject) == 0);
  const std::string objectKey = RoomKey(place.name(), "Target", c.picture);
  EXPECT_EQ(Flag(objectKey), (c.effects & kKeysObject) != 0) << objectKey;
  // Written out because RoomKey() cuts the last character in a popup case: the view's "object900"
  // has no "a" and would become "object90".
  EXPECT_EQ(Flag("bg_game01_01 Backdrop Object object900"), (c.effects & kKeysBackground) != 0);

  // Retired: the next touch does not reach the event.
  CloseUntil(c.inView ? -1 : PopupType::SPARE);
  // A close-up case keeps its popup open, so the second tap still meets the same target. Later
  // sounds are looked for after this clearing, so they must not have played yet; the shortest
  // delay in the tables is 0.5 s.
  ClearSounds();
  Tap(target);
  // Neither the event's text nor a refusal may appear, as a retired rule gives no answer at all.
  EXPECT_TRUE(MessageLines().empty());
  EXPECT_TRUE(Sounds().empty());

  // The timed steps, whatever the player did meanwhile.
  Seconds(c.delay + 2.6f);
  // For "ke030" the wait above is 1.3 + 2.6 = 3.9 s, counted from the second tap and not the
  // first, so it leaves some room.
  if (*c.laterSound) {
    EXPECT_TRUE(Played(c.laterSound)) << c.laterSound;
  }
  // Doors are expected to keep the touched picture's own active state; it is the EventArea around
  // it that goes, as checked further down.
  EXPECT_EQ(targetObject.activeSelf(), (c.effects & (kFadesObject | kDeactivatesObject)) == 0);
  // An overlay hidden at once stays active with alpha 0. Only one that has faded out is
  // deactivated.
  EXPECT_EQ(overlay.activeSelf(), (c.effects & kFadesOverlayOut) == 0);
  if (c.effects & kFadesOverlayIn) {
    EXPECT_FLOAT_EQ(Alpha(overlay), 1.0f);
  }
  // A door's delay of 1.0 s is that of its sound, while its fades start at 1.3 s, so they get more
  // time: 1.0 + 2.6 + 1.3 = 4.9 s in all.
  if (c.effects & kFadesDoor) {
    Seconds(1.3f);
    EXPECT_FALSE(place.Find("EventArea")->activeSelf());
  }
  // "ke008" fades the view's door without having the kFadesDoor bit, as its popup fades a linked
  // overlay instead. The id is compared through std::string because == on two char pointers would
  // compare addresses.
  const bool backgroundFades = (c.effects & kFadesDoor) || (c.id == std::string("ke008"));
  if (backgroundFades) {
    EXPECT_FALSE(Backdrop().activeSelf());
  }
}

// Stacks the target on another touchable object and leaves out what the event needs: the item is
// held but not selected, the preset flags are not set, or the picture is a different one. The
// event must then change nothing, and the object below must answer.
TEST_P(OneShotEvents, IsRefusedWithoutWhatItNeedsAndPassesTheTapOn) {
  const OneShot& c = GetParam();
  EnterNewGame();
  platform::Node& place = Place();
  EventItem below;
  // A plain message rule with no conditions of its own, so its text appears whenever the tap gets
  // this far.
  below.eventType = EventType::DISPLAY_MESSAGE;
  below.eventId = "msg_below";
  below.eventMessageList = {"下の物"};
  below.eventMessageListEN = {kBelow};
  AddEventNode(place, "Below", Filler(), {below}, TargetAt());
  // Events that need no item are refused on any other object.
  const std::string picture = *c.item || !c.presetFlags.empty() ? c.picture : Filler();
  platform::Node& target = AddEventNode(place, "Target", picture, {KeyEventRule(c.id)}, TargetAt());
  // Held but deliberately not selected: owning the item must not be enough.
  if (*c.item) Hold(c.item);
  ClearSounds();

  Tap(target);

  // Only "ke045" takes this path. Its message is on top instead of the text from below, so the
  // remaining checks do not apply and the test ends here.
  if (c.refusal == Refusal::NotPossible) {
    // It needs nothing: on any object, with nothing selected, it fires and keeps the tap.
    EXPECT_TRUE(Flag(c.id));
    EXPECT_EQ(Message(), c.message);
    return;
  }
  EXPECT_FALSE(Flag(c.id));
  // A refused event must not use up the item.
  if (*c.item) {
    EXPECT_EQ(HeldCount(c.item), 1);
  }
  EXPECT_EQ(Message(), kBelow);
  // The foreground record comes first and is the answer from below, checked just above. Once it is
  // removed, what remains is what the refused event itself said before passing the tap on.
  std::vector<std::string> refusals = MessageLines();
  refusals.erase(refusals.begin());
  switch (c.refusal) {
    case Refusal::Silent:
      EXPECT_TRUE(refusals.empty());
      break;
    // Both kinds show the same description; they differ only in the sound counted at the end.
    case Refusal::Remark:
    case Refusal::LockedRemark:
      EXPECT_EQ(refusals, std::vector<std::string>{Remark()});
      break;
    case Refusal::Text:
      EXPECT_EQ(refusals, std::vector<std::string>{c.refusalText});
      break;
    // Already handled by the early return; listed so that the switch names every enumerator.
    case Refusal::NotPossible:
      break;
  }
  const auto sounds = Sounds();
  // Counts in both directions: exactly one locked sound for a LockedRemark, and none for the other
  // refusals.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_doorlocked"), c.refusal == Refusal::LockedRemark ? 1 : 0);
}

// These need no item, only the right picture, and are refused silently on another one.
INSTANTIATE_TEST_SUITE_P(
    RevealInAView, OneShotEvents,
    ::testing::Values(
        OneShot{.id = "ke001", .picture = "object001", .inView = true, .item = "", .sound = "se_horror",
                .message = "The left arm of dead body hung down.", .effects = kFadesObject | kKeysObject},
        OneShot{.id = "ke026", .picture = "object067", .inView = true, .item = "", .sound = "se_horror",
                .message = "You moved the whiteboard.", .effects = kFadesObject | kKeysObject}));

// Only "ke002" answers a refusal with a text of its own; the others stay silent. "ke042" keeps
// "item051" because "ke041" among the doors uses it too, and the key goes only with the second of
// the two.
INSTANTIATE_TEST_SUITE_P(
    UnlockWithTheSelectedItem, OneShotEvents,
    ::testing::Values(
        OneShot{.id = "ke002", .picture = "object900a", .inView = false, .item = "item002", .sound = "se_manhole",
                .message = "You unlocked freezer door.", .refusal = Refusal::Text,
                .refusalText = "You can't open freezer door because it is rusted."},
        OneShot{.id = "ke003", .picture = "object900a", .inView = false, .item = "item001", .sound = "se_key1",
                .message = "You unlocked the box."},
        OneShot{.id = "ke004", .picture = "object900a", .inView = false, .item = "item005", .sound = "se_key2",
                .message = "You unlocked the drawer."},
        OneShot{.id = "ke006", .picture = "object900a", .inView = false, .item = "item012", .sound = "se_barcode",
                .message = "You unlocked the door.", .setFlags = {"spare009"}},
        OneShot{.id = "ke009", .picture = "object900a", .inView = false, .item = "item015", .sound = "se_key1",
                .message = "You unlocked locker."},
        OneShot{.id = "ke036", .picture = "object900a", .inView = false, .item = "item046", .sound = "se_key1",
                .message = "You unlocked the drawer."},
        OneShot{.id = "ke042", .picture = "object900a", .inView = false, .item = "item051", .sound = "se_key1",
                .message = "You unlocked the box.", .itemKept = true}));

// The touched picture fades in the first four rows. In "ke039" and "ke040" it stays and the linked
// overlay fades instead. "ke017" hands out "item021", the item that "ke018" needs.
INSTANTIATE_TEST_SUITE_P(
    UsedOnAnObjectThatFadesAway, OneShotEvents,
    ::testing::Values(
        OneShot{.id = "ke005", .picture = "object013a", .inView = false, .item = "item011", .sound = "se_horror",
                .message = "You injected into his arm.", .effects = kFadesObject | kFadesOverlayIn | kKeysObject,
                .refusal = Refusal::Remark},
        OneShot{.id = "ke011", .picture = "object027a", .inView = false, .item = "item017", .sound = "se_bucket",
                .message = "You washed away the blood pool.",
                .effects = kFadesObject | kHidesBackground | kKeysObject, .refusal = Refusal::Remark},
        OneShot{.id = "ke017", .picture = "object038", .inView = true, .item = "item020", .sound = "se_steam",
                .message = "You extinguished the flame with a fire extinguisher.",
                .effects = kFadesObject | kKeysObject, .givenItem = "item021", .refusal = Refusal::Remark},
        OneShot{.id = "ke018", .picture = "object039a", .inView = false, .item = "item021", .sound = "se_breakglass",
                .message = "You broke the window glass.", .effects = kFadesObject | kHidesBackground | kKeysObject,
                .refusal = Refusal::Remark},
        OneShot{.id = "ke039", .picture = "object111a", .inView = false, .item = "item050", .sound = "se_horror",
                .message = "You put blood on the floor.", .effects = kFadesOverlayOut | kHidesBackground,
                .clearedFlags = {"ke039S"}, .refusal = Refusal::Remark},
        OneShot{.id = "ke040", .picture = "object112a", .inView = false, .item = "item040", .sound = "se_polish",
                .message = "You wiped the floor blood.", .effects = kFadesOverlayOut | kHidesBackground,
                .refusal = Refusal::Remark}));

// The later sounds here all come after 0.5 s. "ke045" needs neither an item nor a certain picture,
// hence NotPossible.
INSTANTIATE_TEST_SUITE_P(
    UsedOnAnObjectThatHidesAnOverlay, OneShotEvents,
    ::testing::Values(
        OneShot{.id = "ke014", .picture = "object032a", .inView = false, .item = "item019", .sound = "se_switch1",
                .message = "You opened the shutter on the first floor.", .effects = kHidesOverlay,
                .clearedFlags = {"ke014S"}, .laterSound = "se_barcode", .delay = 0.5f},
        OneShot{.id = "ke015", .picture = "object033a", .inView = false, .item = "item029", .sound = "se_switch1",
                .message = "You opened the shutter on the second floor.", .effects = kHidesOverlay,
                .clearedFlags = {"ke015S"}, .laterSound = "se_barcode", .delay = 0.5f},
        OneShot{.id = "ke016", .picture = "object034a", .inView = false, .item = "item038", .sound = "se_switch1",
                .message = "You opened the shutter on the third floor.", .effects = kHidesOverlay,
                .clearedFlags = {"ke016S"}, .laterSound = "se_barcode", .delay = 0.5f},
        OneShot{.id = "ke007", .picture = "object019a", .inView = false, .item = "item013", .sound = "se_key1",
                .message = "You attached the doorknob to the door.", .effects = kHidesOverlay},
        OneShot{.id = "ke024", .picture = "object061a", .inView = false, .item = "item033", .sound = "se_putstep",
                .message = "You plugged the mannequin arm into the sphygmomanometer!", .effects = kHidesOverlay,
                .clearedFlags = {"ke024S"}},
        OneShot{.id = "ke029", .picture = "object071a", .inView = false, .item = "item036", .sound = "",
                .message = "You put sheets on the bed.", .effects = kHidesOverlay, .refusal = Refusal::Remark},
        OneShot{.id = "ke044", .picture = "object900a", .inView = false, .item = "item053", .sound = "se_putstep",
                .message = "You put an old book on the bookshelf.", .effects = kHidesOverlay,
                .clearedFlags = {"ke044S"}, .laterSound = "se_barcode", .delay = 0.5f},
        OneShot{.id = "ke045", .picture = "object900a", .inView = false, .item = "", .sound = "se_switch2",
                .message = "The bookshelf moved.", .effects = kHidesOverlay, .clearedFlags = {"ke045S"},
                .laterSound = "se_breakwall", .delay = 0.5f, .refusal = Refusal::NotPossible}));

// There is no later sound in these rows, so the delay is that of the linked fade alone.
INSTANTIATE_TEST_SUITE_P(
    UsedOnAnObjectALinkedPictureFadesLater, OneShotEvents,
    ::testing::Values(
        OneShot{.id = "ke027", .picture = "object068a", .inView = false, .item = "item035", .sound = "se_polish",
                .message = "You erased some characters.", .effects = kFadesOverlayOut, .delay = 0.8f,
                .refusal = Refusal::Remark},
        OneShot{.id = "ke030", .picture = "object074a", .inView = false, .item = "item037", .sound = "se_brush",
                .message = "You cut off the blood stains on the handrail.", .effects = kFadesOverlayOut,
                .itemKept = true, .delay = 1.3f, .refusal = Refusal::Remark}));

// With a single bolt out the screwdriver must stay, as other bolts still need it; the sixth one
// takes it away.
INSTANTIATE_TEST_SUITE_P(
    ABolt, OneShotEvents,
    ::testing::Values(OneShot{.id = "ke012A", .picture = "object030a", .inView = false, .item = "item018",
                              .sound = "se_screw", .message = "You removed a screw.",
                              .effects = kDeactivatesObject | kKeysObject, .itemKept = true,
                              .refusal = Refusal::Remark}));

// The first seven rows share one pattern: the sound after 1.0 s, then the fade of the popup's
// pictures and the view's door. "ke028" and "ke008" need no item and fade a linked overlay, with
// their sound after 1.3 s.
INSTANTIATE_TEST_SUITE_P(
    Doors, OneShotEvents,
    ::testing::Values(
        OneShot{.id = "ke019", .picture = "object041a", .inView = false, .item = "item023", .sound = "se_key2",
                .message = "You unlocked the door.", .effects = kFadesDoor | kKeysBackground,
                .setFlags = {"spare019"}, .laterSound = "se_dooropen", .delay = 1.0f,
                .refusal = Refusal::LockedRemark},
        OneShot{.id = "ke022", .picture = "object050a", .inView = false, .item = "item031", .sound = "se_key2",
                .message = "You unlocked the door.", .effects = kFadesDoor | kKeysBackground,
                .setFlags = {"spare024"}, .laterSound = "se_dooropen", .delay = 1.0f,
                .refusal = Refusal::LockedRemark},
        OneShot{.id = "ke025", .picture = "object064a", .inView = false, .item = "item034", .sound = "se_key2",
                .message = "You unlocked the door.", .effects = kFadesDoor | kKeysBackground,
                .setFlags = {"spare036"}, .laterSound = "se_dooropen", .delay = 1.0f,
                .refusal = Refusal::LockedRemark},
        OneShot{.id = "ke031", .picture = "object083a", .inView = false, .item = "item039", .sound = "se_key2",
                .message = "You unlocked the door.", .effects = kFadesDoor | kKeysBackground,
                .setFlags = {"spare046"}, .laterSound = "se_dooropen", .delay = 1.0f,
                .refusal = Refusal::LockedRemark},
        OneShot{.id = "ke032", .picture = "object087a", .inView = false, .item = "item041", .sound = "se_barcode",
                .message = "You unlocked the door.", .effects = kFadesDoor | kKeysBackground,
                .setFlags = {"spare050"}, .laterSound = "se_dooropen", .delay = 1.0f,
                .refusal = Refusal::LockedRemark},
        OneShot{.id = "ke043", .picture = "object117a", .inView = false, .item = "item052", .sound = "se_key2",
                .message = "You unlocked the door.", .effects = kFadesDoor | kKeysBackground,
                .setFlags = {"spare061"}, .laterSound = "se_dooropen", .delay = 1.0f,
                .refusal = Refusal::LockedRemark},
        OneShot{.id = "ke041", .picture = "object125a", .inView = false, .item = "item051", .sound = "se_key2",
                .message = "You unlocked the door.", .effects = kFadesDoor | kKeysBackground,
                .setFlags = {"spare067"}, .itemKept = true, .laterSound = "se_dooropen", .delay = 1.0f,
                .refusal = Refusal::LockedRemark},
        OneShot{.id = "ke028", .picture = "object069a", .inView = false, .item = "", .sound = "se_key2",
                .message = "You opened the door.", .effects = kFadesOverlayOut, .setFlags = {"spare040"},
                .presetFlags = {"gimmick010"}, .laterSound = "se_dooropen", .delay = 1.3f,
                .refusal = Refusal::LockedRemark},
        OneShot{.id = "ke008", .picture = "object020a", .inView = false, .item = "", .sound = "",
                .message = "You opened the door.", .effects = kFadesOverlayOut | kKeysBackground,
                .setFlags = {"spare010"}, .laterSound = "se_dooropen", .delay = 1.3f}));

}  // namespace
}  // namespace velmora::testing
