#pragma once

#include "data/records/save_data.h"

namespace velmora {

// The flag and number maps travel in the save file as text forms. Just before a save both text
// forms are filled from the maps...
void StoreMapTextForms(SaveData& data);

// ...and just after a load each map is read back from its text form when that is not empty, and
// the text emptied. A text form that cannot be read is logged and gives an empty map, so the rest
// of a damaged save still loads; the result is then false.
bool RestoreMapsFromTextForms(SaveData& data);

}  // namespace velmora
