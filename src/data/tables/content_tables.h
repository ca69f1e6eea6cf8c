#pragma once

#include "data/tables/table_format.h"

namespace velmora {

// Loads the seven content tables through `load`, in the order the game scene's start-up loads
// them: stories, items, rooms, close-ups, gimmicks, objects, hints.
void InitContentTables(const TextLoader& load);

}  // namespace velmora
