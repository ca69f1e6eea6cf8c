// The cost of a save and a load of a game late in play: 600 flags, 30 held items, 60 hints.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/nrbf/dictionary_extensions.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_format.h"
#include "data/save/save_file_store.h"
#include "data/encoding/base64.h"
#include "support/hostile_inputs.h"

namespace velmora {
namespace {

std::string Numbered(const char* prefix, int n) {
  std::string digits = std::to_string(n);
  return prefix + std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits;
}

SaveData LatePlayState() {
  SaveData data;
  for (int i = 1; i <= 30; ++i) {
    data.itemDatas.push_back(KeyItem{
        Numbered("item", i), "icon_" + Numbered("item", i), "錆びた小さな鍵", "A small rusty key",
        "引き出しの奥で見つけた、錆びた小さな鍵。", "A small rusty key found at the back of a drawer.", 1,
        std::vector<std::string>{Numbered("item", i + 30)},
        std::vector<std::string>{Numbered("item", i + 1), Numbered("item", i + 2)}});
  }
  data.roomManagerItem.rmCurrentParentRoomName = "bg_game03_04";
  data.roomManagerItem.rmCurrentSubRoomRectName = "bg_game03_04b";
  data.roomManagerItem.rmLastRoomItem =
      RoomItem{"bg_game03_04", "bg_game03_03", "", "bg_game03_05", false, "薬局", "Pharmacy"};
  data.roomManagerItem.rmCurrentRoomItem =
      RoomItem{"bg_game03_04b", "", "bg_game03_04", "", true, "薬棚", "Medicine shelf"};
  for (int i = 1; i <= 60; ++i) {
    data.hintDatas.push_back(HintItem{Numbered("hint", i), "受付の謎", "The reception puzzle",
                                      "カウンターの下をよく見てみよう。",
                                      "Take a close look under the counter.", "数字は時計の針が指している。",
                                      "The clock hands point at the digits.", i % 3 == 0, i % 5 == 0});
  }
  for (int i = 0; i < 600; ++i) {
    const std::string key =
        i % 4 == 0   ? Numbered("ke", i % 100) + "S"
        : i % 4 == 1 ? "bg_game02_0" + std::to_string(i % 7) + " Event Object " + Numbered("object", i)
        : i % 4 == 2 ? Numbered("spare", i)
                     : Numbered("gimmick", i) + "_" + std::to_string(i);
    DictionaryExtensions::AddOrReplace(data.gameBoolDatas, key, i % 3 != 0);
  }
  data.saved = true;
  return data;
}

// What a save does in memory: both map text forms, the JSON and its Base64.
void BM_WriteSave(benchmark::State& state) {
  SaveData data = LatePlayState();
  for (auto _ : state) {
    StoreMapTextForms(data);
    std::string bytes = EncodeSaveFile(data);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMicrosecond);

// What a load does with the file's bytes: Base64, JSON and both maps.
void BM_ReadSave(benchmark::State& state) {
  SaveData data = LatePlayState();
  StoreMapTextForms(data);
  const std::string bytes = EncodeSaveFile(data);
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  for (auto _ : state) {
    std::optional<SaveData> loaded = DecodeSaveFile(bytes, nullptr);
    RestoreMapsFromTextForms(*loaded);
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMicrosecond);

// The same through the file store, the write flushed to disk: dominated by the disk's flush.
void BM_SaveAndLoadFile(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));
  SaveFileStore store(dir);
  SaveData data = LatePlayState();
  for (auto _ : state) {
    StoreMapTextForms(data);
    store.Save(data);
    SaveData loaded = store.Load();
    RestoreMapsFromTextForms(loaded);
    benchmark::DoNotOptimize(loaded);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAndLoadFile)->Unit(benchmark::kMicrosecond);

// A save made to be slow: 300,000 members the game does not know (7 MB of JSON). A reader that
// keeps them in an ordered object takes minutes; passing them over must take a small part of a
// second.
void BM_ReadSaveWithUnknownMembers(benchmark::State& state) {
  const std::string bytes = EncodeBase64(testing::SaveJsonWithUnknownMembers(300000));
  for (auto _ : state) {
    std::optional<SaveData> loaded = DecodeSaveFile(bytes, nullptr);
    benchmark::DoNotOptimize(loaded);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadSaveWithUnknownMembers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
