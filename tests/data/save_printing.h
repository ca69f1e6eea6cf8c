#pragma once

#include <ostream>

#include "data/records/save_data.h"
#include "data/save/save_json.h"

namespace velmora {

// Failed comparisons of states show their JSON instead of raw bytes.
inline void PrintTo(const SaveData& data, std::ostream* out) { *out << SaveDataToJsonText(data); }

}  // namespace velmora
