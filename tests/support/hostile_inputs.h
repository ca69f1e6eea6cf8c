#pragma once

#include <string>

#include "data/encoding/base64.h"

// Files made to slow a reader down, generated rather than stored. The tests check that they load
// (or are refused) at the speed of ordinary files; the data benchmark measures them. No gtest here,
// so that the benchmarks build these in without the tests.
namespace velmora::testing {

// A flag map stream of two entries ("alpha" true, "beta" false) followed by `count` string
// records that the dictionary never refers to, whose ids all land in one small run of slots of
// a table hashed as the reader once did (id * 0x9E3779B9, folded by its top 17 bits).
Bytes FlagStreamWithClusteredIds(int count);

// A flag map stream of 2^`pairs` entries whose keys (well-formed UTF-8, 16 * `pairs` bytes each)
// all have one and the same std::hash in libstdc++: every key-pair block can be swapped for a twin that
// changes the hash state by the same top bit, which the next twin takes out again.
Bytes FlagStreamWithOneStdHash(int pairs);

// The JSON of a new game's save with `count` members the game does not know added to the state.
std::string SaveJsonWithUnknownMembers(int count);

}  // namespace velmora::testing
