#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Lookups shared by the content tables. Ids compare exactly; with duplicates the first row wins.

template <class Record>
const Record* FindRecordById(const std::vector<Record>& records, std::string Record::*idMember,
                             std::string_view id) {
  for (const Record& record : records) {
    if (record.*idMember == id) return &record;
  }
  return nullptr;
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

template <class Record>
const Record* RecordAtIndex(const std::vector<Record>& records, int index) {
  if (index < 0 || static_cast<size_t>(index) >= records.size()) return nullptr;
  return &records[static_cast<size_t>(index)];
}

}  // namespace velmora
