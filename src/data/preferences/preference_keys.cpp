/*
 * Builds a puzzle's input key, zero-padding its number to three digits: 7 gives "SGMK007".
 */
#include "data/preferences/preference_keys.h"

namespace velmora {

std::string PreferenceKeys::GimmickInput(int gimmickNumber) {
  std::string digits = std::to_string(gimmickNumber);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return "SGMK" + digits;
}

}  // namespace velmora
