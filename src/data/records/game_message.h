#pragma once

#include <string>

namespace velmora {

// A row of "Text/messages": something the game itself tells the player, in both languages.
struct GameMessage {
  std::string messageId;
  std::string messageJP;
  std::string messageEN;

  bool operator==(const GameMessage&) const = default;
};

}  // namespace velmora
