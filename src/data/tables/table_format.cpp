/*
 * Cuts table text into rows and cells, reads integer and id-list cells, and logs what could not be
 * read. Rows and cells are views into the caller's text, which must outlive them; ids are copied
 * out. A failed load becomes empty text, which gives no rows.
 */
#include "data/tables/table_format.h"

#include <charconv>

#include "platform/core/log.h"

namespace velmora {
namespace {

// Always gives at least one part, even for empty text, and keeps empty ones: "a,,b" gives "a", ""
// and "b".
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// The range from '\t' to '\r' takes in tab, LF, vertical tab, form feed and CR.
bool IsIntegerSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::vector<std::string_view> SplitTableRows(std::string_view text) {
  std::vector<std::string_view> rows = SplitAt(text, '\n');
  // Drops the piece after the last LF: "a\nb\n" leaves "a" and "b", but "a\nb" leaves only "a".
  rows.pop_back();
  return rows;
}

std::vector<std::string_view> SplitTableCells(std::string_view row) { return SplitAt(row, '\t'); }

std::optional<int> ParseTableInt(std::string_view cell) {
  while (!cell.empty() && IsIntegerSpace(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && IsIntegerSpace(cell.back())) cell.remove_suffix(1);
  // from_chars takes a minus sign but not a plus sign.
  if (cell.starts_with('+')) {
    cell.remove_prefix(1);
    // Without this, "+-5" would read as -5.
    if (cell.starts_with('-')) return std::nullopt;
  }
  if (cell.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The end check refuses trailing text such as "12x"; the error check refuses non-numbers and
  // values outside int.
  if (error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<std::string>> ParseTableIdList(std::string_view cell) {
  if (cell.empty()) return std::nullopt;
  std::vector<std::string> ids;
  for (const std::string_view part : SplitAt(cell, ',')) ids.emplace_back(part);
  return ids;
}

void LogTableProblems(std::string_view resourceName, const std::vector<TableProblem>& problems) {
  for (const TableProblem& problem : problems) {
    platform::LogWarning(std::string(resourceName) + " row " + std::to_string(problem.row) + ": " +
                         problem.message + "; row skipped");
  }
}

std::string LoadTableText(const TextLoader& load, std::string_view resourceName) {
  // Calling an empty std::function would throw, so a missing loader counts as a failed load.
  std::optional<std::string> text = load ? load(resourceName) : std::nullopt;
  if (!text) {
    platform::LogWarning(std::string(resourceName) + " could not be loaded; the table is empty");
    return {};
  }
  return std::move(*text);
}

}  // namespace velmora
