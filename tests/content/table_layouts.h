#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace velmora::content_test {

// What a table file must look like: its column count, which cells must be filled, which
// cells form Japanese/English text pairs, and the form of the id in the first column.
struct TableLayout {
  std::string name;  // file stem under content/Text
  int columns = 0;
  std::vector<int> requiredColumns;
  std::vector<std::pair<int, int>> textPairs;  // (Japanese column, English column)
  std::string idPattern;                       // ECMAScript regex for column 0
};

const std::vector<TableLayout>& TableLayouts();

// Keeps test names and failure lines readable.
inline void PrintTo(const TableLayout& layout, std::ostream* out) { *out << layout.name; }

}  // namespace velmora::content_test
