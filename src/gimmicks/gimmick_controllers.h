#pragma once

#include "gimmicks/clock_screen.h"
#include "gimmicks/columns_screen.h"
#include "gimmicks/dial_screen.h"
#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_part.h"
#include "gimmicks/keypad_screen.h"
#include "gimmicks/sequence_screen.h"
#include "gimmicks/tile_swap_screen.h"

namespace velmora {

// The screen and part controllers of the nineteen puzzles under the names their templates use:
// each is a shared kind of screen or part given its puzzle's configuration
// (gimmick_catalogue.h), and a type of its own so that a template names exactly one of them.
template <class Kind, const auto& Gimmick>
class ConfiguredScreen final : public Kind {
 public:
  ConfiguredScreen() : Kind(Gimmick) {}
};

template <class Kind, int Number>
class NumberedPart final : public Kind {};

using GimmickController001Manager = ConfiguredScreen<ToggleScreen, kGimmick001>;
using GimmickController001 = NumberedPart<GimmickPart, 1>;
using GimmickController002 = ConfiguredScreen<ClockScreen, kGimmick002>;
// Sequence-shaped and fed by no part: the clock solves through its hands. It unlocks only
// through GameClear (its named handler), for a debug binding.
using GimmickController002Manager = ConfiguredScreen<SequenceScreen, kGimmick002Idle>;
using GimmickController003Manager = ConfiguredScreen<KeypadScreen, kGimmick003>;
using GimmickController003 = NumberedPart<GimmickPart, 3>;
using GimmickController004Manager = ConfiguredScreen<DialScreen, kGimmick004>;
using GimmickController004 = NumberedPart<GimmickPart, 4>;
using GimmickController005 = ConfiguredScreen<ColumnsScreen, kGimmick005>;
using GimmickController006Manager = ConfiguredScreen<DialScreen, kGimmick006>;
using GimmickController006 = NumberedPart<GimmickPart, 6>;
using GimmickController007Manager = ConfiguredScreen<SequenceScreen, kGimmick007>;
using GimmickController007 = NumberedPart<SequencePart, 7>;
using GimmickController008Manager = ConfiguredScreen<SequenceScreen, kGimmick008>;
using GimmickController008 = NumberedPart<SequencePart, 8>;
using GimmickController009Manager = ConfiguredScreen<DialScreen, kGimmick009>;
using GimmickController009 = NumberedPart<GimmickPart, 9>;
using GimmickController010Manager = ConfiguredScreen<DialScreen, kGimmick010>;
using GimmickController010 = NumberedPart<GimmickPart, 10>;
using GimmickController011Manager = ConfiguredScreen<DialScreen, kGimmick011>;
using GimmickController011 = NumberedPart<GimmickPart, 11>;
using GimmickController012Manager = ConfiguredScreen<DialScreen, kGimmick012>;
using GimmickController012 = NumberedPart<GimmickPart, 12>;
using GimmickController013Manager = ConfiguredScreen<ToggleScreen, kGimmick013>;
using GimmickController013 = NumberedPart<GimmickPart, 13>;
using GimmickController014Manager = ConfiguredScreen<SequenceScreen, kGimmick014>;
using GimmickController014 = NumberedPart<SequencePart, 14>;
using GimmickController015Manager = ConfiguredScreen<DialScreen, kGimmick015>;
using GimmickController015 = NumberedPart<GimmickPart, 15>;
using GimmickController016Manager = ConfiguredScreen<DialScreen, kGimmick016>;
using GimmickController016 = NumberedPart<GimmickPart, 16>;
using GimmickController017Manager = ConfiguredScreen<DialScreen, kGimmick017>;
using GimmickController017 = NumberedPart<GimmickPart, 17>;
using GimmickController018Manager = ConfiguredScreen<DialScreen, kGimmick018>;
using GimmickController018 = NumberedPart<GimmickPart, 18>;
using GimmickController019Manager = ConfiguredScreen<TileSwapScreen, kGimmick019>;
using GimmickController019 = NumberedPart<GimmickPart, 19>;

}  // namespace velmora
