#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora::content_test {

// One Markdown table: its header cells and its rows, each row keyed by header text.
struct MarkdownTable {
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
};

// The tables of a Markdown document, keyed by the name in the heading "### Table: <name>" that
// comes before each marked table. Tables under other headings are skipped.
std::map<std::string, MarkdownTable> ReadMarkedTables(const std::string& document);

// The ids of the first column, in row order, without their markup.
std::vector<std::string> IdColumn(const MarkdownTable& table);

// The cell text without the backticks or quotes that the documents put around ids.
std::string StripIdMarkup(const std::string& cell);

}  // namespace velmora::content_test
