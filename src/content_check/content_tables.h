#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/gimmick_item.h"
#include "data/records/key_item.h"
#include "data/records/object_item.h"
#include "data/records/room_item.h"
#include "data/records/spare_item.h"
#include "data/records/story_item.h"

namespace velmora::platform {
class ResourceStore;
}

namespace velmora::content_check {

struct ContentReport;

// The tables whose rows content and code name by id.
enum class Family { Item, Object, Spare, Gimmick, View, Story };
inline constexpr std::array<Family, 6> kFamilies = {Family::Item,    Family::Object, Family::Spare,
                                                    Family::Gimmick, Family::View,   Family::Story};

// "Text/items.txt" ...: the file of the family's table, as lines name it.
std::string_view TableFile(Family family);
// "item", "object", "close-up popup", "puzzle", "view", "story".
std::string_view FamilyNoun(Family family);

// The family an id belongs to by its form ("item012", "bg_game01_01a" ...), or nothing.
std::optional<Family> FamilyOfId(std::string_view id);

// The rows of the tables as the game reads them.
struct ContentTables {
  std::vector<KeyItem> items;
  std::vector<ObjectItem> objects;
  std::vector<SpareItem> spares;
  std::vector<GimmickItem> gimmicks;
  std::vector<RoomItem> rooms;
  std::vector<StoryItem> stories;

  bool Has(Family family, std::string_view id) const;
  const std::set<std::string>& Ids(Family family) const { return ids_.at(family); }
  const RoomItem* Room(std::string_view id) const;
  const KeyItem* Item(std::string_view id) const;
  const ObjectItem* Object(std::string_view id) const;

  // Fills the id sets; called once the rows are read.
  void Index();

 private:
  std::map<Family, std::set<std::string>> ids_;
};

// Reads the tables of the content root; a missing table and every row the game would skip are
// problems.
ContentTables ReadTables(const platform::ResourceStore& resources, ContentReport& report);

}  // namespace velmora::content_check
