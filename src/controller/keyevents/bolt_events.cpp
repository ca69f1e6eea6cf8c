// Family F: the six bolts of the two panels, all undone with the same screwdriver.
#include <algorithm>
#include <array>

#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"

namespace velmora::keyevents {
namespace {

constexpr std::string_view kScrewdriver = "item018";
constexpr std::string_view kBoltObject = "object030";
constexpr Text kRemoved{"ボルトを外した！", "You removed a screw."};

// A panel is off once all of its bolts are; the screwdriver is used up with the last bolt.
struct Panel {
  std::string_view flag;
  std::array<std::string_view, 4> bolts;  // empty entries are unused
};

// The first panel has two bolts, which leaves its other two entries empty; the second fills all
// four.
constexpr std::array kPanels = {
    Panel{"ke012", {"ke012A", "ke012B"}},
    Panel{"ke013", {"ke013A", "ke013B", "ke013C", "ke013D"}},
};

// Checks both panels after each bolt. Empty entries count as removed, so ke012 is set once ke012A
// and ke012B are. Flags are only ever set here, never cleared.
void SetPanelFlags(const KeyEventContext& event) {
  for (const Panel& panel : kPanels) {
    const bool allOut = std::all_of(panel.bolts.begin(), panel.bolts.end(), [&event](std::string_view bolt) {
      return bolt.empty() || event.Flag(bolt);
    });
    if (allOut) event.SetFlag(panel.flag, true);
  }
}

bool RunBolt(const KeyEventContext& event, std::string_view id) {
  const std::optional<ObjectItem> record = event.ObjectRecord(PictureKind::CloseUpPopup);
  // A bolt already removed ends here without any text, unlike a wrong item or object, which gets
  // the description below.
  if (!record || event.Done(id)) return false;
  if (!event.Selected(kScrewdriver) || !KeyEventContext::IsObject(record, kBoltObject)) {
    event.DescriptionFallback(record);
    return false;
  }
  event.Sound("se_screw");
  event.ShowMessage(kRemoved);
  event.Deactivate(event.object());
  // The bolt's flag has to be set before SetPanelFlags reads it, and the panel flags before the
  // test that consumes the screwdriver. With ke012 complete but ke013D still in place, the
  // screwdriver is kept.
  event.SetFlag(id, true);
  event.MarkRoomObject(event.object());
  SetPanelFlags(event);
  if (event.Flag(kPanels[0].flag) && event.Flag(kPanels[1].flag)) event.Consume(kScrewdriver);
  return true;
}

}  // namespace

// The six entries differ only in the bolt id, which must match its spelling in kPanels, or the
// panel would never count as complete.
bool CallKeyEvent012A(GameManager& m, const EventItem& r, platform::Node* o) { return RunBolt({m, r, o}, "ke012A"); }
bool CallKeyEvent012B(GameManager& m, const EventItem& r, platform::Node* o) { return RunBolt({m, r, o}, "ke012B"); }
bool CallKeyEvent013A(GameManager& m, const EventItem& r, platform::Node* o) { return RunBolt({m, r, o}, "ke013A"); }
bool CallKeyEvent013B(GameManager& m, const EventItem& r, platform::Node* o) { return RunBolt({m, r, o}, "ke013B"); }
bool CallKeyEvent013C(GameManager& m, const EventItem& r, platform::Node* o) { return RunBolt({m, r, o}, "ke013C"); }
bool CallKeyEvent013D(GameManager& m, const EventItem& r, platform::Node* o) { return RunBolt({m, r, o}, "ke013D"); }

}  // namespace velmora::keyevents
