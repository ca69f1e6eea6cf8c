/*
 * Finds a dialog text by using the enum value as a row number in a table of language pairs. A new
 * message needs its enumerator and its row at the same position.
 */
#include "hints_story/hint_dialog/hint_messages.h"

#include <array>
#include <utility>

namespace velmora {
namespace {

// Japanese, English; in the order of HintMessage.
const std::array<std::pair<std::string, std::string>, 6> kMessages = {{
    {"動画を視聴して\nヒントを解放しますか？", "Would you like to watch videos and unlock hint？"},
    {"動画を視聴して\n答えを解放しますか？", "Would you like to watch videos and unlock answer？"},
    {"ヒントを解放しました！", "New hint has been unlocked!"},
    {"答えを解放しました！", "New answer has been unlocked!"},
    {"動画広告の読み込みができません。時間を空けて再度お試しください",
     "You can not load video ads.Please leave a while and try again."},
    {"動画が最後まで再生されなかったため、\n解放されませんでした。", "The video was closed before the end,\nso nothing was unlocked."},
}};

}  // namespace

const std::string& HintMessageText(HintMessage message, bool japanese) {
  // The index is not checked: HintUnlocked is 2 and so reads the third row. The returned reference
  // stays valid because the table is static.
  const auto& pair = kMessages[static_cast<std::size_t>(message)];
  return japanese ? pair.first : pair.second;
}

}  // namespace velmora
