#pragma once

#include <string>

#include "content_check/check_context.h"

namespace velmora::content_check {

// What the code looks up: a table row for every id it names; for every view of Text/rooms its
// node in the room template, showing its background (a room with no template is "not built
// yet"); "Templates/<id>" for every item, close-up popup and puzzle row (else "not built yet");
// every sound effect and piece of music it plays.
void CheckCodeReferences(CheckContext& ctx);

// "Audio/SE", where the sound effects are.
std::string SoundEffectFolder();

}  // namespace velmora::content_check
