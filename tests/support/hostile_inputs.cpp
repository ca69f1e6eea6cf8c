#include "support/hostile_inputs.h"

#include <cstdint>
#include <cstring>

#include "data/encoding/utf8.h"
#include "data/nrbf/byte_writer.h"
#include "data/nrbf/map_writer.h"
#include "data/nrbf/ordered_map.h"
#include "data/records/save_data.h"
#include "data/save/save_json.h"

namespace velmora::testing {
namespace {

constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryObjectString = 6;

// The record stream of a map, without its end record, so that more records can follow.
Bytes WithoutEnd(Bytes stream) {
  stream.pop_back();
  return stream;
}

std::uint32_t InverseOf(std::uint32_t odd) {
  std::uint32_t inverse = odd;
  for (int i = 0; i < 5; ++i) inverse *= 2u - odd * inverse;
  return inverse;
}

// The id whose old hash is `hash`: the fold x ^ (x >> 15) and the multiplication both undone.
std::int32_t IdWithOldHash(std::uint32_t hash) {
  const std::uint32_t unfolded = hash ^ (hash >> 15) ^ (hash >> 30);
  return static_cast<std::int32_t>(unfolded * InverseOf(0x9E3779B9u));
}

// libstdc++'s 64-bit string hash mixes each 8-byte block k as ((k * m) ^ ((k * m) >> 47)) * m.
constexpr std::uint64_t kMurmurFactor = 0xc6a4a7935bd1e995ull;

std::uint64_t Mixed(std::uint64_t block) {
  block *= kMurmurFactor;
  block ^= block >> 47;
  return block * kMurmurFactor;
}

std::uint64_t Unmixed(std::uint64_t mixed) {
  std::uint64_t inverse = kMurmurFactor;
  for (int i = 0; i < 6; ++i) inverse *= 2u - kMurmurFactor * inverse;
  std::uint64_t block = mixed * inverse;
  block ^= block >> 47;
  return block * inverse;
}

std::string BlockText(std::uint64_t block) {
  std::string text(8, '\0');
  std::memcpy(text.data(), &block, 8);
  return text;
}

// A block whose twin (the block whose mix differs in the top bit) is, like the block, well-formed
// UTF-8 on its own, so that keys made of them reach the map as they are. The twin differs from
// the block by one of two constants whose top byte keeps it from being ASCII too; blocks are
// drawn at random over all their bytes until one fits.
std::pair<std::uint64_t, std::uint64_t> WellFormedTwins(std::uint64_t& state) {
  for (;;) {
    state += 0x9E3779B97F4A7C15ull;  // splitmix64
    std::uint64_t block = state;
    block = (block ^ (block >> 30)) * 0xBF58476D1CE4E5B9ull;
    block = (block ^ (block >> 27)) * 0x94D049BB133111EBull;
    block ^= block >> 31;
    const std::uint64_t twin = Unmixed(Mixed(block) ^ (1ull << 63));
    if (IsValidUtf8(BlockText(block)) && IsValidUtf8(BlockText(twin))) return {block, twin};
  }
}

}  // namespace

Bytes FlagStreamWithClusteredIds(int count) {
  BoolMap flags;
  flags.Set("alpha", true);
  flags.Set("beta", false);
  nrbf::ByteWriter out;
  for (std::uint8_t byte : WithoutEnd(nrbf::WriteMapStream(flags))) out.Byte(byte);
  // Slot k >> 12 of any table of up to 2^20 slots: all of them within a hundred slots.
  for (int k = 0, written = 0; written < count; ++k) {
    const auto n = static_cast<std::uint32_t>(k);
    const std::int32_t id = IdWithOldHash(((n & 4095u) << 20) | (n >> 12));
    if (id > -64 && id < 64) continue;  // the map's own records
    out.Byte(kBinaryObjectString);
    out.Int32(id);
    out.String("");
    ++written;
  }
  out.Byte(kMessageEnd);
  return out.Take();
}

Bytes FlagStreamWithOneStdHash(int pairs) {
  std::uint64_t state = 0;
  std::vector<std::pair<std::string, std::string>> choices;  // per pair: the block pair, its twin
  for (int i = 0; i < pairs; ++i) {
    const auto [first, firstTwin] = WellFormedTwins(state);
    const auto [second, secondTwin] = WellFormedTwins(state);
    choices.emplace_back(BlockText(first) + BlockText(second), BlockText(firstTwin) + BlockText(secondTwin));
  }
  BoolMap flags;
  for (std::uint32_t mask = 0; mask < (1u << pairs); ++mask) {
    std::string key;
    for (int i = 0; i < pairs; ++i) key += (mask >> i) & 1u ? choices[i].second : choices[i].first;
    flags.Set(key, (mask & 1u) != 0);
  }
  return nrbf::WriteMapStream(flags);
}

std::string SaveJsonWithUnknownMembers(int count) {
  std::string json = SaveDataToJsonText(SaveData{});
  json.pop_back();
  for (int i = 0; i < count; ++i) json += ",\"unknown" + std::to_string(i) + "\":0";
  return json + "}";
}

}  // namespace velmora::testing
