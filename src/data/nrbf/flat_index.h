#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace velmora {

// Hashes to positions in a sequence the owner keeps: open addressing over one table at most half
// full, so probes stay short and a free slot always ends them. Probes stay short only while the
// hashes spread: owners whose keys come from files give KeyedHash values. Keys are stored once, in the
// owner's elements, and compared there; adding one costs no allocation of its own.
class FlatIndex {
 public:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

  // The position stored under `hash` whose element `isKeyAt(position)` accepts, or kAbsent.
  template <typename IsKeyAt>
  std::size_t Find(std::size_t hash, IsKeyAt isKeyAt) const {
    if (slots_.empty()) return kAbsent;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask; slots_[slot].positionPlusOne != 0;
         slot = (slot + 1) & mask) {
      const Slot& candidate = slots_[slot];
      if (candidate.hash == hash && isKeyAt(candidate.positionPlusOne - 1)) {
        return candidate.positionPlusOne - 1;
      }
    }
    return kAbsent;
  }

  // Adds a position whose key the index does not hold yet.
  void Insert(std::size_t hash, std::size_t position) {
    if ((size_ + 1) * 2 > slots_.size()) Rehash(std::max(kFirstSlots, slots_.size() * 2));
    slots_[FreeSlotFor(hash)] = Slot{hash, position + 1};
    ++size_;
  }

  // Makes room for `count` positions in all.
  void Reserve(std::size_t count) {
    std::size_t slotCount = std::max(kFirstSlots, slots_.size());
    while (count * 2 > slotCount) slotCount *= 2;
    if (slotCount != slots_.size()) Rehash(slotCount);
  }

  // Forgets every position; the table keeps its size.
  void Clear() {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    size_ = 0;
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::size_t positionPlusOne = 0;  // 0 for a free slot
  };
  static constexpr std::size_t kFirstSlots = 16;

  std::size_t FreeSlotFor(std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    while (slots_[slot].positionPlusOne != 0) slot = (slot + 1) & mask;
    return slot;
  }

  void Rehash(std::size_t slotCount) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slotCount, Slot{});
    for (const Slot& slot : old) {
      if (slot.positionPlusOne != 0) slots_[FreeSlotFor(slot.hash)] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace velmora
