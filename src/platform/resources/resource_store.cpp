/*
 * Turns resource names into files under one root and caches the typed assets made from them.
 * ResolveChecked vets the name, tries the extensions in order and checks where links lead; text
 * loading, folder listing and typed loading all get their files through it. LoadErased looks in
 * the cache, then for a loader, then for the file, so a type's loader must be registered before
 * its first load. ReleaseUnused drops what only the cache still owns.
 */
#include "platform/resources/resource_store.h"

#include <algorithm>
#include <system_error>

#include "platform/core/log.h"
#include "platform/resources/inside_folder.h"
#include "platform/resources/template_library.h"
#include "platform/scene/node_path.h"
#include "platform/storage/atomic_file.h"

namespace velmora::platform {
namespace {

constexpr std::string_view kTextExtension = ".txt";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A resource name is relative, "/"-separated, with no empty, "." or ".." segment.
bool IsWellFormedName(std::string_view name) {
  // A colon is refused because on Windows a name such as C:x carries a drive, and joining it to
  // the root could replace the root.
  if (name.empty() || name.front() == '/' || name.back() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos) {
    return false;
  }
  // The loop relies on NextPathSegment taking each segment off the front of name; a//b has an
  // empty segment and is refused.
  while (!name.empty()) {
    const std::string_view segment = NextPathSegment(name);
    if (segment.empty() || segment == "." || segment == "..") return false;
  }
  return true;
}

}  // namespace

// One name can be cached under several types, so both parts enter the hash. Equality compares both
// as well, so a collision costs only time.
std::size_t ResourceStore::CacheKeyHash::operator()(const CacheKey& k) const {
  return std::hash<std::string>()(k.name) ^ (k.type.hash_code() * 31u);
}

// canonicalRoot_ is computed from root_, which works because root_ is declared first and therefore
// initialised first.
ResourceStore::ResourceStore(std::filesystem::path root)
    : root_(std::move(root)), canonicalRoot_(CanonicalFolder(root_)) {}

// Defined here, where TemplateLibrary is a complete type, as the unique_ptr member needs for
// deletion.
ResourceStore::~ResourceStore() = default;

// templates() dereferences this pointer, so it must not be called before the engine is bound.
void ResourceStore::BindEngine(Engine& engine) { templates_ = std::make_unique<TemplateLibrary>(engine, *this); }

std::optional<std::filesystem::path> ResourceStore::Resolve(std::string_view name,
                                                            std::initializer_list<std::string_view> extensions) const {
  return ResolveChecked(name, extensions.begin(), extensions.size());
}

std::optional<std::filesystem::path> ResourceStore::Resolve(std::string_view name,
                                                            const std::vector<std::string>& extensions) const {
  // The views point into the caller's strings and are used only during this call.
  std::vector<std::string_view> views(extensions.begin(), extensions.end());
  return ResolveChecked(name, views.data(), views.size());
}

std::optional<std::filesystem::path> ResourceStore::ResolveChecked(std::string_view name,
                                                                   const std::string_view* extensions,
                                                                   std::size_t count) const {
  if (!IsWellFormedName(name)) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) {
    std::filesystem::path candidate = root_ / std::filesystem::path(std::string(name) + std::string(extensions[i]));
    std::error_code ec;
    // The order of the extensions is their priority: with .ogg before .wav, a.wav is found only
    // when a.ogg is no regular file. A link leading outside ends the search instead of moving on.
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    // Follow symbolic links: the real file must still lie under the real root.
    if (!LiesInside(candidate, canonicalRoot_)) {
      LogWarning("Resource \"" + std::string(name) + "\" leads outside the content root; refused");
      return std::nullopt;
    }
    return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> ResourceStore::List(std::string_view folder,
                                             std::initializer_list<std::string_view> extensions) const {
  return ListChecked(folder, extensions.begin(), extensions.size());
}

std::vector<std::string> ResourceStore::List(std::string_view folder, const std::vector<std::string>& extensions) const {
  std::vector<std::string_view> views(extensions.begin(), extensions.end());
  return ListChecked(folder, views.data(), views.size());
}

std::vector<std::string> ResourceStore::ListChecked(std::string_view folder, const std::string_view* extensions,
                                                    std::size_t count) const {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  const std::string quoted = "Resource folder \"" + std::string(folder) + "\"";
  if (!IsWellFormedName(folder)) {
    LogWarning(quoted + " is not a resource name; refused");
    return names;
  }
  const fs::path directory = root_ / fs::path(std::string(folder));
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) {
    LogWarning(quoted + " not found under " + root_.string());
    return names;
  }
  const fs::path real = fs::canonical(directory, ec);
  if (ec || !LiesInside(real, canonicalRoot_)) {
    LogWarning(quoted + " leads outside the content root; refused");
    return names;
  }
  const std::string_view* const extensionsEnd = extensions + count;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path file = it->path().filename();
    const std::string extension = file.extension().string();
    // The comparison is exact, so a file ending in .PNG does not match .png.
    const std::string_view* match = std::find(extensions, extensionsEnd, extension);
    if (match == extensionsEnd) continue;
    // The same checks as loading it will make, links included.
    const std::string stem = file.stem().string();
    // Only the matched extension is passed, so this very file is checked and not another with the
    // same stem.
    if (ResolveChecked(std::string(folder) + "/" + stem, match, 1)) names.push_back(stem);
  }
  std::sort(names.begin(), names.end());
  // unique removes only neighbouring duplicates, so the sort must come first; a.ogg and a.wav
  // leave a single a.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view name) const {
  const auto file = Resolve(name, {kTextExtension});
  if (!file) {
    LogError("Text resource \"" + std::string(name) + "\" not found under " + root_.string());
    return std::nullopt;
  }
  auto text = ReadWholeFile(*file);
  if (!text) {
    LogError("Text resource \"" + std::string(name) + "\" could not be read");
    return text;
  }
  // Editors like to start UTF-8 files with a byte order mark; it is not part of the first cell.
  if (text->starts_with(kUtf8ByteOrderMark)) text->erase(0, kUtf8ByteOrderMark.size());
  return text;
}

std::shared_ptr<void> ResourceStore::LoadErased(std::type_index type, std::string_view name) {
  CacheKey key{type, std::string(name)};
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    LogError("No loader for the asset type of \"" + key.name + "\"");
    return nullptr;
  }
  const auto file = Resolve(name, loader->second.extensions);
  if (!file) {
    LogError("Asset \"" + key.name + "\" not found under " + root_.string());
    return nullptr;
  }
  std::shared_ptr<void> asset = loader->second.load(*file, name);
  if (!asset) {
    LogError("Asset \"" + key.name + "\" could not be loaded from " + file->string());
    return nullptr;
  }
  // Only successes are cached, so a failed name is tried again at the next load. The key is moved
  // here because the messages above still needed it.
  cache_.emplace(std::move(key), asset);
  return asset;
}

int ResourceStore::ReleaseUnused() {
  int released = 0;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of one is the cache's own pointer. An asset held by another cached asset can outlast
    // this pass if it is visited before its holder.
    if (it->second.use_count() == 1) {
      it = cache_.erase(it);
      ++released;
    } else {
      ++it;
    }
  }
  // The steps run after the sweep, and what they free is not part of the returned count.
  for (const auto& step : releaseSteps_) step();
  return released;
}

}  // namespace velmora::platform
