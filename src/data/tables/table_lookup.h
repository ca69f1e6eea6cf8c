#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Lookups shared by the content tables. Ids compare exactly; with duplicates the first row wins.
// Records come back as copies: a table is replaced whenever the game reloads it (starting over),
// so nothing may keep pointing into it.

template <class Record>
std::optional<Record> FindRecordById(const std::vector<Record>& records, std::string Record::*idMember,
                                     std::string_view id) {
  for (const Record& record : records) {
    if (record.*idMember == id) return record;
  }
  return std::nullopt;
}

// The position of the first record with `id`, and 0, the first row's position, when none has it.
template <class Record>
int FindRecordIndexById(const std::vector<Record>& records, std::string Record::*idMember,
                        std::string_view id) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].*idMember == id) return static_cast<int>(i);
  }
  return 0;
}

// The record at `index`; nothing when it is negative or at or past the end.
template <class Record>
std::optional<Record> RecordAtIndex(const std::vector<Record>& records, int index) {
  if (index < 0 || static_cast<size_t>(index) >= records.size()) return std::nullopt;
  return records[static_cast<size_t>(index)];
}

}  // namespace velmora
