#pragma once

#include <string>

namespace velmora {

// What the hint dialog's two small dialogs say, in the player's language.
enum class HintMessage { ConfirmHint, ConfirmAnswer, HintUnlocked, AnswerUnlocked, NoVideo, ClosedEarly };

const std::string& HintMessageText(HintMessage message, bool japanese);

}  // namespace velmora
