#pragma once

#include <string>
#include <string_view>

#include "data/nrbf/map_read_result.h"
#include "data/nrbf/ordered_map.h"

namespace velmora {

// The access rules every flag read and write goes through, and the text form the save file
// carries the flag and number maps in: Base64 of a binary record stream of the .NET generic
// dictionary, padded with zero bytes to the capacity of the buffer it was written into.
// Only BoolMap and IntMap have a text form.
class DictionaryExtensions {
 public:
  // The value under `key`; an absent key is added with `defaultValue` first, so every flag that
  // was ever asked for is saved.
  template <typename V>
  static V TryGetValueEx(OrderedMap<V>& self, std::string_view key, V defaultValue) {
    if (const V* value = self.Find(key)) return *value;
    self.Set(key, defaultValue);
    return defaultValue;
  }

  // Sets the value under `key`, adding the key when it is absent.
  template <typename V>
  static void AddOrReplace(OrderedMap<V>& self, std::string_view key, V value) {
    self.Set(key, value);
  }

  // The text form of `self`.
  template <typename V>
  static std::string SaveDict(const OrderedMap<V>& self) {
    return Serialize(self);
  }

  // A new map read from a text form; `self` only names the kind of map. A text that is not such
  // a map is logged and gives an empty map, so a damaged save still loads.
  template <typename V>
  static OrderedMap<V> LoadDict(const OrderedMap<V>& self, std::string_view serizlizedDict);

  template <typename V>
  static std::string Serialize(const OrderedMap<V>& obj);

  // Reads a text form; the result tells why when the text is not a map with values of type V.
  template <typename V>
  static MapReadResult<V> Deserialize(std::string_view str);
};

}  // namespace velmora
