// Feeds arbitrary bytes to the readers of the seven content tables as the text of each. Besides
// the sanitizers' checks it aborts when a table's records and problems do not account for every
// row, when a problem names a row that is not there, or when the cell readers disagree with
// themselves: an int read back from its decimal form, an id list from its parts joined again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/tables/gimmick_items.h"
#include "data/tables/hint_items.h"
#include "data/tables/key_items.h"
#include "data/tables/object_items.h"
#include "data/tables/room_items.h"
#include "data/tables/spare_items.h"
#include "data/tables/story_items.h"
#include "platform/core/log.h"

namespace {

template <class Table>
void CheckTable(std::string_view text) {
  const auto rows = velmora::SplitTableRows(text);
  const auto table = Table::Parse(text);
  if (table.records.size() + table.problems.size() != rows.size()) std::abort();
  int previous = 0;
  for (const velmora::TableProblem& problem : table.problems) {
    if (problem.row <= previous || problem.row > static_cast<int>(rows.size()) || problem.message.empty()) std::abort();
    previous = problem.row;
  }
}

void CheckCells(std::string_view text) {
  for (const std::string_view row : velmora::SplitTableRows(text)) {
    for (const std::string_view cell : velmora::SplitTableCells(row)) {
      if (cell.find('\t') != std::string_view::npos || cell.find('\n') != std::string_view::npos) std::abort();
      if (const std::optional<int> number = velmora::ParseTableInt(cell)) {
        if (velmora::ParseTableInt(std::to_string(*number)) != number) std::abort();
      }
      if (const auto ids = velmora::ParseTableIdList(cell)) {
        std::string joined;
        for (std::size_t i = 0; i < ids->size(); ++i) joined += (i > 0 ? "," : "") + (*ids)[i];
        if (joined != cell) std::abort();
      } else if (!cell.empty()) {
        std::abort();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::platform::SetLogSink([](velmora::platform::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckTable<velmora::KeyItems>(text);
  CheckTable<velmora::ObjectItems>(text);
  CheckTable<velmora::GimmickItems>(text);
  CheckTable<velmora::HintItems>(text);
  CheckTable<velmora::SpareItems>(text);
  CheckTable<velmora::StoryItems>(text);
  CheckTable<velmora::RoomItems>(text);
  CheckCells(text);
  return 0;
}
