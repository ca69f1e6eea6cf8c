/*
 * Keeps the expected shape of the listed content tables in one shared list, which tests walk to
 * find files by name.
 */
#include "table_layouts.h"

namespace velmora::content_test {

const std::vector<TableLayout>& TableLayouts() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<TableLayout> layouts{
      {"items", 9, {0, 1, 2, 3, 4, 5, 6}, {{2, 3}, {4, 5}}, "item[0-9]{3}"},
      {"objects", 4, {0, 1, 2}, {{1, 2}}, "object[0-9]{3}"},
      {"gimmicks", 5, {0, 1, 2, 3, 4}, {{1, 2}, {3, 4}}, "gimmick[0-9]{3}"},
      {"hints", 7, {0, 1, 2, 3, 4, 5, 6}, {{1, 2}, {3, 4}, {5, 6}}, "hint[0-9]{3}"},
      {"spares", 3, {0, 1, 2}, {{1, 2}}, "spare[0-9]{3}"},
      {"stories", 4, {0, 1, 2, 3}, {{2, 3}}, "story[0-9]{3}"},
      {"rooms", 7, {0, 5, 6}, {{5, 6}}, "bg_game[0-9]{2}_[0-9]{2}[0-9A-Za-z]?"},
  };
  return layouts;
}

}  // namespace velmora::content_test
