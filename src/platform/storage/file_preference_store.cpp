/*
 * Connects the in-memory preferences to a JSON file: the constructor loads it, the inherited
 * setters change only memory, and Save writes all entries out again. The type of each value is
 * carried by its JSON form alone, so parsing and serializing must agree on it.
 */
#include "platform/storage/file_preference_store.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace velmora::platform {
namespace {

using nlohmann::json;

// Both failing returns come before the loop, so a rejected text leaves `into` as it was and sets
// `problem`.
bool ParseEntries(const std::string& text, MemoryPreferenceStore::Entries& into, std::string& problem) {
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    problem = "not valid JSON";
    return false;
  }
  if (!document.is_object()) {
    problem = "not a JSON object";
    return false;
  }
  for (const auto& [key, value] : document.items()) {
    // An integer outside the 32-bit range, such as 3000000000, is not taken as a float either; it
    // falls through to the warning.
    if (value.is_number_integer() && value >= INT32_MIN && value <= INT32_MAX) {
      into.emplace(key, value.get<int>());
    } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
      into.emplace(key, value.get<float>());
    } else if (value.is_string()) {
      into.emplace(key, value.get<std::string>());
    } else {
      // One odd value (a number beyond a float, a hand edit) costs that key only: kept, it would
      // be written back as null.
      LogWarning("Preference \"" + key + "\" has a value of no known type; ignored");
    }
  }
  return true;
}

std::string Serialize(const MemoryPreferenceStore::Entries& entries) {
  json document = json::object();
  for (const auto& entry : entries) {
    const auto& key = entry.first;
    // Assigning the held type keeps integers and floats apart in the file: 2 is written as 2 and
    // 2.0f as 2.0, so each returns as what it was.
    std::visit([&](const auto& v) { document[key] = v; }, entry.second);
  }
  return document.dump(2) + "\n";
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

// A failure here can only be logged, since nobody receives the result; callers who need to know
// must call Save themselves.
FilePreferenceStore::~FilePreferenceStore() {
  if (dirty()) Save();
}

void FilePreferenceStore::Load() {
  RemoveStaleTemporaryFiles(file_);
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  const std::optional<std::string> text = ReadWholeFile(file_);
  Entries entries;
  std::string problem = "cannot be read";
  // With no text, parsing is skipped and `problem` keeps its first wording; otherwise ParseEntries
  // replaces it with the exact cause.
  if (text && ParseEntries(*text, entries, problem)) {
    ReplaceEntries(std::move(entries));
    return;
  }
  LogWarning("Preferences " + file_.string() + " " + problem + "; starting with no preferences");
  const std::filesystem::path kept = file_.string() + ".corrupt";
  // Copied, not moved, so the original stays in place until a save replaces it. An earlier
  // ".corrupt" copy is overwritten.
  std::filesystem::copy_file(file_, kept, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) LogWarning("Could not keep a copy of the unreadable preferences: " + ec.message());
}

bool FilePreferenceStore::Save() {
  std::string error;
  if (!WriteFileAtomically(file_, Serialize(entries()), &error)) {
    LogError("Preferences not saved: " + error);
    return false;
  }
  // Reached only after a successful write, so a failed one is not marked as saved.
  MarkSaved();
  return true;
}

}  // namespace velmora::platform
