#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A picture name without its state letter: the last character is dropped when it is an ASCII
// letter or one of [ \ ] ^ _ and the backquote (the characters from 'A' to 'z'). A name ending in
// a digit is used unchanged.
struct TrimmedPictureName {
  std::string_view name;
  bool letterDropped = false;
};
TrimmedPictureName TrimStateLetter(std::string_view pictureName);

// The flag key that keeps a room object taken or changed: the view node's name, the event node's
// name, the object node's name and the object id, joined by single blanks.
std::string RoomObjectKey(std::string_view view, std::string_view eventNode, std::string_view child,
                          std::string_view id);

}  // namespace velmora
