// The pieces of a save and a load of 600 flags, one at a time: the map text form (its record
// stream and the Base64 around it) and Base64 over a whole save file.
#include <benchmark/benchmark.h>

#include <span>
#include <string>

#include "data/encoding/base64.h"
#include "data/nrbf/dictionary_extensions.h"
#include "data/nrbf/map_reader.h"
#include "data/nrbf/map_writer.h"
#include "support/hostile_inputs.h"

namespace velmora {
namespace {

// Keys shaped like the game's: room event objects, puzzle states and short item flags.
BoolMap SixHundredFlags() {
  BoolMap flags;
  for (int i = 0; i < 600; ++i) {
    const std::string n = std::to_string(1000 + i).substr(1);
    const std::string key = i % 3 == 0   ? "bg_game02_0" + std::to_string(i % 7) + " Event Object " + n
                            : i % 3 == 1 ? "gimmick" + n + "_solved"
                                         : "ke" + n + "S";
    DictionaryExtensions::AddOrReplace(flags, key, i % 2 == 0);
  }
  return flags;
}

// Bytes of the size of a save file's JSON, all values a byte can take.
std::string SaveSizedBytes() {
  std::string bytes(80 * 1024, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
  return bytes;
}

void BM_WriteFlagStream(benchmark::State& state) {
  const BoolMap flags = SixHundredFlags();
  for (auto _ : state) {
    Bytes stream = nrbf::WriteMapStream(flags);
    benchmark::DoNotOptimize(stream);
  }
}
BENCHMARK(BM_WriteFlagStream)->Unit(benchmark::kMicrosecond);

void BM_ReadFlagStream(benchmark::State& state) {
  const Bytes stream = nrbf::WholeBufferOf(nrbf::WriteMapStream(SixHundredFlags()));
  for (auto _ : state) {
    MapReadResult<bool> result = nrbf::ReadMapStream<bool>(std::span<const std::uint8_t>(stream));
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ReadFlagStream)->Unit(benchmark::kMicrosecond);

void BM_SerializeFlags(benchmark::State& state) {
  const BoolMap flags = SixHundredFlags();
  for (auto _ : state) {
    std::string text = DictionaryExtensions::Serialize(flags);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_SerializeFlags)->Unit(benchmark::kMicrosecond);

void BM_DeserializeFlags(benchmark::State& state) {
  const std::string text = DictionaryExtensions::Serialize(SixHundredFlags());
  for (auto _ : state) {
    MapReadResult<bool> result = DictionaryExtensions::Deserialize<bool>(text);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_DeserializeFlags)->Unit(benchmark::kMicrosecond);

void BM_EncodeBase64(benchmark::State& state) {
  const std::string bytes = SaveSizedBytes();
  for (auto _ : state) {
    std::string text = EncodeBase64(bytes);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EncodeBase64)->Unit(benchmark::kMicrosecond);

void BM_DecodeBase64(benchmark::State& state) {
  const std::string text = EncodeBase64(SaveSizedBytes());
  for (auto _ : state) {
    std::optional<std::string> bytes = DecodeBase64ToString(text);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeBase64)->Unit(benchmark::kMicrosecond);

// Streams made to be slow: ids that a hash the stream could compute piles into one place (2.4 MB),
// and 2^14 keys of 224 bytes with one std::hash (3.9 MB, just under a map text form's limit). A
// reader whose tables the stream can steer takes minutes on the first and a second on the second;
// both must read in a small part of a second.
void BM_ReadStreamWithClusteredIds(benchmark::State& state) {
  const Bytes stream = testing::FlagStreamWithClusteredIds(400000);
  for (auto _ : state) {
    MapReadResult<bool> result = nrbf::ReadMapStream<bool>(std::span<const std::uint8_t>(stream));
    benchmark::DoNotOptimize(result);
  }
  state.counters["stream_bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_ReadStreamWithClusteredIds)->Unit(benchmark::kMillisecond);

void BM_ReadStreamWithOneStdHash(benchmark::State& state) {
  const Bytes stream = testing::FlagStreamWithOneStdHash(14);
  for (auto _ : state) {
    MapReadResult<bool> result = nrbf::ReadMapStream<bool>(std::span<const std::uint8_t>(stream));
    benchmark::DoNotOptimize(result);
  }
  state.counters["stream_bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_ReadStreamWithOneStdHash)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
