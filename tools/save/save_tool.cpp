/*
 * Converts save files to indented JSON and back for the command line. RunSaveTool picks the
 * direction by word and argument count, and the steps below report trouble by throwing Failure,
 * which it turns into one line on `err` and status 1. Decoding replaces the two maps' text forms
 * with readable objects under other names; encoding reverses that, so decoded output has the shape
 * encoding takes. Encoding leaves the write until last, after the JSON has been parsed, compared
 * with what a save can hold and had its maps rebuilt.
 */
#include "save_tool.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "data/nrbf/dictionary_extensions.h"
#include "data/save/save_file_format.h"
#include "data/save/save_json.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace velmora::tools {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: velmora-save decode SAVEFILE\n"
    "       velmora-save encode JSONFILE OUTFILE\n"
    "\n"
    "decode  prints a save file as indented JSON: the saved state, with the flag and number\n"
    "        maps shown as the objects \"gameBoolDatas\" and \"gameIntDatas\".\n"
    "encode  writes a save file from JSON of that shape. The maps are taken from\n"
    "        \"gameBoolDatas\" and \"gameIntDatas\" when present, otherwise from the text forms\n"
    "        \"serizlizedGameBoolDatas\" and \"serizlizedGameIntDatas\" as given. A member\n"
    "        that a save does not have is refused, and OUTFILE's folder must exist.\n";

// Sends log messages to `err` for as long as the object lives, then puts the previous sink back.
// The sink holds `err` by reference, so the stream must outlive this object. Copying is disabled
// because a second destructor would restore the sink again.
class LogRedirect {
 public:
  explicit LogRedirect(std::ostream& err)
      : previous_(platform::SetLogSink([&err](platform::LogLevel level, std::string_view message) {
          err << "velmora-save: " << platform::LogLevelName(level) << ": " << message << '\n';
        })) {}
  ~LogRedirect() { platform::SetLogSink(previous_); }
  LogRedirect(const LogRedirect&) = delete;
  LogRedirect& operator=(const LogRedirect&) = delete;

 private:
  platform::LogSink previous_;
};

// The tool's own failures: the message for stderr.
struct Failure {
  std::string message;
};

std::string ReadInput(const std::string& path) {
  std::error_code ec;
  // Only plain files: a pipe or a device could block or never end.
  if (!std::filesystem::is_regular_file(path, ec)) throw Failure{path + ": not a readable file"};
  // On an error this overload of file_size returns the largest uintmax_t instead of throwing, so a
  // file that vanishes after the check above is refused here too.
  if (std::filesystem::file_size(path, ec) > MAX_SAVE_FILE_BYTES) throw Failure{path + ": too large for a save"};
  std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) throw Failure{path + ": cannot be read"};
  return std::move(*bytes);
}

template <typename V>
Json MapObject(const OrderedMap<V>& map) {
  Json object = Json::object();
  // ordered_json keeps insertion order, so the keys come out in the order the map yields them.
  for (const auto& [key, value] : map) object[key] = value;
  return object;
}

template <typename V>
Json DecodedMap(const std::string& textForm, const char* name, std::ostream& err) {
  // An empty text form becomes {} with no warning. Text that fails to parse also becomes {}, but
  // with a line on `err`, and decoding carries on, so one bad map does not hide the rest of the
  // save.
  if (textForm.empty()) return Json::object();
  MapReadResult<V> result = DictionaryExtensions::Deserialize<V>(textForm);
  if (!result.ok()) {
    err << "velmora-save: " << name << " cannot be read (" << result.error << "); shown as empty\n";
    return Json::object();
  }
  return MapObject(result.map);
}

int Decode(const std::string& path, std::ostream& out, std::ostream& err) {
  const std::string bytes = ReadInput(path);
  std::string error;
  const std::optional<SaveData> data = DecodeSaveFile(bytes, &error);
  if (!data) throw Failure{path + ": not a save file: " + error};

  const Json saved = SaveDataToJsonValue(*data);
  Json shown = Json::object();
  // Walking the state's own JSON keeps its member order, with each map's object standing where its
  // text form stood.
  for (const auto& [member, value] : saved.items()) {
    if (member == "serizlizedGameBoolDatas") {
      shown["gameBoolDatas"] = DecodedMap<bool>(data->serizlizedGameBoolDatas, "gameBoolDatas", err);
    } else if (member == "serizlizedGameIntDatas") {
      shown["gameIntDatas"] = DecodedMap<std::int32_t>(data->serizlizedGameIntDatas, "gameIntDatas", err);
    } else {
      shown[member] = value;
    }
  }
  // With the replace handler, bytes that are not valid UTF-8 print as U+FFFD; the default handler
  // would throw and nothing would be shown.
  out << shown.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
  return 0;
}

