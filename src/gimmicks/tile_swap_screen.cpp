/*
 * Runs a puzzle where presses swap tiles in pairs until their slot numbers equal the answer. The
 * numbers in inputList and the tiles' positions change together, and slots_ holds the template
 * positions those numbers refer to. Awake checks the tile list, then Start records the slots
 * before it restores a stored arrangement, because restoring moves the tiles.
 */
#include "gimmicks/tile_swap_screen.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "data/preferences/preferences.h"
#include "gimmicks/part_display.h"
#include "platform/core/log.h"
#include "platform/render/graphic.h"
#include "platform/scene/node.h"

namespace velmora {
namespace {

constexpr platform::Color kPicked{1.0f, 1.0f, 1.0f, 0.6f};

void Tint(platform::Node& tile, platform::Color color) {
  if (platform::UiImage* image = PartImage(tile)) image->color = color;
}

std::string PositionText(platform::Vec3 p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

}  // namespace

TileSwapScreen::TileSwapScreen(const FixedAnswerGimmick& gimmick) : GimmickScreen(gimmick.number), gimmick_(gimmick) {
  inputList.resize(gimmick.answer.size());
  std::iota(inputList.begin(), inputList.end(), 0);
}

void TileSwapScreen::Awake() {
  const std::size_t count = gimmick_.answer.size();
  if (buttonList.size() != count ||
      std::any_of(buttonList.begin(), buttonList.end(), [](const auto& t) { return !t; })) {
    LogProblem("buttonList names " + std::to_string(buttonList.size()) +
               " tile(s), some of them missing, where the puzzle has " + std::to_string(count) +
               "; it starts in order and keeps no input under " + inputKey());
    // The resize keeps buttonList[j] in range in Start, where missing tiles are skipped. The
    // restoring loop has no such null check and relies on storing() being off.
    buttonList.resize(count);
    StopStoring();
  }
}

// The tiles' places are read once their layout has placed them, before the first frame.
void TileSwapScreen::Start() {
  const std::size_t count = gimmick_.answer.size();
  slots_.assign(count, {});
  for (std::size_t j = 0; j < count; ++j) {
    if (const platform::Node* tile = buttonList[j].get()) slots_[j] = tile->localPosition;
  }
  LoadStatusFromSaveData();
}

void TileSwapScreen::LoadStatusFromSaveData() {
  if (!storing()) return;
  // Takes a copy because it sorts: {2, 0, 1} becomes 0, 1, 2 and passes, while {0, 0, 2} fails at
  // index 1. Passing also proves that each value is a valid index into slots_.
  const auto isPermutation = [](std::vector<int> values) {
    std::sort(values.begin(), values.end());
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] != static_cast<int>(i)) return false;
    }
    return true;
  };
  auto stored = AcceptStoredInput(GetPreferenceIntArray(preferences(), inputKey()), inputList.size(), isPermutation,
                                  "each slot once");
  if (!stored) return;
  inputList = std::move(*stored);
  for (std::size_t i = 0; i < inputList.size(); ++i) {
    platform::Node* tile = buttonList[i].get();
    tile->localPosition = slots_[inputList[i]];
    platform::LogInfo(gimmickId() + ": tile " + tile->name() + " at " + PositionText(tile->localPosition));
  }
}

void TileSwapScreen::OnPartPressed(platform::Node& tile) {
  if (clear) return;
  const std::optional<int> index = PartIndex(tile);
  if (!index) return;
  platform::Node* picked = selectedButton.get();
  if (!picked) {
    Tint(tile, kPicked);
    selectedButton = tile.ref();
    selectedIndex = *index;
  } else {
    // Numbers and positions have to be swapped together. Pressing tiles 0 and 2 turns {0, 1, 2}
    // into {2, 1, 0}; pressing one tile twice swaps it with itself and changes nothing.
    std::swap(inputList[selectedIndex], inputList[*index]);
    std::swap(picked->localPosition, tile.localPosition);
    Tint(*picked, platform::Color::White());
    Tint(tile, platform::Color::White());
    selectedButton.Reset();
    selectedIndex = 0;
  }
  // Runs after a first pick too, so an arrangement that already equals the answer is accepted
  // without a swap.
  if (CheckAvailable()) Succeed();
}

bool TileSwapScreen::CheckAvailable() {
  if (storing()) SetPreferenceIntArray(preferences(), inputKey(), inputList);
  return inputList == gimmick_.answer;
}

}  // namespace velmora
