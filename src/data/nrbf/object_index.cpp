#include "data/nrbf/object_index.h"

#include <algorithm>

namespace velmora::nrbf {
namespace {

constexpr std::size_t kFirstSlots = 64;

}  // namespace

std::size_t ObjectIndex::SlotOf(std::int32_t id) const {
  const std::size_t mask = slots_.size() - 1;
  // Ids are mostly small consecutive numbers; the multiplication spreads them over the table.
  std::uint32_t hash = static_cast<std::uint32_t>(id) * 0x9E3779B9u;
  hash ^= hash >> 15;
  std::size_t slot = hash & mask;
  while (slots_[slot].id != 0 && slots_[slot].id != id) slot = (slot + 1) & mask;
  return slot;
}

void ObjectIndex::Rehash(std::size_t slotCount) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slotCount, Slot{});
  for (const Slot& slot : old) {
    if (slot.id != 0) slots_[SlotOf(slot.id)] = slot;
  }
}

void ObjectIndex::Reserve(std::size_t count) {
  // At most half full, so probes stay short and a free slot always ends them.
  std::size_t slotCount = slots_.empty() ? kFirstSlots : slots_.size();
  while (count * 2 > slotCount) slotCount *= 2;
  if (slotCount != slots_.size()) Rehash(slotCount);
}

bool ObjectIndex::Insert(std::int32_t id, std::size_t place) {
  if ((size_ + 1) * 2 > slots_.size()) Reserve(slots_.size());  // twice the slots
  Slot& slot = slots_[SlotOf(id)];
  if (slot.id == id) return false;
  slot = Slot{id, place};
  ++size_;
  return true;
}

const std::size_t* ObjectIndex::Find(std::int32_t id) const {
  if (id == 0 || slots_.empty()) return nullptr;
  const Slot& slot = slots_[SlotOf(id)];
  return slot.id == id ? &slot.place : nullptr;
}

}  // namespace velmora::nrbf
