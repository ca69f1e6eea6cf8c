#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/nrbf/hash_size.h"

namespace velmora {

// A string-keyed map that enumerates in insertion order, the order in which the game's flag maps
// have always been written and read back. Keys are never removed one by one (the game only adds,
// replaces and clears), so insertion order is also the enumeration order of the dictionaries whose
// streams the map text form carries.
//
// Beside the entries it keeps the two numbers such a dictionary writes into its stream: the count
// of modifications ("Version") and the size of its hash table ("HashSize"), so that a map written
// out is byte for byte what the original runtime writes for the same history.
template <typename V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  const V* Find(std::string_view key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }

  // Replaces the value of a present key in place, or adds the key at the end. True when added.
  bool Set(std::string_view key, V value) {
    ++version_;
    if (const auto it = index_.find(key); it != index_.end()) {
      entries_[it->second].second = std::move(value);
      return false;
    }
    if (entries_.size() >= hashSize_) hashSize_ = GrownHashSize(hashSize_);
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::move(value));
    return true;
  }

  // Empties the map; like the dictionary it mirrors, the hash table keeps its size.
  void Clear() {
    if (entries_.empty()) return;
    ++version_;
    entries_.clear();
    index_.clear();
  }

  std::int32_t version() const { return static_cast<std::int32_t>(version_); }
  std::int32_t hashSize() const { return static_cast<std::int32_t>(hashSize_); }

  // Takes over the numbers of a map that was read back, after its entries have been set.
  void RestoreBookkeeping(std::int32_t version, std::int32_t hashSize) {
    version_ = static_cast<std::uint32_t>(version);
    hashSize_ = static_cast<std::uint32_t>(hashSize);
  }

  // Maps are equal when they hold the same entries in the same order.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };

  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
  // Unsigned so that the modification count wraps around as the runtime's does.
  std::uint32_t version_ = 0;
  std::uint32_t hashSize_ = 0;
};

using BoolMap = OrderedMap<bool>;
using IntMap = OrderedMap<std::int32_t>;

}  // namespace velmora
