#pragma once

#include "data/records/hint_item.h"
#include "platform/scene/component.h"

namespace velmora {

// One entry of the hint list: its two buttons ask for the hint and for the answer of the record
// at `hintIndex` of the current game's hints. The record is looked up when it is needed, so an
// entry always stands for the game being played, also after a new game replaced the list.
class SelectHintButton : public platform::Component {
 public:
  int hintIndex = 0;

  SelectHintButton();

  // The record this entry stands for; nullptr when the game has none at its position.
  HintItem* hintItem() const;

  void OnClickHint();
  void OnClickAnswer();

 private:
  void OnClick(bool answer);
};

}  // namespace velmora
