#pragma once

#include <string>

namespace velmora {

// A row of "Text/spares": the message of one close-up popup.
struct SpareItem {
  std::string spareId;
  std::string spareDescriptionJP;
  std::string spareDescriptionEN;

  bool operator==(const SpareItem&) const = default;
};

}  // namespace velmora
