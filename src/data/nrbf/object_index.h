#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::nrbf {

// Object ids of a stream to the places of their objects: open addressing over one array, so a
// stream of thousands of small objects costs no allocation per object. The id 0 is never stored
// (no object may have it) and marks a free slot.
class ObjectIndex {
 public:
  // Makes room for `count` objects in all.
  void Reserve(std::size_t count);
  // False, and nothing changed, when the id is present already.
  bool Insert(std::int32_t id, std::size_t place);
  // The place of the object with this id, or null.
  const std::size_t* Find(std::int32_t id) const;

 private:
  struct Slot {
    std::int32_t id = 0;
    std::size_t place = 0;
  };

  // The slot that holds the id, or the free slot where it would go.
  std::size_t SlotOf(std::int32_t id) const;
  void Rehash(std::size_t slotCount);

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace velmora::nrbf