BoolMap BoolMapFrom(const Json& object) {
  if (!object.is_object()) throw Failure{"gameBoolDatas should be an object"};
  BoolMap map;
  for (const auto& [key, value] : object.items()) {
    if (!value.is_boolean()) throw Failure{"gameBoolDatas." + key + " should be true or false"};
    DictionaryExtensions::AddOrReplace(map, key, value.get<bool>());
  }
  return map;
}

// Works as BoolMapFrom does: the first unsuitable value stops the conversion with its key in the
// message, so a partly filled map is never returned.
IntMap IntMapFrom(const Json& object) {
  if (!object.is_object()) throw Failure{"gameIntDatas should be an object"};
  IntMap map;
  for (const auto& [key, value] : object.items()) {
    const std::optional<int> number = IntFromJson(value);
    if (!number) throw Failure{"gameIntDatas." + key + " should be an integer in the int range"};
    DictionaryExtensions::AddOrReplace(map, key, *number);
  }
  return map;
}

// A member the state does not have would be dropped without a word (a misspelt name, a member
// of another version). The path of the first member of `given` that `known` (the state written
// back) lacks, at any depth; the two maps' objects hold the game's own keys.
std::optional<std::string> FirstUnknownMember(const Json& given, const Json& known, const std::string& path) {
  if (given.is_object() && known.is_object()) {
    for (const auto& [name, value] : given.items()) {
      // Skipped at the top level only, where the path is still empty; the same names deeper down
      // are checked like others.
      if (path.empty() && (name == "gameBoolDatas" || name == "gameIntDatas")) continue;
      const std::string at = path.empty() ? name : path + "." + name;
      const auto found = known.find(name);
      if (found == known.end()) return at;
      if (auto unknown = FirstUnknownMember(value, *found, at)) return unknown;
    }
  } else if (given.is_array() && known.is_array()) {
    for (size_t i = 0; i < given.size() && i < known.size(); ++i) {
      if (auto unknown = FirstUnknownMember(given[i], known[i], path + "[" + std::to_string(i) + "]")) return unknown;
    }
  }
  return std::nullopt;
}

// The file is written only into a folder that exists: a mistyped folder is reported, not made.
void RequireOutputFolder(const std::filesystem::path& outPath) {
  // A bare name such as "out.sav" has no parent path, so the current folder is checked instead.
  const std::filesystem::path folder = outPath.has_parent_path() ? outPath.parent_path() : ".";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) throw Failure{folder.string() + ": no such folder (it is not made)"};
  if (std::filesystem::is_directory(outPath, ec)) throw Failure{outPath.string() + ": is a folder"};
}

int Encode(const std::string& jsonPath, const std::string& outPath) {
  RequireOutputFolder(outPath);
  const std::string text = ReadInput(jsonPath);
  Json json;
  try {
    // Parsed separately from the SaveData below because this tree still holds the members that
    // SaveData has no place for, which the unknown-member check and the two map lookups need.
    json = Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw Failure{jsonPath + ": not JSON: " + e.what()};
  }
  std::string error;
  std::optional<SaveData> data = SaveDataFromJsonText(text, &error);
  if (!data) throw Failure{jsonPath + ": " + error};
  if (const auto unknown = FirstUnknownMember(json, SaveDataToJsonValue(*data), "")) {
    throw Failure{jsonPath + ": unknown member " + *unknown + " (a save has no such value)"};
  }
  // Must follow the reading of SaveData, since the object overrides any text form given beside it.
  // An empty object counts as present and stores an empty map.
  if (const auto flags = json.find("gameBoolDatas"); flags != json.end()) {
    data->serizlizedGameBoolDatas = DictionaryExtensions::SaveDict(BoolMapFrom(*flags));
  }
  if (const auto numbers = json.find("gameIntDatas"); numbers != json.end()) {
    data->serizlizedGameIntDatas = DictionaryExtensions::SaveDict(IntMapFrom(*numbers));
  }
  if (!platform::WriteFileAtomically(outPath, EncodeSaveFile(*data), &error)) throw Failure{error};
  return 0;
}

}  // namespace

int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Library diagnostics belong on `err` with the tool's own.
  const LogRedirect redirect(err);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  // Failure does not derive from std::exception, so it needs its own handler; the second one
  // covers what the libraries throw, such as allocation or JSON errors.
  try {
    if (args.size() == 2 && args[0] == "decode") return Decode(args[1], out, err);
    if (args.size() == 3 && args[0] == "encode") return Encode(args[1], args[2]);
  } catch (const Failure& failure) {
    err << "velmora-save: " << failure.message << '\n';
    return 1;
  } catch (const std::exception& e) {
    err << "velmora-save: " << e.what() << '\n';
    return 1;
  }
  // Reached when no command matches both name and count, for example "decode" without a file.
  // Status 2 sets misuse apart from a failed conversion, which gives 1.
  err << kUsage;
  return 2;
}

}  // namespace velmora::tools
