// Family B: the selected item unlocks a box, a drawer, a locker or a door; no object check.
#include <array>

#include "controller/keyevents/catalogue.h"
#include "controller/keyevents/event_blocks.h"

namespace velmora::keyevents {
namespace {

// When the item leaves the inventory.
enum class Removal {
  // Taken before the sound and message; a failed removal still shows them, then refuses.
  ThenReport,
  // Taken before anything happens; a failed removal refuses silently.
  First,
  // Kept: the entrance key goes only once both of its locks are open.
  EntranceKey,
};

struct Unlock {
  std::string_view id;
  std::string_view itemId;
  std::string_view sound;
  Text message;
  Removal removal = Removal::ThenReport;
  // Shown when the item is not selected or could not be taken; none when empty.
  Text refusal{};
  // The close-up popup flag the unlocking sets, and whether the view is refreshed after it.
  std::string_view spareFlag{};
  bool refreshView = false;
};

constexpr std::array kUnlocks = {
    Unlock{"ke002", "item002", "se_manhole", {"冷凍庫の扉をこじ開けた！", "You unlocked freezer door."},
           Removal::ThenReport,
           {"錆びついていて開けられない！", "You can't open freezer door because it is rusted."}},
    Unlock{"ke003", "item001", "se_key1", {"頑丈な箱のカギを開けた！", "You unlocked the box."}},
    Unlock{"ke004", "item005", "se_key2", {"引き出しのカギを開けた！", "You unlocked the drawer."}},
    Unlock{"ke006", "item012", "se_barcode", {"扉のセキュリティを解除した！", "You unlocked the door."},
           Removal::ThenReport, {}, "spare009", true},
    Unlock{"ke009", "item015", "se_key1", {"ロッカーのカギを開けた", "You unlocked locker."}, Removal::First},
    Unlock{"ke036", "item046", "se_key1", {"引き出しのカギを開けた", "You unlocked the drawer."}, Removal::First},
    Unlock{"ke042", "item051", "se_key1", {"小箱のカギを開けた", "You unlocked the box."}, Removal::EntranceKey},
};

bool Refuse(const KeyEventContext& event, const Unlock& row) {
  if (!row.refusal.english.empty()) event.ShowMessage(row.refusal);
  return false;
}

void Open(const KeyEventContext& event, const Unlock& row) {
  event.SetFlag(row.id, true);
  if (!row.spareFlag.empty()) event.SetFlag(row.spareFlag, true);
  if (row.refreshView) event.RefreshView();
}

bool RunUnlock(const KeyEventContext& event, const Unlock& row) {
  if (event.Done(row.id)) return false;
  if (!event.Selected(row.itemId)) return Refuse(event, row);
  switch (row.removal) {
    case Removal::ThenReport: {
      const bool removed = event.Consume(row.itemId);
      event.Sound(row.sound);
      event.ShowMessage(row.message);
      if (!removed) return Refuse(event, row);
      Open(event, row);
      return true;
    }
    case Removal::First:
      if (!event.Consume(row.itemId)) return false;
      Open(event, row);
      event.Sound(row.sound);
      event.ShowMessage(row.message);
      return true;
    case Removal::EntranceKey:
      Open(event, row);
      ConsumeEntranceKeyOnceBothOpened(event);
      event.Sound(row.sound);
      event.ShowMessage(row.message);
      return true;
  }
  return false;
}

}  // namespace

bool CallKeyEvent002(GameManager& m, const EventItem& r, platform::Node* o) { return RunUnlock({m, r, o}, RowOf(kUnlocks, "ke002")); }
bool CallKeyEvent003(GameManager& m, const EventItem& r, platform::Node* o) { return RunUnlock({m, r, o}, RowOf(kUnlocks, "ke003")); }
bool CallKeyEvent004(GameManager& m, const EventItem& r, platform::Node* o) { return RunUnlock({m, r, o}, RowOf(kUnlocks, "ke004")); }
bool CallKeyEvent006(GameManager& m, const EventItem& r, platform::Node* o) { return RunUnlock({m, r, o}, RowOf(kUnlocks, "ke006")); }
bool CallKeyEvent009(GameManager& m, const EventItem& r, platform::Node* o) { return RunUnlock({m, r, o}, RowOf(kUnlocks, "ke009")); }
bool CallKeyEvent036(GameManager& m, const EventItem& r, platform::Node* o) { return RunUnlock({m, r, o}, RowOf(kUnlocks, "ke036")); }
bool CallKeyEvent042(GameManager& m, const EventItem& r, platform::Node* o) { return RunUnlock({m, r, o}, RowOf(kUnlocks, "ke042")); }

}  // namespace velmora::keyevents
