#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/tables/table_format.h"
#include "data/tables/table_lookup.h"

namespace velmora {

// What every content table shares: its rows, how they are loaded and the lookups by id and by
// position. `Layout` names the record type, the resource, the column count, the id member and
// the reader of one row (`ReadRow`).
//
// Loading replaces the rows, so the lookups give copies (std::optional<Record>) and the rows are
// read-only to everyone else: a record kept across a reload stays what it was.
template <class Layout>
class ContentTable {
 public:
  using Record = typename Layout::Record;
  static constexpr std::string_view RESOURCE_NAME = Layout::RESOURCE_NAME;
  static constexpr size_t COLUMN_COUNT = Layout::COLUMN_COUNT;

  // Replaces the table with the rows of the resource read through `load`.
  static void InitProcess(const TextLoader& load) { LoadFromText(LoadTableText(load, RESOURCE_NAME)); }

  // Replaces the table with the rows of `text`; unreadable rows are logged and skipped.
  static void LoadFromText(std::string_view text) {
    ParsedTable<Record> table = Parse(text);
    LogTableProblems(RESOURCE_NAME, table.problems);
    rows = std::move(table.records);
  }

  static ParsedTable<Record> Parse(std::string_view text) {
    return ParseTableText<Record>(text, COLUMN_COUNT, Layout::ReadRow);
  }

 protected:
  // Each table shows them, read-only, under the name the game knows (`keyItems`, `roomItems` ...).
  static inline std::vector<Record> rows;

  // The first row with `id`; nothing when no row has it.
  static std::optional<Record> FromId(std::string_view id) { return FindRecordById(rows, Layout::ID, id); }
  // 0 when no row has `id`, the same as the first row.
  static int IndexFromId(std::string_view id) { return FindRecordIndexById(rows, Layout::ID, id); }
  // Nothing when `index` is negative or at or past the end.
  static std::optional<Record> AtIndex(int index) { return RecordAtIndex(rows, index); }
};

}  // namespace velmora
