/*
 * Reads a table file whole and splits it into owned cells with the game's own row and cell
 * splitters.
 */
#include "raw_table.h"

#include "data/tables/table_format.h"
#include "text_file.h"

namespace velmora::content_test {

RawTable ReadRawTable(const std::filesystem::path& file) {
  RawTable table;
  const auto bytes = ReadTextFile(file);
  // `readable` is still false here, which sets a missing file apart from an empty one.
  if (!bytes) return table;
  const std::string& text = *bytes;
  table.readable = true;
  table.containsCarriageReturn = text.find('\r') != std::string::npos;
  const auto lastLf = text.rfind('\n');
  // "a\nb" leaves "b"; a text ending in LF leaves "".
  table.trailing = lastLf == std::string::npos ? text : text.substr(lastLf + 1);
  for (const auto row : SplitTableRows(text)) {
    std::vector<std::string> cells;
    for (const auto cell : SplitTableCells(row)) cells.emplace_back(cell);
    table.rows.push_back(std::move(cells));
  }
  return table;
}

}  // namespace velmora::content_test
