/*
 * Copies the three cells of a message row into its record by position, refusing none.
 */
#include "data/tables/game_messages.h"

namespace velmora {

bool GameMessagesLayout::ReadRow(const std::vector<std::string_view>& cells, GameMessage& record, std::string&) {
  record.messageId = cells[0];
  record.messageJP = cells[1];
  record.messageEN = cells[2];
  return true;
}

}  // namespace velmora
