#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Gives the text of a resource by name ("Text/items"), or nothing when it cannot be had.
// The game passes the resource store's text loader; tests and tools pass their own.
using TextLoader = std::function<std::optional<std::string>(std::string_view resourceName)>;

// A row that could not be read. `row` counts from 1, the first line of the resource.
struct TableProblem {
  int row = 0;
  std::string message;

  bool operator==(const TableProblem&) const = default;
};

template <class Record>
struct ParsedTable {
  std::vector<Record> records;
  std::vector<TableProblem> problems;
};

// The rows of a table: every piece of the text that an LF ends. The LF is the only separator
// (a CR before it stays in the row) and the piece after the last LF is never a row.
std::vector<std::string_view> SplitTableRows(std::string_view text);

// The cells of a row, split at every TAB, kept exactly as written.
std::vector<std::string_view> SplitTableCells(std::string_view row);

// A decimal integer with an optional sign and white space around it; nothing when the cell is
// anything else or out of the int range.
std::optional<int> ParseTableInt(std::string_view cell);

// An id list: absent for an empty cell, otherwise every part between commas, empty parts kept.
std::optional<std::vector<std::string>> ParseTableIdList(std::string_view cell);

// Fills one record from the cells of a row (which has at least the table's column count);
// false with `problem` set when a cell cannot be read.
template <class Record>
using TableRowReader =
    std::function<bool(const std::vector<std::string_view>& cells, Record& record, std::string& problem)>;

// Reads every row; a row with too few cells or an unreadable cell is left out and described.
template <class Record>
ParsedTable<Record> ParseTableText(std::string_view text, size_t columnCount,
                                   const TableRowReader<Record>& readRow) {
  ParsedTable<Record> table;
  int rowNumber = 0;
  for (const std::string_view row : SplitTableRows(text)) {
    ++rowNumber;
    const std::vector<std::string_view> cells = SplitTableCells(row);
    if (cells.size() < columnCount) {
      table.problems.push_back({rowNumber, "has " + std::to_string(cells.size()) + " cells, needs " +
                                               std::to_string(columnCount)});
      continue;
    }
    Record record;
    std::string problem;
    if (!readRow(cells, record, problem)) {
      table.problems.push_back({rowNumber, problem});
      continue;
    }
    table.records.push_back(std::move(record));
  }
  return table;
}

// Writes one log line per problem, naming the resource and the row.
void LogTableProblems(std::string_view resourceName, const std::vector<TableProblem>& problems);

// The text of `resourceName` from `load`, or the empty text (logged) when there is none.
std::string LoadTableText(const TextLoader& load, std::string_view resourceName);

}  // namespace velmora
