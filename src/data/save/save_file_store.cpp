#include "data/save/save_file_store.h"

#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

#include "data/save/map_text_forms.h"
#include "data/save/save_file_format.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace velmora {
namespace {

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

SaveFileStore::SaveFileStore(std::filesystem::path persistentDataDirectory)
    : directory_(std::move(persistentDataDirectory)) {}

std::filesystem::path SaveFileStore::PathOf(std::string_view fileName) const {
  return directory_ / (std::string(fileName) + std::string(EXTENSION));
}

SaveData SaveFileStore::Load(std::string_view fileName) {
  const std::filesystem::path path = PathOf(fileName);
  platform::RemoveStaleTemporaryFiles(path);
  std::error_code ec;
  SaveData data;
  if (!std::filesystem::exists(path, ec)) {
    Save(data, fileName);
  } else if (const auto size = std::filesystem::file_size(path, ec); !ec && size > MAX_SAVE_FILE_BYTES) {
    platform::LogError("save file " + path.string() + " is too large to be a save (" + std::to_string(size) +
                       " bytes); starting a new game");
    KeepUnreadable(path, Aside::Move);
  } else if (const std::optional<std::string> bytes = platform::ReadWholeFile(path, MAX_SAVE_FILE_BYTES); !bytes) {
    platform::LogError("save file " + path.string() + " cannot be read; starting a new game");
    KeepUnreadable(path, Aside::Move);
  } else {
    std::string error;
    if (std::optional<SaveData> loaded = DecodeSaveFile(*bytes, &error)) {
      data = std::move(*loaded);
    } else {
      platform::LogError("save file " + path.string() + " is unreadable (" + error +
                         "); starting a new game");
      KeepUnreadable(path, Aside::Move);
    }
  }
  if (onLoaded) onLoaded();
  return data;
}

SaveData SaveFileStore::LoadWithMaps(std::string_view fileName) {
  SaveData data = Load(fileName);
  if (!RestoreMapsFromTextForms(data)) KeepUnreadable(PathOf(fileName), Aside::Copy);
  return data;
}

bool SaveFileStore::Save(const SaveData& data, std::string_view fileName) {
  const std::filesystem::path path = PathOf(fileName);
  bool written = false;
  if (!ReleaseHeld(path)) {
    platform::LogError("the game was not saved: the unreadable save file " + path.string() +
                       " must be set aside first");
  } else {
    std::string error;
    written = platform::WriteFileAtomically(path, EncodeSaveFile(data), &error);
    if (!written) platform::LogError("the game could not be saved: " + error);
  }
  if (onSaved) onSaved();
  return written;
}

void SaveFileStore::KeepUnreadable(const std::filesystem::path& path, Aside how) {
  const std::optional<std::filesystem::path> kept = SetAside(path, how);
  if (!kept) {
    platform::LogError("the unreadable save file " + path.string() +
                       " stays where it is, and no save replaces it until it can be set aside");
    held_ = Held{path, how};
  }
  if (onUnreadable) onUnreadable(kept.value_or(std::filesystem::path()));
}

bool SaveFileStore::ReleaseHeld(const std::filesystem::path& path) {
  if (!held_ || held_->path != path) return true;
  std::error_code ec;
  // A file the player removed needs no keeping.
  if (std::filesystem::exists(path, ec) && !SetAside(path, held_->how)) return false;
  held_.reset();
  return true;
}

std::optional<std::filesystem::path> SaveFileStore::SetAside(const std::filesystem::path& path, Aside how) const {
  const std::string base = path.string() + ".corrupt-" + UtcStamp();
  std::filesystem::path aside = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  if (how == Aside::Move) {
    std::filesystem::rename(path, aside, ec);
  } else {
    std::filesystem::copy_file(path, aside, ec);
  }
  if (ec) {
    platform::LogError("could not keep the unreadable save file as " + aside.string() + ": " + ec.message());
    return std::nullopt;
  }
  platform::LogWarning("the unreadable save file is kept as " + aside.string());
  return aside;
}

}  // namespace velmora
