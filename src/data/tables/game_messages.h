#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/game_message.h"
#include "data/tables/content_table.h"

namespace velmora {

struct GameMessagesLayout {
  using Record = GameMessage;
  static constexpr std::string_view RESOURCE_NAME = "Text/messages";
  static constexpr size_t COLUMN_COUNT = 3;
  static constexpr std::string GameMessage::*ID = &GameMessage::messageId;
  static bool ReadRow(const std::vector<std::string_view>& cells, GameMessage& record, std::string& problem);
};

// The table "Text/messages" of what the game says about itself (a save it could not read); read
// when a message is needed, not with the other tables.
class GameMessages : public ContentTable<GameMessagesLayout> {
 public:
  static inline const std::vector<GameMessage>& gameMessages = rows;

  static std::optional<GameMessage> GetGameMessageFromId(std::string_view id) { return FromId(id); }
};

}  // namespace velmora
