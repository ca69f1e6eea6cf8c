#include "raw_table.h"

#include <fstream>
#include <sstream>

#include "data/tables/table_format.h"

namespace velmora::content_test {

RawTable ReadRawTable(const std::filesystem::path& file) {
  RawTable table;
  std::ifstream in(file, std::ios::binary);
  if (!in) return table;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  table.readable = true;
  table.containsCarriageReturn = text.find('\r') != std::string::npos;
  const auto lastLf = text.rfind('\n');
  table.trailing = lastLf == std::string::npos ? text : text.substr(lastLf + 1);
  for (const auto row : SplitTableRows(text)) {
    std::vector<std::string> cells;
    for (const auto cell : SplitTableCells(row)) cells.emplace_back(cell);
    table.rows.push_back(std::move(cells));
  }
  return table;
}

}  // namespace velmora::content_test
