/*
 * Walks a document line by line and collects the tables announced by a marker heading. The
 * marker's name waits in `pending` until a table line comes; that line becomes the header, and the
 * table lines directly after it become rows. Any other line closes the table. IdColumn and
 * StripIdMarkup then work on the collected cells.
 */
#include "markdown_tables.h"

#include <sstream>

namespace velmora::content_test {
namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The pipe must be the very first character; an indented line counts as ordinary text and ends a
// table.
bool IsTableLine(const std::string& line) { return !line.empty() && line.front() == '|'; }

// "| a | b\|c |" gives "a" and "b|c".
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string current;
  // The leading pipe opens the row; every further unescaped pipe ends a cell.
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
      current += '|';
      ++i;
    } else if (line[i] == '|') {
      cells.push_back(Trim(current));
      current.clear();
    } else {
      current += line[i];
    }
  }
  // Keeps a last cell that has no closing pipe. After a closing pipe nothing is left, so no extra
  // cell appears.
  if (!Trim(current).empty()) cells.push_back(Trim(current));
  return cells;
}

// Blank cells pass as well, so a row with nothing in it is dropped like a separator.
bool IsSeparatorRow(const std::vector<std::string>& cells) {
  for (const auto& cell : cells) {
    if (cell.find_first_not_of("-: ") != std::string::npos) return false;
  }
  return !cells.empty();
}

// "### Table: rooms" gives "rooms"; anything else gives "".
std::string MarkerName(const std::string& line) {
  const std::string heading = "### Table:";
  const std::string trimmed = Trim(line);
  if (trimmed.rfind(heading, 0) != 0) return {};
  return Trim(trimmed.substr(heading.size()));
}

}  // namespace

std::map<std::string, MarkdownTable> ReadMarkedTables(const std::string& document) {
  std::map<std::string, MarkdownTable> tables;
  std::istringstream in(document);
  std::string line;
  std::string pending;  // marker waiting for its table
  MarkdownTable* current = nullptr;
  while (std::getline(in, line)) {
    if (IsTableLine(line)) {
      if (current == nullptr && pending.empty()) continue;
      const auto cells = Cells(line);
      if (current == nullptr) {
        // Map entries do not move when others are added, so the pointer stays good. A repeated
        // name reuses its entry: the header is replaced and the rows are appended.
        current = &tables[pending];
        current->header = cells;
        pending.clear();
      } else if (!IsSeparatorRow(cells)) {
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < current->header.size(); ++i) {
          // Short rows are filled up with empty cells, so at() works for any header name; cells
          // beyond the header are dropped.
          row[current->header[i]] = i < cells.size() ? cells[i] : std::string();
        }
        current->rows.push_back(std::move(row));
      }
      continue;
    }
    // `pending` is left alone here, so blank lines and prose may stand between a marker and its
    // table.
    current = nullptr;
    if (const auto name = MarkerName(line); !name.empty()) {
      pending = name;
    } else if (line.rfind("#", 0) == 0) {
      pending.clear();  // a new heading without a marker: the marked table never came
    }
  }
  return tables;
}

std::string StripIdMarkup(const std::string& cell) {
  std::string out;
  for (char c : Trim(cell)) {
    if (c != '`' && c != '"' && c != '*') out += c;
  }
  // Trimmed again because spaces inside the markup come to the edge once it is gone.
  return Trim(out);
}

std::vector<std::string> IdColumn(const MarkdownTable& table) {
  std::vector<std::string> ids;
  if (table.header.empty()) return ids;
  for (const auto& row : table.rows) ids.push_back(StripIdMarkup(row.at(table.header.front())));
  return ids;
}

}  // namespace velmora::content_test
